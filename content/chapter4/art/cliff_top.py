"""The top of the cliff at first light, its signal chest, and the cave below."""

import math

from kit import *

from _hill import grass

SILT, BLEACHED, MIST, LANTERN = "#23282b", "#6f7468", "#d9dccb", "#f2a65a"


d = Room("CliffTop", chapter=4, x=0, eye=2.4, vanish=(320, 250), sight=30, exposure=.9, light=MIST, ambient="#66737a")
# The first light: the sun not yet up behind the hills on the left, warm on the near side of every stone.
d.light(-14, 4, 40, "#ffc890", 1.3, 40)
sky(d, [SILT, "#3e4a52", "#8a8a86", "#e8b890", "#f6d8a8"], clouds=7)
d.glow(110, 212, 260, lit("#ffd8a0"), .75)
d.glow(110, 212, 90, lit("#fff2d0"), .9)
hills(d, 150, ranges=3, jagged=.35)
d.glow(110, 230, 420, lit("#ffc890"), .25)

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
# The dawn catches the top of the mist over the valley.
for r, ry, colour, opacity in ((640, 120, "#ffb070", .8), (420, 60, "#ffc890", 1), (220, 26, "#fff0c8", 1)):
    d.glow(140, 264, r, lit(colour), opacity, ry=ry)
d.glow(200, 340, 500, lit("#ffc890"), .35, ry=90)
# The ledge.
d.floor.shape([(-6, 1.5), (6, 1.5), (5, 4.6), (2, 5.2), (-3, 4.9), (-6, 4.2)], "#5a5b52", "rock moss", ink=1.6)
# Rain lying in the rock's hollows, holding the dawn; lichen and heather in the cracks.
puddle(d, .25, 4.5, .45)
puddle(d, -2.1, 3.0, .35)
d.floor.glow(.1, 4.55, .5, lit("#ffc890"), .45)
for x, z in ((-2.6, 3.6), (2.4, 3.2), (.9, 2.4), (-.2, 2.3), (2.9, 4.4)):
    d.floor.glow(x, z, .35, "#7a8a4a", .5)
    for k in range(9):
        dx, dz = d.rng.uniform(-.25, .25), d.rng.uniform(-.12, .12)
        d.floor.circle(x + dx, z + dz, .012, mix("#6a4a6a", "#9a7a98", d.rng.random()))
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
# Near the eye, the ledge's broken lip: dark rock at both corners, and grass flattened by the wind off the sea.
for x, y, n, lean in ((40, 860, 12, 1.1), (150, 860, 8, .9), (600, 860, 10, 1.2), (520, 870, 7, 1), (250, 880, 6, 1.3)):
    grass(d, x, y, n, 150, lean)
d.glow(0, 860, 300, "#05080a", .45)
d.glow(640, 860, 300, "#05080a", .4)

# The signal chest, close: an old sea chest left out on the rock, its front set with six sign buttons, lit by the
# blinking lantern above it and the first grey light. Opened, its lid shows the five bricks, and a hollow the prize.
d = Closeup("SignalChest", chapter=4, colour="#454a46", mat="rock moss", vignette=.3, light="#ffd0a0", ambient="#46525c")
OAK_WET, IRON_WET = "#5e4a36", "#34383a"
# The ledge it stands on: cracked rock, lichen, rain lying in its hollows, grass bent by the wind.
for crack in ((-10, 120, 140, 90, 230, 150), (430, -10, 470, 80, 650, 110), (-10, 790, 90, 760, 120, 870)):
    x0, y0, x1, y1, x2, y2 = crack
    d.line([(x0, y0), (x1, y1), (x2, y2)], "#1c1e1d", 3, opacity=.7)
for x, y, r in ((600, 300, 46), (34, 520, 40), (590, 780, 50), (80, 60, 36)):
    d.glow(x, y, r, "#9aa862", .35)
# The chest's shadow, thrown down and to the left.
d.shape([(40, 820), (60, 150), (580, 140), (600, 820)], "#0a0c0c", opacity=.55, blur=16)
# Its body: wet oak boards, banded with iron.
d.rect(52, 330, 536, 470, satin(OAK_WET), "planks wear", r=6, ink=2.2)
for y in (470, 610, 720):
    d.line([(56, y), (584, y)], "#2a2018", 2.4, opacity=.8)
