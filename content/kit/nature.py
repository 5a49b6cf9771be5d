"""Skies, land, plants and weather. Draw in order: sky, far things, ground, then props from far to near."""

import math

from .colour import FLAME, darker, grad, lighter, lit, mix
from .geometry import lump, oval, rectangle, smooth, spread
from .space import prop

TEXTURED_DEPTH = 20


def sky(d, colours=None, clouds=6, stars=0):
    """A gradient down to the horizon."""
    colours, horizon = [lit(c) for c in colours or d.pal.sky], d.vanish[1]
    d.rect(0, 0, d.width, d.height, colours[-1], ink=0).rect(0, 0, d.width, horizon, grad(*colours), ink=0)
    for _ in range(stars):
        d.circle(d.rng.uniform(0, d.width), horizon * d.rng.random() ** 1.5 * .8, d.rng.uniform(.4, 1.2), "#f4f0e0",
                 opacity=d.rng.uniform(.3, .9))
    for _ in range(clouds):
        x, height = d.rng.uniform(0, d.width), d.rng.uniform(.15, .85)
        puffs = [(x + d.rng.gauss(0, 60), horizon * height + d.rng.gauss(0, 7), d.rng.uniform(40, 110), d.rng.uniform(3, 11))
                 for _ in range(7)]
        d.marks([oval(u, v + 3, rx, ry) for u, v, rx, ry in puffs], lighter(colours[-1], .1), .1 + .2 * height)
        d.marks([oval(*puff) for puff in puffs], colours[1], .45)


def moon(d, x, y, r=30, colour="#f3eed2", craters=True):
    """In pixels; without craters, a sun."""
    d.glow(x, y, r * 8, colour, .28).glow(x, y, r * 2.4, colour, .5).circle(x, y, r, colour, ink=0)
    if craters:
        d.marks([smooth(lump(d.rng, x + u * r, y + v * r, k * r, k * r))
                 for u, v, k in ((-.35, -.25, .3), (.3, .3, .24), (.25, -.45, .14), (-.2, .5, .13))], darker(colour), .25)


def _distant(d, nearness):
    return mix(d.pal.sky[-1], darker(d.pal.haze, .35), nearness)


def hills(d, height=150, ranges=3, jagged=.5):
    """Misty ranges above the horizon, in pixels."""
    base = d.vanish[1] + 14
    for i in range(ranges):
        top, phases = height * (1 - .75 * i / ranges), [d.rng.uniform(0, 7) for _ in range(5)]
        ridge = [(x, base - top * (.62 + sum(.3 * jagged ** k * math.sin(x * .011 * 2.2 ** k + phase)
                                             for k, phase in enumerate(phases)))) for x in range(-10, d.width + 16, 5)]
        tone = _distant(d, .35 + .6 * (i + 1) / ranges)
        d.shape([(-10, base), *ridge, (d.width + 15, base)], grad(tone, mix(tone, d.pal.sky[-1], .45)), ink=0)


def skyline(d, height=130, rows=2, windows=.15):
    """Town roofs above the horizon, in pixels."""
    base = d.vanish[1] + 14
    for row in range(rows):
        x, blocks, panes = -10, [], []
        while x < d.width:
            w, h = d.rng.uniform(26, 62), height * d.rng.uniform(.35, 1) * (1 - .35 * row)
            blocks += [rectangle(x, base - h, w + 1, h), rectangle(x + w * d.rng.random() * .7, base - h - 9, d.rng.choice((1.5, 9)), 10)]
            panes += [rectangle(x + u, base - v, 3, 4) for u in range(5, int(w) - 5, 8) for v in range(12, int(h) - 4, 11)
                      if d.rng.random() < windows]
            x += w
        d.marks(blocks, _distant(d, .4 + .55 * (row + 1) / rows)).marks(panes, FLAME, .4 + .3 * row)


def ground(d, colour=None, mat="grass", far=60):
    """Land up to z = far (a short one ends at a cliff or a platform's edge). Its pen is d.floor (x, z)."""
    colour = colour or (d.pal.leaf if mat == "grass" else d.pal.stone)
    d.floor.rect(-far - 8, .5, 2 * far + 16, far - .5, colour, ink=0)
    if mat:
        d.floor._texture([rectangle(-14, 1, 28, min(far, TEXTURED_DEPTH) - 1)], colour, mat, 1)
    d._reserve_floor_light()


