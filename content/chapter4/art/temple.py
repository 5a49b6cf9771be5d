"""Inside the temple: the many-armed figure, the row of globes, the bronze flower, the altar and the curtained bell
post; and the two films that end the story."""

import math

from kit import *

SILT, BLEACHED, MIST, LANTERN = "#23282b", "#6f7468", "#d9dccb", "#f2a65a"
STONE, BRONZE = "#8d8a7c", "#a8773e"
# The figure's four pairs of arms, from the top: raised (1) or lowered (0) in the old shadow on the wall.
SHADOW = (1, 0, 1, 1)
ARM_Y = (300, 380, 460, 540)
# The moons that its palms hold once its arms are right, and the phases a globe turns through.
PALMS = (1, 3, 0, 2)
# The worn marks on the flower's rim, counter-clockwise from the top.
MARKS = (45, 135, 225, 315)
# The petals as they start.
PETALS = (0, 100, 200, 280)


def moon_phase(p, x, y, r, phase, lit_colour="#efe6c4"):
    """0 new, 1 a crescent, 2 half, 3 full."""
    p.circle(x, y, r, "#3c414c", ink=1.2)
    p.line(arc(x, y, r * .92, steps=40), "#8a8f98", max(r * .05, 1), .6)
    if phase == 3:
        p.circle(x, y, r, lit(lit_colour), ink=1.2)
    elif phase == 2:
        p.shape([*arc(x, y, r, 0, 180, 24)], lit(lit_colour))
    elif phase == 1:
        outer = arc(x, y, r, 0, 180, 24)
        inner = [(x + (px - x) * .5, py) for px, py in arc(x, y, r, 180, 0, 24)]
        p.shape([*outer, *inner], lit(lit_colour))


def arm(p, x, y, side, up, length=110):
    """An arm from the shoulder at x, y, raised or lowered, to the right (side 1) or left (-1)."""
    angle = (-40 if up else 40) * side
    end = (x + side * length * math.cos(math.radians(abs(angle))), y + (-1 if up else 1) * length * math.sin(math.radians(abs(angle))))
    p.line([(x, y), end], BRONZE, 22, ink=1.4)
    p.circle(*end, 15, ball(BRONZE), ink=1.2)


d = Room("Temple", chapter=4, x=0, eye=1.5, vanish=(320, 400), exposure=.6, wall="#6a5e50", light=LANTERN, ambient="#4e5660")
d.interior(w=5, depth=6.5, h=3.6, wall="#6a5e50", mat="plaster wear", floor="#4d463c", floor_mat="slabs", dado=.9,
           dado_mat="wear", ceiling="#2e2a26", ceiling_mat="boards", beams=2)
d.light(0, 2.6, 5.5, LANTERN, 1.1, 3.5)
window(d.left, 4.8, 1.5, w=.7, h=1.0, panes=(1, 2), view=MIST, sun=.5, slant=(.4, .5))
with d.layer("curtain", warm=.3):
    c = d.card(2.1, 0, 6)
    for i in range(6):
        c.rect(-.5 + i * .167, 0, .167, 3.4, "#7a2a26" if i % 2 else "#8e3630", "cloth", ink=.6)
    c.rect(-.55, 3.3, 1.1, .1, "#4a3a2a", "wood", ink=1)
with d.layer("post", hidden=True, warm=.5):
    p = d.card(2.1, 0, 6)
    p.rect(-.08, 0, .16, 3.4, "#5a4a3a", "wood", ink=1.2)
    p.rect(-.5, 0, .3, .3, "#7a2a26", "cloth", ink=1)
    bow(p, .02, .95, .3)
    items.bell(p.at(0, 3.1, .005), "#a8773e")
    thread(p, [(.02, .95), (.1, .6), (.3, .2), (.2, 0)], w=.012)
with d.layer("figure", warm=.45):
    d.card(0, 2.35, 6.35).circle(0, 0, .55, metal("#8a6a3a"), "wear", ink=1.2, opacity=.55)
    f = d.model(0, 6.3)
    f.box(0, 0, -.25, 1.5, .55, .55, STONE, "stone moss")
    f.lathe(0, .55, 0, [(.4, 0), (.34, .5), (.26, 1.1), (.32, 1.35), (.2, 1.5), (.0, 1.62)], BRONZE)
    head = d.card(0, 2.35, 6.2)
    head.circle(0, 0, .2, ball(BRONZE), ink=1.2)
    for side in (-1, 1):
        head.circle(side * .07, .02, .025, "#2a2018")
    body = d.card(0, 1.4, 6.2)
    for i, y in enumerate((.62, .4, .18, -.04)):
        for side in (-1, 1):
            end = (side * .68, y + (.26 if i % 2 == 0 else -.2))
            body.line([(side * .22, y), end], BRONZE, .07, ink=1)
            body.circle(*end, .05, ball(BRONZE), ink=.8)