d.rect(52, 330, 536, 470, grad("#00000000", "#0c0a0866", angle=90))
# The closed lid: a shallow barrel top, and its front rail.
d.shape("M40 330V170Q40 110 110 100H530Q600 110 600 170V330Z", satin("#6f5840"), "planks wear", ink=2.2)
for x in (180, 320, 460):
    d.line([(x, 102), (x, 330)], "#2a2018", 2.2, opacity=.7)
d.shape("M40 170Q40 110 110 100H530Q600 110 600 170", None)
d.shape("M44 200V170Q44 114 110 104H530Q596 114 596 170V200Q560 150 320 146Q80 150 44 200Z", lit("#ffd8a8"), opacity=.22)
d.line([(70, 130), (200, 108), (440, 108), (580, 134)], lit("#ffe2b8"), 3, opacity=.55)
d.rect(36, 316, 568, 30, metal(IRON_WET), "rust", r=4, ink=1.8)
# The iron bands, riveted, shining where the lantern catches them.
for x in (112, 528):
    d.rect(x - 20, 98, 40, 704, metal(IRON_WET, 20), "rust", r=4, ink=1.8)
    d.line([(x + 14, 104), (x + 14, 796)], lit("#ffcf96"), 2.5, opacity=.45 if x > 320 else .18)
    for y in range(130, 800, 64):
        d.circle(x, y, 6, ball("#5a5e60"), ink=.8)
# Brass corners, green with the sea air.
for x, y, sx, sy in ((52, 800, 1, -1), (588, 800, -1, -1)):
    d.shape([(x, y), (x + sx * 70, y), (x, y + sy * 70)], metal("#8a7040"), "rust", ink=1.6)
    d.glow(x + sx * 22, y + sy * 22, 26, "#5a9a80", .35)
# The hasp, and under the buttons the little door of the hollow that the chest keeps its prize in.
recess(d, 320, 640, 236, 176, "#3a2c20", r=10, mat="planks wear")
d.bevel(202, 552, 236, 176, 6)
d.rect(302, 530, 36, 54, metal(IRON_WET), "rust", r=6, ink=1.6)
d.circle(320, 566, 9, "#0c0a08")
for x in (236, 404):
    d.circle(x, 640, 5, ball("#5a5e60"), ink=.6)
# The sign rail: a brass plate, its buttons worn pale by the children's thumbs.
plate(d, 320, 420, 460, 120, "#b89a62", "brushed wear", r=8)
d.line([(96, 364), (544, 364)], lit("#fff0c8"), 2, opacity=.5)
for i, p in d.grid("sign", 320, 420, 6, 1, 66, gap=8):
    button(p, 0, 0, 62, mark=SIGNS[i], colour="#d9cba8")
for i, p in d.grid("lamp", 320, 350, 6, 1, 66, gap=8, hidden=True):
    p.glow(0, 70, 36, LANTERN, .8)
    p.circle(0, 70, 8, lit("#ffd79a"))
# Rain on the lid and the rail, and a few blown leaves of heather.
drips(d, 470, 250, 40, 5)
for x, y, lean in ((70, 880, 1), (20, 560, 1.4), (590, 880, -1), (630, 560, -1.2)):
    grass(d, x, y, 9, 130, lean)
motes(d, 380, 40, 260, 260, n=10, colour="#ffd79a")
with d.finish():
    # The signal lantern on its post at the top right, near the eye: the one strong light. Away from it the
    # chest falls into the grey of the dawn.
    d.glow(0, 860, 700, "#05080a", .55)
    d.glow(600, 110, 560, lit(LANTERN), .5)
    d.glow(600, 110, 260, lit("#ffc27a"), .45)
    d.line([(640, 20), (612, 20), (612, 52)], "#2a2624", 8, ink=1.2)
    d.shape("M586 62H638L644 76V178L638 188H586L580 178V76Z", "#2a2624", "rust", ink=1.8)
    d.rect(592, 78, 40, 98, lit("#ffcf80"), r=4, ink=1)
    d.glow(612, 134, 44, lit("#fffbe8"), 1)
    flame(d, 612, 160, 46)
    for x in (600, 624):
        d.line([(x, 78), (x, 176)], "#2a2624", 2.4)
