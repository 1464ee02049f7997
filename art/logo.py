"""The supplier's logo: an emblem of two rolls pinching a strip, then the
name in green on white. Drawn four times larger and reduced for smooth edges.
"""

from PIL import Image, ImageDraw, ImageFont

W, H = 351, 103
S = 4
GREEN = (0, 122, 61)
GREEN_DARK = (0, 84, 42)
GREEN_LIGHT = (110, 180, 120)
FONT_BOLD = '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf'
FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'


def _fit(font_path, text, width_px, max_size, k):
    size = max_size
    while size > 8:
        font = ImageFont.truetype(font_path, size * k)
        if font.getbbox(text)[2] <= width_px * k:
            return font
        size -= 1
    return ImageFont.truetype(font_path, size * k)


def draw(scale=1):
    """The logo at scale times its size; every length below is in logo pixels."""
    k = S * scale
    img = Image.new('RGB', (W * k, H * k), (255, 255, 255))
    d = ImageDraw.Draw(img)
    sc = lambda *v: [x * k for x in v]

    # emblem: strip running through two rolls, the lower roll cut by the strip
    cx, r = 44, 19
    d.rounded_rectangle(sc(8, 48.5, 84, 54.5), radius=1 * k, fill=GREEN_DARK)
    for cy in (28, 75):
        d.ellipse(sc(cx - r, cy - r, cx + r, cy + r), fill=GREEN)
        d.ellipse(sc(cx - r + 4, cy - r + 4, cx + r - 4, cy + r - 4), outline=GREEN_LIGHT, width=2 * k)
        d.ellipse(sc(cx - 5, cy - 5, cx + 5, cy + 5), fill=(255, 255, 255))
        d.ellipse(sc(cx - 2.5, cy - 2.5, cx + 2.5, cy + 2.5), fill=GREEN_DARK)
    # the strip leaves to the right, under the name
    d.rectangle(sc(84, 48.5, 340, 51.5), fill=GREEN)

    name = 'Coilmetra'
    font = _fit(FONT_BOLD, name, 240, 52, k)
    box = font.getbbox(name)
    x = 96 * k
    y = 46 * k - box[3]
    d.text((x, y), name, font=font, fill=GREEN)

    tag = 'coil processing machines'
    tfont = _fit(FONT, tag, 240, 17, k)
    tbox = tfont.getbbox(tag)
    d.text((x + 2 * k, 60 * k - tbox[1]), tag, font=tfont, fill=GREEN_DARK)
    return img.resize((W * scale, H * scale), Image.LANCZOS)
