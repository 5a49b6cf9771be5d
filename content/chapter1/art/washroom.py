"""The washroom, its mirror, window and pipes, and the cubicle."""

from _upstairs import *

LANTERN = (".XX.", "X..X", "X..X", "XXXX")
PARTITION = "#c28f52"
PIPE, INLET_ROW, OUTLET_ROW = 72, 2, 4


def finger_writing(p, colour):
    """What is written in the steam, 480 by 280 about the pen."""
    box = p.at(-125, 0)
    box.line("M-98-48H98V92H-98ZM-98-48L-76-92H76L98-48", colour, 7).digits("5065", 0, 24, 52, colour, 3)
    box.emblem("umbrella", 0, -70, 34, colour)
    for (x, y), mark in zip(cells(125, 0, 4, 4, 50), "".join(LANTERN)):
        p.line(rectangle(x - 25, y - 25, 50, 50) * 2, colour, 3)
        if mark == "X":
            p.rect(x - 19, y - 19, 38, 38, colour, r=9, ink=0)
    for x, y in ((-200, 92), (-70, 92), (70, 100), (180, 100)):
        p.line([(x, y), (x + 1, y + p.rng.uniform(18, 40))], colour, 3, .7)


d = Room("m1_washroom", x=-.1, vanish=(300, 380), exposure=.85, wall="#b6c6be", trim="#4f8c8a", floor="#8d9694")
d.interior(w=4, depth=4.2, h=3.3, dado=1.25, dado_mat="tile", floor_mat="tile")
pipe(d.back, [(-1.85, 0), (-1.85, 3.05), (2, 3.05)], colour=COPPER)
pipe(d.back, [(-1.85, .42), (.1, .42)], r=.022, colour=COPPER)
vent(d.back, -1.2, 2.55)
cobweb(d.back, -1.98, 3.2)
striplight(d, -.5, 3, y=3.3)
d.light(-.9, 2, 2.4, "#bfe0e0", .55, 2.6)
wet_floor(d, .65, 2.85, .62)
d.floor.circle(-.5, 2.6, .13, IRON).line([[(x, 2.51), (x, 2.69)] for x in spread(-.57, -.43, 4)], BLACK, .014)
with d.layer("window", warm=.4):
    window(d.back, .05, 2.2, w=.85, h=.7, panes=(2, 1), sun=.85, slant=(-.4, 1.4), open=25)
with d.layer("glint"):
    sparkle(d, *d.back.px(.25, 2.24), 11)
with d.layer("basins", warm=.3):
    picture(d.back, -.85, 1.15, w=1.6, h=.88, kind="mirror")
    for x in (-1.25, -.45):
        sink(d.back, x)
with d.layer("steamed", hidden=True):
    d.back.rect(-1.57, 1.23, 1.44, .72, lit("#c2cdcb"), opacity=.85)
    finger_writing(d.back.at(-.85, 1.59, .0025), "#3c5560")
with d.part("drop", *d.px(-.45, .92, 4.03), 10, 14) as p:
    p.emblem("drop", 0, 0, 10, lit("#e6f6ff"))
with d.layer("hatch", warm=.7, hit=(25, 440, 110, 160)):
    d.model(-1.62, 3.5).rod([(0, 0, 0), (0, 3.3, 0)], .04, COPPER)
    lid = wallbox(d, -1.62, 3.5, y=.12, turn=30, w=.6, h=.95, colour="#b9803e", mark="drop")
    handwheel(lid.front.fit(0, .2, .2), 0, 0, 50)

stalls = d.model(1.3, 4.2)
stalls.box(0, .14, 0, 1.4, 2.05, 1.05, darker(PAINT, .1), "planks wear").left.scribble(.2, 1.2, .6, .3, 3, lit(INK), .4)
for x in (-.68, .66):
    stalls.rod([(x, 0, 1.03), (x, 2.3, 1.03)], .022, STEEL)
stalls.rod([(-.7, 2.28, 1.03), (.7, 2.28, 1.03)], .02, STEEL)
front = d.card(0, 0, 3.14)
for name, opened in (("cubicle", False), ("cubicleOpen", True)):
    with d.layer(name, hidden=opened, warm=.4, seed="cubicle"):
        leaf = door(front, 1.13, .14, w=.76, h=1.9, colour=PARTITION, open=40 * opened, hinge=1, beyond="#22383e")
        if not opened:
            bulb(d.card(.84, 1.22, 3.08).fit(0, 0, .07), 0, 0, 45, RED, halo=1.6)
