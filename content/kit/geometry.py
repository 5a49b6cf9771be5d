"""Vectors, outlines and path strings."""

import math
import re

CURVE_STEPS = 16
ARGUMENT_COUNTS = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "T": 2, "C": 6, "S": 4, "A": 7}


def add(a, b, times=1):
    return tuple(p + q * times for p, q in zip(a, b))


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalised(a):
    length = math.hypot(*a) or 1
    return tuple(p / length for p in a)


def lerp(a, b, t):
    """The point `t` of the way from a to b."""
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def polar(x, y, r, angle):
    """The point at `angle` degrees, clockwise from twelve o'clock where y runs down."""
    return x + r * math.sin(math.radians(angle)), y - r * math.cos(math.radians(angle))


def spread(a, b, n):
    """n evenly spaced numbers from a to b."""
    return [(a + b) / 2] if n == 1 else [a + (b - a) * i / (n - 1) for i in range(n)]


def arc(x, y, r, start=0, end=360, steps=32):
    """Points along a circle, with angles as in `polar`."""
    return [polar(x, y, r, angle) for angle in spread(start, end, steps + 1)]


def star(x, y, r, inner, n=5):
    """The outline of a star."""
    return [polar(x, y, inner if i % 2 else r, 180 * i / n) for i in range(2 * n)]


def rectangle(x, y, w, h, r=0):
    """The outline of a rectangle with corners of radius r."""
    if not r:
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    r = min(r, abs(w) / 2, abs(h) / 2)
    centres = [(x + w - r, y + r), (x + w - r, y + h - r), (x + r, y + h - r), (x + r, y + r)]
    return [p for i, centre in enumerate(centres) for p in arc(*centre, r, 90 * i, 90 * i + 90, 6)]


def oval(x, y, rx, ry, steps=36):
    """The outline of an ellipse."""
    return [(x + px * rx, y + py * ry) for px, py in arc(0, 0, 1, 0, 360, steps)[:-1]]


def lump(rng, x, y, rx, ry, rough=.3, steps=9):
    """An irregular oval."""
    turn = rng.uniform(0, 360)
    points = [polar(0, 0, 1 + rng.uniform(-rough, rough), turn + 360 * i / steps) for i in range(steps)]
    return [(x + px * rx, y + py * ry) for px, py in points]


def bounds(points):
    """The lowest and the highest corner."""
    axes = list(zip(*points))
    return tuple(map(min, axes)), tuple(map(max, axes))


def hull(points):
    def half(ordered):
        chain = []
        for p in ordered:
            while len(chain) > 1 and ((chain[-1][0] - chain[-2][0]) * (p[1] - chain[-2][1])
                                      <= (chain[-1][1] - chain[-2][1]) * (p[0] - chain[-2][0])):
                chain.pop()
            chain.append(p)
        return chain[:-1]

    ordered = sorted(points)
    return half(ordered) + half(ordered[::-1])


def smooth(points, closed=True):
    """The same outline with its corners rounded away."""
    for _ in range(2):
        pairs = zip(points, points[1:] + (points[:1] if closed else []))
        cut = [lerp(a, b, t) for a, b in pairs for t in (.25, .75)]
        points = cut if closed else [points[0], *cut, points[-1]]
    return points


def _bezier(controls):
    def at(t):
        points = controls
        while len(points) > 1:
            points = [lerp(a, b, t) for a, b in zip(points, points[1:])]
        return points[0]

    return [at((i + 1) / CURVE_STEPS) for i in range(CURVE_STEPS)]


def _elliptic_arc(start, end, rx, ry, large, sweep):
    dx, dy = (start[0] - end[0]) / 2 / rx, (start[1] - end[1]) / 2 / ry
    half = math.hypot(dx, dy)
    if not half:
        return []
    if half > 1:
        rx, ry, dx, dy, half = rx * half, ry * half, dx / half, dy / half, 1
    offset = math.sqrt(1 - half * half) / half * (1 if large != sweep else -1)
    cx, cy = offset * dy, -offset * dx
    first = math.atan2(dy - cy, dx - cx)
    span = (math.atan2(-dy - cy, -dx - cx) - first) % math.tau - (0 if sweep else math.tau)
    mx, my = lerp(start, end, .5)
    return [(mx + (cx + math.cos(a)) * rx, my + (cy + math.sin(a)) * ry) for a in spread(first, first + span, 21)[1:]]


def outlines(source):
    """The polylines of an SVG path string, a list of points or a list of such lists."""
    if not isinstance(source, str):
        source = list(source)
        if source and isinstance(source[0][0], (int, float)):
            return [source]
        return [list(line) for line in source]
    lines, here, control = [], (0, 0), None
    for letter, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", source):
        command = letter.upper()
        if command == "Z":
            here = lines[-1][0]
            lines[-1].append(here)
            continue
        numbers = [float(n) for n in re.findall(r"-?(?:\d+\.?\d*|\.\d+)", text)]
        count = ARGUMENT_COUNTS.get(command)
        if not count or len(numbers) % count:
            raise ValueError(f"bad path command '{letter}{text}'")
        for i in range(0, len(numbers), count):
            values, origin = numbers[i:i + count], here if letter.islower() else (0, 0)
            if command == "H":
                points = [(origin[0] + values[0], here[1])]
            elif command == "V":
                points = [(here[0], origin[1] + values[0])]
            elif command == "A":
                points = _elliptic_arc(here, add(origin, values[5:]), *values[:2], *values[3:5])
            else:
                points = [add(origin, values[j:j + 2]) for j in range(0, count, 2)]
            if command in "ST":
                points.insert(0, lerp(control or here, here, 2))
            control = points[-2] if command in "QTCS" else None
            if control:
                points = _bezier([here, *points])
            if command == "M" and i == 0:
                lines.append([])
            lines[-1] += points
            here = lines[-1][-1]
    return lines


def mirrored(source):
    """The right half of an outline joined with its reflection in x = 0."""
    half = outlines(source)[0]
    return half + [(-x, y) for x, y in reversed(half)]


def path_data(lines, closed=True):
    return "".join("M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in line) + "Z" * closed for line in lines if line)
