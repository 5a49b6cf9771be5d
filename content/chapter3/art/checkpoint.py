"""Where the villagers were counted on to the last tram, and its close-ups."""

from _station import *

# The signalman's limbs as RightDoll numbers them, as seen: the arm on the left, the arm on the right, then the legs.
FIGURES = ((1, 0, 0, 1), (0, 1, 1, 0), (1, 1, 1, 1))
MASK_COLOURS = ("#c9503c", "#e8dcc0", "#5a8a9a", "#c9a23f", "#8a5a8a", "#e8dcc0")
TIN = "#9aa6a0"
CHILD = "#e8c15a"


def festival_mask(p, colour, front=True):
    """A mask 100 high about the pen, seen from the front or from behind."""
    outline = oval(0, 0, 38, 50)
    if not front:
        p.shape(outline, satin(darker(colour, .45)), "wear").line([(-38, -8), (38, -8)], "#2a1c14", 2.5)
        p.ellipse(0, 6, 26, 30, darker(colour, .6), ink=0, opacity=.5)
        return
    p.shape(outline, satin(colour), "wear")
    for x in (-15, 15):
        p.ellipse(x, -8, 9, 6, "#101414")
    p.shape("M-12 22Q0 30 12 22Q0 26-12 22Z", "#7a2a20")
    p.line([[(-30, -28), (-8, -22)], [(30, -28), (8, -22)]], "#2a1c14", 3)
    p.circle(-24, 10, 6, "#e88a70", opacity=.5).circle(24, 10, 6, "#e88a70", opacity=.5)


def child_mask(p):
    """The child's: a fox, smaller and newer than the rest, 100 high."""
    p.shape("M-40-20L-34-58-12-34Z", satin(CHILD)).shape("M40-20L34-58 12-34Z", satin(CHILD))
    p.shape("M-40-22Q-40 20 0 46Q40 20 40-22Q20-40 0-40Q-20-40-40-22Z", satin(CHILD), "wear")
    p.shape("M-18 8Q0 46 18 8Q0 18-18 8Z", WHITE)
    for x in (-15, 15):
        p.ellipse(x, -10, 8, 5, "#101414")
    p.circle(0, 30, 5, "#2a1c14")


def punch(p):
    """A conductor's ticket punch."""
    p.wire("M-40 30Q-10 0 30-36", "#3a3438", 16)
    p.wire("M-40 10Q-20-16 18-44", "#5a5458", 12)
    p.circle(30, -40, 14, ball(STEEL)).circle(-44, 24, 10, ball(GOLD))


def stick_figure(p, limbs, colour, h=100):
    """A chalk figure of the signalman with his limbs up or down; h high, the feet at the pen's origin."""
    s = h / 100
    p.circle(0, -88 * s, 9 * s, None).line(arc(0, -88 * s, 9 * s), colour, 4 * s)
    p.line([(0, -79 * s), (0, -40 * s)], colour, 4 * s)
    for side, arm, leg in ((-1, limbs[0], limbs[2]), (1, limbs[1], limbs[3])):
        p.line([(0, -70 * s), (side * 24 * s, (-92 if arm else -48) * s)], colour, 4 * s)
        p.line([(0, -40 * s), (side * (26 if leg else 12) * s, (-22 if leg else 0) * s)], colour, 4 * s)


def mirror_view(p, w):
    """The mirror on its bracket, w wide, with the three figures that it shows, numbered."""
    h = w * .62
    p.rect(-w / 2, -h / 2, w, h, metal(GOLD), r=6, shadow=3)
    p.rect(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, grad(lit("#3a5a58"), lit("#203a3a"), angle=70), r=3)
    for i, (x, figure) in enumerate(zip(spread(-w * .3, w * .3, 3), FIGURES)):
        stick_figure(p.at(x, h * .3), figure, "#eef0e0", h * .55)
        p.digits(str(i + 1), x, -h * .36, h * .12, "#eef0e0", 2)
    p.line([[(-w * .44, -h * .3), (-w * .3, -h * .42)]], WHITE, 2, .5)


