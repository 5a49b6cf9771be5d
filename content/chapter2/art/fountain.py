"""The dry fountain, the Quenby memorial and the keeper's shed."""

from _outdoors import *

SHED = "#4f7a62"
# From the top basin down: its sign, radius and height.
BASINS = (("fish", .48, 2.75), ("wheat", .8, 1.7), ("bell", 1.3, 0))


def children(p):
    stone_child(p.at(-79, 0), True)
    stone_child(p.at(79, 0), False)


d = night("M2Fountain", (120, 110), town=0, vanish=(320, 450))
hills(d, 70)
ground(d, "#5a6a48")
treeline(d, 15, (-7, -2.5, 3.4, 8), 8.5)
for x in spread(-6, 6, 6):
    bush(d, x, 10.5, w=2.8, h=1.7, colour="#42604f")
fog(d, 10, colour="#6a5a8c", opacity=.3)
d.floor.circle(0, 4.6, 4.3, MASONRY, "slabs")
streetlamp(d, 3.5, 7.4, h=4)
d.light(-.4, 3.2, 2.8, SODIUM, 1.2, 4)
with d.layer("shed", warm=.3):
    hut = house(d, -3.35, 7.6, w=1.9, h=2.3, depth=1.8, colour=SHED, mat="boards", gable=True, rise=.8, turn=22)
    door(hut.front, .2, w=.9, h=1.9, style="plank", colour="#b58a52")
    padlock(hut.front.at(.5, 1, .0012), 0, 0)
with d.layer("basins", warm=.1):
    m = d.model(-.15, 6.6)
    m.lathe(0, 0, 0, [(1.35, 0), (1.27, .1), (1.27, .62), (1.36, .72)], MASONRY).top.circle(0, 0, 1.18, darker(MASONRY, .5), "mud")
    m.lathe(0, .72, 0, [(.34, 0), (.2, .2), (.16, .7), (.3, .85), (.76, 1), (.8, 1.5), (.86, 1.56)], MASONRY)
    m.lathe(0, 2.28, 0, [(.14, 0), (.11, .3), (.44, .47), (.48, .95), (.54, 1)], MASONRY)
    m.lathe(0, 3.28, 0, [(.08, 0), (.06, .15), (.14, .28), (.02, .52)], MASONRY)
    for mark, r, y in BASINS:
        d.card(-.15, y + (.25 if y else .36), 6.6 - r).emblem(mark, 0, 0, .44, lit("#33262e"), carved=True)
litter(d, -.5, 3.6, n=44, r=1.8, colour=ORANGE, leaves=True)
tuft(d, -1.35, 2.3)
with d.layer("memorial", warm=.35):
    m = d.model(1.5, 4.3, turn=-8)
    m.box(0, 0, -.08, 1.24, .14, .76, darker(MASONRY, .15), "stone moss")
    m.box(0, .14, 0, 1.05, .62, .6, MASONRY, "wear moss").front.rect(-.36, .28, .72, .34, darker(BRASS, .25), "wear")
    children(d.card(1.5, .76, 4).at(0, 0, .0039))
with d.layer("dish", warm=.7):
    vessel(d, .25, 2.95, "bowl", "#4f8ab5", inside="#2a2834", scale=1.5)
with d.layer("fish", hidden=True, warm=.7):
    d.emblem("fish", *d.px(.25, .13, 2.95), 40, "#c9d5dc", ink=.6)
with d.layer("misoShy", hidden=True, warm=.5):
    cat(d, 1.62, 3.5, scale=1.3)
with d.layer("misoNear", hidden=True, warm=.6):
    cat(d, .66, 2.9, scale=1.3)

d = Closeup("M2Shed", chapter=2, colour="#a07a48", mat="boards wear")
for y in (70, 740):
    d.rect(-4, y, 648, 56, satin(darker(OAK, .15)), "wood", shadow=8)
    hinge(d, 40, y + 28, 70, 100, IRON)
