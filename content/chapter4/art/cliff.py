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


def cliff_face(d, mouth_x, bricked):
    """The cliff behind the ledge, with the cave's mouth cut into it."""
    boulder(d, 0, 9.5, w=30, h=10, colour=ROCK, mat="rock moss")
    p = d.card(mouth_x, 0, 6.2)
    mouth = [(-1.05, 0), *[(math.cos(a) * 1.05, math.sin(a) * 1.7) for a in spread(math.pi, 0, 17)], (1.05, 0)]
    p.shape(mouth, "#0b0c0d", ink=2)
    return p, mouth


d = Room("Cliff", chapter=4, x=.1, eye=1.5, vanish=(320, 420), sight=12, exposure=.7, light=MIST, ambient="#5a666c")
d.light(4, 6, 2, MIST, .7, 12)
sky(d, [SILT, "#3e474b", "#7d8680", MIST], clouds=5)
ground(d, "#4a4a42", mat="mud", far=10)
p, mouth = cliff_face(d, -.9, True)
with d.layer("wall", warm=.35):
    with p.clip(mouth):
        for row in range(9):
            for col in range(-3, 4):
                x, y = col * .36 + (row % 2) * .18, row * .19
                p.rect(x - .17, y, .34, .17, mix("#8a8070", ROCK, d.rng.random() * .5), "brick wear", ink=.8)
with d.layer("caveOpen", hidden=True):
    p.glow(-.05, .6, 1.1, "#000000", .7)
    for x, y in ((-.7, .05), (.65, .1), (.4, .02)):
        p.rect(x - .17, y, .34, .17, "#8a8070", "brick wear", ink=.8)
# The old stair, washed out: a few steps that the light will pick out.
with d.layer("stairDark"):
    for i in range(6):
        d.card(1.9 + i * .26, .02 + i * .42, 7 - i * .2).rect(-.38, 0, .76, .14, darker(ROCK, .15), "stone moss", ink=.5, opacity=.8)
with d.layer("stair", hidden=True, warm=.35):
    for i in range(6):
        d.card(1.9 + i * .26, .02 + i * .42, 7 - i * .2).rect(-.38, 0, .76, .14, "#b9b2a0", "stone moss", ink=1)
    d.card(2.5, 1.2, 6.3).glow(0, 0, 1.8, LANTERN, .25)
with d.layer("lantern", warm=.5):
    stonelantern(d, 1.05, 4.2, power=0)
with d.layer("lit", hidden=True):
    stonelantern(d, 1.05, 4.2, power=1.2)
boulder(d, -2.6, 3.2, w=1.4, h=.7)
tuft(d, -1.7, 2.6)
tuft(d, 2.2, 3.1, h=.35)
with d.layer("thread"):
    thread(d, [d.px(x, .04, z) for x, z in ((-.2, 1.8), (-.5, 3.6), (-.8, 5.4), (-.9, 6.9))], w=3)
drips(d, 300, 760, 70)
motes(d, 60, 250, 520, 300, n=12, colour=MIST)

# The cave's wall, close: five loose bricks among the rest.
d = Closeup("CaveWall", chapter=4, colour=ROCK, mat="rock moss")
d.shape([(110, 820), *[polar(320, 820, 300, a) for a in spread(-80, 80, 21)], (530, 820)], "#0b0c0d", ink=2)
with d.clip([(110, 820), *[polar(320, 820, 292, a) for a in spread(-80, 80, 21)], (530, 820)]):
    for row in range(12):
        for col in range(-1, 7):
            x, y = 70 + col * 100 + (row % 2) * 50, 380 + row * 40
            d.rect(x, y, 96, 36, mix("#7a7062", ROCK, d.rng.random() * .5), "brick wear", ink=1)
for i, (x, y) in enumerate(BRICKS):
    with d.layer(f"brick{i}", warm=.4, box=(x - 50, y - 20, 100, 40)):
        d.rect(x - 48, y - 18, 96, 36, "#9a8a70", "brick wear", ink=1.6)
        d.bevel(x - 48, y - 18, 96, 36, 4)
    with d.layer(f"pushed{i}", hidden=True, box=(x - 50, y - 20, 100, 40)):
        d.rect(x - 48, y - 18, 96, 36, "#2a2520", "brick", ink=1.6)
        d.bevel(x - 48, y - 18, 96, 36, 5, sunk=True)
with d.layer("through", hidden=True):
    d.shape([(110, 820), *[polar(320, 820, 300, a) for a in spread(-80, 80, 21)], (530, 820)], "#050607", ink=2)
    d.glow(320, 700, 200, "#8aa0a8", .12)
