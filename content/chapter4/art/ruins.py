"""Room 2: the well square, four house doors round it; and the well's gridded lid close up."""

from _village import *

CELL = 64
# Number, sign, where the back of the house stands, and its turn towards the well.
HOUSES = ((8, "bell", -4.8, 10.7, 30), (9, "fish", -2.1, 12.5, 7), (10, "moth", 2.1, 12.5, -7), (11, "wheat", 4.8, 10.7, -30))
DEPTH = 3
WIDTH = 2.75
# The first light, low in the east: it comes into the square from the right, along the shore road.
DAWN = (7.5, 2.2, 6)
GOLD = "#f3cf96"
WET = "#4e4c46"


def house_sign(d, h, mark, arm):
    """The house's mark, painted large on a board that hangs from an iron arm over its door, turned to the square."""
    root, tip = h.world(0, 2.8, DEPTH), h.world(0, 2.8, DEPTH + arm)
    m = d.model(0, 0)
    m.casts = False
    ends = [(x, y, -z) for x, y, z in (root, tip)]
    m.rod(ends, .025, IRON)
    m.rod([(ends[0][0], ends[0][1] - .3, ends[0][2]), lerp(ends[1], ends[0], .4)], .015, IRON)
    p = d.card(*tip).at(0, 0, .0036)
    for x in (-95, 95):
        p.line([(x * .8, 0), (x, 34)], IRON, 3.5, .9)
    p.rect(-150, 34, 300, 222, satin("#e2d8ba"), "wood wear", r=18, ink=2.4, shadow=12)
    p.rect(-134, 48, 268, 194, None, r=12, ink=1.2)
    p.emblem(mark, 0, 145, 170, "#2b2824")
    p.glow(90, 90, 170, GOLD, .22)


def house_with_door(d, number, mark, x, z, turn):
    h = house(d, x, z, w=WIDTH, h=3.15, depth=DEPTH, turn=turn, colour=BLEACHED, roof="#5d625f", windows=(0, 1),
              lit_share=0, timber="#6a5a48")
    tideline(h.front, WIDTH, 1.8)
    weed(h.front, -.95, 2.98, .55)
    weed(h.front, 1.0, 2.98, .4, 5)
    window(h.front, .95 if turn >= 0 else -.95, 1.05, w=.5, h=.7, panes=(1, 2), view="#1e2224", bars=True)
    return h


d = dawn("M4Ruins", hill=False, eye=1.85, vanish=(320, 360), sight=18, exposure=.5)
d.glow(640, 250, 340, GOLD, .5, ry=160)
d.glow(640, 240, 130, lit("#fff0cf"), .45, ry=60)
hills(d, 300, 3, .35)
# The temple's roof on the hill, a shape in the mist over the lane, and the pines round it.
ghost = "#55605f"
d.shape("M262 128Q300 122 328 100Q356 122 394 128L388 134H268Z", ghost, opacity=.85)
d.rect(280, 132, 96, 30, ghost, opacity=.7)
for x, h in ((238, 40), (256, 52), (410, 48), (430, 34), (206, 28)):
    d.blob(lump(d.rng, x, 170 - h / 2, 16, h / 2, .25), ghost, opacity=.55)
mist(d, 30, 14, .45)
d.glow(600, 230, 260, GOLD, .45, ry=110)
d.glow(640, 235, 120, lit("#fff0cf"), .4, ry=50)
ground(d, WET, "cobbles", far=40)
d.light(*DAWN, GOLD, 3.6, 8)
for k in range(14):
    z = 11.4 + k * .7
    d.floor.rect(-.6 + .05 * (k % 3), z, 1.2, .4, "#77725f", "stone", opacity=.8)
mist(d, 18, 4, .55)
houses = {}
for number, mark, x, z, turn in HOUSES:
    houses[number] = house_with_door(d, number, mark, x, z, turn)