def trail(d, points, w=1.6, colour=None, mat="cobbles"):
    """A winding path, road or (mat="water") stream through (x, z) points."""
    middle, colour = smooth(list(points), closed=False), colour or d.pal.stone
    edges = [[(x + side * (w / 2 + d.rng.uniform(-.05, .05)), z) for x, z in middle] for side in (-1, 1)]
    d.floor.shape(edges[0] + edges[1][::-1], colour, mat, ink=.6)
    d._reserve_floor_light()


def puddle(d, x, z, r=.6):
    """It mirrors the sky."""
    d.floor.blob(lump(d.rng, x, z, r, r * .7), grad(lit(d.pal.sky[-1]), lit(d.pal.sky[1])), "water", opacity=.55)


def fog(d, z=10, h=2, opacity=.45, colour=None):
    """Banks of mist at depth z, over what is drawn so far."""
    p = d.card(d.eye[0], 0, z)
    for x in spread(-z * .7, z * .7, 7):
        p.glow(x, h * d.rng.uniform(0, .45), z * d.rng.uniform(.35, .6), colour or d.pal.sky[-1], opacity * .7,
               ry=h * d.rng.uniform(.5, 1))


def rain(d, drops=260, slant=.18):
    """Streaks in the finish."""
    with d.finish():
        for length, opacity in ((16, .16), (38, .24)):
            starts = [(d.rng.uniform(0, d.width), d.rng.uniform(-30, d.height)) for _ in range(drops // 2)]
            d.line([[(x, y), (x - length * slant, y + length)] for x, y in starts], "#cfdcf0", opacity=opacity)


def motes(d, x, y, w, h, n=18, colour="#e9f59a"):
    """Fireflies, sparks or snow in a rectangle of pixels."""
    for _ in range(n):
        u, v = x + d.rng.random() * w, y + d.rng.random() * h
        d.glow(u, v, d.rng.uniform(4, 11), colour, .5).circle(u, v, 1.1, lighter(colour, .6), opacity=.9)


def foliage(p, x, y, rx, ry, colour, leaf=.1):
    """A leafy mass on a pen whose y runs up."""
    p.blob(lump(p.rng, x, y, rx * .92, ry * .92, .18, 14), darker(colour, .55), ink=0)
    leaf = max(leaf, 2.2 / p._pixels(x, y))
    count = int(min(150, 14 + rx * ry / leaf ** 2 * 1.6))
    for tone, size, rise in ((darker(colour, .5), 1.05, 0), (darker(colour, .25), .88, .12), (colour, .66, .3),
                             (mix(colour, "#e0e090", .25), .42, .5)):
        spots = [(p.rng.uniform(0, math.tau), size * math.sqrt(p.rng.random())) for _ in range(int(count * size))]
        p.marks([lump(p.rng, x + rx * (k * math.cos(a) - rise * .3), y + ry * (k * math.sin(a) + rise), leaf, leaf * .62, .5, 5)
                 for a, k in spots], tone)


def _upright(m, shadow):
    m.level().glow(0, 0, shadow, "#05070a", .6)
    return m.d.card(*m.origin).at(0, 0, m.scale, keep_axes=True)


@prop
def tree(m, h=5, kind="leafy", colour=None, bark="#54402f"):
    """kind: leafy bare pine bamboo."""
    p, colour, tips = _upright(m, h * .3), colour or m.pal.leaf, []

    def branch(x, y, angle, length, thick, depth):
        end = x + length * math.sin(angle), y + length * math.cos(angle)
        bend, flare = m.rng.uniform(-.1, .1) * length, 1.5 if y == 0 else 1
        spine = [(x, y, thick * flare), ((x + end[0]) / 2 + bend, (y + end[1]) / 2, thick * .8), (*end, thick * .68)]
        sides = [smooth([(u + s * t * math.cos(angle), v - s * t * math.sin(angle)) for u, v, t in spine], False) for s in (-1, 1)]
        for side in (-1, 1) if depth else ():
            branch(end[0] - thick * math.sin(angle), end[1] - thick * math.cos(angle), angle * .7 + side * m.rng.uniform(.3, .75),
                   length * m.rng.uniform(.55, .78), thick * .6, depth - 1)
        p.shape(sides[0] + sides[1][::-1], bark, "wood moss" if y == 0 else None, ink=0).line(sides, opacity=.7)
        if depth < 2:
            tips.append(end)

    if kind == "pine":
        p.rect(-h * .022, 0, h * .044, h * .4, bark)
        for t in spread(.14, .82, 8):
            w, y = h * .27 * (1.02 - t), h * t
            hem = [(u, y + abs(u) * -.12 + (i % 2) * h * .035 + m.rng.uniform(0, h * .015)) for i, u in enumerate(spread(-w, w, 15))]
            p.shape([*hem, (w * .35, y + h * .1), (0, y + h * .22), (-w * .35, y + h * .1)],
                    grad(colour, darker(colour, .55), angle=60), ink=.4)
    elif kind == "bamboo":
        for _ in range(7):
            x, lean = m.rng.uniform(-.6, .6), m.rng.uniform(-.08, .08)
            for y in spread(0, h * .9, 10):
                p.line([(x + lean * y, y), (x + lean * (y + h * .09), y + h * .09)], lighter(colour, .1), .06, ink=.6)
                for _ in range(3 * (y > h * .35)):
                    p.at(x + lean * y, y, .55, m.rng.uniform(0, 360)).shape("M0 0Q.5-.16 1 0Q.5 .08 0 0", darker(colour, .2), ink=0)
    else:
        branch(0, 0, m.rng.uniform(-.08, .08), h * .36, h * .04, 5 if kind == "bare" else 3)
        for x, y in sorted(tips, key=lambda tip: -tip[1]) if kind == "leafy" else ():
            foliage(p, x, y + h * .04, h * .16, h * .115, colour)


@prop
def bush(m, w=1.3, h=.8, colour=None, flowers=None):
    """flowers: their colour."""
    p = _upright(m, w * .7)
    for x, k in ((0, 1), (-.28, .7), (.28, .65)):
        foliage(p, x * w, h * k * .48, w * .3, h * k * .52, colour or m.pal.leaf, .055)
    for _ in range(14 if flowers else 0):
        p.emblem("flower", m.rng.uniform(-.4, .4) * w, m.rng.uniform(.25, .8) * h, .08, flowers)


@prop
def tuft(m, h=.5, colour=None):
    """Tall grass or reeds."""
    p = _upright(m, h * .6)
    for _ in range(18):
        blade = p.at(m.rng.uniform(-.3, .3) * h, 0, h * m.rng.uniform(.5, 1), m.rng.uniform(-18, 25), m.rng.random() < .5)
        blade.shape("M-.025 0Q-.03-.6.25-1Q.03-.55.025 0", darker(colour or m.pal.leaf, m.rng.uniform(0, .5)), ink=0)


def cave(d, w=4, depth=8, h=3, colour=None, mat="dirt", beyond="#05070a"):
    """A rock tunnel in place of `interior`; `beyond` is the colour at its end."""
    colour = colour or darker(d.pal.stone, .15)
    d.rect(0, 0, d.width, d.height, beyond, ink=0)
    d.light(0, 1.2, depth - .5, beyond, 2, depth * .45)
    ground(d, darker(colour, .15), mat, depth + 1)
    d.card(0, 0, depth).glow(0, .3, w * .5, beyond, .7)
    for z in spread(depth, 2.6, 6):
        narrow, reach = 1 - .5 * z / depth, z * 1.2
        mouth = [(-math.cos(a) * w / 2 * narrow * d.rng.uniform(.92, 1.15),
                  math.sin(a) ** .7 * h * (narrow + .1) * d.rng.uniform(.88, 1.05)) for a in spread(0, 3.14, 19)]
        p = d.card(d.rng.uniform(-.2, .2), 0, z)
        for x, _ in (mouth[0], mouth[-1]):
            d.floor.glow(x, z, .9, "#05070a", .6)
        p.shape([(-reach, -.1), *mouth, (reach, -.1), (reach, reach + 2), (-reach, reach + 2)], colour, "rock")
        p.line(mouth, lighter(colour, .3), .05, .35)
        for x, y in d.rng.sample(mouth[6:13], 3):
            p.shape([(x - .1, y + .15), (x, y - d.rng.uniform(.2, .55)), (x + .1, y + .15)], darker(colour, .15), ink=.6)
        d.card(0, 0, depth).glow(0, .7, w * 1.1, beyond, .12)


@prop
def boulder(m, w=1, h=.6, colour=None, mat="rock moss"):
    """A rock; a huge one is a cliff or a cave's wall. Draw on .front."""
    p, colour = _upright(m, w * .75), colour or m.pal.stone
    rim = [(-math.cos(a) * w / 2 * m.rng.uniform(.85, 1.1), math.sin(a) ** .6 * h * m.rng.uniform(.82, 1.05))
           for a in spread(.02, 3.12, 9)]
    foot = (w * .1, -min(h * .07, .1))
    m.front = p.shape([*rim, foot], colour, mat)
    p.marks([[*rim[1:6], (w * .05, h * .6), (-w * .22, h * .52)]], lighter(colour, .35), .4)
    p.marks([[*rim[5:], foot, (w * .05, h * .6)]], lit("#080a10"), .38)
