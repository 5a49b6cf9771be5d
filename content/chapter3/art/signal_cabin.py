"""The signal cabin's back room, where the driver waited out the years, and its close-ups."""

from _station import *

# The cabinet's wheels, left to right, and the wall's tallies, in the order in which they are chalked.
WHEEL_SIGNS = ("lantern", "moon", "wheat")
TALLIES = (("wheat", 3), ("lantern", 4), ("moon", 6))
RUBY = "#c8322b"


def tally(p, x, y, n, h, colour):
    """n strokes, h high, in gates of five from x; y is their foot."""
    strokes = []
    for i in range(n):
        gate, k = divmod(i, 5)
        left = x + gate * h * .95
        if k < 4:
            sx = left + k * h * .18
            strokes.append([(sx, y), (sx + h * .04, y - h)])
        else:
            strokes.append([(left - h * .1, y - h * .2), (left + h * .68, y - h * .8)])
    p.line(strokes, colour, h * .07)


def tally_wall(p, w, colour):
    """The three signs with their tallies under them, w wide about the pen; 0.6 w high."""
    for (sign, n), x in zip(TALLIES, spread(-w / 3, w / 3, 3)):
        p.emblem(sign, x, -w * .17, w * .16, colour)
        tally(p, x - w * .11, w * .2, n, w * .15, colour)


def log_book(p):
    """Otto's log, open at the last night: 400 by 260."""
    p.rect(-200, -130, 400, 260, satin("#3f5a4c"), "cloth", r=8, shadow=6)
    p.rect(-188, -120, 186, 240, PAPER, "paper").rect(2, -120, 186, 240, PAPER, "paper")
    p.line([(0, -122), (0, 122)], "#6a5a40", 3)
    for y in (-92, -48, -4):
        p.scribble(-176, y - 14, 160, 26, 1)
    p.digits("9:40", -130, 40, 28, weight=3).digits("9:51", -130, 86, 28, weight=3)
    p.line([(-84, 40), (-20, 40)], "#3f4f80", 2).line([(-84, 86), (-20, 86)], "#3f4f80", 2)
    p.scribble(14, -106, 160, 60, 3)
    p.glow(96, 30, 54, "#c9b58a", .7, ry=34)
    p.digits("40", 112, 40, 56, "#a08e6c", 2.4)
    p.digits("42", 96, 30, 64, "#1c2a44", 3.4)
    p.line(wave_under(40, 74), "#1c2a44", 2.5)


def wave_under(x, y):
    return [(x + i * 14, y + (3 if i % 2 else -3)) for i in range(9)]


def hand_mirror(p):
    """A shaving mirror in a brass frame, with its hook: 100 high."""
    p.wire(arc(0, -50, 9, 180, 540), GOLD, 4)
    p.rect(-34, -44, 68, 94, metal(GOLD), r=6, shadow=3)
    p.rect(-26, -36, 52, 78, grad(lit("#e6f4ee"), lit("#8fb8b0"), lit("#5d8a84"), angle=70), r=3)
    p.line([[(-18, -22), (4, -32)], [(-20, -6), (16, -24)]], WHITE, 3, .7)
    p.line([(-26, 44), (26, 44)], darker(GOLD), 3)


def ruby_glass(p):
    p.circle(0, 0, 44, ball(GOLD), shadow=3).circle(0, 0, 34, grad(lit("#ff8a70"), lit(RUBY), lit("#5a1010"), angle=60))
    p.line("M-18-14Q-8-26 8-26", WHITE, 4, .7)


def points_lever(p):
    p.wire("M-30 40L30-40", "#a8503f", 14)
    p.rect(-46, 30, 40, 26, satin(IRON), r=4, shadow=3).circle(30, -40, 13, ball(GOLD))


d = room("SignalBackRoom", x=.15, eye=1.5, vanish=(338, 380), exposure=.58, light="#ffdca8")
d.interior(w=3.4, depth=3.5, h=2.8, wall="#5d7a72", mat="plaster wear", floor="#5a4a3c", floor_mat="boards", dado=.9, trim=PETROL, dado_mat="wear")
d.light(-.1, 1.3, 2.3, "#ffd69a", 1.2, 2.2)
window(d.left, 2.7, 1.25, w=.7, h=.85, panes=(2, 2), view=NIGHT)
with d.layer("tallies", warm=.3):
    wall = d.back.at(-.55, 2.05, .0042)
    wall.glow(0, 10, 200, "#eef0e0", .06, ry=110)
    tally_wall(wall, 300, "#eef0e0")