with d.layer("globes", warm=.45):
    shelf = d.card(-1.6, .9, 5.2)
    shelf.rect(-.55, -.05, 1.1, .06, "#5a4a3a", "wood", ink=1)
    for i in range(4):
        shelf.circle(-.4 + i * .27, .12, .11, "#8fb0b8", "glass", ink=1, opacity=.85)
with d.layer("flower", warm=.45):
    stand = d.card(1.2, .9, 4.6)
    stand.rect(-.06, -.9, .12, .9, "#4a4038", ink=1)
    stand.circle(0, .15, .24, metal(BRONZE), ink=1.4)
    for a in PETALS:
        tip = polar(0, 0, .3, -a)
        stand.shape([(0, .15), (tip[0] - .06, .15 - tip[1]), (tip[0] + .06, .15 - tip[1])], BRONZE, ink=.8)
with d.layer("altar", warm=.45):
    box(d, 0, 4.2, w=1.8, h=.8, depth=.7, colour=STONE, mat="stone wear")
    top = d.card(0, .82, 3.9)
    for i, sign in enumerate(SIGNS):
        top.emblem(sign, -.75 + i * .3, -.2, .13, "#3a3028", carved=True)
for x in (-.75, .75):
    candle(d, x, 3.75, y=.8, power=.5)
with d.layer("stones", hidden=True):
    top = d.card(0, .82, 3.9)
    for x in (-.75, -.45, .15):
        top.circle(x, .05, .09, ball(STONE), ink=1)
with d.layer("ren", hidden=True):
    person(d, 1.75, 5.7, h=1.25, body="coat", hair="messy", ghost=True)
drips(d, 420, 780, 50)
motes(d, 100, 200, 440, 400, n=24, colour=LANTERN)

# The figure, close: its arms move in pairs; its old shadow is bleached into the wall behind it.
d = Closeup("TempleFigure", chapter=4, colour="#6a5e50", mat="plaster wear")
with d.faded(.35):
    for y, up in zip(ARM_Y, SHADOW):
        for side in (-1, 1):
            arm(d, 320 + side * 50, y, side, up, 150)
d.ellipse(320, 250, 70, 80, "#d8cfb8", opacity=.3)
d.rect(260, 300, 120, 330, metal(BRONZE), "wear", r=40, ink=2)
d.circle(320, 240, 62, metal(BRONZE), "wear", ink=2)
for side in (-1, 1):
    d.circle(320 + side * 22, 235, 8, "#2a2018")
d.rect(200, 640, 240, 90, STONE, "stone moss", ink=2)
for i, y in enumerate(ARM_Y):
    for side, name in ((-1, "L"), (1, "R")):
        with d.layer(f"arm{name}{i}", box=(320 + side * 50 - (150 if side < 0 else 0) - 20, y - 20, 170, 40)):
            d.line([(320 + side * 50, y), (320 + side * 190, y)], BRONZE, 22, ink=1.4)
            d.circle(320 + side * 190, y, 15, ball(BRONZE), ink=1.2)
    d.place(f"pair{i}", 320, y, 440, 60)
with d.layer("palms", hidden=True):
    for i, phase in enumerate(PALMS):
        x = 200 + i * 80
        d.ellipse(x, 600, 34, 24, ball("#c89a5e"), ink=1.2)
        moon_phase(d, x, 596, 16, phase)

# The globes, close.
d = Closeup("TempleGlobes", chapter=4, colour="#5a4a3a", mat="planks wear")
d.rect(60, 520, 520, 40, "#4a3d2f", "wood", ink=1.6)
for i, p in d.grid("glass", 320, 440, 4, 1, 120, gap=10):
    p.circle(0, 0, 56, "#6f8a92", "glass", ink=1.6, opacity=.8)
    p.rect(-30, 56, 60, 24, "#3a3028", "wood", ink=1.2)
for phase, p in d.variants("phase", range(4), 320, 440, 90):
    moon_phase(p, 0, 0, 38, phase)
for i in range(4):
    d.place(f"globe{i}", 320 + (i - 1.5) * 130, 440, 90)

# The bronze flower, close: four petals round a pivot, and worn marks on its rim.
d = Closeup("TempleFlower", chapter=4, colour="#4a4038", mat="stone wear")
d.circle(320, 430, 260, metal("#7a5a36"), "wear", ink=2.4)
d.circle(320, 430, 230, "#3a2e22", ink=1.4)
for a in MARKS:
    x, y = polar(320, 430, 245, -a)
    d.circle(x, y, 11, "#d8c090", ink=1, opacity=.9)
