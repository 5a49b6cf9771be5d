"""The playground: swings, the roundabout, and the hollow tree with the twins' tin."""

from _outdoors import *

BARK = "#6f523c"
TIN = "#3f8080"
HUB = (.6, 3.2)


def roundabout(d, angle, handle):
    m = d.model(*HUB)
    m.cylinder(0, 0, 0, .3, .12, IRON)
    deck = m.cylinder(0, .12, 0, .95, .09, "#b5553f").top
    for k, colour in enumerate(("#d9a83c", "#4f8a9a") * 4):
        deck.shape([(0, 0), *arc(0, 0, .9, angle + k * 45, angle + k * 45 + 45, 5)], colour, "wear", ink=.5)
    for k in range(4):
        (u, v), (x, z) = (polar(0, 0, r, angle + k * 90) for r in (.1, .82))
        m.rod([(x, .21, z), (x, .66, z), (x * .85, .74, z * .85), (u, .74, v)], .02, "#c9604a")
    m.cylinder(0, .21, 0, .055, .72, STEEL)
    if handle:
        m.rod([(x, .95, z) for x, z in arc(0, 0, .22, steps=16)], .022, BRASS)
        for k in range(4):
            x, z = polar(0, 0, .22, angle + k * 90)
            m.rod([(0, .94, 0), (x, .95, z)], .012, BRASS)


def seat(d, x):
    p = d.card(x, 0, 7.2)
    p.line("M-.22 2.3V.52M.22 2.3V.52", STEEL, .025).rect(-.3, .45, .6, .08, "#d9a83c", "wood")


def letters(p):
    for x, y, turn, mark in ((-84, 8, -10, "moth"), (84, 0, 8, "lantern")):
        sheet = note(p, x, y, 170, 220, turn, 0)
        sheet.scribble(-66, -88, 132, 120, 6, "#2f4a8a").emblem(mark, 40, 70, 50, "#2f4a8a")


d = night("M2Playground", (520, 100), town=90, vanish=(330, 430))
ground(d, "#5a6a48")
treeline(d, 18, (-6, -1, 4.5, 9))
fence(d, 1, 10.5, w=14, h=1.1, colour="#b5a08a")
fog(d, 11, colour="#6a5a8c", opacity=.3)
d.floor.blob(lump(d.rng, .6, 4.8, 4, 3.6, .12), "#b3966c", "dirt", ink=0)
streetlamp(d, 3.5, 6.6, h=3.8)
d.light(0, 3, 2.6, SODIUM, .8, 3.5)
frame = d.model(1.05, 7.2)
for x in (-1.25, 1.25):
    for z in (-.7, .7):
        frame.rod([(x * 1.1, 0, z), (x, 2.3, 0)], .04, "#4f8a9a")
frame.rod([(-1.25, 2.3, 0), (1.25, 2.3, 0)], .045, "#4f8a9a")
seat(d, .55)
puddle(d, 1.55, 6.6, .3)
trunk = d.card(-1.75, 0, 4.2)
trunk.glow(0, 0, 1.4, SHADE, .7, ry=.25)
trunk.shape("M-1.05-.08Q-.55 .2-.55 1.2Q-.5 2.3-1.1 3.4L-.7 3.6-.15 2.8-.1 4H.3L.32 2.8Q.9 3.1 1.5 3.8L1.7 3.55Q.6 2.6 .52 2Q.5 .4 1.05-.1"
            "Q.5 0 .3-.14Q-.3 0-1.05-.08Z", tube(BARK), "wood moss")
for x, y, colour in ((1.6, 4.3, "#6d7040"), (-.7, 4, "#4f6b48"), (.5, 4.5, "#8a7a3c")):
    foliage(trunk, x, y, 1.25, .85, colour)
litter(d, -.6, 3, n=40, r=1.5, colour=ORANGE, leaves=True)
vessel(d, -1.05, 2.3, "bucket", "#c9604a", inside="#b3966c", scale=.6)
tuft(d, -1.65, 2.8)
with d.layer("swing", warm=.2):
    seat(d, 1.55)
with d.layer("hollow", warm=.6):
    trunk.ellipse(0, 1.15, .36, .48, satin(lighter(BARK))).ellipse(0, 1.13, .27, .38, lit("#120c14"))
    trunk.rect(-.15, .82, .3, .14, TIN, r=.02)
BOX = (200, 490, 440, 340)
with d.layer("roundabout", warm=.25, box=BOX, seed="deck"):
    roundabout(d, 10, False)
for i in range(6):
    with d.layer(f"turn{i}", warm=.25, box=BOX, hidden=i == 0, spare=i > 0, seed="deck"):
        roundabout(d, 10 + i * 15, True)
