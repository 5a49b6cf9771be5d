"""The temple steps: the stone guardian whose eyes move, and the door set with stone beads."""

import math

from kit import *

SILT, BLEACHED, MIST, LANTERN = "#23282b", "#6f7468", "#d9dccb", "#f2a65a"
STONE = "#8d8a7c"
# The three faces that every bead can show, in the order that a tap turns them.
FACES = ("drop", "leaf", "star")
# The beads: two large ones in the middle, three small ones in a column beside them. (x, y, radius)
BEADS = ((250, 360, 62), (250, 560, 62), (440, 330, 40), (440, 460, 40), (440, 590, 40))
ANSWER = (2, 0, 1, 2, 1)
# Each eye's four places round its middle: up, left, down, right.
LOOKS = ((0, -16), (-20, 0), (0, 16), (20, 0))


def bead(p, x, y, r, face, colour=STONE):
    p.circle(x, y, r, ball(colour), "stone wear", ink=1.8)
    p.emblem(face, x, y, r * 1.05, "#3a3028", carved=True)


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
    door(temple.front, 0, w=1.5, h=2.5, colour="#5a4a3a", style="panel")
    for u, v, r in ((-.2, 1.75, .12), (-.2, 1.2, .12), (.3, 1.85, .08), (.3, 1.5, .08), (.3, 1.15, .08)):
        temple.front.circle(u, v, r, ball(STONE), ink=.8)
with d.layer("doorOpen", hidden=True):
    door(temple.front, 0, w=1.5, h=2.5, colour="#5a4a3a", style="panel", open=70, beyond="#0d0b09")
with d.layer("thread"):
    thread(d, [d.px(x, .03, z) for x, z in ((-.7, 1.8), (-.4, 3.5), (-.2, 5.5), (0, 7.0))], w=3)
with d.layer("guardian", warm=.5):
    g = d.model(-1.7, 4.6, scale=1.3)
    g.box(0, 0, -.3, .9, .6, .6, STONE, "stone moss")
    g.lathe(0, .6, 0, [(.34, 0), (.3, .5), (.22, .9), (.26, 1.05), (.0, 1.2)], "#9a968a")
    head = d.card(-1.7, 1.98, 4.3)
    head.circle(0, 0, .36, ball("#a29e90"), "stone", ink=1.6)
    for side in (-1, 1):
        head.ellipse(side * .13, .06, .08, .045, "#e8e4d8", ink=.8).circle(side * .13, .06, .026, "#2a2620")
    head.line([(-.1, -.16), (.1, -.16)], "#2a2620", .025)
boulder(d, 2.8, 5, w=1.2, h=.6)
tuft(d, 1.6, 3.2)
motes(d, 40, 260, 560, 300, n=10, colour=MIST)

# The guardian's face, close: two stone eyes that turn, and a mouth that opens on the beads.
d = Closeup("GuardianFace", chapter=4, colour="#6a6c64", mat="stone moss")
# A carved head with a curled mane, heavy brows, a broad nose and cheeks worn smooth by ten years of water.
for i in range(16):
    a, b = i / 16 * 6.283, (i + .5) / 16 * 6.283
    x0, y0 = 320 + 260 * math.cos(a - .22), 440 + 260 * math.sin(a - .22)
    x1, y1 = 320 + 260 * math.cos(a + .22), 440 + 260 * math.sin(a + .22)
    tx, ty = 320 + 380 * math.cos(b), 440 + 380 * math.sin(b)
    d.shape(f"M{x0:.0f} {y0:.0f}Q{tx:.0f} {ty:.0f} {x1:.0f} {y1:.0f}Z", ball("#7e7a6e"), "stone moss", ink=1.8)
d.circle(320, 440, 280, ball("#a29e90"), "stone wear", ink=2.4, shadow=8)
# Brows, carved proud of the face.
for side in (-1, 1):
    d.shape(f"M{320 + side * 20} 318Q{320 + side * 100} 262 {320 + side * 200} 300Q{320 + side * 190} 330 "
            f"{320 + side * 100} 312Q{320 + side * 50} 318 {320 + side * 20} 340Z", ball("#b2ae9f"), "stone wear", ink=1.8)
    # Each eye is sunk in its socket.
    d.ellipse(320 + side * 100, 368, 86, 56, "#3e3b34", opacity=.6)
    d.ellipse(320 + side * 100, 360, 78, 50, ball("#d9d4c4"), "stone wear", ink=2)
    # The cheeks.
    d.shape(f"M{320 + side * 60} 470Q{320 + side * 190} 430 {320 + side * 220} 520Q{320 + side * 170} 560 "
            f"{320 + side * 90} 540Z", ball("#aaa697"), "wear", ink=1.2, opacity=.8)
# The nose.
d.shape("M300 350Q292 430 262 470Q270 506 320 512Q370 506 378 470Q348 430 340 350Z", ball("#b6b2a3"), "stone wear", ink=1.8)
d.ellipse(292, 486, 14, 9, "#3a362e").ellipse(348, 486, 14, 9, "#3a362e")
# Cracks and lichen.
d.shape("M150 230L190 290L176 330L208 380", None, ink=1.4).shape("M470 620L500 560L486 520L520 470", None, ink=1.2)
for x, y, r in ((140, 520, 34), (500, 300, 26), (430, 700, 30), (200, 660, 22)):
    d.circle(x, y, r, "#7c8a4a", "moss", opacity=.55)
for side, cx in ((0, 220), (1, 420)):
    with d.layer(f"eye{side}", box=(cx - 34, 326, 68, 68)):
        d.circle(cx, 360, 28, "#2a2620", ink=1.2)
        d.circle(cx - 9, 351, 7, "#f3efe2")
for side, cx in ((0, 220), (1, 420)):
    for i, (dx, dy) in enumerate(LOOKS):
        d.place(f"look{side}{i}", cx + dx, 360 + dy, 4)
d.place("eyeTap0", 220, 360, 160, 110)
d.place("eyeTap1", 420, 360, 160, 110)
# Lips, closed: a thick carved seam.
d.shape("M190 556Q320 530 450 556Q320 612 190 556Z", ball("#948f80"), "stone wear", ink=2)
d.shape("M200 560Q320 586 440 560", None, ink=2.4)
with d.layer("mouth", hidden=True):
    d.shape("M150 540Q320 500 490 540Q470 700 320 720Q170 700 150 540Z", "#1a1612", ink=2)
    for (x, y, r), face in zip(((220, 590, 30), (220, 660, 30), (330, 580, 20), (330, 625, 20), (330, 670, 20)), ANSWER):
        bead(d, x, y, r, FACES[face], "#b0ab9c")

# The beads of the door.
d = Closeup("DoorBeads", chapter=4, colour="#5a4a3a", mat="boards wear")
panel(d, 320, 460, 540, 640, "#5a4a3a", border=30, corners="#8a7a5a")
for i, (x, y, r) in enumerate(BEADS):
    recess(d, x, y, 2 * r + 14, 2 * r + 14, "#2a241e", r=r + 7)
    for k, face in enumerate(FACES):
        with d.layer(f"bead{i}_{k}", spare=True, box=(x - r - 4, y - r - 4, 2 * r + 8, 2 * r + 8)):
            bead(d, x, y, r, face)
    d.place(f"bead{i}", x, y, 2 * r + 8)
d.line([(320, 800), (330, 860)], "#c8322b", 3)
