"""Room 1: the end of the rails, the gateway into Quenby and the empty map board; and the board's close-up."""

from _village import *
from kit.space import Face

MARKS = {4: "eye", 5: "cross", 6: "gear", 7: "mountain"}


def hill_buildings(d):
    """What the mist hides: the temple roof high on the hill, the mill on its shoulder, the cliff and its lantern."""
    house(d, -14, 70, w=8, h=3.4, swept=True, rise=3.4, timber="#84483a", windows=(3, 1), lit_share=0, y=23)
    house(d, 16, 60, w=4.5, h=3.4, depth=3, turn=-30, colour=BLEACHED, roof="#5d625f", windows=(1, 1), lit_share=0, y=16)
    millwheel(d, 13.5, 59, r=1.6, turn=-30, y=16)
    for x, z in ((-24, 60), (-6, 64), (4, 60), (8, 66), (24, 62)):
        tree(d, x, z, h=6, kind="pine", y=17, colour="#55624e")
    d.card(-26, 27, 66).glow(0, 0, 2, LANTERN, .8)
    grave_pen = d.card(-4, 18, 58)
    for k in range(5):
        grave_pen.rect(-2 + k * 1, 0, .5, .8, lit("#a8a89a"), ink=.02)


def board_face(p, w, h, y):
    """The map board: a frame of four empty quarters, on a pen in metres (y up) from its foot at height y."""
    p.rect(-w / 2, y, w, h, "#3b3227", "planks")
    p.rect(-w / 2 + .05, y + .05, w - .1, h - .1, "#cfc6a8", "paper", opacity=.85)
    for i in range(2):
        for j in range(2):
            x0, y0 = -w / 2 + .08 + i * (w - .16) / 2, y + .08 + j * (h - .16) / 2
            qw, qh = (w - .16) / 2 - .02, (h - .16) / 2 - .02
            p.rect(x0, y0, qw, qh, "#9a9078", opacity=.7)
            # A small number in the quarter's top left corner, as a surveyor marks the sheets of a plan.
            p.digits(str(1 + i + (1 - j) * 2), x0 + .035, y0 + qh - .04, .04, "#6a604c", weight=1.6)


d = dawn("M4VillageGate", hill=False, vanish=(330, 390), sight=20, exposure=.92)
hills(d, 280, 3, .3)
hill_buildings(d)
with d.layer("mist", hit=(0, 122, 640, 236)):
    for x, y, r in ((40, 300, 200), (200, 250, 220), (360, 280, 230), (560, 250, 220), (300, 170, 260), (620, 330, 150)):
        d.glow(x, y, r, PEARL, .95, ry=r * .55)
with d.layer("hill", hidden=True):
    sky(d, ("#2a3238", "#4a5658", "#8a938a", "#d0d3c0"), clouds=3, stars=6)
    hills(d, 280, 3, .3)
    hill_buildings(d)
silt(d)
# The drowned village beyond, row on row into the mist: bleached walls, roofs fallen in, one tree gone white.
for x, z, w, turn, broken in ((-9, 30, 4, 10, False), (-4.5, 34, 3.6, -8, True), (1.5, 31, 4.2, 5, False),
                              (6, 28, 3.4, -20, True), (10.5, 33, 4, -10, False), (-13, 26, 3.8, 18, True)):
    h = house(d, x, z, w=w, h=2.6, depth=3, turn=turn, colour=BLEACHED, roof=None if broken else "#5d625f",
              windows=(1, 1), lit_share=0)
    tideline(h.front, w, 2.2)
    if broken:
        h.front.shape([(-w / 2, 2.6), (-w / 4, 3.3), (0, 2.9), (w / 5, 3.5), (w / 2, 2.6)], "#3e4240", "rooftiles")
tree(d, -7, 24, h=5, kind="bare", colour="#9a9a8c", bark="#8a887a")
mist(d, 26, 3.2, .55)
for x, z in ((-11, 21), (-7.5, 22), (9, 22), (12, 20)):
    h = house(d, x, z, w=3.4, h=2.5, depth=3, turn=d.rng.uniform(-20, 20), colour=BLEACHED, roof="#5d625f",
              windows=(1, 1), lit_share=0)
    tideline(h.front, 3.4, 2)