with d.part("stoneLantern", 205, 700, 110, hidden=True) as p:
    p.glow(0, 26, 52, SHADE, .6, ry=18)
    stone_piece(p.at(0, 0, .72), "lantern")
    sparkle(p, 28, -28)

d = Closeup("M2Hollow", chapter=2, colour=BARK, mat="wood moss")
for x in spread(10, 630, 16):
    d.line(smooth([(x + d.rng.uniform(-14, 14), y) for y in range(-20, 920, 90)], False), darker(BARK, .6), d.rng.uniform(2, 7), .6)
for k, colour in ((1, lighter(BARK, .15)), (.9, darker(BARK, .25)), (.8, "#150e16")):
    d.blob(lump(d.rng, 320, 440, 280 * k, 380 * k, .08, 14), satin(colour), "wood" if k > .8 else None, shadow=10 * (k == 1))
d.glow(320, 540, 220, SODIUM, .3)
for _ in range(26):
    d.emblem("leaf", d.rng.uniform(180, 460), d.rng.uniform(610, 690), 56, darker(ORANGE, d.rng.uniform(.1, .6)), d.rng.uniform(0, 360), ink=.5)
d.emblem("moth", 86, 110, 74, darker(BARK, .6), carved=True).emblem("lantern", 556, 110, 74, darker(BARK, .6), carved=True)
# The tin in its hollow, locked, and once it has been opened, with its wheels left at the signs that opened it.
for name, signs in (("tin", ("moth",) * 4), ("tinSolved", ("bell", "moon", "moth", "lantern"))):
    with d.layer(name, hidden=name == "tinSolved"):
        d.rect(190, 500, 260, 140, tube(TIN), "wear rust", r=12, shadow=10).rect(182, 470, 276, 50, satin(lighter(TIN, .15)), "wear rust", r=12, shadow=4)
        for x, sign in zip(spread(254, 386, 4), signs):
            wheel(d, x, 575, 38, 58, sign)
        if name == "tin":
            sparkle(d, 440, 478)
with d.layer("gloom"):
    d.rect(0, 0, 640, 860, lit("#08061a"), ink=0, opacity=.6).glow(320, 500, 330, "#08061a", 1).glow(320, 560, 240, "#08061a", 1)

d = Closeup("M2Tin", chapter=2, colour="#3c3026", mat="dirt moss")
for _ in range(46):
    d.emblem("leaf", d.rng.uniform(0, 640), d.rng.uniform(0, 860), 96, darker(ORANGE, d.rng.uniform(.25, .7)), d.rng.uniform(0, 360), ink=.5)
with d.layer("lid"):
    plate(d, 320, 420, 580, 540, TIN, "wear rust", r=40, screws=False, edge=12, shadow=20)
    border = rectangle(62, 182, 516, 476, 24)
    d.line(border + border[:1], BRASS, 4, .8)
    d.rect(230, 205, 180, 130, "#f6dfa8", "cloth", shadow=3).shape("M220 196H420V222Q370 240 320 222Q270 240 220 222Z", "#8f3a48")
    for side in (-1, 1):
        d.at(320, 0, mirror=side < 0).shape("M100 200H56Q60 290 86 340H100Z", satin("#8f3a48"))
    for x, body in ((298, "dress"), (342, "suit")):
        silhouette(d.at(x, 332, .85), body, rim=None)
    recess(d, 320, 480, 490, 190)
    for x in spread(143, 497, 4):
        wheel(d, x, 480, 110, 170)
for i, x in enumerate(spread(143, 497, 4)):
    d.place(f"wheel{i}", x, 480, 110, 170)
sign_faces(d, 320, 480, 90)
with d.layer("inside", hidden=True):
    d.shape("M50 160L20 10H620L590 160Z", satin(darker(STEEL, .2)), "brushed rust", shadow=10)
    plate(d, 320, 420, 580, 540, TIN, "wear rust", r=40, screws=False, edge=12, shadow=20)
    recess(d, 320, 420, 530, 490, "#7a7468", 28, "brushed rust")
    for x, y, colour in ((120, 600, BLUE), (160, 622, GREEN), (205, 598, ORANGE)):
        d.circle(x, y, 17, ball(colour), shadow=4)
    drips(d, 270, 600, 30, 4)
with d.layer("letters", hidden=True):
    letters(d.at(290, 340, 1.15))
with d.part("handle", 460, 555, 200, hidden=True) as p:
    handwheel(p, 0, 0, 84, BRASS, 4)

s = Sheet("M2PlaygroundThings", chapter=2)
with s.item("M2_Handle") as p:
    handwheel(p, 0, 0, 48, BRASS, 4)
with s.item("M2_StoneLantern") as p:
    stone_piece(p, "lantern")
with s.sprite("M2_ClueLetters", 400, 300) as p:
    p.rect(-200, -150, 400, 300, "#6a665c", "brushed rust")
    letters(p)
