"""Digits and letters (strokes) and emblems (even-odd fills), each in a square from -10 to 10."""

from .geometry import arc, mirrored, outlines, oval, polar, star

DIGITS = {
    "0": "M0-9C7.5-9 7.5 9 0 9C-7.5 9-7.5-9 0-9",
    "1": "M-3.5-5.5L.8-9V9M-3.5 9H5",
    "2": "M-5-5C-4-11 6-10 5-4C4.5 0-3 4-5 9H5.5",
    "3": "M-4.5-7C0-12 9-5-.5-.8C9 0 5 13-5 7.5",
    "4": "M2.5 9V-9L-6 4H6",
    "5": "M4.5-9H-3.5L-4.5-1C8-6 8 14-5 7.5",
    "6": "M3.5-8.5C-7-10-8 9 0 9C7 9 7-2 0-2Q-3.5-2-5 1.5",
    "7": "M-5.5-9H5.5Q0-1-1.5 9",
    "8": "M0-1C-6-2-6-9 0-9C6-9 6-2 0-1C-7.5 0-7 9 0 9C7 9 7.5 0 0-1",
    "9": "M-3.5 8.5C7 10 8-9 0-9C-7-9-7 2 0 2Q3.5 2 5-1.5",
    "+": "M-5 0H5M0-5V5", "-": "M-4 0H4", "=": "M-5-3H5M-5 3H5", "x": "M-4-4L4 4M4-4L-4 4",
    ":": "M0-4v.4M0 4v.4", ".": "M0 8.5v.4", "/": "M4-9L-4 9", "<": "M4-6L-4 0 4 6", ">": "M-4-6L4 0-4 6",
    "?": "M-4.5-5C-4-11 6-10 4.5-4C4-1 0-1 0 3.5M0 8.5v.4", "!": "M0-9V3M0 8.5v.4",
    "#": "M-1-8L-3 8M3-8L1 8M-5-3H6M-6 3H5", "*": "M0-6V6M-5-3L5 3M5-3L-5 3", " ": "",
    "A": "M-6 9L0-9 6 9M-4 3H4", "B": "M-4.5-1H0C6-1 6-9 0-9H-4.5V9H0C7.5 9 7.5-1 0-1", "C": "M5-7C-9-16-9 16 5 7",
    "D": "M-5-9H-1C8-9 8 9-1 9H-5Z", "E": "M5-9H-4.5V9H5M-4.5 0H3", "F": "M5-9H-4.5V9M-4.5 0H3",
    "G": "M5-7C-9-16-10 16 5.5 7.5V1H1", "H": "M-5-9V9M5-9V9M-5 0H5", "I": "M0-9V9M-3-9H3M-3 9H3",
    "J": "M3.5-9V4C3.5 10.5-4.5 10.5-4.5 5", "K": "M-4.5-9V9M5-9L-4.5 2M-1.5-1L5.5 9", "L": "M-4-9V9H5",
    "M": "M-6 9V-9L0 3 6-9V9", "N": "M-5 9V-9L5 9V-9", "O": "M0-9C8.5-9 8.5 9 0 9C-8.5 9-8.5-9 0-9",
    "P": "M-4.5 9V-9H0C7 -9 7 1 0 1H-4.5", "Q": "M0-9C8.5-9 8.5 9 0 9C-8.5 9-8.5-9 0-9M1 4L6 10",
    "R": "M-4.5 9V-9H0C7-9 7 0 0 0H-4.5M0 0L5.5 9", "S": "M4.5-7.5C-4-13-9-3 0-.3C9 2.5 4 13-5 7.5", "T": "M-6-9H6M0-9V9",
    "U": "M-5-9V3C-5 11 5 11 5 3V-9", "V": "M-6-9L0 9 6-9", "W": "M-6.5-9L-3.5 9 0-3 3.5 9 6.5-9",
    "X": "M-5.5-9L5.5 9M5.5-9L-5.5 9", "Y": "M-5.5-9L0 1 5.5-9M0 1V9", "Z": "M-5-9H5L-5 9H5",
}


def _disc(x, y, r):
    return oval(x, y, r, r, 20)


def _around(source, n):
    """n copies of an outline, turned about the centre."""
    copies = []
    for i in range(n):
        sin, minus_cos = polar(0, 0, 1, 360 * i / n)
        copies += [[(-x * minus_cos - y * sin, x * sin - y * minus_cos) for x, y in line] for line in outlines(source)]
    return copies


# The house marks of Quenby, in their fixed order.
SIGNS = ("moth", "fish", "bell", "lantern", "moon", "wheat")

