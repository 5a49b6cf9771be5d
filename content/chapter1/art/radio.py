"""The radio room and its close-ups."""

from _downstairs import *

PANELLING = "#4f5f66"
BEIGE = "#c9bfa2"
SCREEN, PHOSPHOR = "#12302c", "#9ff0c8"
TUNING, LEVELS = (3, 6, 1), (1, 3, 0, 2, 3)
# As in TapeBoard.cpp, without its outer wall.
RACK = (" ###   ", " # ##  ", " #  #  ", "###### ", "#    # ", "#    ##", "## ### ", " ###   ", "  #    ")
TAPES = (("triangle", "#f5cb45", (0, 1), (6, 4)), ("diamond", "#5aa9f5", (8, 2), (6, 3)))
PLUGS = (("circle", "#4fd37f"), ("triangle", "#f5cb45"), ("hexagon", "#f0564a"), ("diamond", "#5aa9f5"))


def wave_mark(p, x, y, h, colour):
    """The tuner's mark: an aerial."""
    p.at(x, y, h / 100).line("M0 50V-14M-18-32Q-32-14-18 4M18-32Q32-14 18 4M-34-46Q-58-14-34 18M34-46Q58-14 34 18", colour, 7)


def counter(p, x, y, h, text):
    recess(p, x, y, h * 3.1, h * 1.1, r=4)
    for u, digit in zip(spread(x - h * 1.1, x + h * 1.1, 4), text):
        p.rect(u - h * .33, y - h * .45, h * .66, h * .9, tube("#2a2a2e", 90)).digits(digit, u, y, h * .6, WHITE, 3)


def monitor(d):
    plate(d, 320, 420, 680, 900, BEIGE, "wear", r=30, screws=False)
    recess(d, 320, 400, 580, 740, "#161c1e", 34, "glass")
    bulb(d, 320, 815, 9, "#6fe39a")


def lit_screen(d):
    d.rect(32, 32, 576, 736, SCREEN, r=32).glow(320, 380, 420, "#3f9a80", .45)
    d.line([[(40, y), (600, y)] for y in range(48, 760, 8)], BLACK, 1, .18)


def password_box(d):
    """The layers of a prompt for four digits."""
    with d.layer("field"):
        d.rect(196, 104, 360, 100, darker(SCREEN, .5), r=8)
        d.line([[(x - 26, 186), (x + 26, 186)] for x in spread(250, 502, 4)], PHOSPHOR, 3)
    for i, x in enumerate(spread(250, 502, 4)):
        d.place(f"cell{i}", x, 146, 70, 84)
    keypad(d, 320, 490, 150, 100, 14, "#8fd0b4", labelled=True)


def roll(p):
    """The school's roll, 520 by 600: rows 17 to 24, with a tick for each of ten years."""
    p.rect(-260, -300, 520, 600, "#e6efe2", r=4).rect(-260, -300, 520, 50, "#3f7f70").scribble(-240, -290, 200, 30, 1, WHITE)
    for i in range(8):
        y = -214 + i * 67
        if i == 7:
            p.rect(-256, y - 32, 512, 66, "#f5dc8a", ink=0)
        else:
            p.scribble(-190, y - 14, 130, 28, 1)
        p.digits(str(17 + i), -224, y, 26, "#24483a").line([(-260, y + 34), (260, y + 34)], "#24483a", 1, .4)
        p.line([[(x - 8, y), (x - 2, y + 8), (x + 9, y - 10)] for x in spread(-30, 234, 10)], "#2c7a45", 3)


def camera_frame(p):
    """The corridor as the school's camera saw it, 480 by 420."""
    p.rect(-240, -210, 480, 420, "#28403c", ink=0).shape("M-240 210L-90 20H90L240 210Z", grad("#6f9a8a", "#a9cdb8"))
    p.rect(-90, -130, 180, 150, "#5a8074").shape("M-240-210L-90-130V20L-240 210Z", "#3f5f58").shape("M240-210L90-130V20L240 210Z", "#35504a")
    p.rect(-62, -78, 50, 98, "#a9cdb8").rect(18, -78, 46, 98, "#1c2c2a").circle(0, -104, 13, "#d8f0e0")
    for near, far in ((-228, -190), (-174, -146), (-134, -114)):
        p.shape([(near, near * .74), (far, far * .74), (far, -far * .1), (near, -near * .1)], "#d8f0e0")
    p.shape("M120-80L210-130V172L120 58Z", "#6f9a8a").line("M144-93V88M174-110V126M120-10L210 20", INK, 2)
    p.line([[(x * .375, 20), (x, 210)] for x in (-120, 0, 120)] + [[(-60, -170), (60, -170)]], INK, 2, .5)
    for i in range(7):
        footprint(p.at(-34 + i * i * 3.4 + i % 2 * 16, 32 + i * 25, .16 + i * .05, 160), "#0e1c26", .9)
    p.circle(-214, -186, 9, "#f0564a", ink=0).digits("03:07", 170, -186, 24, WHITE)


