"""The stone lantern's chamber at the foot of the cliff: a bronze tray of channels that turns, and two bronze balls.

The tray's walls, holes and balls stand where the lock's physics has them: the rim at 200 pixels from the middle, the
bars at 60 above and below it, the holes in two corners at (-170, -170) and (170, 170), balls of radius 16.
"""

import math

from kit import *
from kit.colour import Gradient

LANTERN = "#f2a65a"
GRANITE, SOOT = "#6d685e", "#1c1813"
BRONZE, VERDIGRIS = "#8c6a3c", "#5f8a74"
CX, CY, HALF = 320, 430, 200
# In the corners, so that a ball rolling along either wall runs over the hole and drops in.
HOLES = ((-170, -170), (170, 170))
BARS = ((-200, -60, 40, -60), (-40, 60, 200, 60))


def bronze_ball(p, x, y, r, sunk=False):
    """A polished ball: a hard highlight from the upper left, the warm chamber below it mirrored in its lower half."""
    p.circle(x, y, r, Gradient(("#fff2cf", "#e0b46a", "#a8773a", "#5a3a1c", "#2a1a0e"), focus=(.34, .28)), ink=1.2)
    if not sunk:
        p.shape(arc(x, y, r * .8, 110, 250, 12), lit("#ffb866"), opacity=.5)
    p.ellipse(x - r * .34, y - r * .4, r * .3, r * .18, lit("#fffaf0"), opacity=.9)
    p.circle(x + r * .22, y - r * .5, r * .07, lit("#fffaf0"), opacity=.8)


d = Closeup("LanternMaze", chapter=4, colour=GRANITE, mat="rock", vignette=.9, light="#ffb56b", ambient="#3a3e44")
d.rect(-2, -2, 644, 864, "#39404a", opacity=.45)
# The base below: two rows of carved lotus petals, worn round by ten years of water.
d.shape([(-10, 870), (-10, 760), (110, 742), (320, 734), (530, 742), (650, 760), (650, 870)],
        grad("#4c4c48", "#22252a"), "rock moss", ink=2)
for row, (y0, lift, n) in enumerate(((800, 60, 9), (850, 70, 8))):
    for x in spread(-40 + row * 40, 680 - row * 40, n):
        top = y0 - lift + abs(x - 320) * .05
        w = 44 + row * 6
        outline = [(x - w, y0 + 40), (x - w, y0), (x - w * .62, top + lift * .42), (x - w * .2, top + 6), (x, top),
                   (x + w * .2, top + 6), (x + w * .62, top + lift * .42), (x + w, y0), (x + w, y0 + 40)]
        d.blob(outline, satin(mix("#6d6d66", "#58684e", d.rng.random() * .5)), "wear", ink=1.6, shadow=3)
        d.line([(x, top + 10), (x, y0 + 30)], "#24262a", 1.6, opacity=.55)
        d.line([(x - 3, top + 12), (x - 3, y0 + 26)], "#c8c6b8", 1, opacity=.3)
# The lantern's cap overhead: the underside of its stone roof, with moss along its edge and old drips.
d.shape([(-10, -10), (650, -10), (650, 84), (520, 100), (320, 106), (120, 100), (-10, 84)],
        grad("#16181c", "#2e3034", "#4a4a46"), "rock", ink=2, shadow=8)
d.line([(-10, 80), (120, 96), (320, 102), (520, 96), (650, 80)], "#8a8a80", 3, opacity=.5)
for x in (70, 200, 450, 580):
    y = 100 - abs(x - 320) * .05
    d.marks([lump(d.rng, d.rng.gauss(x, 16), d.rng.gauss(y, 4), q, q * .7, .5, 7)
             for q in (d.rng.uniform(2, 6) for _ in range(36))], "#5f7c42", .8)
    d.line([[(x + k * 7, y), (x + k * 7 + d.rng.uniform(-3, 3), y + d.rng.uniform(10, 26))] for k in range(-3, 4)],
           "#4d6a3c", 1.6, opacity=.8)
drips(d, 186, 140, 36, 3)
# Lichen and cracks on the weathered granite round the window.
for x, y, r in ((40, 170, 40), (600, 200, 34), (30, 690, 36), (610, 660, 44), (560, 120, 22)):
    d.marks([lump(d.rng, d.rng.gauss(x, r * .5), d.rng.gauss(y, r * .4), q, q * .8, .5, 7)
             for q in (d.rng.uniform(2, 7) for _ in range(40))], "#9aa070", .5)
