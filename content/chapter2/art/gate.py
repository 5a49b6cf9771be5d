"""The park gate with its panel of lights, and the vending machine."""

from _outdoors import *

SNACKS = ("moon", "fish", "wheat", "bell", "moth", "fish", "fish", "lantern", "wheat")
ENAMEL = "#3f78a0"


def leaf(d, side, swing):
    """One half of the gate, hinged on its pier."""
    m = d.model(.25 + side * 1.05, 5.7, turn=side * swing)
    p = m.flat()
    for k in spread(.04, 1.02, 8):
        top = 2.15 + .55 * math.sin(k * 1.5)
        p.wire([(-side * k, .08), (-side * k, top)], IRON, .035).emblem("diamond", -side * k, top + .05, .14, BRASS)
    for y in (.2, .75, 2):
        p.wire([(0, y), (-side * 1.04, y)], IRON, .05)
    for k in spread(.18, .88, 3):
        p.line(arc(-side * k, .47, .17), BRASS, .022)


d = night("M2ParkGate", (350, 70), town=0, vanish=(310, 480), exposure=.85)
hills(d, 70)
ground(d, "#4f6048")
treeline(d, 17, (-9, -4.5, 5, 9.5), 9)
trail(d, [(.25, 5), (.25, 9), (.8, 14), (.2, 22)], 2, MASONRY)
fog(d, 12, colour="#6a5a8c")
tree(d, -3.6, 8.5, h=7, colour="#6d7040")
tree(d, 4.4, 8, h=7.5, colour="#9a6a3c")
for x in (-2.6, 3):
    bush(d, x, 6.6, w=2.2, h=1.2)
d.floor.rect(-9, 1, 18, 4.8, MASONRY, "slabs")
d.floor.glow(.3, 4.2, 2.6, SODIUM, .25)
for x in (-3.1, 3.6):
    fence(d, x, 5.8, w=3.6, h=2.1, kind="iron")
    box(d, x, 5.85, 3.6, .4, .25, BRICK, "brick moss")
arch = d.card(.25, 0, 5.65)
arch.wire("M-1.3 2.9Q0 4.3 1.3 2.9", IRON, .06).wire("M-1.3 2.65Q0 3.8 1.3 2.65", IRON, .04)
for side in (-1, 1):
    m = d.model(.25 + side * 1.38, 5.9)
    m.box(0, 0, 0, .66, 2.8, .6, MASONRY, "stone moss")
    m.box(0, 2.8, -.06, .8, .14, .72, MASONRY, "wear")
    m.lathe(0, 2.94, .3, [(.07, 0), (.06, .1), (.17, .2), (.21, .33), (.15, .48), (.02, .54)], lit("#ffe0a8"))
    m.shine(0, 3.25, .9, SODIUM, 1, 3.2, 1.3)
litter(d, .2, 3.4, n=50, r=1.9, colour=ORANGE, leaves=True)
for i in range(7):
    paw(d.floor, -1.3 + i * .24 + i % 2 * .07, 3.3 + i * .3, .12, lit("#2a2238"), 30, .6)
with d.layer("crest", warm=.5):
    crest(arch, 0, 3.6, .62)
with d.layer("gates"):
    for side in (-1, 1):
        leaf(d, side, 0)
with d.layer("gatesOpen", hidden=True):
    for side in (-1, 1):
        leaf(d, side, 72)
with d.layer("lights", warm=.8):
    panel_pen = d.card(1.63, 1.4, 5.28).at(0, 0, .004)
    plate(panel_pen, 0, 0, 140, 170, screws=False)
    for i, (x, y) in enumerate(cells(0, -10, 3, 3, 38)):
        panel_pen.circle(x, y, 14, ball("#f0dfb4" if i % 2 else "#4a4560"))
with d.layer("vending", warm=.2):
    vending(d, -1.95, 4.9, colour=ENAMEL, turn=18)