with d.layer("cot", warm=.2):
    bed(d, -1.2, 3.5, w=.8, length=1.6, colour="#4a5a56", blanket="#6f6a58")
with d.layer("cabinet", warm=.6):
    front = cabinet(d, 1.1, 3.5, w=.9, h=1.7, depth=.45, colour="#56706c", doors=1).front
    front.rect(-.24, 1.02, .48, .2, IRON, "brushed")
    for x, sign in zip((-.15, 0, .15), WHEEL_SIGNS):
        front.rect(x - .05, 1.04, .1, .16, CREAM, "wear").emblem(sign, x, 1.32, .09, "#eef0e0")
# Once its dials have given, the cabinet stands open in the room, drawn over the shut one.
with d.layer("cabinetOpen", hidden=True, warm=.6):
    cabinet(d, 1.1, 3.5, w=.9, h=1.7, depth=.45, colour="#56706c", doors=1, open=65)
table = desk(d, -.25, 2.35, w=1.05, depth=.55, colour="#6a4a30")
lamp(table, -.38, .22, h=.42, colour="#f2c27e", power=1.2)
books(table, -.02, .28, n=2, colour="#3f5a4c")
with d.layer("mirror", warm=.7):
    hand_mirror(table.top.fit(.3, .3, .2, -8))
vessel(d, .55, 1.95, "bucket", "#8a8a7a", "#1a3a42")
drips(d.floor.at(.4, 1.9, .004), 0, 0, 50)

def cabinet_door(d):
    plate(d, 320, 590, 540, 500, "#6a8a82", "wear", r=6, screws=False, shadow=4)
    plate(d, 320, 560, 500, 250, IRON, "brushed rust", r=16)
    for x, sign in zip(spread(166, 474, 3), WHEEL_SIGNS):
        recess(d, x, 580, 150, 150, r=75)
        d.shape([(x - 14, 482), (x + 14, 482), (x, 506)], "#ffd98a")
        disc(d, x, 456, 26, GOLD)
        d.emblem(sign, x, 456, 32, "#2b1c18")
    d.circle(320, 780, 20, ball(GOLD), shadow=4)


d = closeup("TallyCabinet", "#3f5550", "plaster wear")
d.glow(320, 200, 360, "#ffd69a", .25)
tally_wall(d.at(320, 170, 1), 430, "#eef0e0")
plate(d, 320, 590, 580, 530, "#56706c", "wear rust", r=10, edge=8, shadow=18)
with d.layer("inside", hidden=True):
    d.rect(50, 340, 540, 500, "#14201e", "wear", r=8)
    d.shape("M50 640H590V662H50Z", "#3a4c48", shadow=8)
with d.layer("log", hidden=True):
    log_book(d.at(220, 548, .6))
with d.layer("ruby", hidden=True):
    ruby_glass(d.at(470, 560, 1))
    sparkle(d, 502, 522)
with d.layer("lever", hidden=True):
    points_lever(d.at(330, 750, 1.6, 10))
with d.layer("door"):
    cabinet_door(d)
# The dials count up anticlockwise, so that a clockwise step brings the next figure to the top.
for i, p in d.grid("dial", 320, 580, 3, 1, 148, gap=6):
    dial(p, 0, 0, 70, "0987654321", colour="#ecc873")

s = Sheet("SignalCabinItems", chapter=3)
with s.item("M3_Mirror", turn=-20) as p:
    hand_mirror(p)
with s.item("M3_Ruby", turn=0) as p:
    ruby_glass(p)
with s.item("M3_Lever", turn=0) as p:
    points_lever(p)
with s.sprite("clue_3_3", 400, 300) as p:
    p.rect(-200, -150, 400, 300, satin("#3a2a20"), "wood wear")
    log_book(p.at(0, 0, .92))
with s.sprite("clue_3_52", 400, 300) as p:
    p.rect(-200, -150, 400, 300, satin("#3a4a48"), "wear rust")
    log_book(p.at(-60, -30, .55))
    p.rect(10, 40, 180, 70, BLACK, r=6).marks([rectangle(x - 19, 46, 38, 58) for x in spread(38, 162, 4)], CREAM)
    for x, digit in zip(spread(38, 162, 4), "0041"):
        p.digits(digit, x, 75, 40, INK, 3)
