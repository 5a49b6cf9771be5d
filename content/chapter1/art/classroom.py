"""The classroom and its close-ups."""

from _downstairs import *

SIGN_VALUES = dict(zip(SIGNS, "729416"))
SATCHEL = "#8a4f34"


def cleared_desk(d, across, away):
    """With its chair upside down on it, for the holidays."""
    desk(d, across, away, w=.66, depth=.46, h=.7, school=True)
    chair_up = d.model(across, away, y=.7, turn=d.rng.uniform(-6, 6))
    chair_up.casts = False
    chair_up.box(0, 0, .08, .38, .03, .4, d.pal.wood, "wood")
    for x in (-.17, .17):
        for z in (.11, .45):
            chair_up.box(x, .03, z, .025, .36, .025, IRON)
        chair_up.box(x, -.36, .48, .025, .39, .025, IRON)
    chair_up.box(0, -.36, .505, .38, .13, .018, d.pal.wood, "wood")


def satchel(p):
    """100 across."""
    p.wire("M-18-34C-18-58 18-58 18-34", darker(SATCHEL, .3), 5).rect(-50, -36, 100, 82, satin(darker(SATCHEL, .15)), "wear", r=10)
    p.shape("M-50-28Q-50-38-40-38H40Q50-38 50-28V6Q50 18 38 18H-38Q-50 18-50 6Z", satin(SATCHEL), "wear")
    p.rect(-30, 0, 60, 26, metal(BRASS), r=4)
    for x, (_, colour) in zip(spread(-20, 20, 4), LIGHTS):
        p.circle(x, 13, 5, lit(colour))


def sign_table(p, x, y, step):
    for (name, value), (u, v) in zip(SIGN_VALUES.items(), cells(x, y, 2, 3, step * 1.75, step)):
        p.emblem(name, u - step * .42, v, step * .62, CHALK).digits("=" + value, u + step * .34, v, step * .42, CHALK, 3)


def badge(p):
    p.rect(-48, -24, 96, 48, metal(BRASS), r=7).rect(-42, -18, 84, 36, PAPER, "paper", r=3)
    p.emblem("lantern", -28, 0, 26, WATER).digits("REN", 11, 0, 20, WATER, 3)


def scratches(p):
    """The locker's code: a padlock, and the three things to count. 520 across."""
    for q, colour, w in ((p.at(1.5, 2), "#f0cf98", 5), (p, "#2e1a10", 4.5)):
        q.line("M-250-4H-190V44H-250ZM-238-4V-20A18 18 0 0 1-202-20V-4M-220 14V28M-172 10H-146M-172 26H-146", colour, w)
        q.line("M-110-54H-34V50H-110ZM-110-2H-34M-72-54V50M-120 58H-24", colour, w)
        q.line("M14-58H80V58H14ZM30-42H64M30-31H64M30-20H64M68 6V26", colour, w)
        q.line("M146-54V-10M222-54V-10M122-10H246V12H122ZM140 28L132 48M184 28V52M228 28L236 48", colour, w)
        for x in (-72, 47, 184):
            q.digits("?", x, 100, 40, colour, 3)


def desk_top(d):
    d.rect(-5, -5, 650, 870, "#3a3432", "planks")
    d.rect(110, 700, 420, 170, satin(darker(OAK, .35)), "wood", r=16, shadow=12)
    d.rect(14, 60, 612, 660, satin("#b07a44"), "wood wear", r=18, shadow=22).bevel(14, 60, 612, 660, 6)
    recess(d, 280, 120, 400, 26, darker(OAK, .45), 13)
    recess(d, 556, 124, 60, 60, "#101a2a", 30)
    for x in (130, 500):
        d.glow(x, 640, 110, "#f0cf98", .3, ry=60)


