"""The temple steps: the stone guardian whose eyes move, and the door set with stone beads."""

import math

from kit import *
from kit.colour import Gradient

SILT, BLEACHED, MIST, LANTERN = "#23282b", "#6f7468", "#d9dccb", "#f2a65a"
STONE = "#8d8a7c"
# The three faces that every bead can show, in the order that a tap turns them.
FACES = ("drop", "leaf", "star")
# The beads: two large ones in the middle, three small ones in a column beside them. (x, y, radius)
BEADS = ((250, 360, 62), (250, 560, 62), (440, 330, 40), (440, 460, 40), (440, 590, 40))
ANSWER = (2, 0, 1, 2, 1)
# Each eye's four places round its middle: up, left, down, right.
# They sit round the middle of the white, as far as the white allows, and the template shows the first of them,
# since a fresh puzzle counts its eyes as standing there.
EYE_Y = 362
LOOKS = ((0, -16), (-40, 0), (0, 16), (40, 0))


def bead(p, x, y, r, face, colour=STONE):
    p.circle(x, y, r, ball(colour), "wear", ink=1.8)
    p.circle(x, y, r * .86, None, ink=.8)
    p.emblem(face, x, y, r * 1.05, "#3a3028", carved=True)


def curl(p, x, y, r, colour, turn=0, tuft=None):
    """One carved curl of a mane: a knob with a groove winding into it, and a lock flaring out towards `tuft`."""
    if tuft is not None:
        p.shape(smooth([polar(x, y, r * .9, tuft - 80), polar(x, y, r * 1.5, tuft - 25), polar(x, y, r * 2.1, tuft + 15),
                        polar(x, y, r * 1.4, tuft + 55), polar(x, y, r * .9, tuft + 95)]), satin(darker(colour, .1)),
                "wear", ink=1.2, shadow=r * .06)
        p.line(smooth([polar(x, y, r * 1.1, tuft - 20), polar(x, y, r * 1.7, tuft + 12)], closed=False),
               darker(colour, .45), r * .08, opacity=.6)
    p.circle(x, y, r, Gradient((lighter(colour, .35), colour, darker(colour, .35)), focus=(.35, .3)), "wear", ink=1,
             shadow=r * .06)
    p.line([polar(x, y, r * (.8 - i * .05), turn + i * 34) for i in range(15)], darker(colour, .5), r * .12,
           opacity=.7)
    p.line([polar(x - r * .04, y - r * .04, r * (.8 - i * .05), turn + i * 34) for i in range(15)], lighter(colour, .4),
           r * .04, opacity=.4)