d.line([(0, 300), (26, 330), (18, 370), (40, 410)], "#16181c", 1.6, opacity=.6)
d.line([(640, 520), (612, 560), (624, 610)], "#16181c", 1.6, opacity=.6)
# The round window of the fire chamber, cut through the granite: a beaded lip, chipped, green in its grooves.
d.circle(CX, CY, 340, "#22252a", ink=2.4, shadow=12)
d.circle(CX, CY, 332, satin("#7c7d78"), "rock wear", ink=2)
d.circle(CX, CY, 322, None, ink=1.2)
for a in spread(0, 360, 49)[:-1]:
    x, y = polar(CX, CY, 327, a)
    d.circle(x, y, 4.5, ball("#8a8a82"), ink=.5)
d.circle(CX, CY, 314, None, ink=1.6)
for a, r in ((200, 26), (232, 16), (128, 20), (40, 14), (300, 12)):
    x, y = polar(CX, CY, 326, a)
    d.blob(lump(d.rng, x, y, r, r * .55), "#55703e", "moss", ink=.6, opacity=.9)
# Inside: a chamber blackened by a hundred years of wicks, and warm: the light lives in here.
d.circle(CX, CY, 313, lit(SOOT), ink=0)
with d.clip(oval(CX, CY, 313, 313)):
    d.circle(CX, CY + 10, 290, lit("#b85a22"), blur=40, opacity=.8)
    d.circle(CX, CY, 245, lit("#ffb060"), blur=24, opacity=.85)
    d.glow(CX, CY, 300, lit("#fff0c8"), .45)
    # The chamber's back wall, rough and sooted, the smoke's old stains rising from the middle.
    d.circle(CX, CY, 313, "#3a2414", "rock", opacity=.05, size=.5)
    for x in (240, 300, 360, 410):
        d.glow(x, 150, 60, "#000000", .5, ry=150)
    # The thickness of the wall round the window: dark under the cap, lit where the glow falls on its sill.
    d.shape([oval(CX, CY, 313, 313), oval(CX, CY + 34, 300, 300)], "#000000", opacity=.75, blur=6)
    d.shape([oval(CX, CY, 313, 313), oval(CX, CY - 26, 302, 302)], grad("#5a3a20", "#d08a4a", angle=90),
            opacity=.9)
# Warm light on the lower lip of the window, where it spills out.
d.shape(arc(CX, CY, 314, 100, 260, 24) + arc(CX, CY, 332, 260, 100, 24), lit("#ffb56b"), opacity=.22)
# The bracket that holds the tray's spindle, seen past its corners.
for a in (45, 135, 225, 315):
    x, y = polar(CX, CY, 296, a)
    d.line([polar(CX, CY, 250, a), (x, y)], darker(BRONZE, .3), 16, ink=1.2)
    d.circle(x, y, 11, ball(BRONZE), ink=1.2)

