"""The dining end of the flat: the marked door frame, the clock, the dolls and the photograph."""

from _house import *
from kit import *


def setting(on, x, z, colour):
    on.top.circle(x, z, .17, colour).circle(x, z, .115, WHITE, ink=.5).emblem("flower", x, z, .1, colour)
    on.top.line([[(x + side * .2, z - .1), (x + side * .2, z + .1)] for side in (-1, 1)], lighter(STEEL), .016, ink=.5)


d = Room("M2Dining", chapter=2, eye=1.62, vanish=(320, 320), focal=680, exposure=.85)
d.interior(w=4.5, depth=4.9, h=2.95, wall="#c9ab94", mat="wallpaper plaster", dado=.9, dado_mat="boards wear", beams=0)
d.light(0, 2.1, 4, power=.45, reach=2)
picture(d.left, 4.3, 1.4, w=.55, h=.7)
picture(d.right, 4.35, 1.45, w=.45, h=.6, kind="moth")
rug(d, 0, 2.95, w=3.1, depth=2.1, colour="#7a4658")
sideboard = cabinet(d.back, .05, w=1.5, h=.85, depth=.4, doors=3, colour=WALNUT)
vessel(sideboard, -.5, .2, "bowl", TEAL, inside=ORANGE)
telephone(sideboard, -.12, .1, CREAM)
drips(d.floor, -1.45, 4.3, .25)
with d.layer("door", warm=.25):
    door(d.back, -1.62, w=.85, colour="#5f7c8c")
    d.back.at(-1.62, 1.62, .003).rect(-36, -36, 72, 72, lighter("#5f7c8c", .25), r=8, ink=0).emblem("lantern", 0, 0, 54, "#5f7c8c")
with d.layer("doorway", hidden=True):
    door(d.back, -1.62, w=.85, colour="#5f7c8c", open=74, beyond="#4a3a44")
with d.layer("cellarDoor", warm=.2):
    door(d.back, 1.62, w=.85, style="plank", hinge=1)
with d.layer("cellarDoorway", hidden=True):
    door(d.back, 1.62, w=.85, style="plank", hinge=1, open=74, beyond="#14202a")
with d.layer("marks", warm=.55, hit=around(d.px(-.95, 1.15, 4.9), 60, 250)):
    d.back.rect(-1.12, 0, .24, 2.18, CREAM, "wear")
    height_marks(d.back.at(-1, 1.15, .0011, squash=1.6))
with d.layer("clock", warm=.5):
    case = d.back.at(-.4, 2.02, .0024)
    case.shape("M-105 210V-90L0-160 105-90V210Z", satin(WALNUT), "wood", shadow=8).rect(-60, 110, 120, 76, darker(WALNUT), r=6)
    clockface(case, 0, 0, 92, None)
    hand(case, 0, 0, 50, 90)
with d.layer("clockSet", hidden=True, warm=.5):
    clockface(case, 0, 0, 92, (9, 40))
with d.layer("frame", warm=.5):
    picture(d.back, .52, 1.72, w=.72, h=.54, kind="blank")
with d.layer("framedPhoto", hidden=True):
    family_photo(d.back.at(.52, 1.99, .00135))
with d.layer("dolls", warm=.6):
    doll(d.card(.36, 1.07, 4.62).at(0, 0, .0045))
with d.layer("twin", hidden=True, warm=.6):
    doll(d.card(.64, 1.07, 4.62).at(0, 0, .0045), boy=True)
with d.layer("thread", hidden=True, warm=.9):
    thread(d.floor, "M.9 2.05Q.2 2.5-.5 2.3T-1.05 3.2Q-1.1 3.8-1.5 4.1T-1.6 4.9", .02)
with d.layer("table"):
    chair(d, -.3, 3.95)
    chair(d, -1.3, 3, turn=80)
    chair(d, 1.32, 2.9, turn=-65)
    laid = table(d, 0, 3.45, w=1.65, depth=1.05)
    laid.top.rect(-.825, .1, 1.65, .85, "#d9c6a8", "cloth").line([[(-.825, z), (.825, z)] for z in (.16, .89)], PLUM, .02)
    setting(laid, 0, .27, BLUE)
    setting(laid, -.5, .62, ORANGE)
    vessel(laid, -.3, .25, "cup", WHITE)
    vessel(laid, 0, .86, "bowl", "#a85f3f", inside=FLAME, scale=.7)
    vessel(laid, -.68, .36, "cup", MUSTARD)
    pendant(d, 0, 2.9, y=2.95, drop=.3, power=1.25, beam=1.5)
with d.layer("plate", warm=.4):
    setting(laid, .5, .62, TEAL)
    vessel(laid, .66, .3, "cup", TEAL)

d = Closeup("M2Marks", chapter=2)
papered(d)
d.rect(-4, -4, 190, 868, satin("#5f7c8c"), "wood wear").bevel(-60, 60, 190, 330, 12, True).bevel(-60, 500, 190, 400, 12, True)
keyhole(d, 128, 450, 80)
d.rect(184, -4, 272, 868, grad(lighter(CREAM), CREAM, darker(CREAM, .15), angle=0), "wear", shadow=14)
d.line("M200-4V864M440-4V864", darker(CREAM), 3, .5)
thread(d, "M540 120Q548 220 536 330", 2.5, "#c2a26a")
d.circle(540, 120, 7, ball(STEEL), shadow=3)
d.at(536, 390, turn=4).shape("M-10 50L0 76 10 50Z", CRAYON).rect(-10, -62, 20, 112, tube(CRAYON), r=3, shadow=5).rect(-10, -30, 20, 54, PAPER)
drips(d, 530, 790, 44)
with d.layer("tallies", hit=(190, 40, 260, 760)):
    height_marks(d.at(320, 440))

