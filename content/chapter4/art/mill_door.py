"""The mill below the temple, its switch box and the plate that the miller left in it."""

from kit import *

from _hill import grass
from _village import crack, tideline

SILT, BLEACHED, MIST, LANTERN = "#23282b", "#6f7468", "#d9dccb", "#f2a65a"
# The states of the switches, in the order that a tap steps through them: wheat, a drop of water, a cog.
MARKS = ("wheat", "drop", "gear")
# The miller's setting: cell and state.
SETTING = {0: 1, 4: 3, 5: 2}

d = Room("MillDoor", chapter=4, x=.2, eye=1.55, vanish=(300, 430), sight=14, exposure=.72,
         wall=BLEACHED, light=MIST, ambient="#5d6a70")
d.light(-5, 7, -1, MIST, .8, 14)
# The first light, low behind the hills on the left: warm on the near side of everything.
d.light(-16, 3, 30, "#ffc890", .9, 40)
sky(d, [SILT, "#3e4a52", "#8a8a86", "#e8b890", "#f6d8a8"], clouds=5)
d.glow(60, 330, 300, lit("#ffd8a0"), .6)
d.glow(60, 330, 100, lit("#fff2d0"), .8)
hills(d, 190, ranges=3, jagged=.35)
d.glow(60, 360, 420, lit("#ffc890"), .22)
ground(d, "#4d4a40", mat="mud", far=30)
# The silt the lake left on the hillside, dried and cracked, and rain in its hollows.
for _ in range(22):
    x, z = d.rng.uniform(-4, 5), d.rng.uniform(1.8, 12)
    d.floor.line(crack(d.rng, x, z, d.rng.uniform(.5, 1.3)), "#2a2822", .02, .7)
fog(d, 18, h=3, opacity=.5)
# The leat that turned the wheel, dry for ten years.
trail(d, [(-4.5, 14), (-2.6, 8), (-2.2, 6.4), (-2.6, 3), (-2.9, 1.5)], w=1.1, colour="#3b3a33", mat="dirt")
mill = house(d, .9, 9.2, w=5.4, h=3.6, depth=4, mat="plaster", colour=BLEACHED, roof="#4f5652", rise=2, windows=(2, 1),
             lit_share=0, timber="#54493c", gable=True)
# Ten years of water up the walls: the stain under a pale line, and its weed dried on the stones.
tideline(mill.front, 5.4, 1.45, BLEACHED)
for u in (-2.55, -.15, 2.05):
    for k in range(5):
        x = u + k * .08
        drop = .2 + d.rng.uniform(0, .3)
        mill.front.line([(x, 1.45), (x + .03, 1.45 - drop / 2), (x - .01, 1.45 - drop)], "#6a7650", .03, .8)
millwheel(d, -2.05, 6.6, r=1.55, depth=.45, turn=90, angle=12)
# The launder that brought the leat's water over the top of the wheel, on its trestles, dry and green with weed.
launder = d.model(-2.05, 12.2)
launder.box(0, 3.18, 0, .42, .22, 5.5, "#4e4234", "boards moss")
for z in (1.5, 3.5):
    launder.rod([(-.3, 0, z), (-.05, 3.18, z)], .06, "#4a3c2e")
    launder.rod([(.3, 0, z), (.05, 3.18, z)], .06, "#4a3c2e")
    launder.rod([(-.22, 1.4, z), (.22, 1.4, z)], .04, "#4a3c2e")
# Weed hanging off the wheel's paddles where the water left it.
for x, y in ((92, 340), (110, 410), (86, 480), (150, 520)):
    d.line([(x, y), (x + 4, y + 26), (x - 2, y + 52)], "#5d6a48", 4, .85)
    d.line([(x + 8, y), (x + 12, y + 18), (x + 8, y + 36)], "#7d8a5a", 3, .8)
with d.layer("door", warm=.25):
    door(mill.front, .9, w=1.05, h=2.15, colour="#6b5a44", style="plank")
with d.layer("doorOpen", hidden=True):
    door(mill.front, .9, w=1.05, h=2.15, colour="#6b5a44", style="plank", open=65, beyond="#120f0c")
with d.layer("box", warm=.55):
    wallbox(mill.front, -.55, 1.05, w=.5, h=.62, colour="#5e6b6a", mark="bolt")
with d.layer("weed"):
    ivy(mill.front, -.55, 1.8, w=.6, h=1.1, colour="#59704a")
# The thread runs along the foot of the wall and away up the hill.
with d.layer("thread"):
    thread(d, [d.px(x, .05, z) for x, z in ((-.4, 1.9), (.2, 2.8), (.9, 3.9), (1.6, 4.9), (3.4, 5.1), (4.6, 6.4))], w=3)
barrel(d, 3.0, 5.0, r=.32, h=.8, colour="#6b5a44")
boulder(d, -1.2, 2.6, w=.9, h=.45)
tuft(d, -.4, 2.4)
tuft(d, 1.9, 2.5, h=.4)
puddle(d, .5, 2.9, r=.35)
# Silt washed up against the foot of the wall, with the lake's litter in it: a bleached branch, shells of snails.
for x in (-1.4, .2, 2.8):
    d.floor.blob(lump(d.rng, x, 5.0, .8, .22, .35), "#6f6656", "mud", opacity=.6)
