"""The art room: studio light, paint box, dress form, sketch, gramophone and the wall of printing blocks."""

from _upstairs import *

LAMP_MARKS = ("circle", "triangle", "square", "star", "heart")
RED_PAINT, YELLOW_PAINT, BLUE_PAINT = "#d8283c", "#f0d820", "#1080c8"
MIXES = ((RED_PAINT, YELLOW_PAINT), (YELLOW_PAINT, BLUE_PAINT), (RED_PAINT, BLUE_PAINT))
LINEN, PENCIL = "#c9b08a", "#3f3846"
COLLARS = ("M-40-22Q-44 22-6 14L0-8 6 14Q44 22 40-22Q0 6-40-22", "M-40-26L0 32 40-26H22L0 8-22-26Z",
           "M-40-24H40V24H14V-6H-14V24H-40Z", "M0 0L-40-22V22ZM0 0L40-22V22Z")
BADGES = ("star", "fish", "anchor", "lantern")
HEMS = ("M-40-10H40M-40 10H40", "M-40 12L-24-12-8 12 8-12 24 12 40-12", "M-42-8Q-42 16-28 16T-14-8Q-14 16 0 16T14-8Q14 16 28 16T42-8",
        "M-30-14V14M-10-14V14M10-14V14M30-14V14")
OUTFIT = (1, 3, 2)


def motif(p, drum, value, colour):
    if drum == 0:
        p.shape(COLLARS[value], colour, ink=0)
    elif drum == 1:
        p.emblem(BADGES[value], 0, 0, 70, colour)
    else:
        p.line(HEMS[value], colour, 8)


def horn(p):
    """A gramophone's horn, 100 across."""
    p.wire("M30 62Q48 30 22 14", BRASS, 9).shape("M28 20Q0 14-22 40L6-42Q10 0 30 10Z", metal(BRASS))
    mouth = p.at(-14, -4, 1, 20)
    mouth.ellipse(0, 0, 30, 46, metal(BRASS)).ellipse(1, 0, 25, 41, grad(lighter(BRASS), darker(BRASS, .6), angle=10))
    mouth.line([[(12, 2), point] for point in oval(1, 0, 25, 41, 9)], darker(BRASS, .5), .8).ellipse(12, 2, 5, 8, BLACK)


d = Room("m1_artroom", x=.35, vanish=(385, 375), exposure=.95, wall="#c4b8a4", trim="#7a6a7f")
d.interior(w=4.6, depth=6.2, h=3.4, dado=.8, beams=3)
for z in (5.5, 4.55, 3.65):
    window(d.left, z, 1, w=.7, h=1.8, panes=(1, 3), sun=.5, slant=(-.1, .6))
d.light(1, 2, 3, "#ffe2b0", .7, 3)
for u, v, kind in ((5.6, 1.9, "landscape"), (4.8, 1.7, "portrait")):
    picture(d.right, u, v, w=.65, h=.75, kind=kind)
for x, y, kind in ((1.35, 2.15, "flower"), (1.95, 1.9, "bird"), (-1.85, 1.8, "boat")):
    picture(d.back, x, y, w=.48, h=.6, kind=kind, colour=OAK)
shelf(d.back, 1.7, w=1.1, h=1.5, rows=3, holds="jars")
for _ in range(22):
    d.floor.blob(lump(d.rng, d.rng.uniform(-1.3, 1.5), d.rng.uniform(1.9, 4.2), .04, .05), d.rng.choice((RED, BLUE, YELLOW, WHITE)), opacity=.55)
thread(d.floor, "M-.2 6.2Q-.5 5.6 0 5.2", .02)
with d.layer("wall", warm=.35):
    printing_blocks(d.back, -.3, 1.4, 7, 8, .34)
    for x, y in ((-.64, 1.91), (-.3, 1.57), (.04, 1.57)):
        d.back.rect(x - .16, y - .16, .32, .32, lit("#120d10"))