d = Room("RadioRoom", exposure=.62, vanish=(320, 335), eye=1.55, wall="#7d8a86", trim="#3a4a58", ambient="#6f86a0")
d.interior(w=4.3, depth=4.1, h=2.8, mat="tile", floor="#5a4a44", dado=.8, beams=2)
for x in (-1.3, 1):
    cable(d, (x, 2.75, 4), (x * .6, 2.6, 1.9), .3)
window(d.back, -.1, 1.45, w=1.3, h=.85, panes=(3, 1), colour=IRON, view="#1f3438")
d.back.scribble(-.55, 1.6, .4, .2, 1, "#9fc4c0", .3)
pendant(d, -.1, 3.15, y=2.8, drop=.45, power=1.5, beam=1.5)
rug(d, -.1, 2.7, w=2, depth=1.2, colour="#7a4038", emblem="note")
poster(d.back, -1.15, 1.75, w=.42, h=.58, emblem="note", accent=TEAL)
sign(d.back, 1.2, 2.25, w=.5, h=.16, mark="note", colour="#6a3a34", on=False)
for x in (-1.85, 1.85):
    cone = box(d.back, x, 2.15, w=.34, h=.48, depth=.25, colour=BLACK).front
    cone.circle(0, .17, .12, ball(IRON)).circle(0, .38, .05, ball(STEEL))
bench_top = desk(d.back, -.3, w=2.2, depth=.62, h=.78, colour=WALNUT)
d.floor.wire("M.7 3.6Q1 3 .5 2.7T1.1 2.2", BLACK, .02)
with d.layer("phone", warm=.5):
    telephone(d.back, -1.8, 1.3, colour="#b9452f", scale=1.7)
    d.back.wire("M-1.8 1.3V1.06M-1.78 .95V.2", BLACK, .018)
with d.layer("rack", warm=.4):
    face = picture(d.back, 1.2, 1.2, w=.7, h=.85, kind="blank", colour=OAK).front
    face.rect(-.3, .05, .6, .75, "#2a2024")
    for x, y in cells(0, .43, 3, 5, .19, .145):
        face.rect(x - .08, y - .055, .16, .11, d.rng.choice((PAPER, YELLOW, BLUE, IRON, RED)))
with d.layer("tuner", warm=.5):
    face = box(bench_top, -.62, .12, w=.66, h=.36, depth=.3, colour=STEEL, mat="brushed").front
    face.rect(-.28, .24, .56, .08, "#d9b870")
    for x in (-.2, 0, .2):
        face.circle(x, .12, .07, ball(BRASS))
with d.layer("radio", warm=.5):
    radio(bench_top, .32, .14, colour=OAK, scale=1.3)
with d.layer("onAir", hidden=True):
    d.back.rect(.97, 2.27, .46, .12, lit("#ff6a50")).glow(1.2, 2.33, .6, "#ff6a50", .5, ry=.3).emblem("note", 1.2, 2.33, .1, lit(WHITE))
with d.layer("faders", warm=.35):
    console(d, -1.1, 2.75, w=1, turn=22, scale=.78)
side = table(d, 1.12, 2.95, w=1.05, depth=.62, h=.68, turn=-12)
with d.layer("computer", warm=.4):
    set_face = screen(side, -.18, .12, w=.5, h=.42, colour=BEIGE).front
    side.top.rect(-.42, .48, .46, .12, BEIGE)
with d.layer("screenOn", hidden=True):
    set_face.rect(-.22, .042, .35, .336, lit("#5fd0a8"), r=.04).glow(-.05, .2, .5, PHOSPHOR, .4)
with d.layer("tower", warm=.5):
    face = box(d, .78, 2.3, w=.26, h=.52, depth=.4, colour=BEIGE, mat="wear", turn=-14).front
    face.rect(-.1, .06, .2, .4, STEEL).circle(0, .36, .07, IRON)
    for x, y in cells(0, .26, 2, 2, .16, .36):
        face.circle(x, y, .014, BRASS)
stool(d, -.15, 3.05)