EMBLEMS = {name: outlines(source) for name, source in {
    "sun": [_disc(0, 0, 4.6), *_around("M-1.7-6L0-10 1.7-6", 8)],
    "moon": "M3-9A9.3 9.3 0 1 0 9 4.5A7.5 7.5 0 0 1 3-9",
    "star": star(0, .8, 10.4, 4.2),
    "cloud": "M-6 6A4 4 0 0 1-6-2A5.5 5.5 0 0 1 4.5-3A4.5 4.5 0 0 1 6 6",
    "drop": mirrored("M0-10C2-5 6.5-1 6.5 3.5A6.5 6.5 0 0 1 0 10"),
    "flame": "M0-10C2-5 8-2 7 4C6 12-7 12-7 4Q-7 0-4-3L-3 0Q0-4 0-10M0 2Q-5 8 0 8Q5 8 0 2",
    "bolt": "M3-10L-7 2H-1L-3 10 7-3H1",
    "snow": _around("M0 0L-.9-1.6V-5L-3.4-7.2-2.4-8.2-.9-7V-10H.9V-7L2.4-8.2 3.4-7.2 .9-5V-1.6", 6),
    "mountain": "M-10 8L-3-8 1.5 1 4.5-3 10 8ZM-3-4.5L-5 0-3-1-1 0",
    "wave": "M-10-4Q-5-10 0-5T10-6V-2Q5 4 0-1T-10 0ZM-10 4Q-5-2 0 3T10 2V6Q5 12 0 7T-10 8",
    "leaf": "M-9 10L-6 5C-10-5 0-9 9-9C9 2 4 9-5 6L-8 10ZM-4 4L5-5-1 3",
    "flower": [_disc(0, 0, 2), *_around("M0-2.8C-8-8-1-11 0-9.5C1-11 8-8 0-2.8", 5)],
    "tree": mirrored("M0-10L5-3H2.5L8 5.5H1.4V10H0"),
    "bird": "M-10-3L-7-4C-6-9 0-8 0-2L10-5Q8 5 0 6V9H-2V6Q-7 4-7-1Z",
    "fish": [*outlines("M-10 0Q-3-10 5-1.5L10-5V5L5 1.5Q-3 10-10 0"), _disc(-5, -1, 1.1)],
    "cat": [mirrored("M0-5H3L8-10 9 1Q8 9 0 9"), oval(-4, 1, 1.8, 1.2), oval(4, 1, 1.8, 1.2)],
    "butterfly": mirrored("M0-3C5-12 14-8 6 1C12 7 3 12 0 4"),
    "rabbit": [mirrored("M0-1H1C1-13 9-13 4.5 0C9 5 6 10 0 10"), _disc(-2.6, 4, 1), _disc(2.6, 4, 1)],
    "moth": [mirrored("M0-5.5L1-5Q2-9 5.5-9.5Q3-8 1.6-4Q8-7 10.4-3.5Q10 1 5 2Q8.5 5 5.5 7.5Q3 8 1.4 4Q1.2 8 0 9"),
             _disc(-6.3, -2.2, 1.4), _disc(6.3, -2.2, 1.4)],
    "lantern": [mirrored("M0-10.3Q3.4-10.3 3-6.6L6.5-3.6H5L5.6 7H7V10H0"), _disc(0, -8, 1.2),
                *outlines("M-3.2-2.6H3.2L3.7 6.6H-3.7ZM0-1.4Q4 5.6 0 5.6Q-4 5.6 0-1.4")],
    "wheat": [*outlines("M-.6-3.6H.6V10H-.6ZM0-10.4Q3.4-6.6 0-3.8Q-3.4-6.6 0-10.4"),
              *([(side * x, y + drop) for x, y in outlines("M.8-1.6Q1.4-6 6-6.4Q6-2 .8-1.6")[0]]
                for side in (-1, 1) for drop in (0, 4.2, 8.4))],
    "eye": [*outlines("M-10 0Q0-12 10 0Q0 12-10 0"), _disc(0, 0, 4.2), _disc(0, 0, 2.2)],
    "heart": mirrored("M0-4C3-12 12-7 9 0Q7 4 0 9"),
    "key": [*outlines("M-1.2-1A4.6 4.6 0 1 1 1.2-1V4H5V6H1.2V8H5V10H-1.2"), _disc(0, -5.4, 2.2)],
    "bell": [mirrored("M0-10L1.5-8C7-7 4 2 9 5V6.5H0"), _disc(0, 8.5, 1.7)],
    "crown": mirrored("M0-8L4 0 10-6 7.5 7H0"),
    "anchor": mirrored("M0-10Q4-9 1.2-5.5H5V-3.5H1.2V7Q5 6.5 6.5 3L4.5 2.5 9.5-1Q10 8 0 10"),
    "house": mirrored("M0-9L10 0H7V9H2.2V2H0"),
    "hourglass": mirrored("M0-10H7V-8H5.5Q5.5-3 1 0Q5.5 3 5.5 8H7V10H0"),
    "umbrella": "M-10 0C-9-12 9-12 10 0H1V7C1 11-5 11-5 7H-3Q-2 9.5-1 7V0",
    "note": "M-3-7L8-10V4A3.2 3 0 1 1 6 1.5V-5.5L-1-3.6V7A3.4 3 0 1 1-3 4",
    "boat": "M-10 4H10L6 9H-6ZM0-10L8 2.5H0ZM-1.5-6V2.5H-7",
    "gear": [[polar(0, 0, 10 if i % 4 < 2 else 7.2, i * 11.25) for i in range(32)], _disc(0, 0, 3.2)],
    "circle": _disc(0, 0, 8.5), "ring": [_disc(0, 0, 9), _disc(0, 0, 5.5)],
    "triangle": "M0-9L10 8H-10", "square": "M-8-8H8V8H-8", "diamond": "M0-10L7.5 0 0 10-7.5 0",
    "hexagon": arc(0, 0, 9.5, steps=6), "cross": mirrored("M0-9H3V-3H9V3H3V9H0"),
    "arrow": mirrored("M0-10L8 0H3V10H0"),
    "keyhole": "M-2.2 0A5.2 5.2 0 1 1 2.2 0L4.5 10H-4.5",
}.items()}