mist(d, 21, 2.6, .4)
# The old telegraph line along the road, its poles leaning where the water pushed them.
poles = [(3.3, 9.5, .03), (3.5, 14, -.05), (3.6, 19.5, .06), (3.7, 26, -.03), (3.8, 34, .04)]
for x, z, lean in poles:
    m = d.model(x, z)
    m.rod([(0, -.3, 0), (lean * 5.4, 5.4, 0)], .09, "#4e463c")
    m.rod([(lean * 5 - .5, 5, 0), (lean * 5 + .5, 5, 0)], .045, "#4e463c")
    for u in (-.4, .4):
        m.lathe(lean * 5 + u, 5.04, 0, [(.03, 0), (.03, .08), (.015, .1)], "#c8c8b8")
for (x0, z0, l0), (x1, z1, l1) in zip(poles, poles[1:]):
    for u in (-.4, .4):
        cable(d, (x0 + l0 * 5 + u, 5.12, z0), (x1 + l1 * 5 + u, 5.12, z1), sag=.5, colour="#2a2a28", r=.012)
weed(d.card(3.3 + .15, 5, 9.45), .5, 0, .6, 4)
trail(d, [(.3, 1.5), (.2, 5), (-.2, 9), (0, 14)], 2.4, MUD, "mud")
trail(d, [(1.2, 4.5), (3, 7), (5.2, 12)], 1.2, MUD, "mud")
house(d, 6.4, 17, w=3.6, h=2.4, depth=3, turn=-35, timber=WALNUT, roof="#8a7a52", roof_mat="thatch", windows=(1, 1),
      lit_share=1)
d.card(7, 5.2, 17.6).glow(0, 0, .9, PEARL, .35, ry=1.6)
# There is smoke from one chimney: Gran's.
for k in range(9):
    d.card(7.1 + k * .16 + .05 * k * k / 8, 4.5 + k * .55, 17.6).glow(0, 0, .35 + k * .09, "#c8ccc0", .42 - k * .03)
for x, z in ((-5, 16), (-2.8, 19), (2.8, 18)):
    h = house(d, x, z, w=3.5, h=2.6, depth=3, turn=d.rng.uniform(-15, 15), colour=BLEACHED, roof="#5d625f",
              windows=(1, 1), lit_share=0)
    tideline(h.front, 3.5, 2)
mist(d, 16, 2.5, .35)
# The first light, low in the east beyond the roofs: the morning's one strong light, on the mist and the wet silt.
d.glow(600, 320, 320, lit("#f0b878"), .4, ry=120)
d.glow(640, 350, 170, lit("#ffdcaa"), .5, ry=45)
rails(d, -3.4, near=5.2, far=24)
# Where the rails go on past the tram they sink, sleeper by sleeper, under the silt.
for z, w in ((16.5, .9), (18.5, 1.6), (20.5, 2.2), (23, 3)):
    d.floor.blob(lump(d.rng, -3.4 + d.rng.uniform(-.3, .3), z, w, .7, .4), SILT, "mud", ink=.4)
for z in (5.9, 15.4, 17.4):
    puddle(d, -3.4 + d.rng.uniform(-.2, .2), z, .45)
buffer = d.model(-3.4, 5.1)
buffer.box(0, 0, 0, 1.9, .55, .25, "#6b5a44", "wood")
buffer.box(0, .55, 0, 1.9, .12, .3, RUST, "rust")
d.floor.blob(lump(d.rng, -3.2, 4.9, 1.4, .35, .35), MUD, "mud", ink=.5)
d.floor.blob(lump(d.rng, -2.9, 4.75, .8, .2, .35), darker(MUD, .2), "mud", opacity=.7)
with d.layer("tramLit", warm=.3):
    tram(d, -3.4, 14.5, length=8, on=True, number="7")
with d.layer("tramDark", hidden=True):
    tram(d, -3.4, 14.5, length=8, on=False, number="7")
# At the very end its lamp comes on again, over the dark one.
with d.layer("tramRelit", hidden=True, warm=.3):
    tram(d, -3.4, 14.5, length=8, on=True, number="7")
# The silt it stands in, heaped against its wheels and splashed up its skirt.
d.floor.blob([(-4.7, 6.3), (-4.2, 6.45), (-3.2, 6.35), (-2.2, 6.5), (-2.1, 7.5), (-2.15, 10), (-2.2, 14.4),
              (-2.5, 14.6), (-2.4, 9), (-2.6, 6.7), (-4.6, 6.6)], darker(MUD, .1), "mud", ink=.5)
with d.layer("gateway", warm=.4, hit=(270, 240, 150, 230)):
    g = gateway(d, .1, 9.5, w=2.8, h=3.1, roof="#5d625f")
    g.front.emblem("circle", 0, .2, .3, darker(BLEACHED, .6))
