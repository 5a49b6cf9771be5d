"""Surface textures. Each lays translucent marks, in metres, over an already lit and clipped shape."""

import math

from .colour import RUST, darker, lighter, lit, mix
from .geometry import lump, rectangle, smooth, spread

SHADE = lit("#0a0810")
MOST_CELLS = 9000
MATERIALS = {}


def material(function):
    MATERIALS[function.__name__] = function
    return function


def _spots(p, x, y, w, h, per_square_metre, least=2, most=400):
    count = int(min(most, least + w * h * per_square_metre))
    return [(x + p.rng.random() * w, y + p.rng.random() * h) for _ in range(count)]


def _courses(p, x, y, w, h, cell_w, cell_h, stagger, uneven=0):
    """The rectangles of a bond, leaving out those off screen or too small to see."""
    cells = []
    for row in range(math.floor(y / cell_h), math.ceil((y + h) / cell_h)):
        left = (math.floor(x / cell_w) - (row * stagger) % 1) * cell_w
        while left < x + w and len(cells) < MOST_CELLS:
            width = cell_w * (1 + p.rng.uniform(-uneven, uneven))
            screen = p._project(rectangle(left, row * cell_h, width, cell_h))
            if screen and p.d.shows(screen) and max(q[1] for q in screen) - min(q[1] for q in screen) > 1.3:
                cells.append((left, row * cell_h, width, cell_h))
            left += width
    return cells


def _pave(p, cells, colour, joint, depth=.5, vary=1, rough=0):
    """Joints, a lit edge and a tone of its own for each cell."""
    down, joints, tones = p.flip[1] > 0, [], [[] for _ in range(6)]
    for x, y, w, h in cells:
        face = rectangle(x + joint / 2, y + joint / 2, w - joint, h - joint, min(w, h) * rough * p.rng.uniform(.6, 1.3))
        if rough:
            face = [(px + p.rng.uniform(-joint, joint) / 3, py + p.rng.uniform(-joint, joint) / 3) for px, py in face[::2]]
        joints += [rectangle(x, y, w, h), face[::-1]]
        p.rng.choice(tones).append(face)
        if h * p._pixels(x, y) > 7:
            inset = joint / 2 + min(w, h) * rough * .7
            edge = y + joint / 2 if down else y + h - joint * 1.4
            p.marks([rectangle(x + inset, edge, w - 2 * inset, joint * .9)], lighter(colour, .6), .28)
    for shapes, (tint, opacity) in zip(tones, [(SHADE, .07), (SHADE, .14), (SHADE, .22), (lit("#7a4020"), .09),
                                               (lit("#9fb0b0"), .05)]):
        p.marks(shapes, tint, opacity * vary)
    p.marks(joints, SHADE, depth)


def _crack(p, x, y, step):
    angle, points = p.rng.uniform(0, math.tau), [(x, y)]
    for _ in range(7):
        turn = angle + p.rng.uniform(-.9, .9)
        points.append((points[-1][0] + step * math.cos(turn), points[-1][1] + step * math.sin(turn)))
    return [points, [points[3], (points[3][0] + step, points[3][1] - step * 1.4)]]


def _turned(p):
    """The same pen with x and y exchanged."""
    return type(p)(p, (0, 0), (0, 1), (1, 0))


@material
def wear(p, x, y, w, h, colour):
    size = min(.5, max(w, h) * .25)
    for spot in _spots(p, x, y, w, h, .9, 3, 50):
        p.glow(*spot, size * p.rng.uniform(.5, 1.6), "#120d0a", .22)
    reach = min(.07, size * .3)
    scratches = [[(u, v), (u + p.rng.uniform(-reach, reach), v + p.rng.uniform(-reach, reach) / 2)]
                 for u, v in _spots(p, x, y, w, h, 5, 9, 120)]
    p.line(scratches[::2], lighter(colour, .5), opacity=.25).line(scratches[1::2], SHADE, opacity=.25)