with d.layer("lid", hidden=True):
    # The lid thrown back: its inside, dry, with a sheet pasted in. On it the cave's wall in pencil, the five
    # loose bricks laid out as they are there, each numbered by its turn (the wall's order is 2 0 4 1 3).
    d.shape("M60 330V100Q60 70 100 66H540Q580 70 580 100V330Z", "#1a1410", opacity=.6, blur=10)
    d.rect(56, 70, 528, 260, satin("#4a3a2a"), "planks", r=10, ink=2)
    d.rect(56, 70, 528, 260, grad("#00000000", "#00000055"))
    d.rect(88, 92, 464, 220, satin("#ddd0ae"), "paper wear", r=3, ink=1.2, shadow=4)
    for x, y in ((100, 104), (540, 104), (100, 300), (540, 300)):
        d.circle(x, y, 5, ball(BRASS), ink=.6)
    sketch = [polar(270, 330, 210, a) for a in spread(-72, 72, 19)]
    d.line(sketch, "#5a5040", 2, opacity=.7)
    with d.clip([(60, 330), *sketch, (480, 330)]):
        for row in range(5):
            for col in range(-1, 6):
                x, y = 110 + col * 100 + (row % 2) * 50, 150 + row * 34
                d.rect(x - 44, y - 15, 88, 30, None, ink=.6, opacity=.4)
    for turn, (x, y) in zip((2, 4, 1, 5, 3), ((170, 175), (270, 165), (370, 178), (220, 240), (320, 245))):
        d.rect(x - 44, y - 17, 88, 34, "#b48a6a", "brick", ink=1.6)
        d.circle(x, y, 14, "#efe4c8", opacity=.9)
        d.digits(str(turn), x, y, 22, "#2a1a10", weight=2.8)
    d.scribble(420, 110, 110, 40, 2, "#5a5040")
    # The hollow's door stands open: straw inside.
    recess(d, 320, 640, 236, 176, "#120e0a", r=10)
    d.shape(lump(d.rng, 320, 706, 110, 26, .2), "#6a5630", ink=.8)
    for k in range(40):
        x, y = 214 + d.rng.uniform(0, 212), 700 + d.rng.uniform(-14, 16)
        a = d.rng.uniform(-70, 70)
        d.line([polar(x, y, 14, a), polar(x, y, 14, a + 180)], mix("#c8a860", "#8a7040", d.rng.random()), 2)
    d.glow(320, 640, 140, lit(LANTERN), .15)
with d.layer("prize", hidden=True, warm=.6):
    d.ellipse(326, 700, 70, 16, "#000000", opacity=.45, blur=6)
    d.circle(320, 640, 70, ball("#8d8a7c"), "stone", ink=1.6)
    d.emblem("lantern", 320, 640, 80, "#3a3028", carved=True)
    sparkle(d, 278, 600, 14)

# The cave behind the wall: ribs of wet rock one behind the other, the crack of daylight at the end, the still pool
# that mirrors it, and the handprints on a slab at the left.
DAY = "#e4ece0"
d = Room("Cave", chapter=4, eye=1.3, vanish=(330, 420), sight=18, exposure=.8, light="#cfdcd6", ambient="#3a4a52")
d.light(.5, 1.3, 8.3, DAY, 2.6, 4.2)
d.light(.3, 2.8, 6, DAY, .5, 4)
d.rect(0, 0, d.width, d.height, "#06080a", ink=0)
ground(d, "#3e4542", "dirt", 10)