def guardian(p, stone="#a6a293"):
    """The lion-dog that has sat on the temple steps through ten years of water: seated, heavy-browed, cracked,
    mossed, with the faded red bib that the village tied on it. On a card: metres, y up, its seat at the origin."""
    rng = p.rng
    dark, moss = darker(stone, .5), "#5f7c42"
    # Its tail, a flame of curls behind the haunches.
    for i, (x, y, r) in enumerate(((.36, .78, .1), (.44, .64, .09), (.3, .92, .085), (.42, .9, .07))):
        curl(p, x, y, r, darker(stone, .12), i * 70)
    # Haunches and back, set square on the plinth.
    p.blob([(-.5, 0), (-.52, .3), (-.42, .62), (-.2, .78), (.22, .78), (.44, .6), (.52, .28), (.5, 0)],
           satin(darker(stone, .08)), "rock moss", size=.5, ink=1.6)
    # The chest, and the forelegs standing straight, with curled toes.
    p.blob([(-.3, .2), (-.34, .62), (-.2, .84), (.2, .84), (.34, .62), (.3, .2)], satin(stone), "wear", ink=1.4)
    for side in (-1, 1):
        x = side * .19
        p.blob([(x - .09, .06), (x - .1, .62), (x + .09, .62), (x + .08, .06)], satin(lighter(stone, .05)), "wear", ink=1.4)
        p.blob([(x - .13, 0), (x - .12, .09), (x, .13), (x + .12, .09), (x + .13, 0)], satin(stone), ink=1.3)
        for k in (-1, 0, 1):
            p.line([(x + k * .045, .01), (x + k * .045, .07)], dark, .012, opacity=.8)
    # Ten years of water down its front.
    for x in (-.22, -.05, .12, .27):
        p.glow(x, .35, .05, "#10120e", .35, ry=.3)
    # The mane: a ring of curls round the head, worn soft on the side that the weather came from.
    for i in range(15):
        a = 180 + i * 24
        x, y = polar(0, 1.12, .4, a)
        curl(p, x, 2.24 - y, .1 - .015 * (i % 2), darker(stone, .06), a)
    # The head: a broad skull, heavy brows, eyes that bulge, a wide flat nose, a closed grin with its fangs showing.
    p.blob([(-.34, .96), (-.36, 1.2), (-.24, 1.4), (0, 1.46), (.24, 1.4), (.36, 1.2), (.34, .96), (.18, .82),
            (-.18, .82)], satin(lighter(stone, .08)), "wear", ink=1.6)
    for side in (-1, 1):
        p.blob([(side * .33, 1.26), (side * .46, 1.34), (side * .46, 1.18), (side * .36, 1.14)], satin(stone), ink=1.2)
        p.blob([(side * .02, 1.25), (side * .12, 1.34), (side * .29, 1.36), (side * .28, 1.29), (side * .13, 1.27),
                (side * .03, 1.2)], satin(lighter(stone, .12)), ink=1.3)
        p.blob([(side * .1, 1.1), (side * .3, 1.12), (side * .32, .98), (side * .2, .94)], satin(lighter(stone, .1)),
               opacity=.7)
        p.ellipse(side * .15, 1.19, .085, .058, "#3a3a32", opacity=.6)
        p.ellipse(side * .15, 1.19, .075, .048, ball(lighter(stone, .2)), ink=1.2)
        p.circle(side * .15 + side * .012, 1.185, .026, "#2a2822")
        p.line([(side * .07, 1.23), (side * .24, 1.235)], darker(stone, .35), .016, opacity=.9)
        p.line([(side * .08, .98), (side * .22, 1.04)], dark, .014, opacity=.7)
    p.blob([(-.05, 1.22), (-.1, 1.08), (-.14, 1.03), (-.1, .99), (.1, .99), (.14, 1.03), (.1, 1.08), (.05, 1.22)],
           satin(lighter(stone, .14)), ink=1.3)
    p.ellipse(-.06, 1.02, .03, .018, "#24221c").ellipse(.06, 1.02, .03, .018, "#24221c")
    p.shape([(-.22, .92), (-.1, .95), (0, .93), (.1, .95), (.22, .92), (.14, .86), (0, .85), (-.14, .86)],
            satin(darker(stone, .22)), ink=1.3)
    p.line([(-.22, .92), (-.1, .9), (0, .91), (.1, .9), (.22, .92)], dark, .014)
    for side in (-1, 1):
        p.shape([(side * .15, .91), (side * .18, .86), (side * .2, .91)], lighter(stone, .3), ink=.8)
    # The bib, faded from red to rust by the water, tied at the neck with a plain knot.
    p.blob([(-.3, .84), (-.26, .7), (-.12, .5), (0, .44), (.12, .5), (.26, .7), (.3, .84), (0, .8)],
           satin("#9a4034"), "cloth", ink=1.3)
    p.blob([(-.3, .84), (-.26, .7), (-.12, .5), (0, .44), (.12, .5), (.26, .7), (.3, .84), (0, .8)],
           "#5a4a30", "wear", opacity=.25)
    p.line([(-.26, .8), (0, .76), (.26, .8)], "#6e2a22", .02, opacity=.8)
    p.circle(-.24, .82, .035, ball("#a84a3a"), ink=1)
    p.blob([(-.25, .8), (-.33, .64), (-.3, .62), (-.22, .78)], satin("#8e3a30"), ink=1)
    p.blob([(-.23, .8), (-.2, .62), (-.16, .63), (-.2, .8)], satin("#8e3a30"), ink=1)
    # Moss on its crown and shoulders, lichen, and the cracks of a winter under water.
    for x, y, rx in ((-.06, 1.44, .2), (.2, 1.4, .1), (-.4, .66, .12), (.42, .58, .1), (-.46, .06, .1)):
        p.marks([lump(rng, rng.gauss(x, rx * .5), rng.gauss(y, .025), q, q * .7, .5, 7)
                 for q in (rng.uniform(.01, .03) for _ in range(30))], moss, .85)
    for x, y in ((.24, 1.3), (-.3, .4), (.1, .2)):
        p.marks([lump(rng, rng.gauss(x, .05), rng.gauss(y, .04), q, q, .5, 6)
                 for q in (rng.uniform(.006, .016) for _ in range(20))], "#c8c89a", .5)
    p.line([(.2, 1.42), (.16, 1.3), (.21, 1.22), (.17, 1.12)], "#1e1e1a", .008)
    # The weather comes from the upper left: its far side falls into shadow, its near edges catch the light.
    p.glow(.42, .7, .5, "#0c0d10", .35, ry=.8)
    p.line([(-.46, .1), (-.5, .34), (-.42, .6)], "#e8e8dc", .012, opacity=.45)
    p.line(arc(0, 1.12, .5, 250, 330, 8), "#e8e8dc", .014, opacity=.35)
    p.line([(-.46, .44), (-.36, .36), (-.38, .24), (-.3, .14)], "#1e1e1a", .008)