branch = d.model(-1.0, 4.6)
branch.rod([(-.5, .03, 0), (.1, .05, .1), (.6, .03, -.05)], .03, "#b9b29c")
branch.rod([(.1, .05, .1), (.3, .12, .25)], .018, "#b9b29c")
for x, z in ((-.3, 4.2), (1.9, 3.6), (-.8, 3.1)):
    d.floor.circle(x, z, .03, ball("#cfc8b0"), ink=.4)
stonelantern(d, -.5, 3.9, power=1.1)
motes(d, 40, 300, 560, 280, n=10, colour=MIST)
# Near the eye: an old millstone, worn out and left lying in the silt, furrows and all, and the hill's grass bent by the wind off the valley.
stone = d.model(1.85, 3.05)
stone.cylinder(0, 0, 0, .5, .17, "#76736a")
face = stone.level(.171)
face.circle(0, 0, .1, "#2a2824")
for a in range(0, 360, 40):
    face.line([polar(0, 0, .14, a), polar(0, 0, .46, a + 25)], "#5a584e", .014, .7)
face.circle(-.08, .05, .38, "#3a3a2e", "stone moss", opacity=.25)
d.floor.blob(lump(d.rng, 1.85, 2.6, .55, .14, .3), "#6f6656", "mud", opacity=.6)
# a paddle broken off the wheel,
paddle = d.card(1.2, .02, 2.1)
paddle.at(0, 0, .004, -8).rect(-110, -22, 220, 40, satin("#5e5040"), "boards wear", ink=1.6, shadow=4)
paddle.at(0, 0, .004, -8).line([[(-60, -22), (-60, 18)], [(50, -22), (50, 18)]], "#2a2018", 2, .7)
paddle.at(0, 0, .004, -8).circle(-80, -2, 5, metal(IRON))
for x, y, n, lean in ((30, 870, 12, 1.1), (130, 870, 8, .9), (610, 870, 10, 1.2), (540, 880, 7, 1), (300, 880, 5, 1.3)):
    grass(d, x, y, n, 140, lean)
d.glow(0, 860, 300, "#05080a", .45)
d.glow(640, 860, 280, "#05080a", .4)
d.glow(640, 0, 300, "#05080a", .35)

# The switch box, opened.
d = Closeup("MillSwitches", chapter=4, colour="#5d5447", mat="planks wear", light="#ffd8a8", ambient="#3a4450")
# The mill's boards round the box: the lake's stain below a pale line, its weed dried along it, and the dawn from
# the upper left.
d.rect(0, 560, 640, 300, "#14161a", opacity=.35)
d.rect(0, 556, 640, 8, "#d8d2bc", opacity=.4)
for x in (30, 52, 590, 612):
    d.line([(x, 560), (x + 6, 620), (x - 2, 690)], "#5d6a48", 5, .85)
d.glow(0, 0, 520, lit("#ffd8a8"), .3)
d.glow(640, 860, 420, "#05080a", .5)
d.shape("M-10 780Q140 760 300 800T650 790V870H-10Z", "#4e4a40", "mud", opacity=.8)
plate(d, 320, 470, 520, 700, "#56615f", "brushed rust", r=14)
recess(d, 320, 300, 420, 250, "#2a2c2a", r=6)
# The miller's plate, riveted inside the box: his setting, mark for mark.
with d.layer("plate"):
    plate(d, 320, 300, 380, 214, "#b89a62", "brushed wear", r=6)
    for cell, (x, y) in enumerate(cells(320, 300, 3, 3, 62)):
        d.rect(x - 27, y - 27, 54, 54, "#8a7148", r=4, ink=1.2)
        if cell in SETTING:
            d.emblem(MARKS[SETTING[cell] - 1], x, y, 40, "#3a2c1c", carved=True)
recess(d, 320, 600, 300, 300, "#1f201d", r=8)
for x, y in cells(320, 600, 3, 3, 92):
    d.rect(x - 40, y - 40, 80, 80, "#2c2a24", r=6, ink=1.4)
    d.bevel(x - 40, y - 40, 80, 80, 4, sunk=True)
d.place("zero", 228, 508, 80)
for mark, p in d.variants("mark", MARKS, 320, 600, 80):
    p.rect(-36, -36, 72, 72, "#d9dccb", r=5, ink=1.2)
    p.emblem(mark, 0, 0, 48, "#3a3028")
with d.layer("cell", spare=True):
    d.rect(230, 560, 80, 80, "#00000001")
for i, y in enumerate((160, 730)):
    screw(d, 92, y, 9)
    screw(d, 548, y, 9)
with d.layer("ivy", warm=.35):
    for k in range(16):
        x0 = 176 + k * 18 + d.rng.uniform(-6, 6)
        strand = [(x0 + d.rng.uniform(-14, 14) * (i / 10), 440 + i * 28) for i in range(11)]
        d.line(strand, "#2f3b27", 3)
        d.marks([lump(d.rng, x + d.rng.uniform(-10, 10), y, 13, 10, .35, 5) for x, y in strand], "#59704a")
        d.marks([lump(d.rng, x + d.rng.uniform(-10, 10), y + 8, 9, 7, .35, 5) for x, y in strand[::2]], "#7d9363")
with d.layer("lit", hidden=True):
    bulb(d, 320, 790, 16, LANTERN)
# The windows as the miller left them, for a box that is already set.
with d.layer("set", hidden=True):
    for cell, (x, y) in enumerate(cells(320, 600, 3, 3, 92)):
        if cell in SETTING:
            d.rect(x - 36, y - 36, 72, 72, "#d9dccb", r=5, ink=1.2)
            d.emblem(MARKS[SETTING[cell] - 1], x, y, 48, "#3a3028")
