"""The small input/result symbols and the exit button picture.

The 16-colour symbols are drawn pixel by pixel on a palette canvas so
every edge stays crisp; the 24-bit ones are drawn four times larger and
reduced, with their letters stamped afterwards at full sharpness.

Every drawing takes a scale: coordinates stay those of the 38 x 30 symbol,
and at scale 2 circles, arrowheads and letters are drawn anew at twice the
resolution instead of having their pixels doubled.
"""

from PIL import Image, ImageDraw

# the 16 colours every 4-bit Windows bitmap viewer expects
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, GREY, BG, WHITE = 0, 8, 7, 15
SYM_W, SYM_H = 38, 30

# hand-made pixel letters, '#' is ink
GLYPHS = {
    'd': ["....#",
          "....#",
          "....#",
          ".####",
          "#...#",
          "#...#",
          "#...#",
          ".####"],
    'W': ["#.....#",
          "#.....#",
          "#..#..#",
          "#..#..#",
          "#.#.#.#",
          "##...##",
          "#.....#"],
    'T': ["#####",
          "..#..",
          "..#..",
          "..#..",
          "..#..",
          "..#..",
          "..#.."],
    'K': ["#...#",
          "#..#.",
          "#.#..",
          "##...",
          "#.#..",
          "#..#.",
          "#...#"],
    # lower-case g: top at the x-height, tail below the baseline
    'g': ["....",
          "....",
          "....",
          ".###",
          "#..#",
          "#..#",
          ".###",
          "...#",
          "###."],
    'L': ["#...",
          "#...",
          "#...",
          "#...",
          "#...",
          "#...",
          "####"],
}


def scale2x(rows):
    """Doubles a pixel-letter bitmap and rounds off its diagonal steps (EPX)."""
    h, w = len(rows), len(rows[0])
    at = lambda x, y: rows[y][x] if 0 <= x < w and 0 <= y < h else '.'
    out = [[''] * (2 * w) for _ in range(2 * h)]
    for y in range(h):
        for x in range(w):
            p = at(x, y)
            a, b, c, d = at(x, y - 1), at(x + 1, y), at(x - 1, y), at(x, y + 1)
            out[2 * y][2 * x] = a if c == a and c != d and a != b else p
            out[2 * y][2 * x + 1] = b if a == b and a != c and b != d else p
            out[2 * y + 1][2 * x] = c if d == c and d != b and c != a else p
            out[2 * y + 1][2 * x + 1] = d if b == d and b != a and d != c else p
    return [''.join(r) for r in out]


