"""Writers for the old-style bitmap formats the program ships.

Pillow picks bit depths and palette sizes on its own, so BMP, ICO and GIF
are written here byte by byte to get exactly the depth each file needs.
"""

import struct


def _pack_indices(row, bpp):
    """Pack palette indices of one row MSB-first and pad to 4 bytes."""
    out = bytearray()
    if bpp == 8:
        out.extend(row)
    elif bpp == 4:
        for i in range(0, len(row), 2):
            hi = row[i]
            lo = row[i + 1] if i + 1 < len(row) else 0
            out.append((hi << 4) | lo)
    elif bpp == 1:
        for i in range(0, len(row), 8):
            byte = 0
            for j in range(8):
                bit = row[i + j] if i + j < len(row) else 0
                byte |= (bit & 1) << (7 - j)
            out.append(byte)
    else:
        raise ValueError(bpp)
    while len(out) % 4:
        out.append(0)
    return bytes(out)


def _info_header(width, height, bpp, image_size, colours):
    # BITMAPINFOHEADER, BI_RGB, 2835 px/m (72 dpi)
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bpp, 0,
                       image_size, 2835, 2835, colours, colours)


def _palette_bytes(palette, entries):
    data = bytearray()
    for r, g, b in palette:
        data.extend((b, g, r, 0))
    data.extend(b'\0' * 4 * (entries - len(palette)))
    return bytes(data)


def bmp_indexed(path, width, height, indices, palette, bpp):
    """indices: list of rows (top first) of palette indices."""
    entries = 1 << bpp
    assert len(palette) <= entries
    assert len(indices) == height and all(len(r) == width for r in indices)
    assert all(0 <= v < len(palette) for r in indices for v in r)
    pixels = b''.join(_pack_indices(r, bpp) for r in reversed(indices))
    pal = _palette_bytes(palette, entries)
    offset = 14 + 40 + len(pal)
    with open(path, 'wb') as f:
        f.write(b'BM' + struct.pack('<IHHI', offset + len(pixels), 0, 0, offset))
        f.write(_info_header(width, height, bpp, len(pixels), entries))
        f.write(pal)
        f.write(pixels)


def bmp_rgb24(path, width, height, rgb_rows):
    """rgb_rows: list of rows (top first) of (r, g, b) tuples."""
    assert len(rgb_rows) == height and all(len(r) == width for r in rgb_rows)
    body = bytearray()
    for row in reversed(rgb_rows):
        line = bytearray()
        for r, g, b in row:
            line.extend((b, g, r))
        while len(line) % 4:
            line.append(0)
        body.extend(line)
    offset = 14 + 40
    with open(path, 'wb') as f:
        f.write(b'BM' + struct.pack('<IHHI', offset + len(body), 0, 0, offset))
        f.write(_info_header(width, height, 24, len(body), 0))
        f.write(body)


def ico_4bpp(path, indices, palette, opaque):
    """One 16-colour image; opaque: rows of booleans for the AND mask."""
    height = len(indices)
    width = len(indices[0])
    assert len(palette) <= 16
    xor = b''.join(_pack_indices(r, 4) for r in reversed(indices))
    mask = b''.join(_pack_indices([0 if o else 1 for o in r], 1)
                    for r in reversed(opaque))
    pal = _palette_bytes(palette, 16)
    # an icon's header counts the XOR and AND bitmaps, hence twice the height
    header = struct.pack('<IiiHHIIiiII', 40, width, 2 * height, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    image = header + pal + xor + mask
    with open(path, 'wb') as f:
        f.write(struct.pack('<HHH', 0, 1, 1))
        f.write(struct.pack('<BBBBHHII', width % 256, height % 256, 16, 0,
                            1, 4, len(image), 6 + 16))
        f.write(image)


def ico_join(path, images):
    """Several images in one icon; images: (directory entry without its offset, image
    bytes) pairs, as ico_images reads them, smallest first."""
    offset = 6 + 16 * len(images)
    with open(path, 'wb') as f:
        f.write(struct.pack('<HHH', 0, 1, len(images)))
        for entry, data in images:
            f.write(entry + struct.pack('<I', offset))
            offset += len(data)
        for _, data in images:
            f.write(data)


def ico_images(data):
    """The images of an icon file, as ico_join takes them."""
    _, kind, count = struct.unpack_from('<HHH', data)
    assert kind == 1, 'not an icon'
    images = []
    for i in range(count):
        entry = data[6 + 16 * i:6 + 16 * i + 12]
        length, offset = struct.unpack_from('<II', data, 6 + 16 * i + 8)
        images.append((entry, data[offset:offset + length]))
    return images


def ico_png_entry(size, png):
    """A directory entry for a whole PNG file, which Windows Vista and later read as an icon
    image; a width or height of 256 is written as 0."""
    return struct.pack('<BBBBHHI', size % 256, size % 256, 0, 0, 1, 32, len(png))


def _lzw(indices, min_code_size):
    """GIF variant of LZW: variable code width, LSB-first bit packing."""
    clear = 1 << min_code_size
    stop = clear + 1
    out = bytearray()
    acc = 0
    nbits = 0

    def emit(code, width):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    def fresh():
        return {(i,): i for i in range(clear)}

    table = fresh()
    next_code = stop + 1
    width = min_code_size + 1
    emit(clear, width)
    prefix = ()
    for v in indices:
        cand = prefix + (v,)
        if cand in table:
            prefix = cand
            continue
        emit(table[prefix], width)
        if next_code < 4096:
            table[cand] = next_code
            next_code += 1
            # the decoder widens one code later than the encoder adds it
            if next_code - 1 == (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table = fresh()
            next_code = stop + 1
            width = min_code_size + 1
        prefix = (v,)
    if prefix:
        emit(table[prefix], width)
    emit(stop, width)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def gif(path, width, height, indices, palette, bits):
    """Single-frame GIF whose global colour table has exactly 2**bits entries
    and no transparency (no graphic control extension at all)."""
    entries = 1 << bits
    assert len(palette) == entries, 'palette must fill the table exactly'
    flat = [v for r in indices for v in r]
    assert len(flat) == width * height and all(0 <= v < entries for v in flat)
    min_code = max(2, bits)
    data = _lzw(flat, min_code)
    with open(path, 'wb') as f:
        f.write(b'GIF89a')
        f.write(struct.pack('<HHBBB', width, height, 0x80 | ((bits - 1) << 4) | (bits - 1), 0, 0))
        for rgb in palette:
            f.write(bytes(rgb))
        f.write(b',' + struct.pack('<HHHHB', 0, 0, width, height, 0))
        f.write(bytes([min_code]))
        for i in range(0, len(data), 255):
            block = data[i:i + 255]
            f.write(bytes([len(block)]) + block)
        f.write(b'\0;')
