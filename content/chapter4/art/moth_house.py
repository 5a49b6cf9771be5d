"""Room 10: the moth house, the twins' own: two small beds, a marble tray and a painted ceiling; and its close-ups."""

from _village import *

NIGHT = "#1e2a44"


def ceiling_beams(p, x, y, size, colour="#5a4a38"):
    """Three by three panels of painted night between beams, on a pen in pixels."""
    cell = size / 3
    p.rect(x - size / 2, y - size / 2, size, size, NIGHT, "wear")
    for k in range(4):
        p.rect(x - size / 2 + k * cell - 8, y - size / 2 - 8, 16, size + 16, satin(colour), "wood", shadow=4)
        p.rect(x - size / 2 - 8, y - size / 2 + k * cell - 8, size + 16, 16, satin(colour), "wood", shadow=4)


def stars(p, x, y, size, glow):
    cell = size / 3
    for (shape, colour), c in zip(MARBLES, STAR_CELLS):
        sx, sy = x - size / 2 + (c % 3 + .5) * cell, y - size / 2 + (c // 3 + .5) * cell
        if glow:
            p.glow(sx, sy, cell * .45, colour, .6)
        p.emblem("star", sx, sy, cell * .55, colour)
        p.emblem(shape, sx, sy + 2, cell * .16, "#f4efe2")


d = Room("M4MothHouse", chapter=4, eye=1.35, vanish=(320, 470), exposure=.68, ambient="#66707a", light="#dfe4d6")
drowned_room(d, w=4, depth=4.2, h=2.5, wall="#a8a08a")
with d.layer("ceiling", warm=.3):
    c = d.ceiling
    c.rect(-1.6, 1.8, 3.2, 2.2, NIGHT, "wear")
    for k in range(4):
        c.rect(-1.6 + k * 1.0667 - .04, 1.8, .08, 2.2, "#5a4a38", "wood")
        c.rect(-1.6, 1.8 + k * .7333 - .04, 3.2, .08, "#5a4a38", "wood")
with d.layer("ceilingGlow", hidden=True):
    c = d.ceiling
    for (shape, colour), cell in zip(MARBLES, STAR_CELLS):
        u, v = -1.6 + (cell % 3 + .5) * 1.0667, 1.8 + (cell // 3 + .5) * .7333
        c.glow(u, v, .3, colour, .7)
window(d.back, 0, 1.2, w=.8, h=.7, panes=(2, 1), view="#c9c6b4", sun=1.1, slant=(.1, .55), curtains="#b8a47e")
# Each child's sign over each bed, in crayon: the moth and the lantern; and their hooks, with the coats long gone.
for u, mark, colour, turn in ((-1.2, "moth", "#c8503c", -4), (1.2, "lantern", "#4f7ab0", 3)):
    sheet = d.back.at(u, 1.66, .0024, turn)
    sheet.rect(-90, -110, 180, 200, "#e4dcc4", "paper", shadow=6)
    sheet.emblem(mark, 0, -30, 110, colour).scribble(-60, 40, 120, 30, 1, "#5a5040")
    sheet.circle(0, -104, 7, ball(RED if u < 0 else BLUE))
for u in (-.62, .62):
    d.back.at(u, 1.55, .0016).circle(0, 0, 12, metal(BRASS), shadow=3).wire("M0 0Q0 24 18 24", BRASS, 6)
cobweb(d.back, -2, 2.5, r=.45, start=90)
rug(d, 0, 3.3, w=1.2, depth=1.3, colour="#7a6a8a", emblem="moth")
bed(d, -1.2, 4.1, w=.8, length=1.5, blanket="#c8503c")
bed(d, 1.2, 4.1, w=.8, length=1.5, blanket="#4f7ab0")
# Two pairs of small shoes by the beds, and a knitted rabbit left on a pillow.
for x, z, colour in ((-.62, 2.95, "#7a3a30"), (-.5, 3.0, "#7a3a30"), (.6, 3.05, "#2f4a6a"), (.72, 2.98, "#2f4a6a")):
    shoe = d.model(x, z, turn=d.rng.uniform(-20, 20))
    shoe.soft(0, 0, 0, .09, .07, .2, colour)
rabbit = d.card(-1.05, .62, 3.85).at(0, 0, .0014)
rabbit.ellipse(0, 0, 44, 38, satin("#d9cba8"), ink=1.4).ellipse(-14, -56, 10, 30, satin("#d9cba8"), ink=1.2)
rabbit.ellipse(14, -56, 10, 30, satin("#d9cba8"), ink=1.2).circle(0, -34, 26, satin("#d9cba8"), ink=1.2)
rabbit.circle(-8, -38, 3, INK).circle(8, -38, 3, INK)
d.place("lampPlace", *d.px(-.1, .3, 3.4), 130, 150)
with d.layer("lampOn", hidden=True):
    m = d.card(-.1, .25, 3.4)
    m.glow(0, .1, .6, "#fff0c0", .5)
    p = m.at(0, 0, .0022)
    p.wire("M-16-26C-20-60 20-60 16-26", BRASS, 4)
    p.rect(-24, -28, 48, 52, grad("#fff3c8", "#f5b04e"), r=6, ink=1.6)
    p.rect(-28, 24, 56, 14, metal(BRASS), r=4)
with d.layer("tray", warm=.7):
    m = d.model(.75, 2.5, turn=-12)
    m.box(0, 0, 0, .7, .42, .45, "#7a6248", "wood")
    t = d.card(.75, .45, 2.25).at(0, 0, .0011)
    t.rect(-150, -40, 300, 80, satin("#b69c74"), "wood", r=8, ink=1.4)
    for i in range(3):
        t.circle(-90 + i * 90, 0, 22, "#5a4634")
ledge(d.left, 3.2, 1.5, w=1)
for u in (2.9, 3.2, 3.5):
    items.book(d.left.fit(u, 1.62, .2), colour=RED)
cabinet(d.right, 3.55, 0, w=.8, h=.9, depth=.4, doors=0, drawers=3, colour="#8a6a4c")
for k, colour in enumerate(("#c8503c", "#e2c04a", "#4f7ab0")):
    d.model(1.72, 3.4 + k * .16).cylinder(0, .9, 0, .05, .06 + k * .02, colour)
litter(d, -.4, 2.2, n=4, r=.5, colour=PAPER)
# Near the eye: a child's chair with a jumper over it, and a spinning top; a kite on the wall.
seat = chair(d, -1.1, 2.45, turn=35, scale=.75, colour="#8a6a4c")
jumper = d.card(-1.1, .6, 2.4).at(0, 0, .0016)
jumper.shape("M-70-40Q0-60 70-40L80 60Q0 80-80 60Z", satin("#c8503c"), "cloth", ink=1.4)
jumper.line([[(-70, y), (75, y)] for y in (-10, 20, 50)], "#e8d8b0", 3, .6)
top_m = d.model(.35, 2.05)
top_m.lathe(0, 0, 0, [(.005, 0), (.07, .05), (.075, .07), (.02, .11), (.01, .15)], "#e2c04a")
kite = d.at(600, 440, .42, 12)
kite.shape("M0-120L70 0 0 150-70 0Z", grad("#4f7ab0", "#c8503c"), "paper", ink=1.8, shadow=8)
kite.line([[(0, -120), (0, 150)], [(-70, 0), (70, 0)]], "#5a4634", 3)
thread(kite, "M0 150Q-30 200 10 240T-10 330", 4, "#d9cba8")
d.glow(0, 860, 300, "#07070f", .45)

# The ceiling up close; the stars show only by the lamp's light.
d = Closeup("M4Ceiling", chapter=4, colour="#3a3430", mat="planks")
ceiling_beams(d, 320, 430, 540)
with d.layer("ceilingStars", hidden=True):
    d.glow(320, 760, 300, "#fff0c0", .25)
    stars(d, 320, 430, 540, True)

# The marble tray: nine hollows, numbered row by row; four marbles wait in the rack.
d = Closeup("M4MarbleTray", chapter=4, colour="#4a3a2c", mat="wood")
CELL = 150
panel(d, 320, 340, 520, 520, "#8a6a4c", "wood wear", border=26, corners=BRASS)
for i in range(9):
    x, y = 320 + (i % 3 - 1) * CELL, 340 + (i // 3 - 1) * CELL
    recess(d, x, y, 110, 110, "#3a2a20", r=55)
# The rack is drawn before the zero point: the marbles stand with the point, and the rack would cover them.
recess(d, 250, 700, 420, 130, "#2e241c", r=16)
d.place("zero", 320 - 1.5 * CELL, 340 - 1.5 * CELL, 4)
for k, (shape, colour) in enumerate(MARBLES):
    with d.part(f"marble{k}", 100 + k * 100, 700, CELL, CELL) as p:
        p.circle(0, 0, 46, ball(colour), shadow=6, ink=1.4)
        p.emblem(shape, 0, 0, 30, "#f4efe2")
with d.part("opened", 320, 340, 520, 520, hidden=True) as p:
    p.rect(-240, -240, 480, 480, "#2e241c", r=10)
    practice_board(p.at(0, -40, 1.1))
    cardp = p.at(60, 170, 1, 6)
    cardp.rect(-80, -50, 160, 100, PAPER, "paper", shadow=4, ink=1.2)
    for i in (1, 3, 4, 5, 7):
        cardp.rect(-60 + i % 3 * 40, -42 + i // 3 * 24, 34, 20, "#e2c04a", ink=.8)
    sparkle(p, 140, 120, 16)
