#!/usr/bin/python3
"""Checks that texts in a screenshot are drawn in the face the program carries, in the
given style: each expected text is drawn here with Pillow from the face's own files, in
every style of the face, and looked for inside the control's rectangle. It must look like
the expected style closely, at least as much as like the same weight with the other slant,
and carry as much ink as that style does (bold carries about 40 % more than regular).
Prints what it measured for each text.
Usage: check_type.py [--scale N] SCREENSHOT FONT_FOLDER ITEM...
ITEM: STYLE:PIXELS:LEFT,TOP,WIDTH,HEIGHT:TEXT with STYLE one of regular, bold, italic, PIXELS
the font's pixel size and the rectangle in logical pixels (N screen pixels each)."""
import argparse
import sys

import numpy as np
from numpy.lib.stride_tricks import sliding_window_view
from PIL import Image, ImageDraw, ImageFont

# Liberation Sans's files, by style.
FILES = {
    "regular": "LiberationSans-Regular.ttf",
    "bold": "LiberationSans-Bold.ttf",
    "italic": "LiberationSans-Italic.ttf",
    "bold-italic": "LiberationSans-BoldItalic.ttf",
}
# The same weight with the other slant.
SLANTED = {"regular": "italic", "italic": "regular", "bold": "bold-italic",
           "bold-italic": "bold"}
# How like the expected style the text must look (normalised cross-correlation of the
# blurred pictures, 1 for the same picture), by how much the other slant may look more like
# it (lines of digits barely slant), and how far its ink may be from that style's. Windows
# and Pillow hint and smooth the same outlines a little differently: drawn as on Linux the
# texts measure 0.77 to 0.97 in likeness and 0.92 to 1.01 of the ink, at 100 and 200 %;
# drawn by GDI under Wine, with the bold stems as thin as the regular ones, the bold texts
# have 0.73 to 0.82 of the ink.
LIKENESS = 0.75
SLANT = 0.02
INK = 0.12
MARGIN = 4


def smooth(image):
    """Blurs by a pixel, so that a half-pixel shift of a stem does not count."""
    kernel = np.array([1.0, 2.0, 1.0]) / 4
    padded = np.pad(image, 1, mode="edge")
    rows = kernel[0] * padded[:, :-2] + kernel[1] * padded[:, 1:-1] + kernel[2] * padded[:, 2:]
    return kernel[0] * rows[:-2] + kernel[1] * rows[1:-1] + kernel[2] * rows[2:]


def drawn(text, path, pixels):
    """The text's ink, 0..1, cut to its bounding box."""
    font = ImageFont.truetype(path, pixels)
    left, top, right, bottom = font.getbbox(text)
    image = Image.new("L", (right - left + 4, bottom - top + 4), 0)
    ImageDraw.Draw(image).text((2 - left, 2 - top), text, fill=255, font=font)
    ink = np.asarray(image, dtype=np.float64) / 255
    rows, cols = np.nonzero(ink > 0)
    return ink[rows.min():rows.max() + 1, cols.min():cols.max() + 1]


def best_match(area, template):
    """Highest normalised cross-correlation of template over area, and the place."""
    height, width = template.shape
    if area.shape[0] < height or area.shape[1] < width:
        return -1.0, (0, 0)
    windows = sliding_window_view(area, (height, width))
    centred = template - template.mean()
    window_means = windows.mean(axis=(2, 3), keepdims=True)
    numerator = np.einsum("ijkl,kl->ij", windows - window_means, centred)
    norms = np.sqrt(((windows - window_means) ** 2).sum(axis=(2, 3)) * (centred ** 2).sum())
    scores = np.where(norms > 0, numerator / np.where(norms > 0, norms, 1), -1.0)
    place = np.unravel_index(np.argmax(scores), scores.shape)
    return float(scores[place]), (int(place[0]), int(place[1]))


def check(screen, folder, scale, item):
    style, pixels, rect, text = item.split(":", 3)
    left, top, width, height = (int(v) * scale for v in rect.split(","))
    margin = MARGIN * scale
    area = screen[max(top - margin, 0):top + height + margin,
                  max(left - margin, 0):left + width + margin]
    # Dark text on a lighter ground: the ink is how much darker than the ground a pixel is.
    ground = np.median(area)
    ink = np.clip(ground - area, 0, None) / max(ground, 1)
    results = {}
    for name, file in FILES.items():
        template = drawn(text, f"{folder}/{file}", int(pixels) * scale)
        likeness, (y, x) = best_match(smooth(ink), smooth(template))
        found = ink[y:y + template.shape[0], x:x + template.shape[1]]
        results[name] = (likeness, found.sum() / template.sum())
    likeness, ink_ratio = results[style]
    slanted = results[SLANTED[style]][0]
    ok = likeness >= LIKENESS and likeness >= slanted - SLANT and abs(ink_ratio - 1) <= INK
    scores = " ".join(f"{name} {value[0]:.2f}" for name, value in results.items())
    print(f"{'ok' if ok else 'WRONG'} {style} \"{text}\": likeness {scores}; "
          f"ink {ink_ratio:.2f} of {style}")
    return ok


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--scale", type=int, default=1, help="screen pixels per logical pixel")
    parser.add_argument("screenshot")
    parser.add_argument("font_folder")
    parser.add_argument("items", nargs="+", metavar="STYLE:PIXELS:LEFT,TOP,WIDTH,HEIGHT:TEXT")
    args = parser.parse_args()
    screen = np.asarray(Image.open(args.screenshot).convert("L"), dtype=np.float64)
    results = [check(screen, args.font_folder, args.scale, item) for item in args.items]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
