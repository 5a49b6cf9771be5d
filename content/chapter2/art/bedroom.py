"""Ren's room behind the boxes, with the music box and the air duct."""

from _house import *
from kit import *

WALLPAPER = "#7f9cb4"
LACQUER = "#3f5f7c"

d = Room("M2Bedroom", chapter=2, eye=1.4, x=.15, vanish=(350, 350), focal=620, exposure=.8, ambient="#525a90", light=MOONLIGHT)
d.interior(w=3.4, depth=4.4, h=2.7, wall=WALLPAPER, mat="stripes plaster", dado=0, beams=1)
for wall, places in ((d.left, spread(2.6, 4.1, 4)), (d.right, spread(2.6, 4.1, 4))):
    for i, u in enumerate(places):
        for row, v in enumerate((1.2, 1.65, 2.1)):
            wall.emblem(("boat", "star")[(i + row) % 2], u, v, .16, CREAM)
window(d.back, -.75, 1.25, w=1, h=1.05, view="sky", sun=.9, slant=(.42, .6), curtains="#46608a")
rug(d, .65, 2.8, w=1.3, depth=1.3, colour="#8a6a48", emblem="star")
ledge(d.right, 3.5, 1.45, w=.9, books=True)
drips(d.floor, .2, 2.3, .2)
with d.layer("drawings"):
    for u, v, sign_name, turn in ((.25, 1.95, "lantern", -6), (.68, 2.05, "moth", 5), (.5, 1.6, "cat", 2)):
        note(d.back.at(u, v, .0012), 0, 0, 270, 240, turn, 0, pin=BLUE).emblem(sign_name, 0, 10, 150, CRAYON)
with d.layer("duct", warm=.55):
    vent(d.back, 1.25, 1.15, w=.56, h=.42, colour="#b9b4a4")
with d.layer("bed"):
    bed(d, -.85, 4.35, w=1.15, length=1.85, blanket="#4f6f9c")
    night = cabinet(d, .42, 4.3, w=.9, h=.62, depth=.45, doors=0, drawers=2)
    lamp(night, -.3, .2, h=.42, power=.55)
    d.light(.2, 1, 3.6, FLAME, .7, 1.3)
    chest(d, 1.3, 3.1, w=.7, h=.4, colour="#6f7f5c", turn=-60)
with d.layer("musicBox", warm=.8):
    casket = box(night, .14, .1, w=.4, h=.18, depth=.26, colour=LACQUER)
    casket.box(0, .18, 0, .4, .24, .02, LACQUER).front.emblem("moon", 0, .3, .15, GILT)
    for i, (shape, colour) in enumerate(NOTES):
        casket.front.emblem(shape, -.135 + i * .09, .09, .07, colour)
with d.layer("knot", hidden=True, warm=1, hit=around(d.px(-.5, .3, 2.42), 150, 130)):
    thread(d.floor, "M.5 1.5Q.6 2.1.1 2.15T-.42 2.42", .016)
    foot = d.card(-.5, .3, 2.42)
    foot.glow(0, 0, .42, FLAME, .45)
    thread(foot, "M0 0Q.1-.15.08-.3", .016)
    bow(foot, 0, 0, .42)

d = Closeup("M2MusicBox", chapter=2)
papered(d, WALLPAPER, "stripes plaster")
tabletop(d, 560)
panel(d, 310, 170, 500, 270, LACQUER, "wear", 20)
d.emblem("moon", 310, 150, 110, GILT, ink=.8).emblem("bell", 170, 190, 70, GILT, ink=.8).emblem("note", 450, 190, 64, GILT, ink=.8)
for x, y in ((130, 100), (225, 90), (400, 96), (492, 116), (310, 244)):
    d.emblem("star", x, y, 20, CREAM)
plate(d, 310, 530, 530, 450, LACQUER, "wear", r=12, screws=False, edge=9, shadow=18)
recess(d, 310, 362, 470, 84, "#1c1a24")
d.rect(100, 334, 420, 56, tube(BRASS, 90), r=8)
for _ in range(60):
    d.circle(d.rng.uniform(112, 508), d.rng.uniform(342, 382), 2.2, darker(BRASS, .55), ink=0)
bulb(d, 120, 580, 17, "#6fe39a", on=False)
bulb(d, 176, 580, 17, "#f0564a", on=False)
disc(d, 480, 580, 40)
recess(d, 480, 580, 24, 24, r=3)
recess(d, 310, 690, 440, 104, "#4a2434", mat="cloth")
for i, p in d.grid("key", 310, 468, 4, 1, 112, 116, gap=4):
    button(p, 0, 0, 104, 108, None, CREAM)
    p.emblem(NOTES[i][0], 0, -2, 58, NOTES[i][1], ink=1.2)
with d.part("play", 310, 580, 150, 84) as p:
    button(p, 0, 0, 140, 72, "note", BRASS)
for name, x, colour in (("right", 120, "#6fe39a"), ("wrong", 176, "#f0564a")):
    with d.part(name, x, 580, 110) as p:
        bulb(p, 0, 0, 17, colour)
with d.layer("winder", hidden=True):
    winder(d.at(510, 562, 1.05, 60))
with d.layer("drawer"):
    plate(d, 310, 690, 450, 112, darker(LACQUER, .15), "wear", r=6, screws=False, shadow=4)
    disc(d, 310, 690, 18)
with d.layer("piece", hit=(120, 635, 180, 110)):
    photo_piece(d.at(210, 690, .6, -5), 2)
with d.layer("fuse", hit=(320, 635, 180, 110)):
    main_fuse(d.at(410, 690, 1.3, 80))

d = Closeup("M2Duct", chapter=2)
papered(d, WALLPAPER, "stripes plaster")
for x, y, mark in ((90, 90, "boat"), (320, 90, "star"), (550, 90, "boat"), (90, 770, "star"), (320, 770, "boat"), (550, 770, "star")):
    d.emblem(mark, x, y, 76, mix(WALLPAPER, CREAM, .5))
d.rect(70, 220, 500, 400, "#0c0b12")
for outline, shade in (("M70 220H570L410 350H250Z", .72), ("M70 220L250 350V480L70 620Z", .6), ("M570 220L410 350V480L570 620Z", .45),
                       ("M70 620L250 480H410L570 620Z", .3)):
    d.shape(outline, darker(STEEL, shade), "brushed rust")
d.glow(330, 480, 130, FLAME, .4, 70).line(rectangle(170, 292, 312, 250) + [(170, 292)], INK, 3, .5)
drips(d, 460, 590, 34, 4)
with d.layer("piece"):
    photo_piece(d.at(290, 556, .8, -7, squash=.62), 3)
with d.layer("grille"):
    d.shape([rectangle(46, 196, 548, 448, 12), rectangle(92, 242, 456, 356)], satin("#b9b4a4"), "wear rust", shadow=10)
    for y in spread(250, 566, 8):
        d.rect(90, y, 460, 27, tube("#b9b4a4", 90), "wear", shadow=4)
    for x, y in cells(320, 420, 2, 2, 502, 402):
        screw(d, x, y, 15)