def rib(z, w, h, colour, shift=0., teeth=3, flow=0):
    """A ring of rock across the cave at depth z, its hole w wide and h high, with stalactites and a wet rim."""
    p, rng = d.card(shift, 0, z), d.rng
    hole = [(-math.cos(a) * w / 2 * rng.uniform(.9, 1.12), math.sin(a) ** .65 * h * rng.uniform(.86, 1.06))
            for a in spread(0, math.pi, 23)]
    hole = smooth([(hole[0][0], -.5), *hole, (hole[-1][0], -.5)])
    reach = z * 1.3
    p.shape([[(-reach, -.3), (reach, -.3), (reach, reach + 3), (-reach, reach + 3)], hole],
            grad(darker(colour, .35), colour, darker(colour, .2), angle=0), "rock", ink=.8)
    # The rim that faces the daylight catches it; the outer rock falls away into the dark.
    p.line(hole[2:-2], lighter(colour, .55), .035 * (1 + z * .05), .7)
    for x, y in rng.sample(hole[3:-3], 6):
        p.circle(x, y - .03, .012 * (1 + z * .1), lit("#eef2e6"), opacity=.7)
    p.line([(x * 1.02, y + .02) for x, y in hole[4:-4]], "#05070a", .12, .35)
    roof = [(x, y) for x, y in hole if y > h * .7]
    for x, y in rng.sample(roof, min(teeth, len(roof))):
        long = rng.uniform(.25, .6) * min(1, z / 5)
        tip = (x + rng.uniform(-.04, .04), y - long)
        p.shape([(x - .09, y + .1), tip, (x + .09, y + .1)], darker(colour, .1), ink=.6)
        p.line([(x + .04, y + .05), (tip[0] + .01, tip[1] + .06)], lighter(colour, .5), .012, .6)
        p.circle(tip[0], tip[1] - .02, .018, lit("#f2f6ee"), opacity=.8)
    # Flowstone: pale curtains of lime where water has run over the lip for years.
    for x, y in rng.sample(roof, min(flow, len(roof))):
        width, drop = rng.uniform(.1, .22) * min(1, z / 4), rng.uniform(.15, .35) * min(1, z / 4)
        hem = [(x + u, y - drop * (.6 + .4 * math.sin(u * 40 + z))) for u in spread(width, -width, 9)]
        p.shape(smooth([(x - width * 1.1, y + .02), (x, y + .06), (x + width * 1.1, y + .02), *hem]),
                grad(lighter(colour, .1), lighter(colour, .3)), opacity=.7, ink=0)
        p.line(hem, lighter(colour, .55), .012, .5)
        for u, v in hem[1::2]:
            p.line([(u, v + .02), (u, v + .2)], lighter(colour, .6), .01, .45)
    for x, y in ((hole[0][0] * .9, 0), (hole[-1][0] * .9, 0)):
        if rng.random() < .6:
            up = rng.uniform(.2, .5)
            p.shape([(x - .14, 0), (x + rng.uniform(-.03, .03), up), (x + .14, 0)], darker(colour, .05), ink=.6)
    return p


# The far end: a wall of rock split by the crack.
back = d.card(0, 0, 9.2)
back.rect(-6, -.2, 12, 6, "#3c4542", "rock", ink=0)
back.glow(.5, 1.1, 2.4, DAY, .35)
with d.layer("way", warm=.3):
    crack = d.card(.5, 0, 8.6)
    crack.glow(0, 1, 1.4, DAY, .45)
    crack.shape([(-.12, 0), (.18, 0), (.1, .5), (.22, .9), (.08, 1.4), (.12, 1.9), (-.02, 2.1), (-.04, 1.5), (-.16, 1.0), (-.06, .6)],
                lit("#f2f5ea"), ink=1.2)
    crack.shape([(-.04, .05), (.08, .05), (.03, .5), (.1, .9), (.02, 1.4), (.04, 1.8), (-.01, 1.5), (-.08, 1.0), (-.02, .6)],
                lit("#ffffff"), ink=0)
    # A shaft of daylight falls from it across the floor.
    crack.shape([(-.1, 1.6), (.16, 1.9), (1.6, -1.2), (-1.2, -1.3)], grad(lit(DAY), lit(DAY)), opacity=.1, blur=6, ink=0)
for z, w, h, colour, shift in ((8.2, 2.6, 2.5, "#4c5654", .3), (7.0, 3.2, 2.8, "#46504e", -.1), (5.9, 3.6, 3.0, "#434a46", .2)):
    rib(z, w, h, colour, shift, flow=2)
d.floor.glow(.45, 6.5, 1.4, DAY, .28, ry=1.6)
# Stalagmites and stones on the floor, beaded with wet.
for x, z, hgt in ((-1.2, 6.6, .5), (1.55, 6.2, .7), (1.2, 7.4, .35), (-.7, 7.6, .3)):
    p = d.card(x, 0, z)
    p.shape(smooth([(-.14, 0), (-.08, hgt * .5), (-.02, hgt), (.04, hgt * .95), (.09, hgt * .45), (.16, 0)]), "#55605a", "rock", ink=.8)
    p.line([(-.05, hgt * .6), (-.01, hgt * .95)], "#c8d4cc", .015, .6)

# The slab where the hands are, lit from the crack across the pool.
slab = d.card(-1.75, 0, 4.1)
slab.shape(smooth([(-.9, -.1), (-.95, .9), (-.75, 1.5), (-.2, 1.75), (.4, 1.6), (.75, 1.1), (.8, .3), (.65, -.1)]),
           grad("#757a70", "#5e635c", "#42474a", angle=20), "rock", ink=1.2)