d = Room("TempleDoor", chapter=4, x=0, eye=1.4, vanish=(320, 360), sight=14, exposure=.68, light=MIST, ambient="#58646a")
d.light(-4, 6, 4, MIST, .8, 12)
sky(d, [SILT, "#414a4e", "#8a928b", MIST], clouds=4)
ground(d, "#4d4a40", mat="mud", far=20)
temple = house(d, 0, 11, w=6.4, h=3.6, depth=4, colour="#7a6e5e", mat="plaster", roof="#3f4642", swept=True, rise=2.4,
               windows=(0, 1), lit_share=0, timber="#4a3d2f")
for x in (-2.4, 2.4):
    column(d, x, 7.4, h=3.3, r=.18, colour="#8a7a64")
stairs(d, 0, 7.2, w=3, steps=6, rise=.16, run=.3, colour=STONE, mat="stone moss", rail=0)
with d.layer("door", warm=.5):
    door(temple.front, 0, w=1.5, h=2.5, colour="#6a3a2c", style="panel")
    temple.front.rect(-.42, .95, .92, 1.12, "#6e5e40", "brushed", r=.05, ink=1)
    for u, v, r in ((-.2, 1.75, .12), (-.2, 1.2, .12), (.3, 1.85, .08), (.3, 1.5, .08), (.3, 1.15, .08)):
        temple.front.circle(u, v, r, ball(STONE), ink=.8)
with d.layer("doorOpen", hidden=True):
    door(temple.front, 0, w=1.5, h=2.5, colour="#6a3a2c", style="panel", open=70, beyond="#0d0b09")
with d.layer("thread"):
    thread(d, [d.px(x, .03, z) for x, z in ((-.7, 1.8), (-.4, 3.5), (-.2, 5.5), (0, 7.0))], w=3)
with d.layer("guardian", warm=.5):
    g = d.model(-1.7, 4.6, scale=1.3)
    g.box(0, 0, -.3, .9, .6, .6, "#8a877a", "stone moss")
    plinth = d.card(-1.7, .78, 4.22)
    plinth.rect(-.6, -.05, 1.2, .08, "#a19d8f", "wear", ink=1)
    guardian(d.card(-1.7, .8, 4.3))
boulder(d, 2.8, 5, w=1.2, h=.6)
tuft(d, 1.6, 3.2)
motes(d, 40, 260, 560, 300, n=10, colour=MIST)

# The guardian's face, close: two stone eyes that turn, and a mouth that opens on the beads.
d = Closeup("GuardianFace", chapter=4, colour="#4e5654", mat="rock moss", vignette=.9, light="#e6e4d4",
            ambient="#4a5660")
