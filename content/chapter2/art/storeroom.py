"""The storeroom with its wall of boxes, and the bell of the bicycle."""

from _house import *
from kit import *

WALLPAPER = "#7f9cb4"

d = Room("M2Storeroom", chapter=2, eye=1.45, x=.1, vanish=(345, 370), focal=640, exposure=.7)
d.interior(w=3.3, depth=4.5, h=2.8, wall=WALLPAPER, mat="stripes plaster", dado=0)
for wall, places in ((d.left, spread(2.6, 4.2, 4)), (d.right, spread(2.6, 4.2, 4)), (d.back, spread(-1.4, 1.4, 7))):
    for i, u in enumerate(places):
        for row, v in enumerate((1.2, 1.65, 2.1, 2.5)):
            wall.emblem(("boat", "star")[(i + row) % 2], u, v, .17, CREAM)
cobweb(d.back, -1.63, 2.72)
door(d.back, .15, w=1, h=2, style=None, beyond="#3a4670")
d.back.rect(-.35, 0, 1, .45, lit("#2c2a44"), ink=0).rect(-.2, 1.15, .45, .5, lit("#7f8fd0")).line("M.025 1.15V1.65M-.2 1.4H.25", lit(INK), .025)
d.back.rect(-.35, .3, .55, .32, lit("#3f5a9c"), r=.04).rect(-.35, .2, .57, .26, lit("#33262c")).glow(.1, 1.3, .5, MOONLIGHT, .3)
ladder(d.right, 3.95, h=2.2, lean=.25)
for x, w, heights in ((-1.15, .85, (.6, .55, .5, .4)), (1.05, .62, (.55, .5, .45))):
    level = 0
    for i, h in enumerate(heights):
        carton(d, x + d.rng.uniform(-.04, .04), 4.45, w=w - i * .06, h=h, y=level, colour=darker(CARTON, d.rng.uniform(.1, .3)))
        level += h
drips(d.floor, .2, 3.1, .25)
litter(d, .5, 2.5, n=3, r=.5)
pendant(d, .1, 2.9, y=2.8, drop=.2, power=1.3, beam=1.2)
d.place("doorway", *d.px(.15, 1, 4.5), 140, 280, hidden=True)
with d.layer("stack"):
    for y, w, h in ((0, 1.15, .75), (.75, 1.1, .7), (1.45, 1.05, .62)):
        carton(d, .15, 4.42, w=w, h=h, depth=.35, y=y, colour=darker(CARTON, .15))
for name, x, y, mark, turn in (("box1", -.16, 0, boot, 5), ("box2", .56, 0, mug, -7), ("box3", .2, .55, satchel, 3)):
    with d.layer(name, warm=.4):
        carton(d, x, 3.95, w=.68, h=.55, y=y, mark=mark, turn=turn)
for name, x, z, thing, size in (("boot", .8, 3.3, boot, .3), ("mug", .7, 2.7, mug, .17), ("satchel", 1.15, 2.9, satchel, .42)):
    with d.layer(name, hidden=True, warm=.2):
        d.floor.glow(x, z, size * .7, BLACK, .6, size * .4)
        thing(d.card(x, size * .45, z).fit(0, 0, size))
with d.layer("bicycle", warm=1):
    bike = bicycle(d, -.5, 2.3, colour="#e0b23a", turn=14, scale=.6)
    bell = d.at(*bike.px(.3, 1.04, .1))
    bell.shape("M-13 4Q-13-14 0-14T13 4Z", ball(lighter(STEEL)))
    glint(bell, 6, -10, 9)

d = Closeup("M2BikeBell", chapter=2)
papered(d, WALLPAPER, "stripes plaster")
for i, (x, y) in enumerate(cells(320, 430, 4, 5, 170, 180)):
    d.emblem(("boat", "star")[(i + i // 4) % 2], x, y, 56, mix(WALLPAPER, CREAM, .25))
d.wire("M110 880V690", "#e0b23a", 64).wire("M-40 640Q110 690 240 640T690 590", STEEL, 50)
d.at(590, 596, turn=-3).rect(-70, -38, 170, 76, tube("#7a3a34", 90), r=20, shadow=8).line([[(x, -36), (x, 36)] for x in range(-46, 70, 20)], INK, 2, .5)
plate(d, 110, 668, 96, 96, STEEL, r=20, screws=False)
screw(d, 110, 668, 22, STEEL)
plate(d, 330, 606, 80, 110, IRON, r=14)
for i, (shape, _) in enumerate(NOTES):
    d.circle(110 + i * 140, 150, 54, "#1c1730", ink=0, opacity=.45).emblem(shape, 110 + i * 140, 150, 56, "#5a5a78")
with d.part("lever", 320, 440, 460, 460):
    d.shape("M320 424H486Q500 402 526 408Q548 440 526 472Q500 478 486 456H320Z", metal(BRASS))
with d.layer("dome"):
    d.circle(320, 440, 142, ball("#b9c4cc"), shadow=16).line(arc(320, 440, 122), WHITE, 2, .5)
    d.line(arc(320, 440, 100, 285, 345), WHITE, 9, .6)
    disc(d, 320, 440, 58, BRASS, mark="lantern")
for i, (shape, colour) in enumerate(NOTES):
    with d.part(f"note{i}", 110 + i * 140, 150, 190) as p:
        p.glow(0, 0, 92, colour, .9).emblem(shape, 0, 0, 84, lighter(colour, .2), ink=1.4)
d.place("ring", 350, 440, 380, 330)

s = Sheet("M2StoreroomItems", chapter=2)
with s.item("M2_Doll") as p:
    doll(p, boy=True)
with s.item("M2_Screwdriver", turn=-40) as p:
    items.screwdriver(p, TEAL)
with s.item("M2_Winder", turn=20) as p:
    winder(p)
