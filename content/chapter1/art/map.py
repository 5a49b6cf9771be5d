"""The school's plan, and the film that opens the chapter."""

from _downstairs import *

PENCIL = "#4a3f3c"
# Number, emblem, and left, top, width and height on a sheet of 560 x 760.
ROOMS = ((10, "moth", 400, 40, 130, 130), (9, "flower", 230, 40, 170, 130), (8, "flame", 40, 40, 190, 130),
         (14, "arrow", 170, 170, 260, 110), (6, "drop", 40, 170, 130, 150),
         (3, "bell", 40, 410, 190, 130), (4, "note", 230, 410, 150, 130), (1, "key", 40, 540, 340, 80),
         (2, "arrow", 250, 620, 130, 110), (5, "tree", 380, 560, 150, 170))


def plan(d, left, top):
    sheet = d.at(left, top)
    for _, _, x, y, w, h in ROOMS:
        sheet.line(rectangle(x, y, w, h) + [(x, y)], PENCIL, 1.5, .3)
    sheet.digits("2", 490, 270, 44, PENCIL).digits("1", 490, 440, 44, PENCIL)
    sheet.line([[(x, 365), (x + 12, 365)] for x in range(30, 530, 24)], PENCIL, 2, .5)
    thread(sheet, "M340 640C440 560 420 420 396 365S340 300 350 270", 2.5)
    for number, mark, x, y, w, h in ROOMS:
        with d.layer(f"room{number}"):
            tone = "#a9b98a" if number == 5 else "#d9b77c" if number in (1, 2, 14) else "#9fbdb0"
            sheet.rect(x, y, w, h, tone, "paper", opacity=.85).line(rectangle(x, y, w, h) + [(x, y)], PENCIL, 5)
            if mark == "arrow":
                sheet.at(x + 38, y + 32).line("M-20 16H-8V4H4V-8H16V-18H26", PENCIL, 4)
            else:
                sheet.emblem(mark, x + 32, y + 32, 36, PENCIL)


d = Drawing("SchoolPlan", size=(560, 760))
plan(d, 0, 0)
with d.part("here", 280, 380, 90) as p:
    bow(p, 4, -6, 60)

d = Drawing("SchoolQuickPlan")
plan(d, 36, 62)
for number, _, x, y, w, h in ROOMS:
    d.place(f"place{number}", 44 + x + w / 2, 70 + y + h / 2, 64)

d = Room("SchoolAtDusk", exposure=.75, vanish=(320, 470))
sky(d)
moon(d, 520, 400, 34, "#ffd9a0", craters=False)
hills(d, 90)
ground(d, "#7a6a4c", "dirt")
d.light(9, 5, 12, power=1.6, reach=16)
trail(d, [(.2, 1.5), (-.5, 5), (.5, 10), (0, 16)], 1.8)
school = house(d, 0, 21, w=14, h=7, depth=5, colour="#a9705a", mat="brick", windows=(7, 2), lit_share=.15)
door(school.front, 0, w=1.8, h=2.6, double=True, style="glass")
clock(school.front, 0, 5.9, r=.55)
tree(d, -6, 13, h=7)
tree(d, 5.6, 10, h=6, kind="bare")
for x in (-2.9, 2.9):
    fence(d, x, 5.5, w=3.4, h=1.5, kind="iron")
for x, z in ((-1.4, 3), (1.5, 3.4), (2, 4.6)):
    tuft(d, x, z, colour="#9a8a4e")
with d.layer("thread"):
    thread(d, "M300 865C120 760 480 720 330 640S290 570 330 545 322 525 320 518", 4)


def child_hand(p):
    """A small fist that pinches a thread at the origin, in a sleeve that runs off to the lower right."""
    skin = "#e8c3a2"
    p.shape("M112 40L420 240 330 400 50 128Z", satin(MUSTARD), "wear", shadow=14)
    p.blob("M0-26L60-44 118-4 134 56 72 122 24 96 6 50Z", satin(skin), shadow=8)
    for finger in ("M62 84Q26 92 22 72", "M56 58Q14 68 12 46", "M70-16Q20-40-2-8", "M60 34Q24 32 0 10"):
        p.line(finger, skin, 25, ink=1.2)
    p.shape("M122 28L152 50 78 152 48 128Z", satin(darker(MUSTARD, .15)), "stripes")


d = Closeup("TyingTheBow", colour="#39474a", mat="plaster")
d.rect(240, -5, 160, 870, tube(OAK), "wood wear", shadow=18)
for y in (372, 384, 396):
    thread(d, f"M238 {y}Q320 {y + 22} 402 {y}", 7)
with d.part("bow", 320, 400, 380) as p:
    bow(p, 0, 0, 240, w=8)
for name, side in (("leftHand", -1), ("rightHand", 1)):
    with d.layer(name):
        child_hand(d.at(320 + side * 50, 505, 1.05, mirror=side < 0))