with d.layer("moth", hidden=True, warm=.6):
    for index, (x, y) in enumerate(cells(-.3, 1.74, 3, 2, .34)):
        moth_block(d.back.fit(x, y, .34), index % 3, 1 - index // 3)
with d.layer("passage", hidden=True, warm=.3):
    door(d.back, -.3, w=1, h=2.1, style=None, beyond="#c98a5a")
    d.floor.glow(-.3, 5.7, .9, FLAME, .4)
with d.layer("studio", warm=.3):
    stand = d.model(1.72, 4.1, turn=-25)
    for x, z in ((-.35, .2), (.35, .2), (0, -.35)):
        stand.rod([(x, 0, z), (0, .6, 0)], .014, IRON)
    stand.rod([(0, .5, 0), (0, 1.7, 0)], .018, STEEL)
    stand.box(0, 1.15, .03, .3, .16, .06, YELLOW)
    shade = stand.prism(arc(0, 2.1, .45, 22.5, 382.5, 8)[:-1], -.1, .25, IRON).front.circle(0, 2.1, .38, "#cfc8b8")
    for i in range(5):
        shade.circle(*polar(0, 2.1, .22, 72 * i + 180), .08, ball(PAPER))
for name, reach in (("blink", 60), ("shine", 170)):
    with d.layer(name, hidden=True):
        d.glow(*stand.px(0, 2.1, .15), reach, FLAME, .65).glow(*stand.px(0, 2.1, .15), reach * .4, "#fff6dc", .9)
with d.layer("form", warm=.45):
    q = dress_form(d, .72, 3.9, LINEN).front
    for y in (.95, 1.18, 1.4):
        q.circle(0, y, .085, metal(BRASS))
with d.layer("easel", warm=.4):
    canvas = easel(d, -1.22, 3.55, turn=24, colour=OAK).front
with d.layer("pinned", hidden=True, warm=.5):
    q = note(canvas.fit(0, 1.2, .56), 0, 0, 100, 124, 0, 0)
    with q.faded(.75):
        bust(q.at(0, 4, .27), "messy", PENCIL, PAPER, "#8f8a8c", "jumper")
with d.layer("gramophone", warm=.45):
    stool(d, 1.28, 2.55, h=.55, r=.27)
    case = box(d, 1.3, 2.7, y=.55, w=.38, h=.14, depth=.34, colour=WALNUT, turn=-15)
    case.top.circle(0, .17, .15, "#3f6a4c")
    horn(d.card(1.28, 1, 2.6).fit(0, 0, .52))
low = table(d, -.5, 2.45, w=1, depth=.55, h=.58, turn=8)
vessel(low, -.36, .2, "jar", "#b9d6d6")
for lean, colour in ((-.06, RED), (0, OAK), (.07, BLUE)):
    d.model(-.83, 2.2, y=.7).rod([(0, 0, 0), (lean, .22, 0)], .006, colour)
with d.layer("paints", warm=.6):
    case = box(low, .12, .12, w=.46, h=.07, depth=.32, colour=OAK)
    for x, pair in zip((-.14, 0, .14), MIXES):
        case.top.circle(x, .16, .055, mix(*pair))
    case.front.rect(-.03, .015, .06, .04, metal(BRASS))

d = Closeup("m1_studio", colour="#5a5468", mat="plaster")
d.wire("M320 480V900", STEEL, 26).wire("M420 700C520 760 560 800 660 780", BLACK, 9)
d.shape(arc(320, 265, 262, 22.5, 382.5, 8), satin("#2c2e36"), "cloth", shadow=16).shape(arc(320, 265, 232, 22.5, 382.5, 8), ball("#a8a498"), "brushed")
d.line([[(320, 265), polar(320, 265, 232, 22.5 + 45 * i)] for i in range(8)], IRON, 2, .5)
LAMPS = [polar(320, 272, 128, 72 * i) for i in range(5)]
for (x, y), mark in zip(LAMPS, LAMP_MARKS):
    bulb(d, x, y, 50, "#e8dcc0", on=False)
    d.emblem(mark, x, y, 46, "#c9c2b0")
plate(d, 320, 635, 590, 190, "#c9a23e", "brushed rust")
for i, ((x, y), mark) in enumerate(zip(LAMPS, LAMP_MARKS)):
    with d.part(f"lamp{i}", x, y, 240) as p:
        bulb(p, 0, 0, 50, "#ffe2a0", halo=2.3)
        p.emblem(mark, 0, 0, 46, WALNUT)
SWITCHES = [(x, mark) for x, mark in zip((430, 100, 320, 540, 210), LAMP_MARKS)]
for i, (x, mark) in enumerate(SWITCHES):
    with d.part(f"switch{i}", x, 635, 104, 130) as p:
        button(p, 0, 0, 94, 118, mark, "#55585f", mark_colour=PAPER)
for i, (x, mark) in enumerate(SWITCHES):
    with d.part(f"on{i}", x, 635, 104, 130) as p:
        button(p, 0, 0, 94, 118, mark, "#ffe9b0")

d = Closeup("m1_paints", colour=WOOD, mat="boards")
for _ in range(16):
    d.blob(lump(d.rng, d.rng.uniform(0, 640), d.rng.uniform(0, 860), 16, 13), d.rng.choice((RED, BLUE, YELLOW, WHITE)), opacity=.5)
panel(d, 320, 150, 540, 220, OAK, border=18, corners=None)
for x, pair in zip((160, 320, 480), MIXES):
    d.blob(lump(d.rng, x, 150, 62, 56, .18, 12), mix(*pair), ink=.6).line(f"M{x - 34} 140Q{x} 116 {x + 30} 132", WHITE, 4, .35)
panel(d, 320, 510, 540, 490, OAK, border=18)
for x in (170, 470):
    hinge(d.at(x, 263, 1, 90), 0, 0, 44, 80)
recess(d, 320, 510, 470, 420, "#5a3a44", mat="cloth")
items.brush(d.fit(320, 385, 330))


def chalk_stick(p):
    p.rect(-46, -11, 92, 22, tube(CHALK, 90), r=7).rect(-14, -12, 44, 24, tube(BLUE, 90)).emblem("star", 8, 0, 14, WHITE)


with d.layer("chalk"):
    chalk_stick(d.fit(320, 575, 260, -14))
    sparkle(d, 420, 530)
with d.layer("tray"):
    plate(d, 320, 510, 496, 446, ENAMEL, "wear", screws=False, shadow=2)
    for x in (160, 320, 480):
        recess(d, x, 362, 116, 116, "#8a8474", 58)
        d.emblem("arrow", x, 444, 30, "#6a6454").digits("+", x, 590, 24, "#6a6454", 4)
        for y in (524, 656):
            recess(d, x, y, 112, 104, "#8a8474")
for i, (x, y) in enumerate(cells(320, 590, 3, 2, 160, 132)):
    with d.part(f"pan{i}", x, y, 108, 100) as p:
        p.rect(-52, -48, 104, 96, grad("#ffffff", "#e4e4e4"), r=9).glow(0, 4, 40, "#909090", .35, ry=30)
for i, p in d.grid("well", 320, 362, 3, 1, 112, gap=48):
    p.circle(0, 0, 53, "#ffffff").line("M-30 6C-26-30 30-30 26 2S-12 22-6 0", "#b0b0b0", 3, .6)

d = Closeup("m1_form", colour="#7a6a7f", mat="plaster")
TORSO = mirrored("M0 20H52V60Q70 88 190 112Q232 130 216 230Q200 330 164 430Q168 540 226 660Q236 740 226 790H0")
d.wire("M320 760V900", WALNUT, 40).at(320, 0).shape(TORSO, tube(LINEN), "cloth wear", shadow=20, ink=1.8)
for side in (False, True):
    d.at(320, 0, mirror=side).line("M120 100Q160 260 122 430Q130 600 170 788", WALNUT, 2, .5)
d.rect(258, 0, 124, 34, tube(WALNUT), r=10).line("M262 70Q150 200 138 520", YELLOW, 16, ink=.8)
d.line([[(x - 6, y), (x + 3, y + 2)] for x, y in ((213, 140), (186, 200), (167, 260), (154, 320), (146, 380), (141, 440))], INK, 1.5)
recess(d, 320, 430, 220, 240, "#3a2622", mat="cloth")
with d.layer("block"):
    moth_block(d.fit(320, 450, 150, 4), *LOOSE_BLOCKS[2])
    sparkle(d, 385, 385)
DRUMS = (200, 435, 670)
with d.layer("front"):
    d.rect(202, 302, 236, 256, satin(LINEN), "cloth", r=10)
    for y in DRUMS:
        d.circle(322, y + 5, 110, BLACK, opacity=.35)
for drum, y in enumerate(DRUMS):
    with d.part(f"drum{drum}", 320, y, 220) as p:
        disc(p, 0, 0, 107, "#e2cf9c", shadow=0)
        p.line([[polar(0, 0, 100, a), polar(0, 0, 100, a + 180)] for a in (45, 135)], WALNUT, 2, .6)
        for value in range(4):
            motif(p.at(*polar(0, 0, 63, -90 * value), .8, -90 * value), drum, value, NAVY)
        knob(p, 0, 0, 18, BRASS, None)
with d.layer("windows"):
    for y in DRUMS:
        window_rim = [polar(320, y, 26, -45), *arc(320, y, 109, -45, 45, 14), polar(320, y, 26, 45)]
        d.wire(window_rim + window_rim[:1], RED, 6)


def sitter(p, mood, clothes):
    bust(p, "messy", PENCIL, "#ddd0b2", clothes, "jumper", mood, jaw=.15)


d = Closeup("m1_sketch", colour="#3a3648", mat="plaster")
d.wire("M320-20L90 900M320-20L550 900", OAK, 30).rect(40, 745, 560, 34, OAK, "wood", shadow=10)
note(d, 320, 400, 510, 690, 0, 0, "#6f6c80", pin=RED)
with d.layer("away"):
    d.shape("M285 400V480H355V400Z", "#55506a").shape("M120 690Q120 490 280 462Q320 480 360 462Q520 490 520 690Z", "#34303f", "cloth")
    d.shape([polar(320, 315, 112 + 16 * (i % 2) * d.rng.random(), i * 10) for i in range(36)], "#25222e")
    d.line([[polar(320, 260, 14, a), polar(320, 285, 70, a + 14), polar(320, 315, 108, a + 8)] for a in range(0, 360, 15)], "#55506a", 1.6)
    d.line([[(x, 700), (x + 40, 560)] for x in range(140, 470, 14)], "#55506a", 1.4, .6)
with d.layer("turned", hidden=True):
    d.rect(100, 130, 440, 570, "#6f6c80", "paper", ink=0)
    with d.faded(.7):
        sitter(d.at(320, 400, 1.45), "calm", "#34303f")
    d.rect(100, 130, 440, 570, "#25223e", opacity=.5)
with d.layer("lit", hidden=True):
    q = note(d, 320, 400, 510, 690, 0, 0, pin=RED)
    with q.clip(rectangle(-200, -340, 400, 340)):
        sitter(q.at(0, -120, 1.12), "smile", "#a9adb0")
    q.shape(mirrored("M0 40L44-40Q112-30 150 4Q196 60 204 262H164L152 110 156 272H0"), satin("#a9adb0"), "wear", ink=1.6)
    q.line([[(side * x, y), (side * (x - 22), y + 34)] for side in (-1, 1) for x, y in zip(spread(150, 190, 14), spread(30, 220, 14))],
           PENCIL, 1.2, .4)
    motif(q.at(0, 22, 1.55), 0, OUTFIT[0], NAVY)
    q.circle(0, 145, 54, PAPER)
    motif(q.at(0, 145, 1.15), 1, OUTFIT[1], NAVY)
    for x in (-101, 0, 101):
        motif(q.at(x, 240, 1.2), 2, OUTFIT[2], NAVY)
    q.scribble(90, 290, 90, 36, 1, PENCIL, 1).emblem("moth", 208, 306, 44, PENCIL)
with d.layer("tear", hidden=True):
    d.emblem("drop", 420, 300, 20, WATER, ink=.6)

d = Closeup("m1_gramophone", colour="#7a6a7f", mat="plaster")
panel(d, 320, 520, 590, 540, WALNUT)
disc(d, 300, 520, 232, STEEL)
with d.layer("platter"):
    d.circle(300, 520, 220, satin("#3f6a4c"), "cloth").circle(300, 520, 9, ball(STEEL))
with d.part("record", 300, 520, 450, hidden=True) as p:
    disc_record(p.at(0, 0, 4.6))
    for i in range(16):
        p.at(0, 0, 1, i * 22.5).line([(p.rng.uniform(-9, 9), -p.rng.uniform(40, 70)), (p.rng.uniform(-9, 9), -p.rng.uniform(80, 108))], WALNUT, 5)
with d.layer("figures"):
    d.circle(300, 520, 117, "#e0bc66", opacity=.88).line([arc(300, 520, r) for r in (96, 106)], WALNUT, 3, .25)
    d.digits("7310", 300, 520, 58, "#3a2018", 3)
horn(d.at(440, 130, 3.1))
disc(d, 545, 330, 34)
d.wire("M545 330Q570 520 470 620", STEEL, 14)
disc(d, 462, 628, 26, mark="note")

d = Closeup("m1_blocks", colour=WALNUT)
printing_blocks(d, 320, 456, 5, 7, 132)
MOTH = cells(320, 258, 3, 2, 132)
recess(d, 320, 258, 396, 264, "#1c1416", 0, "brick")
for index, (x, y) in enumerate(MOTH):
    if (index % 3, index // 3) not in LOOSE_BLOCKS:
        moth_block(d.fit(x, y, 132), index % 3, index // 3)
plate(d, 320, 588, 540, 376, "#7a5a3a", "wood wear")
for x in spread(194, 446, 4):
    recess(d, x, 470, 72, 84, "#f0e2b8")
for number, (column, row) in enumerate(LOOSE_BLOCKS, 1):
    with d.layer(f"block{number}", hidden=True):
        moth_block(d.fit(*MOTH[row * 3 + column], 132), column, row)
d.place("gaps", 320, 258, 396, 264)
for i, (x, y) in enumerate(cells(320, 622, 5, 2, 96, 96)):
    with d.part(f"key{(i + 1) % 10}", x, y, 92) as p:
        button(p, 0, 0, 84, mark=str((i + 1) % 10), colour="#d9b474", r=5)
with d.part("erase", 535, 470, 76) as p:
    button(p, 0, 0, 66, mark="<", colour="#c9805a", r=5)
d.emblem("note", 108, 470, 56, PAPER, ink=.8)
with d.layer("shutter"):
    printing_blocks(d, 320, 588, 5, 3, 132)

s = Sheet("m1_artroom_items")
with s.item("M1_Chalk", turn=-35) as p:
    chalk_stick(p)