with d.layer("plan", warm=.5):
    m = d.model(1.72, 3.6, turn=-22)
    for x in (-.3, .3):
        m.box(x, 0, 0, .06, .62, .06, PARK_GREEN)
    sheet = m.box(0, .5, .06, .8, .6, .04, PARK_GREEN, "wood").front.rect(-.35, .55, .7, .5, PAPER, "paper")
    sheet.blob(lump(d.rng, .1, .9, .2, .12), "#9fb98a", ink=0).line("M-.3 .62H0L.1 .9M-.15 .62V.98", "#8a6a4c", .025).circle(.04, .72, .03, RED)

d = Closeup("M2Vending", chapter=2, colour="#2c2440", mat="brick")
plate(d, 320, 430, 610, 900, ENAMEL, "wear rust", r=22, screws=False, shadow=16)
recess(d, 320, 160, 540, 270, "#cfe8dc", 10)
d.glow(320, 120, 300, WHITE, .5, ry=150)
for y in (150, 284):
    for i, x in enumerate(spread(110, 530, 5)):
        mark = SIGNS[(i + (y > 200) * 3) % 6]
        if mark == "fish":
            sardines(d.at(x, y - 36, 1.05))
        else:
            colour = d.rng.choice(("#c9705c", "#d9b65c", "#8fae84", "#a58ab5"))
            d.rect(x - 34, y - 100, 68, 100, tube(colour), "wear", r=8, shadow=4).emblem(mark, x, y - 50, 44, darker(colour, .6))
    d.rect(52, y, 536, 9, tube(STEEL, 90), shadow=4)
d.shape("M90 28H170L60 292H52V120ZM200 28H226L116 292H90Z", WHITE, ink=0, opacity=.16)
for x, y, turn in ((186, 86, -15), (250, 66, 20), (500, 206, -10)):
    paw(d, x, y, 52, "#4a3a3c", turn, .6)
recess(d, 235, 515, 380, 380, darker(ENAMEL, .6), 14)
recess(d, 225, 790, 340, 100, r=10)
d.line([[(470, y), (580, y)] for y in spread(560, 690, 8)], darker(ENAMEL, .6), 6)
for i, p in d.grid("snack", 235, 515, 3, 3, 116, gap=4):
    button(p, 0, 0, 108, mark=SNACKS[i], colour="#f3e6c4")
with d.part("slot", 522, 420, 140, 190) as p:
    plate(p, 0, 0, 120, 170)
    recess(p, 0, -28, 14, 70, r=4)
    p.emblem("hexagon", 0, 42, 44, darker(BRASS, .6), carved=True)
with d.part("paid", 522, 528, 60, hidden=True) as p:
    bulb(p, 0, 0, 10, "#6fe39a")
with d.part("sardines", 225, 790, 150, 100, hidden=True) as p:
    sardines(p.at(0, 0, 1.2, -6))

d = Closeup("M2GatePanel", chapter=2, colour="#8f8488", mat="stone moss")
plate(d, 320, 490, 470, 560, BRASS, "brushed rust", r=18, edge=8, shadow=16)
crest(d, 320, 120, 104)
recess(d, 320, 440, 390, 390, "#241e32", 16)
for x, y in cells(320, 440, 3, 3, 122):
    d.circle(x, y, 55, metal(BRASS), shadow=3)
recess(d, 320, 700, 220, 76, r=10)
for x in (268, 372):
    d.rect(x - 14, 674, 28, 52, metal(COPPER), r=4)
d.emblem("bolt", 170, 700, 50, darker(BRASS, .6), carved=True)
for i, p in d.grid("light", 320, 440, 3, 3, 118, gap=4):
    p.circle(0, 0, 47, ball(lit("#f4f0ea"))).line([arc(0, 0, r) for r in (16, 32)], "#9a9088", 1.5, .5)
with d.layer("dead"):
    for x, y in cells(320, 440, 3, 3, 122):
        d.circle(x, y, 47, ball("#454058"))
d.place("socket", 320, 700, 230, 90)
with d.part("fitted", 320, 700, 200, 80, hidden=True) as p:
    p.glow(0, 0, 90, FLAME, .5, ry=38)
    fuse(p.at(0, 0, 1.4))

s = Sheet("M2GateThings", chapter=2)
with s.item("M2_Sardines", turn=-12) as p:
    sardines(p)