d = Closeup("Telephone", colour="#7d8a86", mat="tile")
d.wire("M130 330C40 420 60 560 150 520S200 430 230 420", "#7a2c20", 10)
plate(d, 340, 270, 290, 420, "#b9452f", "wear", r=44, screws=False, edge=10, shadow=18)
dial(d, 350, 310, 108, "1234567890", "#e9e4d2")
disc(d, 350, 128, 34, STEEL, mark="bell")
plate(d, 340, 800, 200, 130, STEEL, "brushed rust")
d.emblem("bolt", 340, 800, 64, YELLOW, ink=1)
with d.layer("receiver"):
    d.wire("M150 110Q96 230 150 350", "#b9452f", 50)
    for y in (104, 356):
        d.ellipse(166, y, 52, 46, ball("#b9452f"), shadow=6)
with d.layer("cut"):
    d.wire("M340 482Q340 540 312 572", "#2a2a2e", 16).wire("M340 734Q340 680 368 646", "#2a2a2e", 16)
    d.line([[(310, 574), (310 + x, 602)] for x in (-22, -10, 2)] + [[(370, 644), (370 + x, 616)] for x in (22, 10, -2)], "#f0a860", 3.5)
    glint(d, 342, 606, 11)
with d.layer("mended", hidden=True):
    d.wire("M340 482Q326 610 340 734", "#2a2a2e", 16).rect(317, 560, 32, 96, tube("#3f78c4"), r=8, shadow=3)
    d.line([[(318, y), (348, y + 9)] for y in range(572, 646, 16)], INK, 1.2, .6)


def rack_point(row, column):
    return 320 + (column - 3) * 74, 430 + (row - 4) * 74


d = Closeup("TapeRack", colour="#7d8a86", mat="tile")
panel(d, 320, 430, 600, 740, OAK)
for row, line in enumerate(RACK):
    for column, kind in enumerate(line):
        x, y = rack_point(row, column)
        if kind == "#":
            d.rect(x - 37.5, y - 37.5, 75, 75, "#241a1c", ink=0).circle(x, y, 3, "#5a4638", ink=0)
        else:
            d.rect(x - 35, y - 35, 70, 70, satin(darker(OAK, .1)), "wood", r=3).bevel(x - 35, y - 35, 70, 70, 4)
for shape, colour, _, goal in TAPES:
    x, y = rack_point(*goal)
    d.line(rectangle(x - 32, y - 32, 64, 64) + [(x - 32, y - 32)], colour, 3).emblem(shape, x, y, 36, darker(colour, .3))
for i, (shape, colour, start, _) in enumerate(TAPES, 1):
    for name, tone in ((f"tape{i}", colour), (f"held{i}", lighter(colour, .5))):
        with d.part(name, *rack_point(*start), 72, spare=name.startswith("held")) as p:
            p.rect(-34, -30, 68, 60, satin(IRON), r=6).rect(-29, -25, 58, 32, tone, r=3).emblem(shape, 0, -9, 24, INK)
            p.circle(-15, 18, 7, PAPER).circle(15, 18, 7, PAPER)
with d.layer("open", hidden=True):
    recess(d, 320, 430, 540, 680, darker(OAK, .6), 6, "wood")
    q = note(d, 320, 270, 490, 300, -2, 0, tape=True)
    wave_mark(q, 0, -84, 76, WATER)
    for x, value in zip((-156, 0, 156), TUNING):
        q.line(arc(x, 46, 52), WATER, 4).line([(x, 46), polar(x, 46, 46, value * 45)], WATER, 9).circle(x, 46, 9, WATER, ink=0)
        for step in range(8):
            q.circle(*polar(x, 46, 66, step * 45), 7 if step == value else 3.5, WATER, ink=0)
    d.rect(50, 700, 540, 22, satin(OAK), "wood", shadow=8)
with d.layer("cassette", hidden=True):
    items.cassette(d.at(320, 600, 3), TEAL)

d = Closeup("Tuner", colour=WALNUT, mat="wood")
d.wire("M520 150L600-10", STEEL, 8)
plate(d, 320, 430, 620, 580, "#8a969a", "brushed wear", r=20, shadow=18)
recess(d, 320, 270, 500, 130, "#c9a860", mat="glass")
d.line([[(x, 290 - 22 * (i % 4 == 0)), (x, 316)] for i, x in enumerate(spread(170, 550, 25))], INK, 2)
wave_mark(d, 118, 270, 76, INK)
bulb(d, 562, 650, 15, "#6fe39a", on=False)
with d.layer("needle"):
    d.line("M402 214V326", RED, 4)
for x in (128, 320, 512):
    recess(d, x, 500, 130, 130, r=65)
    d.circle(x, 500, 13, metal(STEEL))
    for step in range(8):
        d.circle(*polar(x, 500, 84, step * 45), 5, INK, ink=0)