@material
def plaster(p, x, y, w, h, colour):
    for u, v in _spots(p, x, y, w, h, 1.1, 3, 50):
        p.glow(u, v, p.rng.uniform(.1, .45), "#1a140c", .2, ry=p.rng.uniform(.4, 1))
    p.marks([lump(p.rng, u, v, p.rng.uniform(.03, .2), p.rng.uniform(.03, .14), .4, 16)
             for u, v in _spots(p, x, y, w, h, .8, 1, 40)], SHADE, .08)
    p.marks([lump(p.rng, u, v, .008, .008, .5, 5) for u, v in _spots(p, x, y, w, h, 14, 20)], SHADE, .2)
    p.line([line for spot in _spots(p, x, y, w, h, .22, 1, 10) for line in _crack(p, *spot, .07)], SHADE, opacity=.35)


@material
def brick(p, x, y, w, h, colour):
    _pave(p, _courses(p, x, y, w, h, .27, .095, .5), colour, .013, .42, 1.2)


@material
def tile(p, x, y, w, h, colour):
    _pave(p, _courses(p, x, y, w, h, .2, .2, 0), colour, .009, .4, .55)


@material
def slabs(p, x, y, w, h, colour):
    _pave(p, _courses(p, x, y, w, h, .55, .55, 0), colour, .012, .5, .8)
    wear(p, x, y, w, h, colour)


@material
def checker(p, x, y, w, h, colour):
    cells = _courses(p, x, y, w, h, .4, .4, 0)
    p.marks([rectangle(*cell) for cell in cells if round((cell[0] + cell[1]) / .4) % 2], SHADE, .45)
    _pave(p, cells, colour, .008, .4, .5)


@material
def stone(p, x, y, w, h, colour):
    _pave(p, _courses(p, x, y, w, h, .48, .26, .43, .4), colour, .022, .55, 1.1, .2)


@material
def cobbles(p, x, y, w, h, colour):
    _pave(p, _courses(p, x, y, w, h, .28, .21, .43, .3), colour, .022, .5, 1.1, .34)


@material
def wood(p, x, y, w, h, colour):
    """Grain along the longer side."""
    if h > w:
        p, x, y, w, h = _turned(p), y, x, h, w
    pixels = p._pixels(x + w / 2, y + h / 2)
    count = int(min(130, h * pixels / 3.5))
    knots = _spots(p, x, y, w, h, 1, 1, 4)
    sway, lines = min(.012, h * .06), []
    for _ in range(count):
        v, phase = y + p.rng.random() * h, p.rng.uniform(0, 1.5)
        start = x + w * p.rng.uniform(-.4, .6)
        line = []
        for u in spread(max(x, start), min(x + w, start + w * p.rng.uniform(.4, 1)), 18):
            bulge = sum(math.copysign(sway * 1.5, v - kv) * math.exp(-((u - ku) / .07) ** 2 - ((v - kv) / .05) ** 2)
                        for ku, kv in knots)
            line.append((u, v + bulge + sway * .4 * math.sin(u * 9 + v * 14 + phase)))
        lines.append(line)
    p.line(lines[::3], SHADE, opacity=.24).line(lines[1::3], SHADE, 4 / pixels, .07)
    p.line(lines[2::3], lighter(colour, .4), opacity=.2)
    for knot in knots if pixels > 150 else ():
        p.glow(*knot, sway * 3, "#1a0c06", .5, ry=sway)


@material
def planks(p, x, y, w, h, colour):
    """Boards along y: upright on a wall, running away on a floor."""
    boards(_turned(p), y, x, h, w, colour)