with d.layer("maze", box=(CX - 214, CY - 214, 428, 428)):
    # An aged bronze tray: a cast rim with studs, gone green where the rain lay.
    d.rect(CX - 214, CY - 214, 428, 428, metal(BRONZE, 45), "wear", r=12, ink=2.2)
    d.rect(CX - 214, CY - 214, 428, 428, None, "rust", r=12)
    d.rect(CX - 213, CY - 213, 426, 426, None, r=12, ink=0)
    d.line(rectangle(CX - 213, CY - 213, 426, 426, 12), lit("#ffc47a"), 2, opacity=.7)
    for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        d.glow(CX + x * 190, CY + y * 190, 60, VERDIGRIS, .45)
    for x in spread(-180, 180, 7):
        for px, py in ((x, -207), (x, 207), (-207, x), (207, x)):
            d.circle(CX + px, CY + py, 3.6, ball("#b89050"), ink=.6)
    # The floor: dark stone set in the bronze, polished into channels where the balls have run along the walls.
    d.rect(CX - HALF, CY - HALF, 2 * HALF, 2 * HALF, Gradient(("#6e5234", "#4a3622", "#2a1e14"), focus=(.5, .5)),
           "wear", r=6, ink=1.4)
    d.bevel(CX - HALF, CY - HALF, 2 * HALF, 2 * HALF, 7, sunk=True, strength=1.4)
    with d.clip(rectangle(CX - HALF, CY - HALF, 2 * HALF, 2 * HALF, 6)):
        d.glow(CX, CY, 230, lit("#ffb060"), .22)
        for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            d.glow(CX + x * 200, CY + y * 200, 110, "#000000", .35)
    with d.faded(.3):
        d.emblem("lantern", CX, CY, 110, "#120c08")
    d.rect(CX - 186, CY - 186, 372, 372, None, r=4, ink=1)
    # Worn runs: fine bright scratches along the walls, where the balls have rolled for a hundred years.
    runs = [(x0 + 16, y0 + side * (17 + k * 3), x1 - 16, y1 + side * (17 + k * 3))
            for (x0, y0, x1, y1) in BARS for side in (-1, 1) for k in range(4)]
    runs += [(-183 + k * 3, -183, -183 + k * 3, 183) for k in range(3)] + [(183 - k * 3, -183, 183 - k * 3, 183) for k in range(3)]
    runs += [(-183, -183 + k * 3, 183, -183 + k * 3) for k in range(3)] + [(-183, 183 - k * 3, 183, 183 - k * 3) for k in range(3)]
    for x0, y0, x1, y1 in runs:
        a, b = d.rng.uniform(0, .25), d.rng.uniform(.75, 1)
        d.line([(CX + x0 + (x1 - x0) * a, CY + y0 + (y1 - y0) * a), (CX + x0 + (x1 - x0) * b, CY + y0 + (y1 - y0) * b)],
               "#f0cf96", 1.2, opacity=d.rng.uniform(.12, .3))
    # Scratches round the holes, where the balls have rolled in a thousand times.
    for hx, hy in HOLES:
        for a in spread(0, 330, 12):
            r = d.rng.uniform(30, 40)
            d.line([polar(CX + hx, CY + hy, r, a), polar(CX + hx, CY + hy, r + 14, a + 8)], "#e6c892", 1, opacity=.3)
    # The bars: raised bronze ridges, cast with the tray.
    for x0, y0, x1, y1 in BARS:
        d.line([(CX + x0 + 3, CY + y0 + 4), (CX + x1 + 3, CY + y1 + 4)], "#0c0906", 13, opacity=.5)
        d.line([(CX + x0, CY + y0), (CX + x1, CY + y1)], darker(BRONZE, .2), 13, ink=1.4)
        d.line([(CX + x0, CY + y0 - 1.5), (CX + x1, CY + y1 - 1.5)], "#c89a5a", 6.5)
        d.line([(CX + x0, CY + y0 - 3), (CX + x1, CY + y1 - 3)], "#f4d79c", 2, opacity=.8)
        end = x1 if x1 < HALF else x0
        d.circle(CX + end, CY + y0, 7, ball("#c89a5a"), ink=1.2)
    # The holes go down into the dark under the tray.
    for hx, hy in HOLES:
        x, y = CX + hx, CY + hy
        d.circle(x, y, 29, metal("#a07a44", 45), ink=1.6)
        d.circle(x, y, 29, None, ink=0.8)
        d.circle(x, y, 23, Gradient(("#000000", "#050302", "#1d130a", "#4a3018"), focus=(.62, .66)), ink=1.4)
        d.circle(x - 2, y - 2, 16, "#000000", opacity=.85)
        d.line(arc(x, y, 21, 100, 200, 10), "#c08a4a", 2, opacity=.55)
for i, (hx, hy) in enumerate(HOLES):
    with d.layer(f"filled{i}", hidden=True):
        d.circle(CX + hx, CY + hy, 22, "#000000", opacity=.6)
        bronze_ball(d, CX + hx + 1, CY + hy + 1, 17, sunk=True)
        d.glow(CX + hx - 8, CY + hy - 8, 20, "#000000", .45)
for i, x in enumerate((-22, 22)):
    with d.layer(f"ball{i}", box=(CX + x - 17, CY - 17, 34, 34)):
        bronze_ball(d, CX + x, CY, 16)
d.place("start0", CX - 22, CY, 10)
d.place("start1", CX + 22, CY, 10)
d.place("grip", CX, CY, 520)
# Bared once both balls are home: the old wick in its cup, and the warmth of the oil round it.
with d.layer("wick", hidden=True):
    d.glow(CX, CY, 230, lit(LANTERN), .55)
    d.glow(CX, CY, 90, lit("#ffe6b0"), .5)
    d.ellipse(CX, CY + 30, 46, 18, metal(BRONZE, 0), ink=1.6)
    d.ellipse(CX, CY + 24, 38, 12, "#2a1c0c", ink=1)
    d.ellipse(CX - 8, CY + 22, 18, 4, lit("#c89a5a"), opacity=.6)
    d.blob([(CX - 7, CY + 24), (CX - 9, CY - 20), (CX - 2, CY - 38), (CX + 6, CY - 30), (CX + 8, CY + 24)],
           satin("#e8dcc0"), "cloth", ink=1.4)
    d.blob([(CX - 6, CY - 24), (CX - 2, CY - 40), (CX + 6, CY - 30), (CX + 4, CY - 22)], "#2a2018", ink=1)
# Lit with the matches, from the foot of the cliff: the flame on the wick.
with d.layer("flame", hidden=True):
    d.glow(CX, CY - 40, 180, lit("#ffd08a"), .5)
    flame(d, CX, CY - 34, 74)
