"""The shop's back office: the wall of cuttings, the computer and the film reader."""

from _house import *
from kit import *

BEIGE = "#c9bd9c"
PHOSPHOR = "#b4e2b0"
READER = "#5f7480"

d = Room("M2Office", chapter=2, eye=1.5, x=0, vanish=(320, 340), focal=690, exposure=.85)
d.interior(w=3.7, depth=4, h=2.8, wall="#8a9478", dado=.9, trim=WALNUT, dado_mat="boards", beams=1)
rug(d, 0, 2.6, w=2, depth=1.3, colour="#6a4a44", emblem="diamond")
shelf(d.left, 3.3, w=1, h=2.2, holds="boxes", colour=WALNUT)
picture(d.right, 3.4, 1.5, w=.6, h=.45)
litter(d, .3, 2.5, n=6, r=.9)
with d.layer("cuttings", warm=.2):
    cork = board(d.back, 0, 1.5, w=2.9, h=1.05, kind="cork").front.at(0, .52, .003)
    pins = [(-400, -90), (-250, 70), (-130, -100), (10, 40), (150, -95), (280, 60), (400, -80)]
    for i, (x, y) in enumerate(pins):
        cutting = note(cork, x, y + 34, 110, 120, d.rng.uniform(-9, 9), 0, "#e4d9bc")
        cutting.scribble(-42, 14, 84, 38, 3)
        if i % 2:
            cutting.digits(str(40 + i // 2), 0, -6, 40)
        else:
            tram_mark(cutting, 0, -10, 44)
    thread(cork, pins + [pins[3], pins[0]], 5)
    for x, y in pins:
        cork.circle(x, y, 8, ball(BRASS))
with d.layer("desk"):
    work = desk(d, 0, 3.92, w=2.5, depth=.8, colour=WALNUT)
    lamp(work, .02, .2, h=.5, power=1)
    books(work, .05, .6, n=2, turn=20)
with d.layer("computer", warm=.35):
    terminal = screen(work, -.68, .1, w=.66, h=.52, colour=BEIGE, glow=PHOSPHOR)
    terminal.front.line([[(-.24, y), (.1 - y * .4, y)] for y in (.38, .31, .24)], lit("#2c5038"), .018)
    keys = box(work, -.68, .58, w=.56, h=.035, depth=.18, colour=BEIGE)
    for x, z in cells(0, .09, 8, 3, .062, .05):
        keys.top.rect(x - .024, z - .018, .048, .036, WALNUT, ink=0)
with d.layer("reader", warm=.4):
    machine = box(work, .72, .12, w=.62, h=.7, depth=.5, colour=READER, mat="wear")
    machine.front.rect(-.25, .22, .5, .42, lit("#e9d9a8"), "glass", r=.02)
    for x in (-.17, .17):
        film_reel(machine.front.fit(x, .11, .19))
with d.layer("seat"):
    chair(d, -.2, 2.55, turn=155, colour=WALNUT)
    vessel(d, 1, 2.7, "bin", "#8a6a48", inside=PAPER, scale=.55)

d = Closeup("M2Computer", chapter=2)
papered(d, "#8a9478", "plaster")
tabletop(d, 440)
plate(d, 340, 240, 480, 400, BEIGE, "wear", r=30, screws=False, edge=9, shadow=18)
recess(d, 340, 222, 410, 306, "#20261f", 30)
d.rect(149, 83, 382, 278, ball(PHOSPHOR), "glass", r=28).glow(340, 222, 210, "#eaffd8", .5)
recess(d, 400, 406, 220, 18, r=6)
bulb(d, 160, 406, 8, "#6fe39a")
memo = note(d, 70, 300, 116, 130, -8, 0, "#f0d878", tape=True)
tram_mark(memo, 0, -18, 50)
for i, colour in enumerate(("#6a3040", "#2f4a5c", "#5a4028", "#3a3458", "#2f5044")):
    memo.rect(-40 + i * 16, 18, 15, 36, colour, ink=.6)
plate(d, 320, 630, 500, 310, BEIGE, "wear", r=18, screws=False, shadow=14)
recess(d, 320, 630, 456, 276, darker(BEIGE, .55))
with d.layer("prompt"):
    d.emblem("keyhole", 340, 146, 66, "#2c5038").line([[(x - 30, 296), (x + 30, 296)] for x in spread(220, 460, 4)], "#2c5038", 5)
for i, x in enumerate(spread(220, 460, 4)):
    d.place(f"cell{i}", x, 252, 76, 84)
for i, p in d.grid("key", 320, 630, 4, 3, 108, 86, gap=3):
    button(p, 0, 0, 100, 78, None, CREAM)
with d.layer("records", hidden=True):
    for y, mark, years in ((170, "moth", 17), (276, "lantern", 7)):
        d.emblem(mark, 196, y, 48, "#2c5038").digits(str(years), 496, y, 30, "#2c5038", 3)
        for year in range(17):
            d.rect(232 + year * 14, y - 20, 10, 40, "#2c5038", ink=0, opacity=1 if year < years else .12)
with d.layer("film", hit=(420, 360, 170, 130)):
    film_reel(d.at(500, 424, 1.3))
    glint(d, 530, 390)

d = Closeup("M2Reader", chapter=2)
papered(d, "#8a9478", "plaster")
tabletop(d, 700)
plate(d, 320, 410, 616, 720, READER, "wear", r=26, edge=9, shadow=18)
recess(d, 320, 330, 424, 464, "#15161c", 12)
d.rect(120, 110, 400, 440, ball("#e9d9a8"), "glass")
swatches(d, 320, 584, 200, 26)
for x in (60, 580):
    recess(d, x, 350, 18, 350, r=9)
d.emblem("eye", 580, 566, 34, CREAM)
for colour, angle in zip(SWATCHES, (0, 120, 240)):
    d.circle(*polar(60, 566, 11, angle), 12, colour, ink=.6)
recess(d, 320, 686, 150, 60, "#e9d9a8", mat="glass")
film_reel(d.at(462, 686, 1.35, mirror=True))
recess(d, 180, 686, 124, 124, darker(READER, .5), 62)
disc(d, 180, 686, 14)
with d.part("page", 320, 330, 400, 440) as p:
    newspaper(p)
with d.layer("reel"):
    d.rect(180, 672, 240, 30, "#6a4428", opacity=.85)
    film_reel(d.at(185, 686, 1.35))
for name, x in (("colour", 60), ("focus", 580)):
    with d.part(name, x, 190, 84, 76) as p:
        button(p, 0, 0, 76, 62, None, BRASS)
        p.line([[(-24, y), (24, y)] for y in (-12, 0, 12)], darker(BRASS, .5), 3)
d.place("article", 320, 330, 400, 440)

s = Sheet("M2OfficeItems", chapter=2)
with s.item("M2_Film") as p:
    film_reel(p)
with s.sprite("M2_ClueNews", 320, 240) as p:
    newspaper(p.at(0, 26, .8))
with s.sprite("M2_ClueNight", 320, 240) as p:
    p.rect(-160, -120, 320, 240, grad("#1c1730", "#4a3a5c"), ink=0).rect(-160, 84, 320, 40, "#27485c", "water", size=.4)
    tram_side(p.at(0, 18, .58))
with s.sprite("M2_ClueTwins", 320, 240) as p:
    p.rect(-160, -120, 320, 240, satin(PLUM), "wallpaper", ink=0)
    doll(p.at(-62, 4, 1.9, 5), arms=(25, -48))
    doll(p.at(62, 4, 1.9, -5), boy=True, arms=(48, -25))
with s.sprite("M2_ClueWriting", 320, 240) as p:
    p.rect(-160, -120, 320, 240, satin(WALNUT), "wood", ink=0)
    for x, turn, mark in ((-72, -7, "moth"), (72, 6, "lantern")):
        note(p, x, 0, 140, 190, turn, 0).emblem(mark, 0, -52, 50, CRAYON).scribble(-52, -14, 104, 92, 5, CRAYON)
