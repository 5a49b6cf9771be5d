"""Room 8: the bell house, the teacher's, with a warped piano and a slate; and the two up close."""

from _village import *

d = Room("M4BellHouse", chapter=4, eye=1.5, vanish=(320, 400), exposure=.66, ambient="#6a7470", light="#f1d6a4")
drowned_room(d)
window(d.left, 3.4, 1.2, w=1, h=1, panes=(2, 2), view="#d2ccb4", sun=1.2)
# The teacher's room: the stopped clock, a picture of the lake, books swollen on their shelf, the children's pegs.
clock(d.back, -.25, 1.95, r=.17, time=(4, 10))
picture(d.back, -1.15, 1.85, w=.62, h=.46, kind="landscape", colour=WALNUT)
shelf(d.back, 1.78, 0, w=.55, h=1.6, depth=.28, rows=4, holds="books")
for u, colour in ((3.0, "#c8503c"), (3.3, "#e2c04a"), (3.6, "#4f7ab0"), (3.9, "#6f9a5a")):
    peg = d.right.at(u, 1.35, .0016)
    peg.circle(0, 0, 10, metal(BRASS))
    peg.shape("M-40 10Q0 -6 40 10L50 120Q0 140-50 120Z", satin(colour), "cloth", ink=1.2, shadow=4)
with d.layer("piano", warm=.6):
    piano(d.back, .7, 0, colour="#6a4a34")
with d.layer("slate", warm=.7):
    m = d.model(-1.2, 3.2, turn=18)
    easel(m, colour="#2e3432")
    face = d.card(-1.2, 1.25, 3.05)
    face.rect(-.38, -.3, .76, .58, "#2e3432", "wear", ink=.02)
    p = face.at(0, 0, .0018)
    for k, key in enumerate(SONG):
        shape, colour = PIANO_MARKS[key]
        p.emblem(shape, -150 + k * 60, 0, 40, colour)
desk(d, 1.2, 2.6, w=.75, school=True, turn=-10)
chair(d, 1.2, 2.0, turn=170)
litter(d, .2, 2.3, n=6, r=.8, colour=PAPER)
# Near the eye: a pupil's desk with an abacus and slate pencils, and a stack of readers on the boards.
near = desk(d, -.55, 2.15, w=.75, school=True, turn=6)
abacus = d.card(-.5, .78, 1.8).at(0, 0, .0017)
abacus.rect(-110, -70, 220, 80, None, ink=0)
abacus.wire("M-110-70V10M110-70V10", WALNUT, 10).wire("M-116-74H116M-116 12H116", WALNUT, 8)
for row, colour in enumerate(("#c8503c", "#e2c04a", "#4f7ab0")):
    y = -52 + row * 24
    abacus.line([[(-104, y), (104, y)]], STEEL, 2)
    for k in range(8):
        abacus.circle(-80 + k * 18 + (k > 4) * 40, y, 9, ball(colour), ink=.6)
books(d, .95, 1.95, n=4)
d.glow(640, 860, 300, "#07070f", .4)
d.glow(0, 0, 300, "#07070f", .3)
ledge(d.right, 3.2, 1.7, w=1)
items.bell(d.card(1.95, 1.78, 3.2).at(0, 0, .0022))

d = Closeup("M4Piano", chapter=4, colour="#4a3a2c", mat="wood")
d.rect(20, 150, 600, 200, satin("#6a4a34"), "wood wear", shadow=14, ink=2)
d.rect(40, 170, 560, 160, "#3a2a20", "wood")
d.scribble(120, 210, 400, 60, 2, "#a89070")
d.rect(20, 350, 600, 420, "#2a201a")
KEY_W = 80
for i, p in d.grid("key", 320, 560, 7, 1, KEY_W, 380, gap=0):
    shape, colour = PIANO_MARKS[i]
    p.rect(-KEY_W / 2 + 3, -188, KEY_W - 6, 376, satin("#e8e0c8"), "wear", r=6, ink=1.6)
    p.emblem(shape, 0, 120, 40, colour)
for i, p in d.grid("press", 320, 560, 7, 1, KEY_W, 380, gap=0):
    shape, colour = PIANO_MARKS[i]
    p.rect(-KEY_W / 2 + 3, -184, KEY_W - 6, 372, satin("#c8bea4"), "wear", r=6, ink=1.6)
    p.glow(0, -150, 40, "#2a201a", .5)
    p.emblem(shape, 0, 124, 40, darker(colour, .8))
for k in (0, 1, 3, 4, 5):
    x = 320 + (k - 3) * KEY_W + KEY_W / 2
    d.rect(x - 22, 370, 44, 230, satin("#1e1612"), r=4, shadow=4)
d.line("M40 770Q200 740 320 775T600 760", "#6a604c", 6, .4)
# Once the tune is played the music stand folds down on the hollow where the wheel and the marbles lay.
with d.layer("hollow", hidden=True):
    d.rect(40, 170, 560, 160, "#120c08", "wood")
    d.rect(52, 182, 536, 136, "#22170f", "wood wear", r=4)
    d.glow(320, 250, 220, "#000000", .5)
    d.rect(20, 318, 600, 36, satin("#6a4a34"), "wood wear", shadow=10, ink=2)
    d.circle(140, 300, 16, "#1a120c")
    d.circle(480, 296, 30, "#1a120c")

d = Closeup("M4Slate", chapter=4, colour="#4e4a40", mat="planks")
d.rect(40, 140, 560, 480, satin("#6a4a34"), "wood wear", shadow=16, ink=2)
d.rect(64, 164, 512, 432, "#2e3432", "wear")
for k, key in enumerate(SONG):
    shape, colour = PIANO_MARKS[key]
    x = 130 + k * 76 + (k >= 3) * 20
    d.emblem(shape, x, 380, 60, colour)
d.line([[(308, 300), (308, 460)]], "#e8e6da", 3, .8)
d.line([[(90, 470), (550, 470)]], "#e8e6da", 2, .5)
d.digits("3", 100, 350, 30, "#e8e6da")
d.digits("4", 100, 400, 30, "#e8e6da")
d.scribble(120, 220, 400, 50, 2, "#c8c6ba")
d.emblem("bell", 520, 230, 50, "#e8e6da")
drips(d, 500, 700, 60, 5)
