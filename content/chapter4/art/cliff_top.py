"""The top of the cliff at first light, its signal chest, the card for it, and the cave below."""

from kit import *

SILT, BLEACHED, MIST, LANTERN = "#23282b", "#6f7468", "#d9dccb", "#f2a65a"
ROCK = "#5c625c"
# The card's pairs: a blinking pattern (dots and dashes) and the sign it stands for.
CODES = (("lantern", ".-."), ("fish", "."), ("moon", "-."), ("bell", "-.."))


def morse(p, x, y, code, unit=16, colour="#2a2620"):
    """Dots and dashes centred on x, y."""
    widths = [unit if c == "." else unit * 3 for c in code]
    total = sum(widths) + unit * (len(code) - 1)
    left = x - total / 2
    for w in widths:
        p.rect(left, y - unit / 2, w, unit, colour, r=unit / 2)
        left += w + unit


d = Room("CliffTop", chapter=4, x=0, eye=2.4, vanish=(320, 250), sight=30, exposure=.8, light=MIST, ambient="#66737a")
d.light(-8, 3, 30, "#e8dcc8", .9, 30)
sky(d, [SILT, "#4d585d", "#a9aea0", "#e9d9b8"], clouds=7)
hills(d, 150, ranges=3, jagged=.35)
# Quenby far below: the lake drawn back, roofs on the silt, the temple across the valley.
ground(d, "#5c5a50", mat="mud", far=60)
d.card(0, -6, 40).rect(-40, -2, 80, 3, "#7d8a88", "water", opacity=.8)
# All Quenby below: the square's four houses, Gran's hut with its one lit window, the mill, the temple on its rise,
# and the thread running between them.
for x, z, w in ((-6, 24, 3), (-2.5, 21, 2.6), (1, 25, 3.2), (4.6, 22, 2.6), (-9.5, 28, 2.8)):
    house(d, x, z, w=w, h=2.2, depth=2.2, colour=BLEACHED, roof="#4f5652", windows=(0, 1), lit_share=0, y=-7)
house(d, -9, 19, w=2.4, h=2, depth=2, colour="#8a8070", roof="#5a5040", windows=(1, 1), lit_share=1, y=-7)
house(d, 8, 30, w=3, h=3.6, depth=3, colour="#7a7060", roof="#4a4640", windows=(0, 1), lit_share=0, y=-7)
house(d, 12, 36, w=6, h=3.4, depth=4, colour="#8a8070", roof="#3f4642", swept=True, rise=2.4, y=-5)
thread(d, [d.px(x, -6.95, z) for x, z in ((-5, 20), (0, 22.5), (6, 27), (11, 33))], w=2)
fog(d, 26, h=4, opacity=.55)
fog(d, 14, h=2, opacity=.3)
# The ledge.
d.floor.shape([(-6, 1.5), (6, 1.5), (5, 4.6), (2, 5.2), (-3, 4.9), (-6, 4.2)], "#5a5b52", "rock moss", ink=1.6)
# Low at the near edge, where it hides nothing of the village below.
boulder(d, -1.15, 2.65, w=.75, h=.42)
tuft(d, 1.6, 3, h=.5)
tuft(d, -1.4, 2.4, h=.45)
with d.layer("light", warm=.5):
    post = d.model(1.3, 3.9)
    post.rod([(0, 0, 0), (0, 1.5, 0), (.3, 1.62, 0)], .035, "#5a4a3a")
    post.rod([(.3, 1.62, 0), (.3, 1.5, 0)], .01, "#2a2420")
    cage = post.box(.3, 1.16, -.1, .24, .34, .2, "#3a3430", "rust")
    cage.front.rect(-.08, 1.2, .16, .24, "#6a6a5a", opacity=.8)
with d.layer("glow"):
    d.card(1.6, 1.33, 3.9).glow(0, 0, .8, LANTERN, .9)
    d.card(1.6, 1.33, 3.9).rect(-.07, -.11, .14, .22, lit("#ffd79a"))
with d.layer("chest", warm=.55):
    chest(d, -.55, 3.3, w=.8, h=.42, depth=.45, colour="#6b5a44")