painted = d.at(320, 150)
painted.shape(mirrored("M0 0H8V22H44Q40 50 10 56V76H78Q72 112 12 118V138H116V184H0"), CHALK, "wear", ink=0, opacity=.9)
for number, y in enumerate((36, 94, 161), 1):
    painted.digits(str(number), 0, y, 24, "#5a3a2c", 3.2)
plate(d, 320, 520, 470, 270, IRON, "brushed rust", r=22, edge=8, shadow=14)
recess(d, 320, 538, 410, 164)
for number, x in enumerate((188, 320, 452), 1):
    wheel(d, x, 538, 122, 150)
    d.digits(str(number), x, 424, 32, CHALK, 3)
for i, p in d.grid("wheel", 320, 538, 3, 1, 100, gap=32):
    p.emblem("moth", 0, 0, 80, "#2b1c18", carved=True)
sign_faces(d, 320, 538, 100)
with d.layer("inside", hidden=True):
    d.rect(-4, -4, 648, 868, darker(SHED, .45), "boards wear").glow(330, 400, 420, SODIUM, .3)
    for x, tool, size in ((110, items.shovel, 3), (270, items.rope, 1.6), (410, items.scissors, 1.5), (540, items.hammer, 1.7)):
        tool(d.at(x, 200, size))
        screw(d, x, 200 - size * 44, 6, STEEL)
    for y in (560, 800):
        d.rect(-4, y, 648, 30, satin(OAK), "wood", shadow=14)
    for x, y, k in ((90, 560, 1), (190, 560, .7), (545, 560, .9), (120, 800, 1.2), (300, 800, .8), (470, 800, 1)):
        d.at(x, y, k).shape("M-38 0L-50-90H50L38 0Z", tube("#a85f3f"), "wear", shadow=5).rect(-56, -108, 112, 24, tube("#b56a46"), r=3)
with d.part("oil", 365, 475, 200, hidden=True) as p:
    oil_can(p.at(0, 0, 1.8))
    sparkle(p, -40, -20)

d = Closeup("M2Memorial", chapter=2)
d.rect(0, 0, 640, 860, grad(*map(lit, d.pal.sky)), ink=0)
d.marks([oval(d.rng.uniform(0, 640), d.rng.uniform(0, 420), 1.2, 1.2) for _ in range(70)], CHALK, .7)
moon(d, 70, 70, 24)
for x in spread(0, 640, 5):
    foliage(d.at(x, 720, 100, keep_axes=True, squash=-1), 0, 0, 1.3, 2.2, "#2f4640")
d.rect(70, 610, 500, 260, satin(MASONRY), "wear moss", shadow=14).rect(46, 580, 548, 44, satin(lighter(MASONRY, .1)), "wear", shadow=8)
children(d.at(320, 584, 1.7))
for x, mark in ((186, "moth"), (454, "lantern")):
    recess(d, x, 322, 96, 96, darker(MASONRY, .55), 48)
    d.emblem(mark, x, 322, 56, darker(MASONRY, .75))
plate(d, 320, 735, 380, 180, darker(BRASS, .2), "wear moss")
d.emblem("wave", 320, 765, 80, darker(BRASS, .65), carved=True).emblem("house", 320, 700, 64, darker(BRASS, .65), carved=True)
for x, mark in ((186, "moth"), (454, "lantern")):
    d.place(f"{mark}Hole", x, 322, 130)
    with d.part(f"{mark}Set", x, 322, 110, hidden=True) as p:
        stone_piece(p, mark)
with d.layer("names", hidden=True):
    plate(d, 320, 735, 440, 200, BRASS, "wear")
    d.digits("42", 170, 735, 76, darker(BRASS, .7), 3, carved=True)
    for x in (250, 385):
        d.scribble(x, 655, 120, 120, 7, darker(BRASS, .7))
        recess(d, x + 60, 800, 120, 24, darker(BRASS, .3), 3, "rock")

s = Sheet("M2FountainThings", chapter=2)
with s.item("M2_Oil") as p:
    oil_can(p)