for i, a in enumerate(PETALS):
    with d.layer(f"petal{i}", box=(320 - 46, 430 - 215, 92, 220)):
        d.shape(smooth([(320, 430), (280, 330), (300, 240), (320, 220), (340, 240), (360, 330)]), metal(BRONZE), "wear", ink=1.6)
        d.line([(320, 420), (320, 240)], "#6a4a26", 3)
d.circle(320, 430, 34, ball("#c89a5e"), ink=1.6)
with d.layer("bloom", hidden=True):
    d.glow(320, 430, 220, LANTERN, .3)

# The altar, close: the six signs round its edge, and three hollows under three of them.
d = Closeup("TempleAltar", chapter=4, colour=STONE, mat="stone wear")
d.rect(60, 220, 520, 460, "#7d7a6c", "stone moss", r=12, ink=2.4)
for i, sign in enumerate(SIGNS):
    x = 110 + i * 84
    d.emblem(sign, x, 280, 52, "#3a3028", carved=True)
for i, x in enumerate((110, 194, 362)):
    recess(d, x, 400, 74, 74, "#2a2822", r=37)
    d.place(f"hollow{i}", x, 400, 76)
with d.layer("cover", hidden=False):
    d.rect(70, 360, 500, 120, "#6f6a5c", "stone wear", r=10, ink=1.6)
with d.layer("knot", hidden=True):
    d.glow(320, 600, 120, LANTERN, .3)

# The films that end it.
d = Room("RainOverTemple", chapter=4, vanish=(320, 480), sight=20)
sky(d, [SILT, "#3a4348", "#5a6468", "#7d878a"], clouds=8)
hills(d, 120, ranges=2)
ground(d, "#2f3c40", mat="water", far=40)
d.rect(0, 480, 640, 380, grad("#3b4a50", "#1c2428"), "water", opacity=.6)
d.shape("M230 482Q320 430 410 482Z", "#2a302e", ink=1.2, opacity=.85)
with d.layer("rings"):
    for i in range(26):
        x, y = d.rng.uniform(20, 620), d.rng.uniform(500, 840)
        d.ellipse(x, y, 18 + i % 4 * 6, 5 + i % 3, None, ink=.8)
# The tram at the village gate, far across the water, and its lamp, which comes on as the rain begins.
d.rect(66, 462, 66, 18, "#2a2c2a", ink=.8, opacity=.95)
d.line([[(90, 462), (100, 448)]], "#2a2c2a", 1.6)
with d.layer("tramLamp"):
    d.glow(70, 471, 46, LANTERN, 1)
    d.glow(70, 530, 16, LANTERN, .6, ry=50)
    for k in range(5):
        d.rect(80 + k * 10, 466, 6, 6, lit("#f0c878"), ink=0)
    d.circle(70, 471, 4, lit("#fff0c8"))
# The rain as it falls: three sheets of streaks that the films show by turns.
for k in range(3):
    with d.layer(f"fall{k}"):
        for length, opacity in ((18, .3), (42, .42)):
            starts = [(d.rng.uniform(0, 660), d.rng.uniform(-40, 860)) for _ in range(90)]
            d.line([[(x, y), (x - length * .18, y + length)] for x, y in starts], "#d8e4f4", opacity=opacity)
rain(d, drops=320)

d = Drawing("TwoPhotographs", chapter=4)
d.rect(0, 0, 640, 860, grad("#3a3028", "#1e1814"))
d.rect(40, 560, 560, 30, "#5a4632", "wood", ink=1.6)
for x, turn in ((220, -4), (420, 5)):
    with d.layer(f"photo{'AB'[x > 300]}"):
        q = photo(d, x, 450, 170, 210, turn=turn)
        bust(q.at(0, 0, .4), hair="bob", streak="#e8e6dc", clothes="#c8a03a", collar="cardigan") if x < 300 else \
            bust(q.at(0, 0, .4), hair="messy", clothes="#6d7f94", collar="jumper")
d.glow(320, 300, 260, LANTERN, .2)

d = Room("SummerNight", chapter=4, vanish=(320, 500), sight=30)
sky(d, ["#0c1428", "#1c2a44", "#2c3a52", "#3a4658"], clouds=2, stars=120)
moon(d, 500, 120, 26)
hills(d, 120, ranges=2)
ground(d, "#1a2a3a", mat="water", far=50)
d.rect(0, 500, 640, 360, grad("#1a2a3a", "#0a1018"), "water", opacity=.6)
with d.layer("near"):
    d.glow(150, 560, 30, LANTERN, .9)
    d.circle(150, 560, 6, lit("#ffd79a"))
with d.layer("far"):
    d.glow(470, 520, 22, LANTERN, .9)
    d.circle(470, 520, 4, lit("#ffd79a"))