def tin_man(p, limbs, h=100, parts=("body", "arm0", "arm1", "leg0", "leg1")):
    """The tin signalman, h high with his feet at the pen's origin; limbs 1 are up. Draws only the named parts."""
    s = h / 100
    if "leg0" in parts or "leg1" in parts:
        for side, index in ((-1, 2), (1, 3)):
            if f"leg{index - 2}" not in parts:
                continue
            up = limbs[index]
            foot = (side * (30 if up else 12) * s, (-24 if up else 0) * s)
            p.wire([(side * 8 * s, -42 * s), foot], TIN, 9 * s)
            p.ellipse(foot[0] + side * 4 * s, foot[1], 8 * s, 4 * s, "#2a2a30")
    if "body" in parts:
        p.rect(-15 * s, -74 * s, 30 * s, 36 * s, satin("#3f5a7a"), "wear", r=5 * s)
        p.line([(0, -72 * s), (0, -40 * s)], GOLD, 1.5 * s).circle(0, -62 * s, 2 * s, GOLD).circle(0, -52 * s, 2 * s, GOLD)
        p.circle(0, -86 * s, 11 * s, satin(TIN)).rect(-13 * s, -102 * s, 26 * s, 8 * s, "#3f5a7a", r=2 * s)
        p.rect(-15 * s, -95 * s, 30 * s, 3 * s, GOLD).circle(-4 * s, -87 * s, 1.6 * s, INK).circle(4 * s, -87 * s, 1.6 * s, INK)
    for side, index in ((-1, 0), (1, 1)):
        if f"arm{index}" not in parts:
            continue
        up = limbs[index]
        hand = (side * 30 * s, (-104 if up else -46) * s)
        p.wire([(side * 14 * s, -70 * s), hand], TIN, 8 * s)
        p.circle(*hand, 5 * s, satin(TIN))
        if index == 0:
            p.rect(hand[0] - 14 * s, hand[1] - 22 * s, 16 * s, 12 * s, lit("#c8322b"), r=2 * s).line([(hand[0], hand[1]), (hand[0], hand[1] - 12 * s)], "#5a4030", 2 * s)


d = room("CheckPoint", eye=1.6, x=-.1, vanish=(330, 410), exposure=.66, sight=28)
sky(d, stars=90)
hills(d, 200)
ground(d, "#2c3834", "grass", 30)
fog(d, 18, 2.6)
rails(d, .4, 1, 30)
d.floor.rect(-2.3, .5, 1.6, 12, "#6d7474", "slabs moss")
d.light(1.6, 3.4, 4.2, "#ffd69a", 1.2, 4)
d.light(-6, 10, 16, TUBE, .9, 14)
tree(d, -6, 13, h=9, kind="pine")
tree(d, 6.5, 15, h=10, kind="pine")
with d.layer("barrier"):
    gate = d.model(-.55, 6.2)
    gate.box(0, 0, 0, .22, 1.1, .22, "#c9c2b0", "wear")
    gate.rod([(.1, .95, .1), (2.6, .95, .1)], .05, "#e8e0c8")
    for x in spread(.4, 2.4, 5):
        gate.rod([(x, .92, .1), (x + .18, .92, .1)], .055, lit("#c8322b"))
with d.layer("barrierUp", hidden=True):
    gate = d.model(-.55, 6.2)
    gate.box(0, 0, 0, .22, 1.1, .22, "#c9c2b0", "wear")
    gate.rod([(.1, .95, .1), (.9, 3, .1)], .05, "#e8e0c8")
with d.layer("toTram", hidden=True):
    d.card(1.2, 0, 9).at(0, 0, .01).glow(0, -60, 80, FLAME, .35).rect(-70, -110, 140, 80, lit("#1c2a2a"), r=6).glow(0, -70, 30, lit(FLAME), .6)
booth = house(d, -1.55, 5.2, w=1.3, h=2.3, depth=1.1, colour="#3f7078", mat="planks wear", rise=.5, turn=20)
booth.front.rect(-.45, .1, .9, 1.9, lit("#141c1c")).bevel(-.45, .1, .9, 1.9, .04, True)
sconce(booth.front, 0, 2.15, FLAME, 1.1)
with d.layer("signalman", warm=.5):
    tin_man(d.card(-1.45, 0, 4.55).at(0, 0, .0115), (0, 0, 0, 0))
with d.layer("bracket", warm=.6):
    post = d.model(-.45, 4.1)
    post.rod([(0, 0, 0), (0, 1.5, 0)], .04, IRON)
    post.rod([(0, 1.3, 0), (-.22, 1.35, .05)], .02, IRON)
    d.card(-.67, 1.35, 4.15).rect(-.11, -.08, .22, .16, None).line(rectangle(-.11, -.08, .22, .16), GOLD, .02)
with d.layer("mirrorSet", hidden=True, warm=.6):
    mirror_view(d.card(-.67, 1.35, 4.15).at(0, 0, .0013), 170)
fence(d, 1.6, 3.1, w=5, h=1.5, kind="iron", turn=90)
d.model(1.6, 3.1).rod([(0, 1.3, 0), (0, 1.3, 5)], .01, "#8a8a7a")
for front, name in ((True, "masks"), (False, "masksTurned")):
    with d.layer(name, hidden=not front, warm=.2):
        for i, z in enumerate(spread(4.1, 7.8, 6)):
            festival_mask(d.card(1.58, 1.12, z).at(0, 0, .0045, (i % 3 - 1) * 6), MASK_COLOURS[i], front)
with d.layer("mask", warm=.7):
    tag = d.card(1.56, .78, 3.45).at(0, 0, .0042)
    tag.line([(0, -62), (0, -44)], "#8a8a7a", 2)
    child_mask(tag)