@material
def boards(p, x, y, w, h, colour):
    """Boards along x."""
    cells = _courses(p, x, y, w, h, 1.9, .17, .37, .2)
    _pave(p, cells, colour, .008, .6)
    grain = []
    for u, v, length, width in cells:
        for _ in range(int(min(16, width * p._pixels(u + length / 2, v) / 5))):
            start, across = u + length * p.rng.uniform(0, .5), v + width * p.rng.uniform(.1, .9)
            grain.append([(start + length * i / 14, across + p.rng.uniform(-.003, .003)) for i in range(8)])
    p.line(grain, SHADE, opacity=.17)


@material
def rooftiles(p, x, y, w, h, colour):
    cells = _courses(p, x, y, w, h, .22, .3, 0)
    _pave(p, cells, colour, .025, .5, 1.2, .25)
    p.marks([rectangle(u + cw * .6, v, cw * .4, ch) for u, v, cw, ch in cells], SHADE, .28)


@material
def thatch(p, x, y, w, h, colour):
    straws = [[(u, v), (u + p.rng.uniform(-.04, .04), v + .35)] for u, v in _spots(p, x, y - .2, w, h, 90, 30, 1200)]
    p.line(straws[::2], SHADE, opacity=.3).line(straws[1::2], lighter(colour), opacity=.4)


@material
def brushed(p, x, y, w, h, colour):
    streaks = [[(u - w * .3, v), (u + w * .3, v)] for u, v in _spots(p, x, y, w, h, 300, 14, 90)]
    p.line(streaks[::2], SHADE, opacity=.07).line(streaks[1::2], lighter(colour, .7), opacity=.1)
    wear(p, x, y, w, h, colour)


def _patches(p, x, y, w, h, tint):
    size = min(.22, max(w, h) * .13)
    for u, v in _spots(p, x, y, w, h, 1.5, 4, 30):
        largest = min(size * .5, 9 / p._pixels(u, v))
        p.glow(u, v, size * 1.6, p._shade(tint, u, v), .5)
        flecks = [lump(p.rng, p.rng.gauss(u, size * .45), p.rng.gauss(v, size * .45), r, r, .5, 9)
                  for r in (largest * (p.rng.random() ** 3 + .12) for _ in range(min(110, int(12 * size / largest))))]
        p.marks(flecks[::2], tint, .45).marks(flecks[1::2], darker(tint), .35)


@material
def rust(p, x, y, w, h, colour):
    _patches(p, x, y, w, h, RUST)


@material
def moss(p, x, y, w, h, colour):
    _patches(p, x, y, w, h, "#55733a")


@material
def paper(p, x, y, w, h, colour):
    for spot in _spots(p, x, y, w, h, 0, 6):
        p.glow(*spot, min(w, h) * p.rng.uniform(.1, .45), "#7a5220", .16)
    p.marks([rectangle(x, y + h * .5, w, h * .012), rectangle(x + w * .5, y, w * .5, h)], SHADE, .04)


@material
def cloth(p, x, y, w, h, colour):
    for u in spread(x, x + w, max(3, min(30, int(w / .09)))):
        lean, width = p.rng.uniform(-.03, .03) * min(1, w), min(w * .12, p.rng.uniform(.015, .04))
        fold = [(u, y), (u + width, y), (u + width * .6 + lean, y + h), (u + lean, y + h)]
        p.marks([fold], SHADE, .17).marks([[(a - width, b) for a, b in fold]], lighter(colour), .18)


@material
def stripes(p, x, y, w, h, colour):
    p.marks([rectangle(x + i * .18, y, .08, h) for i in range(int(w / .18) + 1)], SHADE, .12)


@material
def wallpaper(p, x, y, w, h, colour):
    stripes(p, x, y, w, h, colour)
    p.marks([[(u, v - .04), (u + .022, v), (u, v + .04), (u - .022, v)]
             for u, v, _, _ in _courses(p, x, y, w, h, .36, .18, .5)], SHADE, .2)


@material
def glass(p, x, y, w, h, colour):
    p.marks([[(x + w * a, y), (x + w * b, y), (x + w * (b + .45), y + h), (x + w * (a + .45), y + h)]
             for a, b in ((-.1, .14), (.2, .25))], lit("#e8f4ff"), .1)