d = Room("SchoolClassroom", eye=1.72, exposure=.95, vanish=(320, 340), trim="#6a5a44", wall="#c2b698")
d.interior(w=5.2, depth=6.2, h=3.2, floor_mat="planks", floor="#7a6350", dado_mat="planks")
for z in (5.45, 4.1, 2.75):
    window(d.left, z, 1.05, w=1.15, h=1.75, panes=(2, 3), sun=.85, slant=(.3, .45))
clock(d.back, -.55, 2.6, time=(7, 55))
picture(d.right, 5.6, 1.75, w=.7, h=.55)
poster(d.back, -2.2, 1.4, emblem="leaf", accent=GREEN)
for x, z in ((-1.1, 4.7), (1.1, 4.7), (0, 3.1)):
    pendant(d, x, z, y=3.2, drop=.4, power=0, beam=0)
plant(d, -2.25, 5.9, h=1.1, colour="#8a8a48")
with d.layer("blackboard", warm=.2):
    sign_table(board(d.back, -.55, 1.15, w=2.4, h=1.2, kind="blank").front.scribble(-1.08, .3, .8, .7, 4, WHITE, .5).at(.45, .6, .01), 0, 0, 33)
with d.layer("rota", warm=.4):
    face = picture(d.back, 1.45, 1.25, w=.9, h=1, kind="blank", colour=STEEL).front
    face.rect(-.4, .05, .8, .9, "#e9e4d2")
    rota(face.at(.03, .42, .01), 0, 0, 13, "#3a4a5a", 1)
    broom(face.at(-.3, .86, .01), 0, 0, 15)
    for row in range(5):
        face.circle(-.23, .16 + row * .13, .045, ORANGE)
with d.layer("socket", warm=.45):
    low = cabinet(d.back, 2.25, w=.66, h=.8, depth=.5)
    plate(d.back.at(2.25, 1.05, .002), 0, 0, 130, 130, WHITE, screws=False)
    d.back.circle(2.2, 1.05, .02, INK).circle(2.3, 1.05, .02, INK)
with d.layer("phoneGlow", hidden=True):
    old_phone(low.front.fit(0, .92, .26), lit("#b9f0d0"))
    d.glow(*low.px(0, .95, .4), 34, "#b9f0d0", .6)
with d.layer("teacher", warm=.35):
    front = desk(d, .1, 5.5, w=1.5, h=.82, colour=WALNUT)
    books(front, -.45, .3, n=3)
    vessel(front, .5, .25, "vase", BLUE, scale=.7)
    front.flat(.66).rect(-.3, .66, .3, .09, metal(BRASS))
for x, z in ((-2.05, 4.7), (-1.2, 4.7), (1.75, 4.2), (-2.05, 3.65), (-1.2, 3.65), (1.75, 3.2), (-1.2, 2.6)):
    cleared_desk(d, x, z)
drips(d.floor, .3, 2.05, .2)
with d.layer("oddDesk", warm=.55):
    odd = desk(d, .25, 3, w=.8, depth=.52, h=.7, school=True, turn=-4)
    scratches(odd.top.at(0, .24, .0011))
with d.layer("oddChair"):
    chair(d, -.1, 2.05, turn=165, legs=IRON, scale=.9)
with d.layer("satchel", warm=.6):
    satchel(d.card(.82, .38, 2.45).at(0, 0, .0042, 5))

d = Closeup("OddDesk")
desk_top(d)
scratches(d.at(320, 430, 1.05))
drips(d, 500, 640, 52)
d.at(110, 620).emblem("moth", 0, 0, 46, "#4a2c18", -12, True).emblem("lantern", 56, 6, 46, "#4a2c18", 8, True)
d.place("marks", 320, 450, 560, 220)
with d.layer("nameplate"):
    plate(d, 320, 230, 280, 96)
    d.rect(222, 202, 196, 56, PAPER, "paper").digits("24", 254, 230, 32, "#6a3a34")
    d.blob(lump(d.rng, 350, 230, 52, 15), "#56789a", ink=0, opacity=.55, blur=3)