for number, x, z in ((4, -1.1, 7.4), (5, -1.9, 6.9), (6, 1.2, 7.6), (7, 2.0, 7.2)):
    with d.layer(f"to{number}", hidden=True, warm=.7):
        signpost(d, x, z, h=1.5, mark=MARKS[number], colour=PAPER, turn=(x > 0) * 12 - (x < 0) * 12)
with d.layer("hut", warm=.3, hit=(480, 300, 130, 110)):
    d.card(6.6, 3.4, 16.4).glow(0, 0, .8, LANTERN, .5)
with d.layer("board", warm=.8):
    m = d.model(1.35, 3.9, turn=-28)
    for x in (-.5, .5):
        m.box(x, 0, 0, .08, 1.25, .08, "#5a4a38", "wood")
    b = m.box(0, .4, .07, 1.2, .78, .05, "#5a4a38", "wood")
    board_face(b.front, 1.14, .74, .42)
# The quarters that are laid on it, each of them as it is in the close-up; laid{k} is the close-up's piece{k}.
for k in range(4):
    with d.layer(f"laid{k}", hidden=True, warm=.8):
        m = d.model(1.35, 3.9, turn=-28)
        face = Face(d, m.world(0, 0, .121), m._direction((1, 0, 0)), m._direction((0, 1, 0)), m._direction((0, 0, 1)))
        w, h, y = 1.14, .74, .42
        column, row = k % 2, k // 2
        sheet = face.at(-w / 2 + .08, y + h - .08, (w - .16) / 560, squash=(h - .16) / 760 * 560 / (w - .16))
        x0, y0 = column * 280 + 2, row * 380 + 2
        with sheet.clip([(x0, y0), (x0 + 276, y0), (x0 + 276, y0 + 376), (x0, y0 + 376)]):
            sheet.rect(0, 0, 560, 760, "#ddd4b4", "paper")
            plan_base(sheet)
            for number, mark, px, py in PLACES:
                plan_marker(sheet, number, mark, px, py)
        sheet.line([[(x0, y0), (x0 + 276, y0), (x0 + 276, y0 + 376), (x0, y0 + 376), (x0, y0)]], "#5a5040", 8, .7)
# The old street under the silt: its cobbles show through where feet and water have worn it, and the puddles
# hold the pale sky.
for _ in range(60):
    x, z = d.rng.uniform(-1.1, 1.3), d.rng.uniform(2.2, 8)
    d.floor.blob(lump(d.rng, x, z, .09, .06), "#6e6a5e", "stone", ink=.5, opacity=.8)
for x, z, r in ((-.55, 2.6, .34), (.95, 2.4, .22), (-.3, 4.6, .3), (.7, 5.8, .42), (-1.1, 3.5, .2), (.25, 7.6, .36)):
    d.floor.blob(lump(d.rng, x, z, r * 1.1, r * .75), darker(MUD, .3), "mud", opacity=.6)
    d.floor.blob(lump(d.rng, x, z, r, r * .65), grad("#2e3638", "#5a6466", "#8a9490"), "water", opacity=.75)
    d.floor.line([(x - r * .5, z + r * .3), (x + r * .2, z + r * .4)], lit("#e8ece0"), .012, .35)
for x0 in (-.5, .6):
    d.floor.line(smooth([(x0 + d.rng.uniform(-.05, .05), z) for z in spread(2, 9, 8)], closed=False), "#2e2a24", .06,
                 .45)
d.glow(520, 540, 280, lit("#f0b878"), .12, ry=110)
thread(d, "M330 860Q350 760 330 680T338 560Q334 520 334 470", 3)
litter(d, -.4, 2.6, n=14, r=1.4, colour="#8a806a", leaves=True)
tuft(d, 2.8, 2.8, h=.6, colour="#8a8a62")
tuft(d, -3, 2.3, h=.5, colour="#8a8a62")
d.glow(90, 900, 340, "#0a0c0e", .45, ry=170)
d.glow(600, 900, 300, "#0a0c0e", .35, ry=150)
# Near the eye: a mooring post that once held a boat at the village's edge, still roped, and the boat itself, sunk
# to its thwarts in the silt; dry reeds in the corners.
post = d.model(-.95, 2.05)
post.rod([(0, -.1, 0), (.06, .72, 0)], .085, "#4a4034")
post.lathe(.06, .72, 0, [(.09, 0), (.07, .05), (0, .07)], "#5a4e40")
rope(d, [d.px(-.95 + dx, y, 1.96) for dx, y in ((-.09, .5), (0, .46), (.1, .5))], 7, "#8a7a58")
rope(d, smooth([d.px(-.87, .46, 1.96), d.px(-.78, .12, 1.93), d.px(-.6, .01, 1.9), d.px(-.35, .01, 2.0)], closed=False), 4,
     "#7a6a4c")