@material
def rock(p, x, y, w, h, colour):
    size = min(1.1, max(w, h) * .25)
    facets = [lump(p.rng, u, v, size * p.rng.uniform(.3, 1), size * p.rng.uniform(.4, 1.1), .4, 5)
              for u, v in _spots(p, x, y, w, h, 2.5, 12, 240)]
    p.marks(facets[::3], SHADE, .2).marks(facets[1::3], SHADE, .12)
    for facet in facets[2::3]:
        p.marks([facet], lighter(colour, .3), .2)
    p.line([facet[:3] for facet in facets[::2]], SHADE, opacity=.45)


@material
def dirt(p, x, y, w, h, colour):
    h = min(h, 16)
    for u, v in _spots(p, max(x, -9), y, min(w, 18), h, .6, 5, 120):
        p.glow(u, v, p.rng.uniform(.3, 1.2), "#100c08", .3)
    pebbles = [lump(p.rng, u, v, r, r, .3, 6) for u, v in _spots(p, max(x, -6), y, min(w, 12), min(h, 10), 12, 30, 900)
               for r in [p.rng.uniform(.008, .04)]]
    p.marks(pebbles[::2], SHADE, .3).marks(pebbles[1::2], lighter(colour), .45)


@material
def mud(p, x, y, w, h, colour):
    """Silt that has dried and cracked."""
    dirt(p, x, y, w, h, colour)
    step, corners = .3, {}

    def corner(u, v):
        key = round(u / step), round(v / step)
        if key not in corners:
            corners[key] = u + p.rng.uniform(-.11, .11), v + p.rng.uniform(-.11, .11)
        return corners[key]

    cracks = []
    for u, v, _, _ in _courses(p, x, y, w, h, step, step, 0):
        for a, b in ((corner(u, v), corner(u + step, v)), (corner(u, v), corner(u, v + step))):
            if p.rng.random() < .8:
                kink = [(a[i] + b[i]) / 2 + p.rng.uniform(-.04, .04) for i in (0, 1)]
                cracks.append([a, (kink[0] - .011, kink[1] - .011), b, (kink[0] + .011, kink[1] + .011)])
    p.marks(cracks, SHADE, .5)


@material
def grass(p, x, y, w, h, colour):
    """Blades stand up on the screen, whatever the surface's slope."""
    dirt(p, x, y, w, h, colour)
    for u, v in _spots(p, max(x, -7), y, min(w, 14), min(h, 13), 9, 40, 1300):
        screen = p._project([(u, v)], False)
        if not screen or not p.d.shows(screen):
            continue
        (sx, sy), height = screen[0], min(46, p._pixels(u, v) * p.rng.uniform(.06, .17))
        tint = p.rng.choice((darker(colour, .45), darker(colour, .25), mix(colour, "#d8d878", .25)))
        blades = "".join(f"M{sx + i * height * .13:.1f},{sy:.1f}l{height * (i * .2 + p.rng.uniform(-.2, .2)):.1f},"
                         f"{-height * p.rng.uniform(.6, 1.1):.1f}L{sx + (i + 1) * height * .13:.1f},{sy:.1f}Z"
                         for i in range(-2, 3))
        p._emit(lambda blades=blades, tint=tint, u=u, v=v: f'<path d="{blades}" fill="{p._shade(tint, u, v)}"/>')


@material
def water(p, x, y, w, h, colour):
    size = min(.6, w * .15)
    ripples = [smooth(lump(p.rng, u, v, size * p.rng.uniform(.3, 1), size * .05, .3, 6))
               for u, v in _spots(p, x, y, w, min(h, 20), 6, 24, 500)]
    p.marks(ripples[::2], SHADE, .22).marks(ripples[1::2], lit(lighter(p.d.pal.sky[-1], .2)), .28)