with d.layer("glint"):
    glint(d, 448, 194)

d = Closeup("Blackboard", colour="#c2b698", mat="plaster")
d.rect(-20, 70, 680, 700, satin(OAK), "wood", shadow=14).rect(-20, 96, 680, 648, satin("#2c4a40"), "wear")
for x, y in ((150, 240), (480, 400), (260, 620)):
    d.glow(x, y, 210, WHITE, .08, ry=90)
d.scribble(50, 122, 330, 40, 1, CHALK, .45)
sign_table(d, 322, 450, 172)
d.line([[(x, 690), (x + 1, 690 + h)] for x, h in ((120, 40), (133, 22), (470, 48))], "#16302a", 5, .7)
d.rect(-20, 752, 680, 30, satin(darker(OAK, .1)), "wood", shadow=14).rect(380, 718, 130, 36, satin("#8a6a48"), "wood", r=5, shadow=4)
d.rect(170, 740, 60, 13, tube(WHITE, 90), r=4).rect(250, 741, 30, 12, tube(YELLOW, 90), r=4)
d.place("chalk", 320, 440, 600, 560)

d = Closeup("Rota", colour="#c2b698", mat="plaster")
d.line("M130 110L320 20 510 110", IRON, 4).circle(320, 20, 8, ball(BRASS))
plate(d, 320, 430, 596, 660, STEEL, r=14, edge=7, shadow=16, screws=False)
d.rect(42, 120, 556, 620, satin("#e9e4d2"), "wear", r=6)
broom(d, 340, 162, 60, "#3a4a5a")
rota(d, 345, 495, 92, "#3a4a5a", 3)
for i, p in d.grid("magnet", 345, 495, 5, 5, 92):
    p.circle(0, 0, 29, ball((ORANGE, TEAL, YELLOW, PINK, BLUE)[i // 5]), shadow=5).line(arc(0, 0, 20, 290, 350), WHITE, 3, .6)
with d.layer("reverse", hidden=True):
    d.rect(42, 120, 556, 620, satin("#a87f52"), "wear", r=6)
    q = note(d, 320, 430, 510, 400, -2, 0, pin=BLUE)
    q.line("M-110-130H110V-40H-110ZM-96-118H96V-52H-96Z", WATER, 4).rect(-30, -92, 60, 13, WATER, r=6, ink=0)
    for x, name in zip(spread(-180, 180, 4), ("moon", "fish", "wheat", "bell")):
        q.emblem(name, x, 70, 96, WATER)
    drips(d, 500, 676, 36)

d = Closeup("TeachersDrawer", colour=WALNUT, mat="wood")
d.rect(-10, -10, 660, 170, satin(lighter(WALNUT, .12)), "wood wear", shadow=20).bevel(-10, 130, 660, 30, 6)
note(d, 150, 30, 230, 160, -8, 4)
d.circle(500, 60, 44, ball("#b9452f"), shadow=8).line("M500 50Q502 30 512 22", WALNUT, 5)
panel(d, 320, 850, 590, 300, WALNUT, corners=None)
panel(d, 320, 430, 590, 480, WALNUT, corners=None)
plate(d, 320, 390, 480, 220)
recess(d, 320, 390, 424, 158)
d.wire("M220 570Q220 625 320 625T420 570", BRASS, 15)
for x in (220, 420):
    disc(d, x, 566, 24)
for i, p in d.grid("wheel", 320, 390, 4, 1, 96, 144, gap=8):
    wheel(p, 0, 0, 96, 144)
for name, p in d.variants("sign", SIGNS, 320, 390, 80, 80):
    p.emblem(name, 0, 0, 64, "#2b1c18", carved=True)
with d.layer("open", hidden=True):
    d.rect(25, 186, 590, 60, BLACK).shape("M50 200H590L630 700H10Z", satin(darker(OAK, .2)), "wood", shadow=20)
    d.shape("M74 200H566L598 680H42Z", grad(darker(OAK, .8), darker(OAK, .35), darker(OAK, .25)), "wood")
    note(d, 420, 350, 230, 250, 9, 7)
    d.at(150, 290, 1.4, -20).rect(-60, -4, 120, 8, tube(RED, 90), shadow=3)
    for x, y in ((520, 620), (548, 596), (110, 630)):
        d.circle(x, y, 13, ball(d.rng.choice((TEAL, GREEN))), shadow=3)
    d.rect(0, 680, 640, 110, satin(WALNUT), "wood wear", shadow=20).bevel(0, 680, 640, 110, 6)
with d.layer("charger", hidden=True):
    charger(d.at(195, 480, 2.2, -10))
with d.layer("screwdriver", hidden=True):
    items.screwdriver(d.at(430, 550, 2.3, 10))

d = Closeup("Socket", colour="#c2b698", mat="plaster")
d.rect(-10, 420, 660, 450, satin(OAK), "wood wear", shadow=16).rect(-10, 410, 660, 22, satin(darker(OAK)), "wood")
note(d, 490, 190, 170, 230, 6, 6, pin=RED)
note(d, 70, 720, 220, 260, -14, 7)
d.circle(560, 520, 52, ball(TEAL), shadow=10).circle(560, 520, 40, "#2a1c16")
with d.layer("outlet"):
    plate(d, 220, 230, 210, 210, "#e9e4d2", "wear", r=20, screws=False)
    recess(d, 220, 230, 140, 140, "#c9c4b2", 70)
    d.circle(190, 230, 11, BLACK).circle(250, 230, 11, BLACK)
with d.layer("cable", hidden=True):
    d.wire("M220 300C220 480 130 480 160 620S340 830 345 740", "#3b3d44", 10)
    plate(d, 220, 240, 124, 150, "#e4dfd0", "wear", r=18, screws=False)
    d.emblem("bolt", 220, 235, 64, ORANGE)
with d.layer("plugEnd", hidden=True):
    d.rect(333, 684, 24, 22, metal(STEEL), r=3).rect(328, 702, 34, 48, satin("#3b3d44"), r=6, shadow=4)
with d.layer("phone", hidden=True):
    old_phone(d.at(345, 560, 3.1))
with d.layer("phoneLit", hidden=True):
    d.rect(289, 451, 112, 99, lit("#b9f0d0"), r=9).glow(345, 500, 170, "#b9f0d0", .35).emblem("bolt", 345, 500, 56, "#24483a")

d = Closeup("OldPhone", colour=OAK, mat="wood wear")
d.wire("M320 830V870", "#3b3d44", 18).rect(440, -10, 50, 70, tube(IRON), r=10)
plate(d, 320, 432, 420, 810, "#5d7ea0", "wear", r=70, screws=False, edge=10, shadow=20)
recess(d, 320, 62, 90, 10, r=5)
recess(d, 320, 235, 340, 280, "#b9e8c8", 14, "glass")
with d.layer("wallpaper"):
    for i, (x, name) in enumerate(zip(spread(203, 437, 4), ("lantern", "moth", "moon", "bell"))):
        d.emblem(name, x, 180, 66, "#24483a").line([(x - 26, 330), (x + 26, 330)], "#24483a", 4)
for i, x in enumerate(spread(203, 437, 4)):
    d.place(f"cell{i}", x, 288, 70, 84)
keypad(d, 320, 595, 100, 80, 14, "#dfe2d8")
with d.layer("dark", hidden=True):
    d.rect(152, 97, 336, 276, "#101a1c", "glass", r=12)
    for (shape, colour), (x, y) in zip(LIGHTS, cells(320, 235, 2, 2, 150, 128)):
        d.emblem(shape, x, y, 84, darker(colour, .72))
for i, ((shape, colour), (x, y)) in enumerate(zip(LIGHTS, cells(320, 235, 2, 2, 150, 128))):
    with d.part(f"light{i}", x, y, 200) as p:
        p.glow(0, 0, 98, colour, .7).emblem(shape, 0, 0, 88, lighter(colour, .3))

d = Closeup("Satchel", colour="#4a3c32", mat="planks")
d.rect(-10, -10, 660, 90, satin(OAK), "wood", shadow=18).wire("M320 70V110Q320 135 340 122", STEEL, 10)
d.wire("M220 210C220 90 420 90 420 210", darker(SATCHEL, .3), 26)
d.rect(30, 190, 580, 590, satin(darker(SATCHEL, .2)), "wear", r=56, shadow=22)
d.shape("M30 240Q30 180 90 180H550Q610 180 610 240V590Q610 670 530 670H110Q30 670 30 590Z", satin(SATCHEL), "wear", shadow=14)
d.line([[(x, 648), (x + 12, 648)] for x in range(110, 530, 22)] + [[(x, y), (x, y + 12)] for x in (52, 588) for y in range(240, 590, 22)], "#e3bd84", 3, .8)
old_phone(d.at(320, 246, .95), "#b9e8c8")
plate(d, 320, 465, 500, 310, r=24)
for x in spread(135, 505, 6):
    recess(d, x, 385, 60, 60, r=30)
drips(d, 330, 815, 40)
for i, p in d.grid("key", 320, 520, 4, 1, 104, gap=6):
    button(p, 0, 0, 94, colour="#3a3236", r=20)
    p.emblem(LIGHTS[i][0], 0, 0, 54, LIGHTS[i][1])
for i, x in enumerate(spread(135, 505, 6)):
    d.place(f"light{i}", x, 385, 72)
for (shape, colour), p in d.variants("lit", LIGHTS, 320, 385, 72):
    p.glow(0, 0, 36, colour, .8).emblem(shape, 0, 0, 40, lighter(colour, .3))


def lining(p):
    """The inside of the flap, on which the ink of a wet name has printed itself backwards."""
    p.rect(-270, -130, 540, 260, satin("#cdbd94"), "paper", r=40).glow(0, 0, 230, "#6f9ab5", .45, ry=110)
    p.at(0, 0, 1, -3, mirror=True).digits("REN", 0, 0, 130, WATER, 3)
    p.line([[(x, 62), (x + 2, 62 + h)] for x, h in ((-110, 34), (20, 22), (128, 44))], WATER, 5, .6)


def pencil_case(p):
    """540 across."""
    plate(p, 0, 0, 540, 290, "#3f7f86", "wear rust", r=40, screws=False, edge=9, shadow=14)
    p.emblem("star", -220, -90, 36, YELLOW).emblem("moon", 222, 84, 44, YELLOW).emblem("star", 214, -96, 22, YELLOW)
    plate(p, 0, 0, 370, 220, r=14, screws=False)
    recess(p, 0, 0, 330, 176)


with d.layer("open", hidden=True):
    d.rect(30, 110, 580, 320, satin(SATCHEL), "wear", r=56, shadow=14)
    lining(d.at(320, 265))
    d.rect(30, 420, 580, 300, grad(BLACK, darker(SATCHEL, .6)), r=20)
    for i, colour in enumerate((GREEN, RED, "#4f6d8a")):
        d.at(250 + i * 22, 560 + i * 26, 1, -4 + i * 3).rect(-190, -110, 340, 200, satin(darker(colour, .25)), "wear", r=6, shadow=6)
with d.layer("flask", hidden=True):
    flask(d.at(520, 570, 2.6, 6))
# The pencil case as it lies in the bag: still locked, and once its lock is solved, set to the name that opened it.
for name, letters in (("case", "AAA"), ("caseSolved", "REN")):
    with d.layer(name, hidden=True):
        q = d.at(245, 610, .6, -8)
        pencil_case(q)
        for x, letter in zip((-106, 0, 106), letters):
            wheel(q, x, 0, 98, 160, letter)
with d.layer("pocket", hidden=True):
    d.shape("M30 670Q320 720 610 670V724Q610 780 554 780H86Q30 780 30 724Z", satin(darker(SATCHEL, .1)), "wear")

d = Closeup("PencilCase", colour=SATCHEL, mat="wear")
lining(d.at(320, 220, 1.08))
pencil_case(d.at(320, 570, 1))
for i, p in d.grid("wheel", 320, 570, 3, 1, 98, 160, gap=8):
    wheel(p, 0, 0, 98, 160)
with d.layer("open", hidden=True):
    plate(d, 320, 245, 600, 410, "#3f7f86", "wear", r=40, screws=False, edge=9, shadow=14)
    q = note(d, 320, 245, 420, 370, 2, 0, tape=True)
    keys = cells(50, 6, 3, 4, 84, 80)
    for x, y in keys[:11]:
        q.rect(x - 34, y - 32, 68, 64, "#cfc2a0", r=8, ink=1.5)
    q.emblem("note", -148, -100, 64, WATER)
    path = [keys[n - 1] for n in (1, 5, 9, 6)]
    q.line(path, WATER, 7).line(arc(*path[0], 22), WATER, 4).at(*path[-1]).line("M-20 2L0-24 20 2M0 0V-22", WATER, 7)
    for point in path:
        q.circle(*point, 11, WATER, ink=0)
    plate(d, 320, 605, 600, 300, "#3f7f86", "wear rust", r=40, screws=False, edge=9, shadow=14)
    recess(d, 320, 605, 556, 256, "#2a4a50", 26)
    for y, colour in ((510, YELLOW), (700, GREEN)):
        d.rect(80, y, 420, 16, tube(colour, 90), shadow=4).shape(f"M500 {y}L536 {y + 8} 500 {y + 16}Z", PAPER)
with d.layer("yardKey", hidden=True):
    yard_key(d.at(145, 612, 1.6, -25))
with d.layer("badge", hidden=True):
    badge(d.at(325, 612, 1.6, 8))
with d.layer("tape", hidden=True):
    tape_roll(d.at(505, 608, 1.6))

s = Sheet("ClassroomItems")
for name, draw in (("M1_Charger", charger), ("M1_Screwdriver", items.screwdriver), ("M1_Flask", flask), ("M1_Tape", tape_roll)):
    with s.item(name) as p:
        draw(p)
with s.item("M1_YardKey", turn=-35) as p:
    yard_key(p)
with s.item("M1_Badge", turn=-10) as p:
    badge(p)

card = rectangle(-200, -150, 400, 300)
with s.sprite("M1_ClueDesk", 400, 300) as p, p.clip(card):
    desk_top(p.at(-211, -224, .66))
    plate(p, 0, -60, 170, 64)
    p.rect(-58, -78, 116, 36, PAPER).digits("24", -34, -60, 24, "#6a3a34")
    scratches(p.at(0, 40, .62))
    drips(p, 150, -60, 30)
with s.sprite("M1_ClueName", 400, 300) as p, p.clip(card):
    p.shape(card, SATCHEL, "wear")
    lining(p.at(0, -62, .6))
    badge(p.at(0, 76, 2.1, -5))
with s.sprite("M1_CluePhoto", 400, 300) as p, p.clip(card):
    class_photo(p.at(-14, -34, 1.2), ren=.55)
with s.sprite("M1_ClueRen", 400, 300) as p, p.clip(card):
    desk_top(p.at(-211, -224, .66))
    satchel(p.at(0, 50, 1.7))
    badge(p.at(0, -84, 1.6))
with s.sprite("M1_ClueFading", 400, 300) as p, p.clip(card):
    p.shape(card, "#b48468", "brick", size=.5)
    for x, strength in ((-120, .95), (0, .55), (120, .2)):
        with p.faded(strength):
            pupil(p, x, -10, "#2f2630", JUMPER, scale=2.3)
