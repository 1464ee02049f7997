#!/usr/bin/python3
"""Finds each given picture in a screenshot, wherever it is, and fails unless every one is
there nearly unchanged. Prints where each was found and how far it was off.
Usage: find_pictures.py [--scale N] SCREENSHOT PICTURE...  (N: pixels per logical pixel)"""
import argparse
import sys

import numpy as np
from PIL import Image

# Root-mean-square difference per colour channel (0..255) below which a place shows the
# picture. Qt and Pillow decode alike (0.0 in practice); a 1x picture enlarged in place of
# the 2x one is 5 or more off, a plain or foreign area far more.
TOLERANCE = 3.0


def load(path):
    return np.asarray(Image.open(path).convert("RGB"), dtype=np.float64)


def window_sums(values, height, width):
    """Sum of every height x width window of a 2-D array, at its top-left corner."""
    table = np.zeros((values.shape[0] + 1, values.shape[1] + 1))
    table[1:, 1:] = values.cumsum(0).cumsum(1)
    return (table[height:, width:] - table[:-height, width:]
            - table[height:, :-width] + table[:-height, :-width])


def best_place(screen, picture):
    """Top-left corner where picture fits screen best, and the difference there."""
    height, width = picture.shape[:2]
    rows, cols = screen.shape[0] - height + 1, screen.shape[1] - width + 1
    if rows < 1 or cols < 1:
        return (0, 0), float("inf")
    squared = np.zeros((rows, cols))
    for channel in range(3):
        s = screen[:, :, channel]
        p = picture[:, :, channel]
        # Sum over the window of (s - p)^2, the cross term by FFT.
        shape = s.shape
        cross = np.fft.irfft2(np.fft.rfft2(s) * np.conj(np.fft.rfft2(p, shape)), shape)
        squared += (window_sums(s * s, height, width)[:rows, :cols]
                    - 2 * cross[:rows, :cols] + (p * p).sum())
    index = np.unravel_index(np.argmin(squared), squared.shape)
    rms = np.sqrt(max(squared[index], 0) / (height * width * 3))
    return (int(index[1]), int(index[0])), rms


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--scale", type=int, default=1, help="pixels per logical pixel")
    parser.add_argument("screenshot")
    parser.add_argument("pictures", nargs="+")
    args = parser.parse_args()
    scale = args.scale
    screen = load(args.screenshot)
    failed = False
    for path in args.pictures:
        picture = load(path)
        # A picture box may cut off up to 12 logical pixels of the picture's far edges; its
        # middle must be whole.
        margin_y = min(12 * scale, picture.shape[0] // 8)
        margin_x = min(12 * scale, picture.shape[1] // 8)
        middle = picture[margin_y:picture.shape[0] - margin_y,
                         margin_x:picture.shape[1] - margin_x]
        (x, y), rms = best_place(screen, middle)
        found = rms <= TOLERANCE
        failed |= not found
        print(f"{'found' if found else 'MISSING'} {path} at {x - margin_x},{y - margin_y} "
              f"(difference {rms:.1f})")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