d = Closeup("M2WallClock", chapter=2)
papered(d)
d.shape("M70 800V150L320 14 570 150V800Z", satin(WALNUT), "wood wear", shadow=20)
d.line("M50 162L320 14 590 162", lighter(WALNUT, .12), 30, ink=1.2).rect(50, 782, 540, 36, satin(OAK), "wood", r=6, shadow=8)
clockface(d, 320, 340, 226, None)
d.emblem("moon", 320, 78, 40, BRASS, ink=.8)
recess(d, 320, 676, 340, 170, "#2a1a1c", mat="wood")
with d.layer("hatch"):
    panel(d, 320, 676, 352, 182, OAK, border=16)
    tram_mark(d, 320, 676, 84, darker(OAK, .55))
with d.part("minute", 320, 255, 70, 220, hidden=True):
    d.shape("M313 362L315 220 303 196 320 148 337 196 325 220 327 362Z", metal(BRASS), shadow=3)
with d.part("hour", 320, 285, 70, 150):
    d.shape("M310 358L313 272 298 252 320 214 342 252 327 272 330 358Z", satin(BLACK), shadow=3)
with d.layer("stopped", hidden=True):
    d.at(320, 340, turn=240).shape("M-7 22L-5-120-17-144 0-192 17-144 5-120 7 22Z", metal(BRASS), shadow=3)
    d.at(320, 340, turn=270).shape("M-10 18L-7-68-22-88 0-126 22-88 7-68 10 18Z", satin(BLACK), shadow=3)
with d.layer("pin"):
    disc(d, 320, 340, 17)
with d.layer("roomKey"):
    items.key(d.at(236, 680, 1.4, -25), BRASS, "lantern")
with d.layer("piece", hit=(318, 606, 164, 140)):
    photo_piece(d.at(398, 678, .62, 8), 1)

d = Closeup("M2Dolls", chapter=2)
papered(d)
d.rect(180, -30, 420, 150, metal(BRASS), shadow=10).rect(204, -30, 372, 126, darker(CREAM), "paper")
tabletop(d, 590)
d.ellipse(320, 680, 290, 66, CREAM, "cloth", opacity=.85).line(oval(320, 680, 270, 54), PLUM, 2, .5)
d.ellipse(444, 672, 90, 26, "#fff8e4", ink=0, opacity=.8).glow(196, 676, 120, BLACK, .45, 30)
drips(d, 540, 790, 40)
with d.layer("alone"):
    doll(d.at(196, 490, 3.8))
with d.layer("twin", hidden=True):
    d.glow(444, 676, 120, BLACK, .45, 30)
    doll(d.at(444, 490, 3.8), boy=True)
d.place("gap", 450, 520, 260, 460)
with d.layer("joined", hidden=True):
    d.glow(444, 676, 120, BLACK, .45, 30)
    doll(d.at(196, 490, 3.8, 5), arms=(25, -48))
    doll(d.at(444, 490, 3.8, -5), boy=True, arms=(48, -25))
with d.layer("cellarKey", hit=(266, 520, 108, 170)):
    items.key(d.at(320, 604, 1.5, 90), "#9fb0b4", "drop")
    glint(d, 342, 570)

d = Closeup("M2Frame", chapter=2)
papered(d)
tabletop(d, 560)
plate(d, 320, 290, 560, 480, BRASS, "wear", r=6, screws=False, edge=12, shadow=18)
d.rect(68, 78, 504, 424, "#d9c9a4", "paper").bevel(68, 78, 504, 424, 6, True)
d.rect(100, 100, 440, 300, "#a8967a", "paper").line("M320 100V400M100 250H540", "#8a785e", 2, .6)
for x, y, turn in ((100, 100, 0), (540, 100, 90), (540, 400, 180), (100, 400, 270)):
    d.at(x, y, turn=turn).shape("M-5-5H34L-5 34Z", WALNUT)
with d.layer("arrows", hidden=True):
    tram_mark(d, 170, 452, 66, CRAYON)
    for x, turn in ((290, 90), (380, 225), (470, 315)):
        d.line(arc(x, 452, 37), CRAYON, 3).at(x, 452, turn=turn).line("M0 24V-24M-14-8L0-25 14-8", CRAYON, 7)
for i in range(4):
    with d.part(f"piece{i + 1}", 210 + i % 2 * 220, 175 + i // 2 * 150, 240, 170) as p:
        photo_piece(p, i)

s = Sheet("M2DiningItems", chapter=2)
with s.item("M2_RoomKey", turn=-35) as p:
    items.key(p, BRASS, "lantern")
with s.item("M2_CellarKey", turn=-35) as p:
    items.key(p, "#9fb0b4", "drop")
for i in range(4):
    with s.item(f"M2_Piece{i + 1}", turn=(-8, 6, 9, -5)[i]) as p:
        photo_piece(p.at(0, 0, .43), i)
with s.sprite("M2_ClueMarks", 320, 240) as p:
    p.rect(-160, -120, 320, 240, PLUM, "wallpaper", ink=0).rect(-105, -120, 210, 240, CREAM, "wear")
    height_marks(p.at(0, -78, .9))
with s.sprite("M2_CluePhoto", 320, 240) as p:
    family_photo(p.at(0, 0, .86))
