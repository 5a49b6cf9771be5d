"""The cliff: its foot with the stone lantern and the walled-up cave, its top with the blinking lantern, and the cave."""

import math

from kit import *

SILT, BLEACHED, MIST, LANTERN = "#23282b", "#6f7468", "#d9dccb", "#f2a65a"
ROCK = "#5c625c"
# The bricks of the cave's wall, by their place from the left, and the order in which the lid says to push them.
BRICKS = ((200, 640), (320, 616), (440, 648), (262, 720), (382, 728))
PUSH = (2, 0, 4, 1, 3)
# Sign buttons of the signal chest, in the story's order.
SIGN_KEYS = SIGNS


def strata(p, rng, left, right, bottom, top, colours=(ROCK,)):
    """Bands of rock from bottom to top on a pen in metres; returns their boundaries, the lowest first."""
    lines, y, tilt = [], bottom, .05
    while y < top:
        phases = [rng.uniform(0, 6) for _ in range(2)]
        lines.append([(x, y + tilt * x + .12 * math.sin(x * .9 + phases[0]) + .05 * math.sin(x * 2.7 + phases[1])
                       + rng.uniform(-.025, .025)) for x in spread(left, right, 60)])
        y += rng.uniform(.3, 1.3)
        tilt = max(.0, min(.1, tilt + rng.uniform(-.02, .02)))
    lines.append([(x, top + 2) for x in spread(left, right, 60)])
    for i, (low, high) in enumerate(zip(lines, lines[1:])):
        tone = mix(colours[i % len(colours)], "#262b2c", rng.uniform(0, .55))
        p.shape(low + high[::-1], grad(lighter(tone, .08), tone, darker(tone, .2)), "rock moss" if i % 3 == 1 else "rock", ink=0)
    return lines