fronts = {number: h.front for number, h in houses.items()}
door(fronts[8], 0, w=.95, h=1.95, style="plank", colour="#6a5a48", open=55, beyond="#1e1a16")
for number in (9, 10, 11):
    with d.layer(f"door{number}", warm=.3):
        door(fronts[number], 0, w=.95, h=1.95, style="plank", colour="#6a5a48")
        fronts[number].wire([(-.62, 1), (.62, 1)], IRON, .08)
        fronts[number].wire([(-.62, 1.55), (.62, 1.55)], IRON, .08)
    with d.layer(f"door{number}Open", hidden=True):
        door(fronts[number], 0, w=.95, h=1.95, style="plank", colour="#6a5a48", open=55, beyond="#1e1a16")
for number, mark, x, z, turn in HOUSES:
    house_sign(d, houses[number], mark, .75 if abs(turn) > 20 else .45)
mist(d, 11, .8, .22)
# The low sun comes in over the shore road on the right, through the mist, and lies across the square.
d.shaft([[(5.6, 0, 4.6), (5.6, 0, 8.4), (5.6, 2.4, 8.4), (5.6, 2.4, 4.6)]], (-1, -.34, -.3), GOLD, .55)
# Wet cobbles: the puddles hold the pale sky, and the low light glints along them.
for x, z, r in ((-1.7, 5.8, .75), (2.5, 6.6, .9), (-.5, 8.3, .55), (1.3, 3.1, .4), (-2.7, 3.4, .55), (3.2, 9, .6)):
    d.floor.blob(lump(d.rng, x, z, r, r * .62), grad(lit("#56605e"), lit("#a3a89c"), lit("#f0d9ae"), angle=0), "water",
                 opacity=.8, ink=.5)
    d.floor.ellipse(x + r * .35, z, r * .4, r * .1, lit("#fff2d6"), opacity=.45)
d.floor.glow(3.5, 6, 3.5, GOLD, .25, ry=1.6)
for _ in range(90):
    x, z = d.rng.uniform(-4, 5), d.rng.uniform(1.8, 10)
    d.floor.ellipse(x, z, .07, .025, lit("#efe4c8"), opacity=d.rng.uniform(.12, .45))
with d.layer("well", warm=.8):
    m = d.model(.1, 4.6)
    m.cylinder(0, 0, 0, .8, .75, "#c4bca4")
    m.cylinder(0, .75, 0, .72, .06, "#8a8474")
    # Courses of stone round the drum, and staggered joints.
    for row, h in enumerate((.16, .32, .48, .64)):
        arc_points = [d.px(.1 + .8 * math.cos(math.radians(a)), h, 4.6 - .8 * math.sin(math.radians(a)))
                      for a in range(5, 176, 5)]
        d.line(arc_points, "#6a6452", 2, .7)
        for a in range(15 + row % 2 * 15, 176, 30):
            x, z = .1 + .8 * math.cos(math.radians(a)), 4.6 - .8 * math.sin(math.radians(a))
            d.line([d.px(x, h, z), d.px(x, h - .16, z)], "#6a6452", 2, .6)
    # The drum is wet below, and the low light catches its right flank.
    d.shape([d.px(.1 + .8 * math.cos(math.radians(a)), .3 * (1 - abs(a - 90) / 120), 4.6 - .8 * math.sin(math.radians(a)))
             for a in range(0, 181, 6)] + [d.px(.1 - .8, 0, 4.6), d.px(.1 + .8, 0, 4.6)][::-1], "#2a2c28", opacity=.35)
    d.glow(*d.px(.75, .45, 4.0), 60, GOLD, .35, ry=90)
    weed_pen = d.card(.1, .75, 3.8)
    weed(weed_pen, -.4, 0, .5, 5)
    weed(weed_pen, .45, 0, .3, 3)
    for i in range(8):
        u = -.56 + i * .16
        a, b = d.px(.1 + u, .82, 4.6 - .56), d.px(.1 + u, .82, 4.6 + .56)
        d.line([a, b], "#4a463c", 2, .7)
        a, b = d.px(.1 - .56, .82, 4.6 + u), d.px(.1 + .56, .82, 4.6 + u)
        d.line([a, b], "#4a463c", 2, .7)
    d.emblem("drop", *d.px(.1, .82, 4.6), 14, "#2a3a3a")
