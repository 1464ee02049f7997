"""Language flags, drawn from the flags' construction sheets.

Each pixel is the average of a 6x6 grid of samples, then snapped to the
nearest entry of the small fixed palette the GIF carries.
"""

FLAG_W, FLAG_H = 39, 26
SUB = 6

IT_GREEN = (0, 140, 69)
IT_WHITE = (244, 245, 240)
IT_RED = (205, 33, 42)
# the table must hold four entries; the last one is never used
IT_PALETTE = [IT_GREEN, IT_WHITE, IT_RED, (0, 0, 0)]

UK_BLUE = (1, 33, 105)
UK_WHITE = (255, 255, 255)
UK_RED = (200, 16, 46)


def _mix(a, b, t):
    return tuple(round(x * (1 - t) + y * t) for x, y in zip(a, b))


# the three flag colours plus in-between shades for the slanting edges
UK_PALETTE = [
    UK_BLUE, UK_WHITE, UK_RED,
    _mix(UK_BLUE, UK_WHITE, 0.5), _mix(UK_BLUE, UK_WHITE, 0.25),
    _mix(UK_RED, UK_WHITE, 0.5), _mix(UK_BLUE, UK_RED, 0.5),
    _mix(UK_BLUE, UK_WHITE, 0.75),
]


def italy_at(u, v):
    """u, v in 0..1 across and down the flag."""
    return IT_GREEN if u < 1 / 3 else IT_WHITE if u < 2 / 3 else IT_RED


def uk_at(u, v):
    # units of the 3:2 sheet: 45 wide, 30 high
    x, y = u * 45.0, v * 30.0
    cx, cy = 22.5, 15.0
    diag = (45.0 ** 2 + 30.0 ** 2) ** 0.5
    # signed distances from the two diagonals (positive below the line)
    s1 = (x * 30.0 - y * 45.0) / diag * -1.0      # top-left to bottom-right
    s2 = (x * 30.0 + y * 45.0 - 45.0 * 30.0) / diag  # bottom-left to top-right
    colour = UK_BLUE
    if abs(s1) < 3.0 or abs(s2) < 3.0:
        colour = UK_WHITE
    # St Patrick's red is offset so the broad white sits uppermost at the hoist
    left = x < cx
    if (left and 0.0 < s1 < 2.0) or (not left and -2.0 < s1 < 0.0):
        colour = UK_RED
    if (left and 0.0 < s2 < 2.0) or (not left and -2.0 < s2 < 0.0):
        colour = UK_RED
    if abs(x - cx) < 5.0 or abs(y - cy) < 5.0:
        colour = UK_WHITE
    if abs(x - cx) < 3.0 or abs(y - cy) < 3.0:
        colour = UK_RED
    return colour


def render(fn, palette, scale=1):
    """Rows of palette indices for a flag function, scale times the flag's size."""
    w, h = FLAG_W * scale, FLAG_H * scale
    rows = []
    for py in range(h):
        row = []
        for px in range(w):
            acc = [0, 0, 0]
            for j in range(SUB):
                for i in range(SUB):
                    c = fn((px + (i + 0.5) / SUB) / w, (py + (j + 0.5) / SUB) / h)
                    for k in range(3):
                        acc[k] += c[k]
            avg = [a / (SUB * SUB) for a in acc]
            best = min(range(len(palette)),
                       key=lambda n: sum((avg[k] - palette[n][k]) ** 2 for k in range(3)))
            row.append(best)
        rows.append(row)
    return rows