slab.line([(-.7, 1.45), (-.2, 1.7), (.4, 1.55), (.72, 1.1)], "#b9c4bc", .025, .6)
slab.glow(.2, .7, .9, DAY, .12)
with d.layer("pool", warm=.35):
    shore = smooth([(-1.6, 3.2), (.2, 2.8), (1.5, 3.4), (1.2, 5), (-.4, 5.6), (-1.7, 4.6)])
    d.floor.shape([[(x * 1.06, (z - 4.2) * 1.08 + 4.2) for x, z in shore]], "#3a403c", "stone", ink=1)
    d.floor.shape(shore, grad(lit("#1a2a30"), lit("#0b1418"), angle=90), ink=1.2)
    with d.floor.clip(shore):
        # What the pool mirrors: the crack's light, the ribs' dark teeth, and the shaft.
        mirror = d.card(.5, 0, 8.6)
        mirror.shape([(-.12, 0), (.18, 0), (.1, -.5), (.22, -.9), (.08, -1.4), (.12, -1.9), (-.02, -2.1), (-.04, -1.5), (-.16, -1.0), (-.06, -.6)],
                     lit("#cfdad2"), opacity=.55, ink=0)
        mirror.glow(0, -1, 1.3, DAY, .3)
        d.floor.glow(.5, 5.0, 1.2, DAY, .18, ry=.5)
        d.floor._texture([shore], "#1a2a30", "water", 1)
        for r in (.25, .45, .7):
            d.floor.line(oval(-.2, 4.0, r, r * .6, 28), lit("#9fb4b4"), .01, .35 - r * .3)
    d.floor.line(shore[len(shore) // 2:], lit("#dfe6da"), .02, .45)
with d.layer("hands"):
    p = d.card(-1.75, .4, 4)
    # A child's hands, pressed in pale clay: a round palm, four fingers spread, and a thumb out to the side.
    for x, y, side in ((-.05, .3, 1), (.42, .46, -1)):
        palm = [(x - .1, y - .11), (x + .1, y - .11), (x + .12, y + .05), (x, y + .1), (x - .12, y + .05)]
        p.shape(smooth(palm), "#d6c296", opacity=.9)
        for dx, reach in ((-.08, .12), (-.027, .16), (.027, .17), (.08, .13)):
            p.line([(x + dx, y + .07), (x + dx * 1.5, y + .07 + reach)], "#d6c296", .045, .9)
        p.line([(x + side * .11, y - .02), (x + side * .21, y + .07)], "#d6c296", .05, .9)
# The near ribs, over the pool's edge: the cave's throat, close enough to touch.
rib(3.6, 3.9, 2.7, "#464b46", -.1, teeth=4, flow=2)
rib(2.4, 2.9, 2.05, "#3a3d39", .05, teeth=6, flow=3)
# The pool throws the daylight back up: a net of wavering light on the roof.
for _ in range(60):
    x0, y0 = d.rng.uniform(150, 480), d.rng.uniform(150, 300)
    span, phase = d.rng.uniform(18, 50), d.rng.uniform(0, 6)
    near = max(0, 1 - math.dist((x0 + span / 2, y0), (340, 250)) / 200)
    d.line([(x0 + t, y0 + 3 * math.sin(t * .2 + phase)) for t in spread(0, span, 8)], lit("#cfe0da"), d.rng.uniform(.8, 1.6),
           .05 + .16 * near)
d.glow(340, 230, 200, DAY, .06, ry=90)
# Near the eye: wet stones and drips.
for x, z, w in ((1.15, 2.35, .7), (-1.0, 2.0, .8), (.45, 1.9, .3), (-.3, 2.6, .35)):
    stone = boulder(d, x, z, w=w, h=w * .45, colour="#4d5552", mat="rock")
    stone.front.line([(-w * .35, w * .36), (0, w * .44), (w * .2, w * .4)], "#dfe6da", .01, .6)
d.floor.glow(.2, 2.3, 1.4, DAY, .08)
for x, y in ((150, 720), (420, 760), (520, 690), (260, 800)):
    d.circle(x, y, 2.2, lit("#eef2e6"), opacity=.7)
drips(d, 180, 780, 60)
motes(d, 280, 330, 180, 220, n=14, colour=DAY)
# The roof overhead, just caught by the day, and drops falling through the light.
d.card(.3, 2.9, 3.0).glow(0, 0, 1.8, DAY, .07, ry=.6)
for x, y in ((300, 380), (395, 300), (270, 470), (420, 430)):
    d.line([(x, y), (x, y + 9)], lit("#f2f6ee"), 1.4, .6)