weed(d.card(-.9, .7, 1.95), 0, 0, .18, 4)
# The boat: its bow towards the gate, its stern sunk out of sight; ribs and a thwart inside, silt to the gunwale.
d.glow(560, 800, 130, "#0a0c0e", .5, ry=50)
outer = smooth([(474, 742), (520, 722), (600, 712), (664, 716), (664, 870), (600, 870), (520, 812)], closed=False)
d.shape(outer + [(474, 742)], satin("#5a4836"), "planks wear", ink=1.8)
inner = smooth([(492, 744), (530, 732), (600, 726), (664, 730), (664, 808), (600, 800), (540, 782)], closed=False)
d.shape(inner + [(492, 744)], grad("#2a2018", "#1a140e", angle=90), ink=1.2)
for x in (548, 588, 628):
    d.line([(x, 732 - (x - 548) * .08), (x + 6, 786 + (x - 548) * .1)], "#4a3a2a", 5, ink=.5)
d.rect(566, 748, 98, 12, satin("#6a5640"), "wood", ink=1)
d.line(smooth([(476, 744), (520, 726), (600, 716), (664, 720)], closed=False), "#a89878", 2.4, .7)
for k in range(3):
    d.line(smooth([(480 + k * 4, 752 + k * 14), (530, 790 + k * 16), (600, 836 + k * 10)], closed=False), "#2a2018",
           1.6, .6)
d.blob([(560, 800), (600, 790), (664, 794), (664, 812), (600, 812)], SILT, "mud", opacity=.9)
d.blob([(470, 870), (500, 828), (560, 842), (610, 830), (664, 836), (664, 870)], SILT, "mud", ink=1)
for x, z, h in ((-1.1, 1.95, .55), (-.7, 1.88, .35)):
    tuft(d, x, z, h=h, colour="#8a8a62")
# The rain that begins at the very end: three sheets of streaks, which the room shows by turns.
for k in range(3):
    with d.layer(f"fall{k}"):
        for length, opacity in ((20, .3), (46, .4)):
            starts = [(d.rng.uniform(0, 680), d.rng.uniform(-50, 860)) for _ in range(110)]
            d.line([[(x, y), (x - length * .18, y + length)] for x, y in starts], "#d8e4f4", opacity=opacity)


# The map board close up: four empty quarters, and the pieces that fill them.
d = Closeup("M4MapBoard", chapter=4, colour="#4e4a40", mat="planks")
panel(d, 320, 440, 580, 700, "#5a4a38", "wood wear", border=30, corners=IRON)
recess(d, 320, 440, 500, 620, "#2c2620", 6)
d.rect(78, 138, 484, 604, "#cfc6a8", "paper", opacity=.9)
for i in range(4):
    x, y = 202 + i % 2 * 236, 290 + i // 2 * 300
    d.rect(x - 112, y - 142, 224, 284, "#b8ad8c", "paper", opacity=.7)
    d.line([[(x - 112, y - 142), (x + 112, y - 142), (x + 112, y + 142), (x - 112, y + 142), (x - 112, y - 142)]],
           "#7a705a", 2, .6)
    d.digits(str(i + 1), x - 112 + 22, y - 142 + 26, 24, "#7a705a", weight=2)
# Each piece is a quarter of the plan, as it was cut up.
for i in range(4):
    cx, cy = 202 + i % 2 * 236, 290 + i // 2 * 300
    with d.part(f"piece{i}", cx, cy, 244, 304, hidden=True) as p:
        with p.clip([(-112, -142), (112, -142), (112, 142), (-112, 142)]):
            sheet = p.at(-112 - i % 2 * 224, -142 - i // 2 * 284, 448 / 560)
            sheet.rect(0, 0, 560, 760, "#ddd4b4", "paper")
            plan_base(sheet)
            for number, mark, x, y in PLACES:
                plan_marker(sheet, number, mark, x, y)
        p.line([[(-112, -142), (112, -142), (112, 142), (-112, 142), (-112, -142)]], "#5a5040", 3, .7)