vessel(d, 1.02, 2.05, "bucket", "#b9a24a", inside="#31505a")
d.model(1.02, 2.05).rod([(0, .1, 0), (.22, .9, -.05)], .012, OAK)
drips(d.floor, .35, 2.2, .22)

d = tiled("m1_basin")
panel(d, 320, 245, 600, 420, BRASS, "brushed", 20, None)
d.rect(44, 59, 552, 372, grad("#7f9ea6", "#2f4652"), "glass")
with d.clip(rectangle(44, 59, 552, 372)):
    d.rect(420, 90, 130, 350, "#7a6448", opacity=.35).glow(120, 110, 200, d.pal.light, .3)
    with d.faded(.5):
        head = bust(d.at(270, 290, .85), "bob", "#2f2630", clothes="#c9982f", collar="cardigan", streak=WHITE)
        bow(head, 52, -70, 62, turn=24, w=6)
d.shape("M60 640Q70 880 320 880T580 640Z", satin(darker(WHITE, .2)), shadow=16)
d.ellipse(320, 650, 275, 92, satin(WHITE), ink=1.6).ellipse(320, 664, 228, 62, grad("#66787a", "#d0d8d0"))
d.glow(320, 670, 34, RUST, .6, ry=50).ellipse(320, 698, 26, 10, IRON)
with d.layer("pool", hidden=True):
    d.ellipse(320, 680, 190, 44, grad("#6fa0b0", "#cfe6ea"), "water", opacity=.8)
    d.rect(313, 585, 14, 100, tube("#d9f0f6"), opacity=.8)
    for x, y in ((270, 600), (370, 560), (300, 500)):
        d.glow(x, y, 110, WHITE, .3)
with d.layer("tap"):
    d.ellipse(320, 580, 52, 15, metal(BRASS)).wire("M320 575V505", BRASS, 38).wire("M320 528V584", lighter(BRASS), 26)
    d.wire("M268 484H372", BRASS, 17).circle(320, 484, 24, ball(BRASS)).circle(320, 484, 13, ball(RED))
d.rect(470, 575, 74, 32, satin(PINK), r=14, shadow=4)
with d.layer("steam"):
    d.rect(44, 59, 552, 372, grad("#dfe6e2", "#aebdbe"), opacity=.92)
    d.marks([oval(d.rng.uniform(50, 590), d.rng.uniform(65, 425), 1.6, 2.4) for _ in range(260)], "#6f8890", .4)
with d.layer("writing"):
    finger_writing(d.at(320, 235, 1.08), "#334c58")

d = tiled("m1_sill")
d.rect(70, 70, 500, 560, grad(*d.pal.sky))
with d.clip(rectangle(70, 70, 500, 560)):
    d.glow(160, 330, 260, FLAME, .5)
    d.shape([(60, 290), (110, 215), (580, 215), (580, 290)], "#4a4258", "rooftiles", size=.3)
    d.rect(60, 290, 520, 350, grad("#b07a5e", "#5a4450"), "brick", size=.3).rect(60, 282, 520, 14, "#3a3444")
    for i, x in enumerate(spread(145, 495, 4)):
        d.rect(x - 40, 345, 80, 150, grad("#7a6a9a", "#e8a070") if i < 3 else "#191b28", "glass")
        if i == 3:
            d.glow(x, 455, 50, FLAME, .55)
            child_picture(d.fit(x - 6, 385, 50), "house", RED)
        d.line([rectangle(x - 40, 345, 80, 150) * 2, [(x, 345), (x, 495)], [(x - 40, 420), (x + 40, 420)]], "#e0d2b4", 5, ink=.6)
        d.rect(x - 48, 495, 96, 11, "#a8988a")
    d.rect(255, 530, 130, 76, ENAMEL, r=8, shadow=4)
    door_mark(d, "palette", 320, 568, 66)
d.shape([rectangle(44, 44, 552, 610), rectangle(78, 78, 484, 545)], satin(WALNUT), "wood wear", shadow=8)
d.shape([(44, 630), (596, 630), (636, 740), (4, 740)], satin("#c9c2ac"), "wear").rect(4, 740, 632, 30, "#8f8a7c", shadow=14)
drips(d, 180, 690, 44)
d.emblem("moth", 520, 680, 44, "#8a7a66", 40, ink=.6)
with d.layer("plate"):
    plate_half(d.at(360, 705, 1.5, -12, squash=.75), True)
    sparkle(d, 400, 655)