def ledge(p, rng, line, lip, moss=0.):
    """A shelf along part of one boundary: its moonlit lip, the shade that it throws below, and moss on top."""
    a = rng.randrange(0, len(line) // 2)
    line = line[a:a + rng.randrange(len(line) // 4, len(line) - a + 1)]
    if len(line) < 3:
        return
    deep = rng.uniform(.1, .3)
    shade = [(x, y - deep * rng.uniform(.6, 1)) for x, y in line]
    p.shape(line + shade[::-1], grad("#0b0e10", "#1c2124"), opacity=.75, ink=0)
    p.shape([(x, y + .06) for x, y in line] + line[::-1], lighter(lip, .05), opacity=.55, ink=0)
    p.line(line, lip, .03, .7)
    for x, y in line[::4]:
        if rng.random() < moss:
            p.shape(smooth(lump(rng, x, y + .04, rng.uniform(.1, .28), .05, .4, 7)), "#4e6a3c", opacity=.9, ink=0)
            p.marks([lump(rng, x + rng.uniform(-.25, .25), y + rng.uniform(0, .08), .025, .018, .3, 5) for _ in range(8)], "#7d9a58")


def step_flight(d, start, end, n, lift, tone, skip=()):
    """Steps cut up the face from one (x, y) to another, a little proud of it; `skip` are washed out."""
    for i in range(n):
        x, y = lerp(start, end, i / max(1, n - 1))
        if i in skip:
            d.card(x, y + .02, 6.95).shape(smooth(lump(d.rng, 0, .05, .24, .07, .4, 7)), "#1a1d1d", opacity=.6, ink=0)
            continue
        m = d.model(x, 6.97, y=y)
        m.casts = False
        m.box(0, 0, 0, .5, lift, .28, tone, "stone moss")


def fern(d, x, z, size):
    """A clump of fronds arching out from one root."""
    p = d.card(x, 0, z)
    for angle in spread(-70, 70, 7):
        a = math.radians(angle + d.rng.uniform(-8, 8))
        length = size * d.rng.uniform(.7, 1)
        spine = [(math.sin(a) * length * t * (.7 + .5 * t), length * (t * 1.5 - t * t * .95) * math.cos(a) ** .5) for t in spread(0, 1, 12)]
        tone = mix("#4f6e3c", "#83a060", d.rng.random() * .6)
        p.line(spine, darker(tone, .3), .012 * size / .5)
        for i, (u, v) in enumerate(spine[1:-1], 1):
            leaf = .17 * size * (1 - i / 13)
            for side in (-1, 1):
                p.shape([(u, v), (u + side * leaf * .75, v + leaf * .55), (u + side * leaf * .95, v + leaf * .2), (u + side * leaf * .2, v - leaf * .05)],
                        lighter(tone, .1) if side < 0 else tone, ink=0)


def old_stair(d, tone):
    """The stair that zigzags up the cliff: three flights, with a sagging rope along them."""
    flights = (((2.25, 0), (3.75, 1.95), 8, ()), ((3.6, 2.15), (2.35, 4.0), 7, (3,)), ((2.45, 4.2), (3.5, 5.9), 6, (1, 2)))
    for a, b, n, skip in flights:
        d.card(0, 0, 6.99).line([(a[0] - .25, a[1] - .05), (b[0] + (.25 if b[0] > a[0] else -.25), b[1] - .05)], "#151819", .09, .7)
        step_flight(d, a, b, n, (b[1] - a[1]) / n + .03, tone, skip)
    for (x0, y0), (x1, y1) in (((2.1, .55), (3.9, 2.5)), ((3.9, 2.7), (2.15, 4.6))):
        for x, y in ((x0, y0), (x1, y1)):
            d.model(x, 6.8, y=y - .55).rod([(0, 0, 0), (0, .6, 0)], .025, "#3a3430")
        cable(d, (x0, y0 + .02, 6.8), (x1, y1 + .02, 6.8), .35, "#8a7a58", .012)


d = Room("Cliff", chapter=4, x=.1, eye=1.5, vanish=(320, 420), sight=14, exposure=.62, light="#cfdbe2", ambient="#4a5866")
d.light(-7, 9, 1.5, "#cfdbe2", 1.1, 13)
# The sky over the valley, torn open round the moon: the clouds silvered on the side that faces it.
MOON = (96, 196)
sky(d, ["#131a22", "#22303b", "#4a5e6a", "#97a8a8"], clouds=0)
d.glow(*MOON, 240, "#b8c8cc", .22)
moon(d, *MOON, 20)
for cx, cy, rx, ry in ((60, 40, 220, 40), (250, 95, 150, 34), (-30, 120, 110, 26), (215, 185, 80, 24), (-40, 250, 100, 22),
                       (170, 262, 120, 20), (40, 318, 120, 15), (230, 340, 100, 13), (120, 372, 140, 10)):
    puff = lump(d.rng, cx, cy, rx, ry, .3, 14)
    far = math.dist((cx, cy), MOON)
    dx, dy = ((MOON[0] - cx) / far * 5, (MOON[1] - cy) / far * 5) if far else (0, 0)
    d.blob([(u + dx, v + dy) for u, v in puff], lit("#dfe8e6"), opacity=max(.15, .85 - far / 260))
    d.blob(puff, grad("#2c3944", "#1d2730"), opacity=.95)
hills(d, 70, ranges=2, jagged=.4)
# Quenby far below, roofs in the silt and the mist, one window still lit.
d.rect(0, 432, 640, 200, grad("#7b8886", "#4a5352", "#2f3636"), ink=0)
d.shape(smooth([(-10, 452), (60, 446), (150, 450), (220, 458), (220, 470), (120, 468), (-10, 474)]), grad(lit("#b9c4bc"), lit("#8b9894")), "water", opacity=.7, ink=0)
for x, y, r in ((12, 500, 16), (44, 494, 11), (140, 503, 14), (168, 490, 10), (90, 512, 12)):
    d.blob(lump(d.rng, x, y, r, r * .7), "#2b3431", opacity=.8)
for x, z, w in ((-18, 44, 3.4), (-13.5, 40, 3), (-9.5, 47, 3.4), (-22, 50, 3.6), (-15, 53, 3)):
    house(d, x, z, w=w, h=2.4, depth=2.4, colour=BLEACHED, roof="#3f4644", windows=(0, 1), lit_share=0, y=-9)
house(d, -11.5, 38, w=2.4, h=2, depth=2, colour="#8a8070", roof="#4a4238", windows=(1, 1), lit_share=1, y=-9)
fog(d, 40, h=5, opacity=.4)

# The cliff: bands of rock with shelves, seen from its foot, its edge against the sky.
face = d.card(0, 0, 7)
edge = smooth([(-2.45, -.3), (-2.2, .9), (-2.42, 1.7), (-2.25, 2.5), (-2.5, 3.1), (-2.1, 4.0), (-1.85, 4.8),
               (-2.02, 5.4), (-1.6, 6.3), (-1.78, 7.1), (-1.4, 9.5)], closed=False)
edge = [(x + d.rng.uniform(-.03, .03), y) for x, y in edge]
outline = [*edge, (7, 9.5), (7, -.3)]
face.shape(outline, ROCK, ink=1.4)
with face.clip(outline):
    lines = strata(face, d.rng, -3, 7, -.3, 9.5, colours=(ROCK, "#76705f", "#4f5553", "#6e6c62", "#7a6a56"))
    for i, line in enumerate(lines[1:-1]):
        ledge(face, d.rng, line, "#9aa6a4", moss=.45)
        if d.rng.random() < .5:
            ledge(face, d.rng, line, "#9aa6a4", moss=.45)
    # Joints: short cracks across the bands.
    for _ in range(70):
        x, y = d.rng.uniform(-2.4, 4.6), d.rng.uniform(0, 8)
        face.line([(x, y), (x + d.rng.uniform(-.08, .08), y - d.rng.uniform(.2, .5)), (x + d.rng.uniform(-.1, .1), y - d.rng.uniform(.5, .8))],
                  "#14181a", .025, .55)
    # The moon finds the edge.
    face.line([(x + .06, y) for x, y in edge], "#c8d2d0", .06, .55)
    face.glow(-1.6, 3.6, 3.2, "#c8d6dc", .26)
    face.glow(4.2, 4, 3.6, "#060a10", .5)
    face.glow(1.5, 8, 4, "#070a0c", .5)
    # Rust and lime where water seeps out between the bands.
    for _ in range(7):
        x, y = d.rng.uniform(-1.8, 4), d.rng.uniform(.5, 7)
        face.glow(x, y, d.rng.uniform(.3, .6), d.rng.choice(("#8a5a3a", "#b0a888")), .25, ry=d.rng.uniform(.5, 1.1))
    # Ivy down from the shelf over the mouth, and from higher up.
    for u, v, w, h in ((-1.25, 2.6, 1.1, 1.0), (.9, 4.8, .9, 1.7), (-1.7, 6.2, .6, 1.2)):
        ivy(face, u, v, w=w, h=h, colour="#4f6e3c")
    # Water has run down the rock: dark streaks with a wet shine.
    for x in (-.2, .35, 1.5):
        face.line([(x, 2.6), (x + .05, 1.6), (x - .02, .4)], "#101416", .1, .35)
        face.line([(x + .03, 2.5), (x + .07, 1.6), (x + .01, .5)], "#b9c8cc", .015, .4)

# The cave's mouth, a hollow in the rock, walled up.
mouth = smooth([(-1.12, 0), (-1.2, .6), (-1.1, 1.2), (-.75, 1.68), (-.2, 1.9), (.35, 1.86), (.8, 1.55), (1.08, 1.05), (1.15, .45), (1.1, 0)])
p = d.card(-.84, 0, 6.95)
p.shape([[(x * 1.2 + d.rng.uniform(-.04, .04), y * 1.13 - .04 + d.rng.uniform(-.04, .04)) for x, y in mouth]], "#3a3f3e", "rock", ink=1.2)
p.line([(x * 1.2, y * 1.13) for x, y in mouth[1:-1] if x < .4], "#aab4b0", .04, .5)
p.shape(mouth, "#0a0b0c", ink=1.6)
with d.layer("wall", warm=.35):
    with p.clip(mouth):
        p.rect(-1.3, 0, 2.6, 2, "#3a3630", ink=0)
        for row in range(11):
            for col in range(-4, 4):
                x, y = col * .34 + (row % 2) * .17, row * .18
                tone = mix("#8a8070", "#5c5a52", d.rng.random() * .6)
                p.rect(x - .155, y + .012, .31, .156, tone, "brick wear", r=.02, ink=.7)
                p.rect(x - .155, y + .14, .31, .028, lighter(tone, .15), opacity=.6, ink=0)
        for u, v in ((-.8, .15), (.6, .35), (-.3, 1.4), (.4, 1.1)):
            p.shape(smooth(lump(d.rng, u, v, .22, .14, .4, 8)), "#4e6a3c", opacity=.75, ink=0)
        p.glow(0, 1.9, 1.4, "#000000", .45)
        p.glow(-.9, .7, .7, "#000000", .35)
# The mouth, once open, takes taps all over.
with d.layer("caveOpen", hidden=True, hit=(166, 392, 168, 140)):
    with p.clip(mouth):
        p.rect(-1.3, 0, 2.6, 2, "#040506", ink=0)
        p.shape([(-1.2, 0), (-.7, .9), (-.2, 1.2), (.3, 1.05), (.8, .7), (1.2, 0)], "#101314", "rock", ink=.6)
        p.glow(.15, .55, .6, "#9fb2b4", .25)
        p.glow(0, 1.5, 1.5, "#000000", .6)
    for x, y, t in ((-.85, .05, 8), (.7, .08, -12), (.35, .02, 20), (-.45, .02, -5), (.95, .22, 30)):
        p.at(x, y, .001, t).rect(-160, -80, 320, 160, "#8a8070", "brick wear", ink=.8)
    p.shape(smooth([(-1.1, 0), (-.9, .16), (-.5, .1), (0, .2), (.6, .12), (1.1, .02)]), "#5c5a52", "stone", ink=.8)

# Scree and mist along the foot of the rock.
for x, w in ((-2.1, .6), (1.0, .45), (1.9, .8), (3.9, .7), (-.05, .35)):
    boulder(d, x, 6.85, w=w, h=w * .5, colour="#5a5e58")
fog(d, 7.2, h=.7, opacity=.22, colour="#aab6b4")

# The old stair, washed out: a few steps that the light will pick out.
with d.layer("stairDark"):
    with d.faded(.65):
        old_stair(d, darker(ROCK, .25))
with d.layer("stair", hidden=True, warm=.35):
    old_stair(d, "#a89a80")
    d.card(3, 2.6, 6.9).glow(0, 0, 2.6, LANTERN, .28)
    d.card(3, 1.2, 6.9).glow(0, 0, 1.4, LANTERN, .2)

# The ground at its foot: a worn path of flat stones, the brink on the left, pebbles and a puddle.
land = [(-2.3, .5), (-2.42, 3.5), (-2.35, 5.4), (-2.2, 6.4), (-2.0, 7.1), (7, 7.1), (7, .5)]
d.floor.shape(land, "#464a3e", "dirt grass", ink=1.2)
d.floor.line([(x + .03, z) for x, z in land[:5]], "#a3aca6", .04, .6)
d._reserve_floor_light()
for x, z in ((-2.3, 3.0), (-2.25, 4.1), (-2.2, 5.8), (-2.1, 6.6)):
    d.floor.blob(lump(d.rng, x + .15, z, .18, .1, .4, 7), "#6c6e64", "stone", ink=.8)
    tuft(d, x + .3, z + .15, h=.35, colour="#5f7a44")
# What is left of a railing along the brink: leaning posts and a slack rope.
posts = [(-2.08, 3.7, 0, 6), (-2.02, 5.0, .2, -10), (-1.98, 6.3, 0, 4)]
tops = []
for x, z, lean, tilt in posts:
    top = (x + lean * .3 - .05, .85, z + lean * .2)
    d.model(x, z).rod([(0, 0, 0), (top[0] - x, top[1], top[2] - z)], .045, "#4a3f33")
    tops.append(top)
for a, b in zip(tops, tops[1:]):
    cable(d, a, b, .3, "#9a8a62", .014)
cable(d, tops[-1], (-1.95, .05, 6.8), .1, "#9a8a62", .014)
trail(d, [(.35, 1.2), (.05, 2.6), (-.35, 4.2), (-.7, 5.6), (-.85, 6.9)], w=1.25, colour="#3e3d35", mat="dirt")
path = smooth([(.35, 1.2), (.05, 2.6), (-.35, 4.2), (-.7, 5.6), (-.85, 6.9)], closed=False)
for i in range(1, len(path), 2):
    x, z = path[i]
    for _ in range(2):
        u, v, r = x + d.rng.uniform(-.45, .45), z + d.rng.uniform(-.2, .2), d.rng.uniform(.14, .24) * (1 + z * .06)
        tone = mix("#7a786a", "#55564c", d.rng.random())
        d.floor.blob(lump(d.rng, u, v, r, r * .75, .35, 8), tone, "stone", ink=.7)
        d.floor.shape(lump(d.rng, u - .03, v + .05, r * .6, r * .3, .3, 6), lighter(tone, .2), opacity=.35, ink=0)
# A puddle in a hollow, the moon in it.
hollow = lump(d.rng, 1.45, 3.2, .42, .26, .35, 10)
d.floor.blob(hollow, "#1c2123", ink=.8)
d.floor.blob(hollow, grad(lit("#5d6a70"), lit("#1d252c"), angle=100), "water", opacity=.8)
d.floor.glow(1.25, 3.25, .1, "#eef2e6", .75, ry=.04)
pebbles = [lump(d.rng, d.rng.uniform(-2.2, 3), d.rng.uniform(1.8, 6.5), r, r * .7, .4, 6) for r in [.05] * 60]
for _ in range(16):
    x, z = d.rng.uniform(-2.1, 3.5), d.rng.uniform(1.9, 6.6)
    if abs(x - (.3 - z * .17)) > .75:
        d.floor.blob(lump(d.rng, x, z, d.rng.uniform(.2, .5), d.rng.uniform(.12, .25), .45, 9), mix("#3f5a32", "#5d7a44", d.rng.random()),
                     "grass", opacity=.55)
d.floor.marks(pebbles, "#9a9a8c", .7)
d.floor.marks([[(x, z - .04) for x, z in pts] for pts in pebbles[::2]], "#1a1b18", .5)
# Moonlight through the break: a pale beam across the brink, and its sheen on the path.
beam = [(60, 170), (140, 170), (420, 700), (120, 760)]
d.shape(beam, grad(lit("#dfe8e4"), lit("#c8d6dc"), angle=60), opacity=.1, blur=10, ink=0)
d.floor.glow(-.6, 3.4, 1.6, "#c8d6dc", .18, ry=1.2)
d.floor.glow(-.9, 6.2, 1.2, "#c8d6dc", .14, ry=.6)
with d.layer("lantern", warm=.5):
    stonelantern(d, 1.05, 4.2, power=0)
with d.layer("lit", hidden=True):
    stonelantern(d, 1.05, 4.2, power=0)
    d.card(1.05, 1.05, 4.03).rect(-.09, -.1, .18, .2, lit("#ffc979"))
    d.card(1.05, 1.05, 4.0).glow(0, 0, .7, LANTERN, .9)
    d.card(1.05, 1.05, 4.0).glow(0, 0, 1.6, LANTERN, .3)
    d.floor.glow(1.05, 4.3, 2.2, LANTERN, .5)
    d.card(1.2, 1.4, 6.9).glow(0, 0, 2.8, LANTERN, .38)
# Near the eye: a mossy boulder at the brink, grass, a fern.
near = boulder(d, -1.25, 2.0, w=1.1, h=.95, colour="#686c62")
near.front.line([(x + .02, y - .02) for x, y in [(-.55, .1), (-.5, .45), (-.35, .75), (-.1, .92), (.15, .93)]], "#c8d2d0", .03, .6)

boulder(d, 2.05, 2.6, w=.55, h=.3, colour="#5a5e56")
tuft(d, -1.0, 2.4, h=.45, colour="#56703e")
tuft(d, 1.55, 2.0, h=.6, colour="#56703e")
fern(d, .95, 1.85, .95)
fern(d, -.7, 2.05, .6)
fern(d, 2.3, 3.3, .5)
tuft(d, 2.4, 4.6, h=.4, colour="#56703e")
tuft(d, -2.2, 4.8, h=.5, colour="#56703e")
with d.layer("thread"):
    thread(d, [d.px(x, .04, z) for x, z in ((-.2, 1.8), (-.5, 3.6), (-.8, 5.4), (-.9, 6.9))], w=3)
motes(d, 40, 160, 300, 300, n=10, colour=MIST)

# The cave's wall, close: five loose bricks among the rest, in the rock's mouth under its shelf.
d = Closeup("CaveWall", chapter=4, colour=ROCK, mat="rock")
ARCH = [(110, 820), *[polar(320, 820, 300, a) for a in spread(-80, 80, 21)], (530, 820)]
# Bands of the cliff above the mouth, with the shelf that overhangs it and the moon from the upper left.
y = 0
while y < 560:
    h = d.rng.uniform(50, 130)
    band = [(x, y + 18 * math.sin(x * .01 + y) + 7 * math.sin(x * .037 + y * 3) + d.rng.uniform(-3, 3)) for x in range(-10, 660, 20)]
    d.shape(band + [(x, v + h) for x, v in band[::-1]], mix(d.rng.choice((ROCK, "#76705f", "#4f5553", "#7a6a56")), "#262b2c", d.rng.uniform(0, .4)),
            "rock", size=.5, ink=0)
    d.line(band, "#aab4b0", 2, .35)
    d.shape(band + [(x, v + d.rng.uniform(10, 20)) for x, v in band[::-1]], "#0c0f10", opacity=.45, ink=0)
    y += h
d.glow(120, 140, 420, "#c8d6dc", .16)
d.glow(560, 520, 380, "#05070a", .4)
# Water-streaks and rust down the face.
for x in (150, 420, 520):
    d.line(smooth([(x, 200), (x + 8, 300), (x - 6, 400), (x - 4, 500)], closed=False), "#101416", 16, .22)
    d.line(smooth([(x + 5, 210), (x + 12, 300), (x - 1, 400), (x + 1, 490)], closed=False), "#b9c8cc", 1.2, .2)
# The rim of the mouth: heavy stones round the arch.
d.shape([(80, 860), *[polar(320, 820, 346 + d.rng.uniform(-8, 8), a) for a in spread(-82, 82, 25)], (560, 860)], "#4e5351", "rock", ink=2)
for a in spread(-78, 78, 13):
    x, y2 = polar(320, 820, 322, a)
    d.blob(lump(d.rng, x, y2, 30, 20, .3, 8), mix("#6a6c64", "#4a4d4a", d.rng.random()), "stone", ink=1.2)
d.line([polar(322, 818, 345, a) for a in spread(-80, 30, 16)], "#c8d2d0", 3, .45)
d.shape(ARCH, "#0b0c0d", ink=2)
with d.clip([(110, 820), *[polar(320, 820, 292, a) for a in spread(-80, 80, 21)], (530, 820)]):
    d.rect(0, 500, 640, 360, "#2e2a25", ink=0)
    for row in range(12):
        for col in range(-1, 7):
            x, y = 70 + col * 100 + (row % 2) * 50, 380 + row * 40
            d.rect(x, y, 96, 36, mix("#7a7062", ROCK, d.rng.random() * .5), "brick wear", r=3, ink=1)
            d.rect(x + 3, y + 2, 90, 5, "#b0a690", opacity=.25, ink=0)
    for x, y, r in ((150, 760, 60), (470, 700, 50), (300, 560, 40), (240, 800, 70)):
        d.blob(lump(d.rng, x, y, r, r * .45, .4, 9), "#4e6a3c", "moss", opacity=.4)
    d.glow(320, 540, 260, "#000000", .35)
# Ivy over the top of the mouth.
for x, length in ((150, 130), (205, 90), (430, 110), (470, 150), (500, 70)):
    strand = [(x + 8 * math.sin(i * .7), 500 + i * 10) for i in range(length // 10)]
    d.line(strand, "#2a3a22", 2)
    d.marks([lump(d.rng, u + d.rng.uniform(-8, 8), v, 9, 7, .35, 5) for u, v in strand], "#4f6e3c")
    d.marks([lump(d.rng, u + d.rng.uniform(-8, 8), v - 3, 6, 4, .35, 5) for u, v in strand[::2]], "#7d9a58")
for i, (x, y) in enumerate(BRICKS):
    # A brick is thinner than a fingertip, so each is pressed a little above and below it too.
    with d.layer(f"brick{i}", warm=.4, box=(x - 50, y - 20, 100, 40), hit=(x - 50, y - 30, 100, 60)):
        d.rect(x - 48, y - 18, 96, 36, "#9a8a70", "brick wear", ink=1.6)
        d.bevel(x - 48, y - 18, 96, 36, 4)
    with d.layer(f"pushed{i}", hidden=True, box=(x - 50, y - 20, 100, 40)):
        d.rect(x - 48, y - 18, 96, 36, "#2a2520", "brick", ink=1.6)
        d.bevel(x - 48, y - 18, 96, 36, 5, sunk=True)
with d.layer("through", hidden=True):
    d.shape([(110, 820), *[polar(320, 820, 300, a) for a in spread(-80, 80, 21)], (530, 820)], "#050607", ink=2)
    d.glow(320, 700, 200, "#8aa0a8", .12)