d.at(300, 760, 1, 70).blob("M0-70L20-20 14 50 0 64-14 50-18-20Z", grad(BLACK, BLACK, WHITE, WHITE), shadow=4).line("M0-60V90", PAPER, 2)
d.line([[(x, 630), (x, 670)] for x in spread(140, 500, 25)], INK, 5, .7)
for i, p in d.grid("dial", 320, 500, 3, 1, 150, gap=42):
    knob(p, 0, 0, 68, BRASS)
    p.line("M0-14V-60", "#2b1c18", 9)
# Tuned, the dial lights up from behind, the needle stands on the station's long mark, the aerial sends and the
# lamp beside the grille burns green: the dials have not simply stopped.
with d.layer("tuned", hidden=True):
    d.rect(72, 207, 496, 126, grad("#fff1c4", "#ffd978", "#f2b54c"), r=6)
    d.glow(320, 270, 260, "#fff4d0", .8, ry=80)
    d.line([[(x, 290 - 22 * (i % 4 == 0)), (x, 316)] for i, x in enumerate(spread(170, 550, 25))], "#5a3612", 2)
    wave_mark(d, 118, 270, 76, RED)
    d.line("M296.7 214V326", RED, 5).glow(296.7, 270, 40, RED, .35, ry=70)
    bulb(d, 562, 650, 15, "#6fe39a")

d = Closeup("Faders", colour="#7d8a86", mat="tile")
d.rect(10, 232, 620, 22, satin(OAK), "wood", shadow=14)
plate(d, 320, 560, 620, 530, PANELLING, "brushed wear", r=18, shadow=18)
for x, level in zip(spread(104, 536, 5), LEVELS):
    for k in range(level + 1):
        left = x - 44 + d.rng.uniform(-4, 4)
        d.rect(left, 196 - k * 37, 88, 36, tube((RED, MUSTARD, TEAL, "#4f6d8a")[(k + int(x)) % 4], 90), "wear", r=4, shadow=2)
        d.line([[(left + u, 198 - k * 37), (left + u, 230 - k * 37)] for u in (12, 76)], BRASS, 2.5)
    recess(d, x, 560, 16, 330, r=8)
    d.line([[(x - 34, 695 - k * 90), (x + 34, 695 - k * 90)] for k in range(4)], CHALK, 2.5, .7)
    d.emblem("arrow", x, 340, 34, CHALK)
for i, p in d.grid("cap", 320, 695, 5, 1, 84, 64, gap=24):
    button(p, 0, 0, 72, 50, colour="#e0b45c", r=8)
    p.line("M-26 0H26", INK, 4)
for i, x in enumerate(spread(104, 536, 5)):
    d.place(f"track{i}", x, 560, 100, 370)
with d.layer("levels", hidden=True):
    for x in spread(104, 536, 5):
        bulb(d, x, 340, 17, "#6fe39a")

d = Closeup("CassetteRadio", colour="#7d8a86", mat="tile")
d.rect(-10, 700, 660, 170, satin(WALNUT), "wood wear").wire("M170 140V70H470V140", IRON, 18)
plate(d, 320, 440, 580, 620, OAK, "wood wear", r=46, screws=False, edge=10, shadow=20)
recess(d, 320, 250, 480, 160, "#b9a272", 22, "cloth")
d.line([[(96, y), (544, y)] for y in spread(194, 306, 6)], BRASS, 5)
for i, x in enumerate(spread(110, 290, 3)):
    button(d, x, 668, 78, 62, (">", "square", "circle")[i])
counter(d, 462, 668, 56, "0000")
with d.layer("deck"):
    plate(d, 320, 476, 400, 240, STEEL, r=14)
    recess(d, 320, 476, 320, 186, mat="glass")
    for x in (262, 378):
        gear(d, x, 476, 18, 6, STEEL, 0)
with d.layer("loaded", hidden=True):
    items.cassette(d.at(320, 476, 2.8), TEAL)
with d.layer("stopped", hidden=True):
    d.glow(462, 668, 140, FLAME, .6, ry=70)
    counter(d, 462, 668, 56, "0324")