with d.layer("counter", warm=.6):
    box = d.model(.9, 2.7, turn=-22)
    box.rod([(0, 0, .1), (0, .6, .1)], .05, IRON)
    face = box.box(0, .6, 0, .44, .34, .2, "#4a5a56", "wear rust").front
    face.rect(-.18, .7, .36, .13, BLACK).marks([rectangle(x, .72, .06, .09) for x in spread(-.16, .1, 4)], CREAM)
# Once opened, the box on its post shows the count that it was sealed at.
with d.layer("counterSealed", hidden=True, warm=.6):
    for x, digit in zip(spread(-.16, .1, 4), "0041"):
        face.digits(digit, x + .03, .765, .07, INK, 3)

litter(d, .8, 2.4, n=14, r=.8, colour="#b9772f", leaves=True)
footprints(d.floor, (-.2, 1.8), (1.2, 6), 9)
motes(d, 40, 380, 560, 200, 10)

d = closeup("ChildMask", "#3a4a48", "wear")
d.glow(320, 300, 360, "#ffd69a", .22)
d.line([[(x, -10), (x, 870)] for x in spread(30, 610, 8)], IRON, 10)
d.line([[(-10, y), (650, y)] for y in (160, 700)], IRON, 14)
with d.layer("under", hidden=True):
    plate(d, 320, 420, 380, 230, TIN, "wear rust", r=10)
    for x, mark in zip(spread(200, 440, 4), "R7T2"):
        d.digits(mark, x, 420, 96, "#f1f0e2", 3, d.rng.uniform(-6, 6))
with d.layer("punch", hidden=True):
    punch(d.at(470, 640, 1.3, 10))
    sparkle(d, 500, 600)
with d.layer("lift", warm=.5):
    d.line("M320 120V190", "#8a8a7a", 4)
    child_mask(d.at(320, 420, 3.6))
    bow(d, 420, 560, 70)

d = closeup("CounterBox", "#3a4a48", "wear rust")
d.rect(290, 600, 60, 280, tube(IRON), "rust")
plate(d, 320, 380, 580, 440, "#4a5a56", "wear rust", r=18, edge=10, shadow=18)
plate(d, 320, 180, 300, 60, GOLD, "wear", r=8)
for x in spread(210, 430, 4):
    d.circle(x, 180, 10, "#1c1410")
recess(d, 320, 400, 480, 200)
for i, p in d.grid("wheel", 320, 400, 4, 1, 104, 160, gap=12):
    button(p, 0, 0, 100, 156, None, "#e0d4ae")
with d.layer("sealed", hidden=True):
    plate(d, 320, 400, 500, 220, "#56706c", "wear rust", r=10)
    d.rect(150, 340, 340, 120, BLACK, r=8).marks([rectangle(x - 36, 350, 72, 100) for x in spread(196, 444, 4)], CREAM)
    for x, digit in zip(spread(196, 444, 4), "0041"):
        d.digits(digit, x, 400, 70, INK, 3)
    d.circle(320, 540, 26, ball("#9a9a9a"), shadow=4).wire("M296 540Q250 600 230 680M344 540Q390 600 410 680", "#c2a26a", 4)
d.place("count", 320, 440, 520, 320, hidden=True)

d = closeup("TinSignalman", "#3f7078", "planks wear")
d.rect(-5, 700, 650, 170, "#2c3834", "slabs moss")
d.glow(320, 120, 300, FLAME, .3)
for i, x in enumerate(spread(200, 440, 3)):
    d.circle(x, 90, 26, ball("#2a2a30"), shadow=4)
    with d.part(f"light{i}", x, 90, 70) as p:
        p.circle(0, 0, 20, lit("#fff2c4")).glow(0, 0, 34, lit("#fff2c4"), .8)
man = d.at(265, 770, 5)
with d.layer("body"):
    tin_man(man, (0, 0, 0, 0), parts=("body",))
for i, part in enumerate(("arm0", "arm1", "leg0", "leg1")):
    for up in (0, 1):
        limbs = [0, 0, 0, 0]
        limbs[i] = up
        with d.layer(f"{'up' if up else 'down'}{i}", hidden=bool(up)):
            tin_man(man, limbs, parts=(part,))
for i, (x, y) in enumerate(((150, 360), (380, 360), (200, 660), (330, 660))):
    d.place(f"limb{i}", x, y, 130, 240)
with d.layer("bracket", warm=.6):
    d.wire("M510 720V500", IRON, 12)
    d.line(rectangle(385, 360, 250, 150), GOLD, 6)
with d.layer("mirrorShown", hidden=True):
    mirror_view(d.at(510, 435, 1), 250)

s = Sheet("CheckpointItems", chapter=3)
with s.item("M3_Punch", turn=10) as p:
    punch(p)
with s.sprite("clue_3_4", 400, 300) as p:
    p.rect(-200, -150, 400, 300, satin("#3a4a48"), "wear rust")
    p.rect(-170, -60, 340, 120, BLACK, r=8).marks([rectangle(x - 36, -50, 72, 100) for x in spread(-124, 124, 4)], CREAM)
    for x, digit in zip(spread(-124, 124, 4), "0041"):
        p.digits(digit, x, 0, 70, INK, 3)