class Canvas:
    """Palette-index raster with the few primitives technical symbols need.

    Coordinates are pixels of the symbol at scale 1; at scale s the canvas is
    s times larger, straight lines grow s pixels wide and curves, arrowheads
    and letters are rasterised at the finer resolution."""

    def __init__(self, w, h, fill, scale=1):
        assert scale in (1, 2)
        self.s = scale
        self.w, self.h = w * scale, h * scale
        self.px = [[fill] * self.w for _ in range(self.h)]

    def dot(self, x, y, c):
        """One pixel of the scaled canvas."""
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def set(self, x, y, c):
        for j in range(self.s):
            for i in range(self.s):
                self.dot(x * self.s + i, y * self.s + j, c)

    def _band(self, cx, cy, inner, outer, c):
        """Pixels whose centre lies between two radii around a symbol pixel's centre."""
        s = self.s
        mx, my = (cx + 0.5) * s, (cy + 0.5) * s
        reach = int(outer) + 1
        for y in range(int(my) - reach, int(my) + reach + 1):
            for x in range(int(mx) - reach, int(mx) + reach + 1):
                d = ((x + 0.5 - mx) ** 2 + (y + 0.5 - my) ** 2) ** 0.5
                if inner <= d < outer:
                    self.dot(x, y, c)

    def hline(self, x0, x1, y, c):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.set(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.set(x, y, c)

    def rect(self, x0, y0, x1, y1, c, fill=None):
        if fill is not None:
            for y in range(y0, y1 + 1):
                self.hline(x0, x1, y, fill)
        self.hline(x0, x1, y0, c)
        self.hline(x0, x1, y1, c)
        self.vline(x0, y0, y1, c)
        self.vline(x1, y0, y1, c)

    def circle(self, cx, cy, r, c):
        if self.s > 1:
            # an outline as wide as a straight line, round at the finer resolution
            self._band(cx, cy, (r - 0.5) * self.s, (r + 0.5) * self.s, c)
            return
        # midpoint circle: one-pixel outline without gaps
        x, y, err = r, 0, 1 - r
        while x >= y:
            for dx, dy in ((x, y), (y, x), (-y, x), (-x, y),
                           (-x, -y), (-y, -x), (y, -x), (x, -y)):
                self.set(cx + dx, cy + dy, c)
            y += 1
            if err < 0:
                err += 2 * y + 1
            else:
                x -= 1
                err += 2 * (y - x) + 1

    def disc(self, cx, cy, r, c):
        if self.s > 1:
            self._band(cx, cy, 0, (r + 0.5) * self.s - 0.25, c)
            return
        for y in range(-r, r + 1):
            for x in range(-r, r + 1):
                if x * x + y * y <= r * r + r:
                    self.set(cx + x, cy + y, c)

    def _arrowhead(self, x, y, direction):
        """(along, across) for every pixel of an arrowhead whose tip is the symbol
        pixel (x, y), pointing along +direction; three symbol pixels long, five
        across at its base, as wide as the line at its tip."""
        s = self.s
        tip = x * s + (s - 1 if direction > 0 else 0)
        middle = y * s + (s - 1) / 2
        slope = 2 * s / (3 * s - 1)
        for i in range(3 * s):
            half = (s - 1) / 2 + i * slope
            for k in range(int(middle - half + 0.5), int(middle + half + 0.5) + 1):
                if abs(k - middle) <= half:
                    yield tip - direction * i, k

    def arrow_h(self, x, y, direction, c):
        """Arrowhead whose tip is (x, y), pointing left (-1) or right (+1)."""
        for along, across in self._arrowhead(x, y, direction):
            self.dot(along, across, c)

    def arrow_v(self, x, y, direction, c):
        """Arrowhead whose tip is (x, y), pointing up (-1) or down (+1)."""
        for along, across in self._arrowhead(y, x, direction):
            self.dot(across, along, c)

    def dimension_h(self, x0, x1, y, c):
        """A dimension line from x0 to x1, its arrows pointing out at both ends."""
        self.hline(x0, x1, y, c)
        self.arrow_h(x0 + 1, y, -1, c)
        self.arrow_h(x1 - 1, y, +1, c)

    def text(self, x, y, s, c, gap=1):
        for ch in s:
            rows = GLYPHS[ch]
            drawn = scale2x(rows) if self.s == 2 else rows
            for j, row in enumerate(drawn):
                for i, v in enumerate(row):
                    if v == '#':
                        self.dot(x * self.s + i, y * self.s + j, c)
            x += len(rows[0]) + gap


def _ring(cv, cx, cy):
    # coil seen along its axis: white section with grey winding layers
    cv.disc(cx, cy, 11, WHITE)
    cv.disc(cx, cy, 4, BG)
    for r in (7, 9):
        cv.circle(cx, cy, r, GREY)
    cv.circle(cx, cy, 11, BLACK)
    cv.circle(cx, cy, 4, BLACK)


def _diameter(inner, scale):
    cv = Canvas(SYM_W, SYM_H, BG, scale)
    cx, cy = 14, 18
    _ring(cv, cx, cy)
    r = 4 if inner else 11
    x0, x1 = cx - r, cx + r
    # extension lines down to where the circle is widest
    cv.vline(x0, 1, cy, GREY)
    cv.vline(x1, 1, cy, GREY)
    if inner:
        # too narrow for arrows between the lines: point at them from outside
        cv.hline(x0 - 6, x1 + 6, 3, BLACK)
        cv.arrow_h(x0 - 1, 3, +1, BLACK)
        cv.arrow_h(x1 + 1, 3, -1, BLACK)
    else:
        cv.dimension_h(x0, x1, 3, BLACK)
    cv.text(29, 0, 'd', BLACK)
    return cv


def dia_ext(scale=1):
    return _diameter(False, scale)


def dia_int(scale=1):
    return _diameter(True, scale)


def width(scale=1):
    cv = Canvas(SYM_W, SYM_H, BG, scale)
    x0, x1 = 4, 33
    # the strip cut across: a flat bar, hatched like a section
    cv.rect(x0, 20, x1, 24, BLACK, fill=WHITE)
    for x in range(x0 + 2, x1, 3):
        cv.set(x, 22, GREY)
        cv.set(x + 1, 21, GREY)
        cv.set(x - 1, 23, GREY)
    cv.vline(x0, 10, 18, GREY)
    cv.vline(x1, 10, 18, GREY)
    cv.dimension_h(x0, x1, 13, BLACK)
    cv.text(16, 2, 'W', BLACK)
    return cv


def thickness(scale=1):
    cv = Canvas(SYM_W, SYM_H, BG, scale)
    top, bot = 12, 17
    cv.rect(1, top, 24, bot, BLACK, fill=WHITE)
    for x in range(3, 24, 3):
        for k in range(1, bot - top):
            cv.set(x + k - 2, bot - k, GREY)
    cv.rect(1, top, 24, bot, BLACK)
    # break line on the left: the strip goes on beyond the picture
    cv.vline(1, top, bot, BG)
    for y in range(top, bot + 1):
        cv.set(1 + (y % 2), y, BLACK)
    x = 16
    cv.vline(x, 1, top - 2, BLACK)
    cv.arrow_v(x, top - 1, +1, BLACK)
    cv.vline(x, bot + 2, 28, BLACK)
    cv.arrow_v(x, bot + 1, -1, BLACK)
    cv.hline(25, 28, top, GREY)
    cv.hline(25, 28, bot, GREY)
    cv.text(30, 11, 'T', BLACK)
    return cv


def _supersampled(w, h, scale, draw):
    """Draws at four times the output size (w, h times scale) and reduces."""
    big = Image.new('RGB', (w * scale * 4, h * scale * 4), VGA16[BG])
    draw(ImageDraw.Draw(big), scale * 4)
    return big.resize((w * scale, h * scale), Image.LANCZOS)


def _stamp(img, x, y, s, colour, scale):
    cv = Canvas(img.width // scale, img.height // scale, None, scale)
    cv.text(x, y, s, 1)
    for j, row in enumerate(cv.px):
        for i, v in enumerate(row):
            if v == 1:
                img.putpixel((i, j), colour)


def weight(scale=1):
    def draw(d, s):
        # handle loop, then the tapered body of a scale weight
        d.ellipse([12 * s, 1 * s, 26 * s, 14 * s], outline=(0, 0, 0), width=int(3.2 * s))
        d.ellipse([13.2 * s, 2.2 * s, 24.8 * s, 12.8 * s], outline=(110, 110, 110), width=int(1.2 * s))
        body = [(10 * s, 10 * s), (28 * s, 10 * s), (33 * s, 28 * s), (5 * s, 28 * s)]
        d.polygon(body, fill=(0, 0, 0))
        inner = [(11 * s, 11 * s), (27 * s, 11 * s), (31.6 * s, 27 * s), (6.4 * s, 27 * s)]
        d.polygon(inner, fill=(72, 72, 72))
        d.polygon([(11 * s, 11 * s), (15 * s, 11 * s), (11.5 * s, 27 * s), (6.4 * s, 27 * s)], fill=(120, 120, 120))
        d.rectangle([4 * s, 28 * s, 34 * s, 29 * s], fill=(0, 0, 0))
    img = _supersampled(SYM_W, SYM_H, scale, draw)
    _stamp(img, 14, 15, 'Kg', (255, 255, 255), scale)
    return img


def length(scale=1):
    import math

    def draw(d, s):
        cx, cy = 10.0, 11.0
        # Archimedean spiral whose last turn ends at the bottom, heading right
        turns = 2.0
        rmax = 8.5
        pts = []
        n = 400
        for i in range(n + 1):
            t = i / n
            ang = math.pi / 2 + 2 * math.pi * turns * t
            r = 1.0 + (rmax - 1.0) * t
            pts.append(((cx - r * math.cos(ang)) * s, (cy + r * math.sin(ang)) * s))
        d.line(pts, fill=(0, 0, 0), width=int(1.3 * s), joint='curve')
        ex, ey = pts[-1]
        d.line([(ex, ey), (35.5 * s, ey)], fill=(0, 0, 0), width=int(1.3 * s))
        # dimension arrow under the straight run
        y = 25.5 * s
        d.line([(ex + 1 * s, y), (35 * s, y)], fill=(0, 0, 0), width=int(1.0 * s))
        d.polygon([(ex + 0.5 * s, y), (ex + 4 * s, y - 2.5 * s), (ex + 4 * s, y + 2.5 * s)], fill=(0, 0, 0))
        d.polygon([(35.5 * s, y), (32 * s, y - 2.5 * s), (32 * s, y + 2.5 * s)], fill=(0, 0, 0))
        d.line([(ex, ey + 1.5 * s), (ex, 28.5 * s)], fill=(128, 128, 128), width=int(0.8 * s))
        d.line([(35.5 * s, ey + 1.5 * s), (35.5 * s, 28.5 * s)], fill=(128, 128, 128), width=int(0.8 * s))
        # clear a gap in the arrow for the letter
        d.rectangle([20 * s, 22 * s, 26 * s, 29 * s], fill=VGA16[BG])
    img = _supersampled(SYM_W, SYM_H, scale, draw)
    _stamp(img, 21, 22, 'L', (0, 0, 0), scale)
    return img


def exit_door(scale=1):
    w, h, s = 56, 40, 4 * scale

    def draw(d, s):
        S = lambda pts: [(x * s, y * s) for x, y in pts]
        # wall opening and dark room behind it
        d.rectangle(S([(25, 3), (47, 37)]), fill=(70, 70, 70))
        d.rectangle(S([(27, 5), (45, 37)]), fill=(20, 20, 28))
        d.polygon(S([(27, 30), (45, 30), (45, 37), (27, 37)]), fill=(45, 45, 52))
        # door leaf swung out towards the viewer on its right-hand hinge
        leaf = S([(45, 5), (54, 1), (54, 39), (45, 37)])
        d.polygon(leaf, fill=(160, 105, 50), outline=(60, 35, 10))
        d.polygon(S([(46.5, 7.5), (52.5, 5), (52.5, 18), (46.5, 19)]), fill=(185, 130, 70))
        d.polygon(S([(46.5, 22), (52.5, 21.5), (52.5, 35), (46.5, 34.5)]), fill=(185, 130, 70))
        d.ellipse(S([(46.3, 19.5), (47.9, 21.3)]), fill=(230, 200, 60))
        # floor line
        d.line(S([(0, 37.5), (56, 37.5)]), fill=(120, 120, 120), width=s)
        # green arrow going in through the doorway
        d.polygon(S([(2, 16), (22, 16), (22, 10), (36, 20.5), (22, 31), (22, 25), (2, 25)]),
                  fill=(20, 150, 40), outline=(0, 70, 10))
        d.line(S([(3, 17), (22.5, 17)]), fill=(120, 210, 120), width=s)
    big = Image.new('RGB', (w * s, h * s), (255, 255, 255))
    draw(ImageDraw.Draw(big), s)
    return big.resize((w * scale, h * scale), Image.LANCZOS)


SIXTEEN = {
    'dia_ext.bmp': dia_ext,
    'dia_int.bmp': dia_int,
    'width.bmp': width,
    'thickness.bmp': thickness,
}
TRUECOLOUR = {
    'weight.bmp': weight,
    'length.bmp': length,
}