d = Closeup("ComputerBack", colour="#5a4a44")
plate(d, 320, 400, 560, 740, BEIGE, "wear", r=16, screws=False, shadow=20)
recess(d, 320, 400, 480, 660, "#2f4a44", mat="wear")
d.circle(190, 180, 84, IRON).line([arc(190, 180, r) for r in (24, 44, 64, 82)], STEEL, 4)
d.line([[(320, y), (400 + y % 50, y), (430 + y % 50, y + 20), (530, y + 20)] for y in range(110, 250, 26)], BRASS, 2.5, .7)
SOCKETS = (2, 0, 3, 1)
for i, p in d.grid("socket", 320, 370, 4, 1, 104, gap=8):
    plate(p, 0, 0, 98, 98, STEEL, screws=False, shadow=2)
    p.emblem(PLUGS[SOCKETS[i]][0], 0, 0, 62, BLACK, carved=True)
for i, (shape, colour) in enumerate(PLUGS):
    x, to = 152 + i * 112, 152 + SOCKETS.index(i) * 112
    with d.layer(f"plugged{i}", hidden=True):
        d.wire(f"M{to} 400C{to} 600 {x} 600 {x} 870", darker(colour, .3), 14)
        button(d, to, 370, 84, mark=shape, colour=colour, r=16)
for i, p in d.grid("plug", 320, 700, 4, 1, 100, 330, gap=12):
    p.wire("M0-60Q14 50 0 170", darker(PLUGS[i][1], .3), 14)
    button(p, 0, -105, 84, mark=PLUGS[i][0], colour=PLUGS[i][1], r=16)
with d.layer("cover"):
    plate(d, 320, 400, 510, 690, STEEL, "brushed wear", screws=False)
    for y in spread(190, 330, 6):
        recess(d, 320, y, 300, 12, r=6)
    d.emblem("triangle", 320, 520, 130, YELLOW, ink=1).emblem("bolt", 320, 534, 60, INK)
    for x, y in cells(320, 400, 2, 2, 430, 610):
        screw(d, x, y, 22)

d = Closeup("Monitor")
monitor(d)
with d.layer("on", hidden=True):
    lit_screen(d)
with d.layer("prompt"):
    tower_mark(d, 120, 150, 130, PHOSPHOR)
password_box(d)
with d.layer("file"):
    d.rect(110, 230, 170, 220, "#e6efe2", r=8, shadow=6).scribble(130, 250, 130, 110, 4)
    counter(d, 195, 405, 44, "????")
# Once the file has been opened, its counter shows the number that opened it.
with d.layer("fileOpen", hidden=True):
    counter(d, 195, 405, 44, "0324")
with d.layer("film"):
    d.rect(350, 250, 190, 180, "#1c2426", r=8, shadow=6)
    camera_frame(d.at(445, 340, .29))
    for x, y in cells(445, 340, 2, 6, 166, 28):
        d.rect(x - 6, y - 7, 12, 14, PHOSPHOR, r=2, ink=0)
with d.layer("flicker", hidden=True):
    d.rect(32, 32, 576, 736, PHOSPHOR, r=32, ink=0, opacity=.07)

d = Closeup("RollFile")
monitor(d)
lit_screen(d)
with d.layer("prompt"):
    items.cassette(d.at(122, 122, 1.1), TEAL)
    counter(d, 122, 196, 34, "????")
password_box(d)
with d.layer("sheet", hidden=True):
    roll(d.at(320, 400))
with d.layer("glint"):
    d.scribble(130, 640, 130, 28, 1, WATER, .25)
    glint(d, 190, 655, 26)

d = Closeup("CameraFilm")
monitor(d)
lit_screen(d)
d.rect(74, 114, 492, 432, BLACK).line(rectangle(74, 114, 492, 432) + [(74, 114)], PHOSPHOR, 3)
for y in (590, 655, 720):
    d.line([(120, y), (520, y)], darker(SCREEN, .6), 12).line([[(x, y - 9), (x, y + 9)] for x in spread(120, 520, 11)], PHOSPHOR, 1.5, .5)
for i in range(6):
    with d.part(f"strip{i}", 320, 155 + i * 70, 480, 70, seed="strip"):
        camera_frame(d.at(320, 330))
for i, p in d.grid("rod", 320, 655, 1, 3, 84, 62, gap=3):
    button(p, 0, 0, 76, 52, "<>", "#e0b45c", r=16)
with d.layer("printout", hidden=True):
    printout(d.at(320, 700, 1, -5), 250)

s = Sheet("RadioItems")
with s.item("M1_Cassette", turn=-8) as p:
    items.cassette(p, TEAL)
card = rectangle(-200, -150, 400, 300)
with s.sprite("M1_ClueRoll", 400, 300) as p, p.clip(card):
    roll(p.at(0, -84, .78))
with s.sprite("M1_ClueFilm", 400, 300) as p, p.clip(card):
    camera_frame(p.at(0, -20, .84))