STONE_FACE = "#98948a"
# Behind it, the temple's wall in the mist, and the grey first light from the upper left.
d.glow(80, 60, 420, lit("#c8ccc0"), .35)
# The mane: two rings of carved curls, the outer in shadow.
for ring, (radius, n, size, colour) in enumerate(((300, 20, 56, "#6e6c62"), (262, 18, 48, "#858274"))):
    for i in range(n):
        a = i * 360 / n + ring * 9 + d.rng.uniform(-4, 4)
        x, y = polar(320, 450, radius + d.rng.uniform(-10, 10), a)
        curl(d, x, y, size * d.rng.uniform(.7, .95), mix(colour, "#6d7a5a", d.rng.random() * .3), a + 40,
             tuft=a + 10 if ring == 0 else None)
with d.clip([(0, 0), (640, 0), (640, 860), (0, 860)]):
    d.glow(560, 620, 330, "#0a0c10", .55)
# The head: broad cheeks, worn smooth by ten years of water on the side that faced the weather.
head = [(320, 170), (430, 186), (520, 250), (566, 360), (560, 480), (520, 600), (430, 690), (320, 716), (210, 690),
        (120, 600), (80, 480), (74, 360), (120, 250), (210, 186)]
d.blob(head, satin(STONE_FACE), "wear", ink=2.4, shadow=10)
with d.clip(head):
    d.glow(560, 660, 440, "#0a0c10", .8)
    d.glow(170, 230, 300, lit("#f6f4e8"), .3)
# The brows: heavy, scowling, each ending in a curl.
for side in (-1, 1):
    brow = [(320 + side * 14, 334), (320 + side * 26, 290), (320 + side * 110, 254), (320 + side * 200, 262),
            (320 + side * 236, 296), (320 + side * 210, 312), (320 + side * 120, 300), (320 + side * 50, 336)]
    d.shape(smooth(brow), satin(lighter(STONE_FACE, .14)), "wear", ink=2, shadow=6)
    for k in range(3):
        d.line([(320 + side * (70 + k * 50), 282 - k * 6), (320 + side * (104 + k * 50), 298 - k * 4)], "#4a463c",
               2.4, opacity=.55)
    curl(d, 320 + side * 222, 298, 30, lighter(STONE_FACE, .05), 90 - side * 60)
    # Each eye is sunk deep in its socket under the brow.
    cx = 320 + side * 100
    d.ellipse(cx, 368, 96, 66, "#0c0c0a", opacity=.75, blur=10)
    d.ellipse(cx, 362, 78, 50, ball("#c8c2b0"), "wear", ink=1.4)
    with d.clip(oval(cx, 362, 78, 50)):
        d.ellipse(cx - side * 6, 314, 100, 30, "#14140f", opacity=.6, blur=9)
        d.ellipse(cx + 20, 410, 80, 20, "#14140f", opacity=.3, blur=8)
    # The cheeks, swelling under the eyes, and the deep folds from the nose to the corners of the mouth.
    d.glow(320 + side * 160, 470, 90, lit("#d8d4c4"), .3)
    d.line(smooth([(320 + side * 70, 470), (320 + side * 118, 520), (320 + side * 150, 572)], closed=False), "#3c3a32",
           3, opacity=.6)
# The nose: broad and flat, with flared nostrils.
d.blob([(304, 372), (290, 410), (250, 456), (246, 500), (282, 522), (320, 512), (358, 522), (394, 500), (390, 456),
        (350, 410), (336, 372)], satin(lighter(STONE_FACE, .16)), "wear", ink=2, shadow=6)
for side in (-1, 1):
    d.blob([(320 + side * 18, 496), (320 + side * 40, 484), (320 + side * 58, 494), (320 + side * 44, 506)],
           "#24221c", ink=1)
    d.line([(320 + side * 56, 460), (320 + side * 70, 500)], "#4a463c", 2, opacity=.6)
d.line([(308, 384), (300, 440)], "#f4f0e0", 3, opacity=.35)
# Lips, closed: a wide carved grin, its fangs showing at the corners.
d.blob([(170, 560), (250, 540), (320, 548), (390, 540), (470, 560), (440, 606), (320, 622), (200, 606)],
       satin("#938e7e"), "wear", ink=2)