d = tiled("m1_pipes")
plate(d, 320, 410, 580, 600, IRON, "rust", edge=9)
recess(d, 320, 410, 7 * PIPE + 12, 7 * PIPE + 12, "#22292c", mat="brick")
d.line([rectangle(x - PIPE / 2, y - PIPE / 2, PIPE, PIPE) * 2 for x, y in cells(320, 410, 7, 7, PIPE)], BLACK, 2, .5)
inlet, outlet = (410 + (row - 3) * PIPE for row in (INLET_ROW, OUTLET_ROW))
d.wire([(-20, inlet), (58, inlet)], RED, 24).wire([(582, outlet), (660, outlet)], COPPER, 24)
for x, y, mark in ((34, inlet - 52, "flame"), (606, outlet - 52, None)):
    disc(d, x, y, 29, ENAMEL)
    d.emblem(mark, x, y, 36, RED) if mark else door_mark(d, "tap", x, y, 40)
gauge(d, 320, 62, 44, .05)
d.place("PipeGameBg", 320, 410, 7 * PIPE)
for ends, p in d.variants("piece", ("NESW", "EW", "ES"), 320, 410, PIPE):
    pipework(p, 0, 0, PIPE, ends)
with d.layer("water", hidden=True):
    for x, y in ((20, inlet), (620, outlet)):
        d.glow(x, y, 70, FLAME, .7)
    gauge(d, 320, 62, 44, .7)
    d.glow(600, outlet - 110, 90, WHITE, .35)
with d.layer("cover"):
    plate(d, 320, 410, 540, 560, "#b9803e", "brushed rust", screws=False, edge=9)
    d.line([[(190, y), (450, y)] for y in spread(520, 600, 5)], BLACK, 9).emblem("drop", 320, 340, 170, ENAMEL, ink=1.2)
    for x, y in cells(320, 410, 2, 2, 440, 460):
        d.circle(x, y, 36, RUST, opacity=.5).shape(arc(x, y, 28, steps=6), metal(STEEL), shadow=4).circle(x, y, 11, ball(IRON))

d = Room("m1_cubicle", eye=1.35, vanish=(320, 400), focal=560, exposure=.62, wall="#b6c6be", trim="#4f8c8a", floor="#8d9694")
d.interior(w=1.75, depth=2.5, h=3.1, mat="tile", dado=.95, dado_mat="tile", floor_mat="tile")
for side in (d.left, d.right):
    side.rect(.3, .14, 2.16, 2.1, PARTITION, "planks wear")
window(d.back, .35, 2.35, w=.6, h=.4, panes=(2, 1), view="sky", sun=.75, slant=(-.3, 1.9))
d.light(0, 1.7, 1.4, "#bfe0e0", .55, 1.6)
wet_floor(d, .2, 1.95, .45)
pipe(d.back, [(-.42, .4), (-.42, 2.15)], r=.022, colour=COPPER)
cistern = box(d.back, -.42, 2.1, w=.56, h=.3, depth=.2, colour=IRON, mat="rust")
chain(d.back.at(-.1, 2.15, .002), "M0 0V230", 11)
d.back.ellipse(-.1, 1.65, .02, .05, WHITE)
bowl = d.model(-.42, 2.5)
bowl.lathe(0, 0, .32, [(.16, 0), (.12, .16), (.21, .34), (.22, .42)], WHITE)
bowl.lathe(0, .42, .32, [(.23, 0), (.23, .03)], WALNUT, "#22383e")
d.left.scribble(1.8, 1.35, .45, .3, 4, lit(INK), .5).emblem("heart", 2.1, 1.15, .1, darker(RED))
roll = d.model(-.82, 2.05)
roll.rod([(0, .8, 0), (0, .8, .13)], .055, WHITE)
with d.layer("jumper", warm=.2):
    q = d.right.at(1.98, 1.85, .005)
    q.shape("M-10 0L-44 22-52 120-36 122-30 60-30 140H30V60L36 122 52 120 44 22 10 0Z", "#5f7488", "cloth", shadow=4)
    q.line("M-12 4L0 30 12 4M-30 130H30", WHITE, 3, .6).circle(0, -2, 5, ball(BRASS))
    for x, y in ((-14, 160), (12, 185), (44, 140)):
        q.emblem("drop", x, y, 9, lit(WATER))
with d.layer("tiles", warm=.7):
    for x, y in cells(.36, 1.3, 4, 4, .15):
        button(d.back.fit(x, y, .145, d.rng.uniform(-3, 3)), 0, 0, 100, colour="#e0c88c", r=4)