# A fish trap left by the well, and its rope.
trap = d.model(-1.25, 4.3, turn=20)
trap.lathe(0, 0, 0, [(.2, 0), (.26, .12), (.26, .34), (.18, .46), (.1, .5)], "#8a6e46", inside="#2a2018")
for y in (.08, .18, .28, .38):
    trap.hinged(0, 0, 0).level(y).line(arc(0, 0, .26 if y < .36 else .2, 100, 260), "#4a3a26", opacity=.8)
litter(d, -2, 3.4, n=10, r=1, colour="#8a806a", leaves=True)
bucket = vessel(d, 1.5, 4, kind="bucket", colour=RUST)
# Shells and a stranded boat near the eye: ten years of lake are still lying in the square.
for _ in range(14):
    x, z = d.rng.uniform(-1.6, 1.6), d.rng.uniform(2, 3.6)
    d.floor.at(x, z, .0006, d.rng.uniform(0, 180)).ellipse(0, 0, 60, 30, satin("#3e3c3a"), ink=.8).line(
        [(-50, 0), (0, -14), (50, 0)], "#8a8a86", 2, .6)
post = d.model(1.2, 2.3, turn=-20)
post.box(0, 0, 0, .17, 1.15, .17, "#6a5844", "wood wear")
post.box(0, 1.15, -.01, .19, .04, .19, "#4a3c2e", "wood")
for y in (.74, .79, .84):
    post.front.line([(-.09, y), (.09, y - .03)], "#b99a62", .03)
    post.right.line([(0, y - .03), (.17, y)], "#8a7448", .03)
boat = d
boat.glow(60, 820, 200, "#07070f", .55, ry=40)
boat.shape("M-60 702Q70 684 212 712Q90 744-60 750Z", grad("#2a241c", "#4a3e2e"), "planks")
for path in ("M-60 714Q70 700 200 716", "M-60 728Q70 718 186 722"):
    boat.line(path, "#1e1a14", 2, .6)
boat.shape("M96 694L118 693L128 738L102 741Z", satin("#7a6a52"), "wood", ink=1.4)
boat.shape("M-60 750Q90 744 212 712Q196 780 70 830L-60 840Z", grad("#7d8f86", "#4a5a57", "#2c3634"), "wood wear", ink=1.8)
for path in ("M-60 772Q96 764 204 734", "M-60 796Q86 788 190 758", "M-60 820Q70 812 150 790"):
    boat.line(path, "#26302e", 2.2, .7)
boat.wire("M-60 750Q90 744 212 712", "#a59578", 8)
boat.glow(200, 730, 50, GOLD, .35)
boat.wire("M-30 706L150 728", "#8a7458", 6)
boat.shape("M140 720Q176 716 206 732Q190 748 150 736Z", satin("#8a7458"), "wood wear", ink=1.2)
# A net hung over the boat's side to dry, with its cork floats.
net = "M-60 744Q30 740 104 734L114 800Q60 826-60 834Z"
with boat.clip(net):
    boat.line([[(x, 730), (x - 30, 850)] for x in range(-60, 180, 13)] + [[(x, 730), (x + 40, 850)] for x in range(-100, 150, 13)],
              "#c8bda2", 1.3, .55)
for x, y in ((-34, 744), (4, 742), (42, 739), (80, 736)):
    boat.ellipse(x, y + 3, 10, 6, ball("#d98a4a"), ink=1)
d.glow(0, 560, 260, "#07070f", .45, ry=330)
d.glow(320, 900, 420, "#07070f", .35, ry=140)
thread(d, "M320 860Q300 760 330 690T322 600", 3)
tuft(d, 2.8, 3.2, .6, "#8a8a62")
# The lid close up: seven by seven squares carved in stone, the well mouth in the middle, and three sign stones.
d = Closeup("M4WellLid", chapter=4, colour="#3e3c36", mat="cobbles")
d.glow(600, 40, 520, GOLD, .32)
d.glow(40, 840, 420, "#07070f", .5)
# The coping of the well, stone by stone, wet and mossed in the joints; then the lid that sits in it.
d.circle(320, 300, 316, "#07070f", opacity=.4, blur=12)
for k in range(14):
    a0, a1 = k * 360 / 14 + 1.2, (k + 1) * 360 / 14 - 1.2
    outline = arc(320, 290, 304, a0, a1, 8) + arc(320, 290, 236, a1, a0, 8)
    tone = mix("#6e6a5c", "#a49c86", d.rng.random())
    d.shape(outline, satin(tone), "wear moss", ink=1.6)
    d.line([arc(320, 290, 300, a0 + 2, a1 - 2, 6)], lit("#f4e2bc"), 2, .25 + .4 * max(0, math.cos(math.radians((a0 - 45)))))