d.line([(180, 566), (250, 572), (320, 580), (390, 572), (460, 566)], "#2a2822", 3)
for side in (-1, 1):
    d.shape([(320 + side * 96, 574), (320 + side * 110, 618), (320 + side * 124, 572)], satin("#ece6d2"), ink=1.4)
# The faded red bib under its chin, tied on by the village, with a plain knot.
bib = [(150, 700), (230, 724), (320, 730), (410, 724), (490, 700), (520, 760), (500, 870), (140, 870), (120, 760)]
d.blob(bib, satin("#9c4236"), "cloth", ink=2)
d.blob(bib, "#5a4a30", "wear", opacity=.2)
d.line([(140, 722), (230, 744), (320, 750), (410, 744), (500, 722)], "#6e2a22", 4, opacity=.8)
for x0, x1 in ((230, 220), (300, 296), (370, 380), (440, 462)):
    d.line(smooth([(x0, 752), (x0 + (x1 - x0) * .5 - 6, 800), (x1, 860)], closed=False), "#5a2018", 6, opacity=.35)
d.glow(470, 820, 160, "#0a0c10", .5)
d.circle(176, 726, 20, ball("#a84a3a"), "cloth", ink=1.4)
for dx in (-1, 1):
    d.blob([(172, 740), (172 + dx * 28, 820), (184 + dx * 28, 824), (184, 742)], satin("#8e3a30"), "cloth", ink=1.2)
# Cracks, moss in the grooves, lichen, and the dark streaks of the water going down.
d.line([(150, 230), (184, 290), (172, 330), (206, 380), (196, 420)], "#1e1e1a", 2)
d.line([(472, 640), (500, 580), (486, 520), (520, 470)], "#1e1e1a", 1.8)
d.line([(360, 180), (372, 214), (362, 246)], "#1e1e1a", 1.6)
for a in list(range(200, 340, 9)) + list(range(20, 150, 11)):
    x, y = polar(320, 450, 250 + d.rng.uniform(-14, 10), a)
    d.marks([lump(d.rng, d.rng.gauss(x, 10), d.rng.gauss(y, 10), q, q * .7, .5, 7)
             for q in (d.rng.uniform(2, 7) for _ in range(8))], "#5f7c42", .8)
for x, y, r in ((300, 180, 50), (200, 560, 20), (446, 566, 16), (320, 530, 14)):
    d.marks([lump(d.rng, d.rng.gauss(x, r * .6), d.rng.gauss(y, r * .25), q, q * .7, .5, 7)
             for q in (d.rng.uniform(2, 6) for _ in range(24))], "#5f7c42", .85)
for x, y in ((470, 430), (150, 540), (250, 240)):
    d.marks([lump(d.rng, d.rng.gauss(x, 10), d.rng.gauss(y, 8), q, q, .5, 6) for q in (d.rng.uniform(2, 4) for _ in range(14))],
            "#cfcfa0", .45)
for x in (140, 200, 460, 530):
    d.glow(x, 560, 18, "#101210", .3, ry=120)
for side, cx in ((0, 220), (1, 420)):
    ey = EYE_Y + LOOKS[0][1]
    with d.layer(f"eye{side}", box=(cx - 34, ey - 34, 68, 68)):
        d.circle(cx, ey, 28, ball("#3a3428"), ink=1.4)
        d.circle(cx, ey, 18, None, ink=1)
        d.circle(cx, ey, 9, "#141210")
        d.circle(cx - 9, ey - 9, 6, lit("#f3efe2"), opacity=.9)
for side, cx in ((0, 220), (1, 420)):
    for i, (dx, dy) in enumerate(LOOKS):
        d.place(f"look{side}{i}", cx + dx, EYE_Y + dy, 4)