with d.layer("niche", hidden=True):
    d.back.rect(.05, .99, .62, .62, "#3a2a26", "brick").bevel(.05, .99, .62, .62, .05, True)
with d.layer("dark", hidden=True):
    for r in spread(130, 420, 60):
        d.shape([rectangle(-5, -5, 650, 870), oval(320, 430, r * .75, r, 64)], "#04050a", opacity=.05)

d = tiled("m1_tiles", size=116)
# The cubicle's floor from above: the small window lights it from the upper left, and the water creeps in below.
d.glow(60, 40, 520, FLAME, .22).glow(600, 840, 420, "#0a1418", .55)
d.glow(330, 820, 330, WATER, .28, ry=90)
# The water that creeps in under the door, with the window's light on it.
d.blob([(-10, 760), (120, 720), (250, 745), (400, 712), (560, 736), (650, 716), (650, 870), (-10, 870)], WATER,
       opacity=.38)
d.line("M60 770Q180 735 300 760T540 748", "#eaf6fa", 3, .35).line("M140 812Q260 790 380 806", "#eaf6fa", 2, .25)
recess(d, 320, 430, 470, 470, "#4a322a", mat="brick")
d.glow(320, 480, 240, FLAME, .25).shape([(120, 590), (520, 590), (555, 665), (85, 665)], "#7a6a5c", "wear")
drips(d, 330, 635, 26)


def lab_key(p):
    items.key(p, STEEL)
    p.line("M-30 0Q-44 14-36 26", PAPER, 2).rect(-54, 22, 36, 30, ENAMEL, r=5)
    door_mark(p, "flask", -36, 37, 24)


with d.layer("key"):
    lab_key(d.fit(225, 520, 180, -15))
    sparkle(d, 280, 490)
with d.layer("block"):
    moth_block(d.fit(435, 550, 140, -3), *LOOSE_BLOCKS[1])
    sparkle(d, 495, 485)
def loose_tiles(d):
    """Sixteen old tiles in a bed of dirty grout, none quite level, the lower ones wet."""
    d.rect(85, 195, 470, 470, grad("#283033", "#1c2224", "#121719"))
    for x, y in cells(320, 430, 4, 4, 116):
        # The grout darkens along the joints, most where the water reaches.
        d.glow(x, y + 58, 62, "#0b0f10", .35 + (y - 256) / 1400, ry=10)
    cracked, chipped = {5, 10}, {2: (1, -1), 13: (-1, 1)}
    for i, (x, y) in enumerate(cells(320, 430, 4, 4, 116)):
        turn = d.rng.uniform(-2.5, 2.5)
        colour = darker("#e0c88c", d.rng.uniform(0, .12) + (y - 256) / 2600)
        # Each tile sits a little proud of its bed, so it throws a short shadow to the lower right.
        d.rect(x - 52, y - 50, 110, 110, "#0a0d0e", r=7, opacity=.55)
        q = d.at(x, y, 1, turn)
        button(q, 0, 0, 110, colour=colour, r=6)
        q.glow(-20, -24, 44, "#fff3d6", .16)
        if i in cracked:
            q.line("M-38-30L-14-8-20 6 4 22 10 44", INK, 1.6, .45)
        if i in chipped:
            sx, sy = chipped[i]
            q.shape([(sx * 55, sy * 55), (sx * 30, sy * 55), (sx * 55, sy * 32)], "#2a2522", ink=.8)
        if y > 450:
            # Wet: a cold sheen and a bead or two in the joints.
            q.glow(8, 30, 48, WATER, .22, ry=22).ellipse(-34 + 20 * (i % 3), 50, 7, 3, lit(WATER), opacity=.7)
    # It runs up the joints from the bottom edge.
    for x, top in ((204, 540), (320, 590), (436, 520)):
        d.line(f"M{x} 665Q{x + 3} {(665 + top) / 2} {x - 1} {top}", lit(WATER), 3, .5)
    d.glow(150, 210, 260, FLAME, .12)


with d.layer("loose"):
    loose_tiles(d)
for _, p in d.grid("tile", 320, 430, 4, 4, 116):
    button(p, 0, 0, 112, colour="#3f7f98", down=True, r=6)
    p.line("M-30-10Q-28-28-8-32", WHITE, 4, .5)

s = Sheet("m1_washroom_items")
with s.item("M1_LabKey", turn=-25, scale=.85) as p:
    lab_key(p.at(4, -8))