for k in range(14):
    d.line([[polar(320, 290, 236, k * 360 / 14), polar(320, 290, 304, k * 360 / 14)]], WEED, 5, .6)
for k in range(24):
    x, y = polar(320, 290, d.rng.uniform(240, 300), d.rng.uniform(0, 360))
    d.circle(x, y, d.rng.uniform(3, 9), "#5d6a48", opacity=.55)
d.circle(320, 290, 238, "#1e1e1a", opacity=.55)
d.glow(320, 290, 300, PEARL, .12)
recess(d, 320, 290, CELL * 7 + 16, CELL * 7 + 16, "#3a362e", r=10)
for i in range(7):
    for j in range(7):
        x, y = 320 + (i - 3) * CELL, 290 + (j - 3) * CELL
        tone = mix("#938c78", "#aaa28c", d.rng.random())
        d.rect(x - CELL / 2 + 3, y - CELL / 2 + 3, CELL - 6, CELL - 6, satin(tone), "wear", r=4)
        d.bevel(x - CELL / 2 + 3, y - CELL / 2 + 3, CELL - 6, CELL - 6, 4, strength=.8)
        if d.rng.random() < .22:
            d.circle(x + d.rng.uniform(-18, 18), y + d.rng.uniform(-18, 18), d.rng.uniform(4, 9), "#7d8a5e", opacity=.5)
d.glow(560, 60, 420, GOLD, .2)
d.glow(120, 520, 260, "#07070f", .25)
# Beads of water left on the lid and the coping.
for _ in range(30):
    x, y = d.rng.uniform(110, 530), d.rng.uniform(70, 520)
    r = d.rng.uniform(2, 5)
    d.circle(x, y, r, "#3a4442", opacity=.35).circle(x - r * .3, y - r * .3, r * .35, lit("#fff4dc"), opacity=.7)
recess(d, 320, 290, CELL - 8, CELL - 8, "#1a1c1c", r=(CELL - 8) / 2)
d.emblem("drop", 320, 290, 30, "#6a8a8a")
d.place("zero", 320, 290, 10)
# The tray where the stones wait, in a frame of driftwood; and the place for the rubbing.
d.rect(25, 540, 250, 220, satin("#7a6a52"), "wood wear", r=18, shadow=10, ink=1.6)
recess(d, 150, 650, 230, 200, "#3a362e", r=14)
drips(d, 330, 800, 50, 5)
rope(d, "M500 860Q520 790 600 800T640 760", 16)
d.place("rubbingPlace", 420, 650, 220, 280)
for k, (sign, _) in enumerate(WELL_STONES):
    with d.part(f"stone{k}", (100, 200, 150)[k], (600, 600, 700)[k], CELL + 10) as p:
        p.circle(0, 0, CELL / 2 - 2, ball("#c9c0a8"), "wear", shadow=5, ink=1.4)
        p.emblem(sign, 0, 0, 34, "#3b3a36", carved=True)
with d.part("rubbingLaid", 420, 650, 230, 290, hidden=True) as p:
    rubbing(p.at(0, 0, .44, -4))
with d.part("map1", 150, 650, 200, 190, hidden=True) as p:
    sheet_pen = p.at(0, 0, 1, 6)
    outline = [(-70, -80), (72, -76), (70, 80), (-72, 76)]
    with sheet_pen.clip(outline):
        sheet = sheet_pen.at(-72, -80 - 200, 144 / 280)
        sheet.rect(0, 0, 560, 760, "#ddd4b4", "paper")
        plan_base(sheet)
        for place in PLACES:
            plan_marker(sheet, *place)
    sheet_pen.line([outline + outline[:1]], "#5a5040", 3, .7)
    sparkle(p, 70, -80, 16)