d.place("eyeTap0", 220, 360, 160, 110)
d.place("eyeTap1", 420, 360, 160, 110)
with d.layer("mouth", hidden=True):
    d.shape("M150 540Q320 500 490 540Q470 700 320 720Q170 700 150 540Z", "#938e7e", ink=2.2)
    d.shape("M166 552Q320 518 474 552Q456 690 320 704Q184 690 166 552Z", "#120f0c", ink=1.6)
    d.glow(320, 640, 140, "#3a2a20", .5)
    for side in (-1, 1):
        d.shape([(320 + side * 110, 546), (320 + side * 124, 592), (320 + side * 138, 548)], satin("#ece6d2"), ink=1.4)
    for (x, y, r), face in zip(((220, 590, 30), (220, 660, 30), (330, 580, 20), (330, 625, 20), (330, 670, 20)), ANSWER):
        bead(d, x, y, r, FACES[face], "#b0ab9c")

# The beads of the door: old temple boards, their red lacquer mostly gone, a tide line ten years high.
d = Closeup("DoorBeads", chapter=4, colour="#4a3a2c", mat="planks wear", vignette=.9, light="#e6e4d4", ambient="#4a5660")
d.glow(110, 90, 380, lit("#d8dccc"), .3)
# The door's frame: two posts and a lintel of weathered timber.
for x in (18, 622):
    d.rect(x - 30, -10, 60, 880, satin("#5a4634"), "wood wear", ink=2, shadow=6)
d.rect(-10, -10, 660, 66, satin("#5e4a36"), "wood wear", ink=2, shadow=8)
# The leaf itself: boards once lacquered red, the lacquer flaking, bronze studs in rows.
door = [(56, 62), (584, 62), (584, 870), (56, 870)]
d.shape(door, satin("#6c3529"), "planks wear", ink=2, shadow=8)
with d.clip(door):
    for _ in range(34):
        x, y = d.rng.uniform(60, 580), d.rng.uniform(80, 860)
        d.blob(lump(d.rng, x, y, d.rng.uniform(10, 40), d.rng.uniform(6, 18), .6), "#6a5038", "wood", ink=.6)
    # Where the water stood for ten years: a silted band below, a tide line, and the grain swollen under it.
    d.rect(56, 680, 528, 200, "#3a3628", "wear", opacity=.6)
    d.line([(56, 684), (200, 678), (380, 688), (584, 680)], "#c8c4a8", 2.4, opacity=.5)
    d.glow(500, 620, 300, "#0a0c10", .45)
for y in (100, 820):
    for x in spread(96, 544, 8):
        d.circle(x, y, 10, ball("#8a7450"), ink=1.2, shadow=2)
        d.circle(x, y, 10, None, "rust")
# The bead plate: a carved bronze panel, gone green, its border a band of small waves.
plate(d, 345, 460, 400, 440, "#6e5e40", "brushed rust", r=18, screws=False, edge=8, shadow=10)
d.rect(153, 248, 384, 424, None, r=12, ink=1.4)
for x in spread(170, 520, 15):
    for y in (256, 664):
        d.line(arc(x, y, 8, 270, 450, 8), "#3a3020", 2, opacity=.7)
for x, y in ((180, 290), (510, 300), (490, 640), (200, 630)):
    d.glow(x, y, 70, "#5f8a74", .45)
for i, (x, y, r) in enumerate(BEADS):
    d.circle(x, y, r + 16, metal("#9a845a", 45), ink=1.4, shadow=3)
    for a in spread(0, 360, 13)[:-1]:
        d.circle(*polar(x, y, r + 11, a), 2.6, "#3a3020", opacity=.6)
    recess(d, x, y, 2 * r + 14, 2 * r + 14, "#1a1612", r=r + 7)
    for k, face in enumerate(FACES):
        with d.layer(f"bead{i}_{k}", spare=True, box=(x - r - 4, y - r - 4, 2 * r + 8, 2 * r + 8)):
            bead(d, x, y, r, face)
    d.place(f"bead{i}", x, y, 2 * r + 8)
# Moss at the foot of the door, and the red thread going in under it.
d.marks([lump(d.rng, d.rng.gauss(x, 30), d.rng.gauss(846, 10), q, q * .7, .5, 7)
         for x in (90, 250, 470, 560) for q in (d.rng.uniform(3, 9) for _ in range(24))], "#5f7c42", .85)
thread(d, [(300, 860), (318, 842), (330, 832)], w=3)