with d.layer("raincoat", warm=.3):
    coat = d.card(.55, 0, 2.75)
    coat.shape(smooth([(-.32, .02), (.3, .0), (.36, .12), (.22, .2), (.05, .17), (-.12, .24), (-.3, .16)]), "#c8a03a", "cloth", ink=1.4)
    coat.shape(smooth([(-.1, .17), (.02, .3), (.14, .2)]), "#b08a2a", "cloth", ink=1.2)
    for x in (-.15, 0, .15):
        coat.circle(x, .1, .015, "#5a4a2a")
    boulder(d, .62, 2.78, w=.22, h=.14)
motes(d, 0, 200, 640, 400, n=14, colour=MIST)

# The signal chest: six sign buttons, and the lid with its five numbered bricks inside.
d = Closeup("SignalChest", chapter=4, colour="#5a5043", mat="planks wear")
panel(d, 320, 520, 560, 560, "#6b5a44", border=34)
plate(d, 320, 420, 460, 120, "#b89a62", "brushed wear", r=8)
for i, p in d.grid("sign", 320, 420, 6, 1, 66, gap=8):
    button(p, 0, 0, 62, mark=SIGNS[i], colour="#d9cba8")
for i, p in d.grid("lamp", 320, 350, 6, 1, 66, gap=8, hidden=True):
    p.glow(0, 70, 36, LANTERN, .8)
    p.circle(0, 70, 8, lit("#ffd79a"))
with d.layer("lid", hidden=True):
    # The lid stands open: five bricks drawn in it, numbered in the order to push them.
    d.rect(70, 90, 500, 230, "#4a3d2f", "planks", ink=1.6)
    d.rect(100, 110, 440, 190, "#cdbf9a", "paper", ink=1)
    # Laid out as the loose bricks are in the wall; each is numbered by its turn (the wall's order is 2 0 4 1 3).
    for turn, (x, y) in zip((2, 4, 1, 5, 3), ((170, 175), (270, 165), (370, 178), (220, 240), (320, 245))):
        d.rect(x - 44, y - 17, 88, 34, "#b49a80", ink=1.4)
        d.digits(str(turn), x, y, 22, "#3a2a1c")
with d.layer("prize", hidden=True, warm=.6):
    d.circle(320, 640, 70, "#8d8a7c", "stone", ink=1.6)
    d.emblem("lantern", 320, 640, 80, "#3a3028", carved=True)

# The cave behind the wall.
d = Room("Cave", chapter=4, eye=1.3, vanish=(330, 420), exposure=.55, light="#b9c6c4", ambient="#3c474b")
cave(d, w=4.4, depth=9, h=3.2, colour="#4b504c", beyond="#cfd8d0")
d.light(.6, 2.5, 8.5, "#dfe6da", 1.2, 6)
with d.layer("pool", warm=.35):
    d.floor.shape(smooth([(-1.6, 3.2), (.2, 2.8), (1.5, 3.4), (1.2, 5), (-.4, 5.6), (-1.7, 4.6)]), "#26363a", "water", ink=1.2)
    d.floor.glow(.3, 4.6, .8, "#cfd8d0", .35)
with d.layer("hands"):
    p = d.card(-1.75, .4, 4)
    # A child's hands, pressed in pale clay: a round palm, four fingers spread, and a thumb out to the side.
    for x, y, side in ((-.05, .3, 1), (.42, .46, -1)):
        palm = [(x - .1, y - .11), (x + .1, y - .11), (x + .12, y + .05), (x, y + .1), (x - .12, y + .05)]
        p.shape(smooth(palm), "#c9b48a", opacity=.8)
        for dx, reach in ((-.08, .12), (-.027, .16), (.027, .17), (.08, .13)):
            p.line([(x + dx, y + .07), (x + dx * 1.5, y + .07 + reach)], "#c9b48a", .045, .8)
        p.line([(x + side * .11, y - .02), (x + side * .21, y + .07)], "#c9b48a", .05, .8)
drips(d, 180, 780, 60)
motes(d, 200, 200, 300, 300, n=12, colour="#dfe6da")
with d.layer("way", warm=.3):
    crack = d.card(.5, 0, 8.6)
    crack.shape([(-.12, 0), (.18, 0), (.1, .5), (.22, .9), (.08, 1.4), (.12, 1.9), (-.02, 2.1), (-.04, 1.5), (-.16, 1.0), (-.06, .6)],
                lit("#eef2e6"), ink=1.2)
    crack.glow(0, 1, 1.2, "#dfe6da", .35)
