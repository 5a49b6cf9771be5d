"""The laboratory: bench, gauze, cabinet, element chart, poster and safe."""

from _upstairs import *

ELEMENTS = {(0, 0): ("1", "H"), (4, 0): ("2", "HE"), (0, 1): ("3", "LI"), (1, 1): ("4", "BE"), (2, 1): ("5", "B"),
            (3, 1): ("6", "C"), (4, 1): ("7", "N"), (0, 2): ("8", "O"), (1, 2): ("9", "F"), (2, 2): ("10", "NE"),
            (3, 2): ("11", "NA"), (4, 2): ("12", "MG")}
SAFE, GLASS, GLOW = "#3f6a5c", "#b9d6d6", "#d9b8ff"
COMBINATION = (5, 2, 7)


def element_chart(p):
    """560 by 520 about the pen."""
    p.rect(-280, -260, 560, 520, satin(PAPER), "paper", shadow=8)
    for y in (-262, 262):
        p.wire([(-292, y), (292, y)], WALNUT, 18)
    for turn in (0, 60, 120):
        p.at(0, -160, 1, turn).line(oval(0, 0, 72, 25) * 2, NAVY, 3)
    p.circle(0, -160, 11, RED)
    for (column, row), (number, symbol) in ELEMENTS.items():
        q = p.at(column * 104 - 208, row * 152 - 155)
        q.rect(-48, -70, 96, 140, mix((ORANGE, YELLOW, GREEN, TEAL, BLUE)[column], WHITE, .55), r=4)
        q.digits(number, 0, -40, 32, darker(RED), 2.8)
        if len(symbol) == 1:
            q.digits(symbol, 0, 22, 60, NAVY, 2.8)
        else:
            q.digits(symbol[0], -15, 22, 52, NAVY, 2.8).digits(symbol[1], 24, 33, 30, NAVY, 3.2)


def pips(p, x, y, count, colour):
    p.marks([oval(x + (i - (count - 1) / 2) * 22, y, 7, 7) for i in range(count)], colour)


def ink_jar(p):
    p.shape("M-14-22H14V-14Q36-10 36 10V42H-36V10Q-36-10-14-14Z", satin(VIOLET), "glass").glow(0, 16, 34, GLOW, .7)
    p.rect(-18, -34, 36, 14, tube(IRON), r=3).wire("M4-34L22-54", OAK, 6).emblem("eye", 0, 16, 30, darker(VIOLET, .6))


d = Room("m1_laboratory", x=.1, vanish=(330, 370), exposure=.95, wall="#b9b49a")
d.interior(w=4.7, depth=4.6, h=3.5, dado=.95, beams=2)
window(d.left, 3.6, 1.1, w=1.5, h=1.9, panes=(2, 3), sun=1.1, slant=(-.15, .6))
window(d.left, 1.9, 1.1, w=1.3, h=1.9, panes=(2, 3), sun=.8, slant=(-.1, .85))
litter(d, -.5, 2, n=2, r=.25)
pipe(d.back, [(-2.35, 3.15), (2.35, 3.15)], r=.025, colour=YELLOW)
shelf_top = ledge(d.back, -1.15, 2.5, w=1.8)
for x, kind, colour in zip(spread(-.72, .72, 6), ("jar", "flask", "bottle", "jar", "flask", "bottle"), (TEAL, GLASS, AMBER, PINK, GREEN, BLUE)):
    vessel(shelf_top, x, .1, kind, colour, scale=1.3)
for x in (-.9, .9):
    pendant(d, x, 3.2, y=3.5, drop=.55, power=0)
with d.layer("blackboard", warm=.35):
    slate = board(d.back, -1.2, 1.3, w=1.95, h=1, kind="blank").front
    recipe(slate.at(0, .56, .004))
    slate.scribble(-.8, .1, 1.3, .16, 1, WHITE, .5)
with d.layer("chart", warm=.5):
    element_chart(d.back.at(1.6, 2.55, .0016))
with d.layer("poster", warm=.4):
    note(d.back.at(.42, 1.8, .002), 0, 0, 380, 500, 1, 0, WHITE, pin=RED)
    d.back.rect(.02, 2.4, .8, .1, IRON).rect(.06, 2.37, .72, .04, lit(GLOW))
with d.layer("violet"):
    d.back.glow(.42, 2.15, .75, VIOLET, .55)
for name, angle in (("cabinet", 0), ("cabinetOpen", 50)):
    with d.layer(name, hidden=bool(angle), warm=.35, seed="cabinet"):
        case = cabinet(d.back, 1.62, w=1.1, h=1.9, depth=.4, drawers=3, glass=True, open=angle)
        if not angle:
            for x, which in zip((-.33, -.17, .27), REAGENTS):
                reagent(case.front.fit(x, 1.4, .2), which)
            plate(case.front.fit(0, 1.05, .36), 0, 0, 100, 44, shadow=2)
with d.layer("safe", warm=.8):
    strong = box(d, -1.5, 3.75, w=.78, h=.92, depth=.55, colour=SAFE, mat="brushed rust", turn=20)
    q = strong.front.fit(0, .48, .7)
    q.bevel(-46, -56, 92, 112, 4, True).line(rectangle(-40, -50, 80, 100) * 2, BRASS, 1.5)
    for x in (-26, 0, 26):
        knob(q, x, -14, 11, BRASS)
    handwheel(q, 0, 24, 16, BRASS)
books(d, -1.42, 3.5, n=3, y=.92)
stool(d, -.55, 3.1, h=.55)
with d.layer("bench", warm=.45):
    top = cabinet(d, .6, 2.85, w=1.7, h=.8, depth=.7, doors=3, colour=WOOD)
    top.top.rect(-.86, .01, 1.72, .7, "#3d4a4c", "wear")
    stand = d.model(.42, 2.5, y=.8)
    stand.lathe(0, 0, 0, [(.07, 0), (.06, .02), (.018, .035), (.018, .15)], BRASS)
    for x, z in ((-.15, .08), (.15, .08), (0, -.14)):
        stand.rod([(x, 0, z), (x * .7, .25, z * .7)], .008, IRON)
    stand.box(0, .25, -.12, .28, .01, .24, STEEL)
    stand.lathe(0, .26, 0, [(.085, 0), (.085, .19), (.095, .2)], GLASS, darker(GLASS))
    stand.rod([(-.05, .02, 0), (-.2, .01, .14), (-.36, .02, .05), (-.4, .1, 0)], .011, ORANGE)
    stand.rod([(-.42, 0, 0), (-.42, .14, 0)], .018, BRASS)
    stand.rod([(-.48, .15, 0), (-.36, .15, 0)], .012, RED)
    vessel(top, .55, .3, "flask", GREEN)
    for x, colour in zip(spread(.2, .4, 4), (PINK, YELLOW, GLASS, TEAL)):
        d.model(.6 + x, 2.3, y=.8).rod([(0, .02, 0), (0, .17, 0)], .012, colour)
    d.model(.9, 2.28, y=.8).box(0, .06, 0, .3, .025, .01, OAK)
with d.layer("lit", hidden=True):
    flame(d, *d.px(.42, .95, 2.5), 24)

d = Closeup("m1_chart", colour="#b9b49a", mat="plaster")
d.line("M100 140L320 40 540 140", WALNUT, 3)
screw(d, 320, 40)
element_chart(d.at(320, 410, 1.04))
drips(d, 560, 740, 30)

d = Closeup("m1_cabinet", colour=WALNUT, mat="wood")
cupboard_inside(d, 40, 30, 560, 780, (190, 400, 740), WOOD)
for x, w, h, colour in ((110, 70, 90, TEAL), (200, 60, 110, RUST), (430, 84, 80, PURPLE), (530, 60, 104, GREEN)):
    tin(d, x, 178, w, h, colour)
for x, w, h, colour, emblem in ((150, 120, 170, RUST, "flame"), (470, 140, 130, TEAL, "snow")):
    tin(d, x, 728, w, h, colour, emblem)
with d.layer("bottles"):
    for x, name in zip((170, 320, 470), REAGENTS):
        reagent(d.fit(x, 318, 160), name)
    sparkle(d, 360, 285)
with d.layer("door"):
    d.rect(66, 56, 508, 360, "#9fc4cc", "glass", opacity=.22)
    d.shape([rectangle(30, 20, 580, 800), rectangle(66, 56, 508, 360)], satin(WOOD), "wood wear", shadow=6)
    d.bevel(66, 56, 508, 360, 7, True).bevel(30, 20, 580, 800, 6)
    plate(d, 320, 600, 400, 300)
    for x, number in zip((220, 320, 420), "175"):
        d.rect(x - 36, 478, 72, 76, PAPER, r=4).digits(number, x, 516, 48, darker(RED), 2.8)
    recess(d, 320, 645, 310, 150)
for _, p in d.grid("wheel", 320, 645, 3, 1, 92, 136, gap=8):
    wheel(p, 0, 0, 92, 136)

d = Closeup("m1_bench", colour="#b9b49a", mat="plaster")
panel(d, 320, 90, 680, 240, WOOD, corners=None, border=18)
d.rect(-4, -4, 648, 194, satin("#2c4a40"), "wear").glow(260, 90, 260, WHITE, .08, ry=70)
recipe(d.at(320, 105, 1.1))
d.rect(-4, 620, 648, 250, grad("#56656a", "#2a3336"), "wear").rect(-4, 600, 648, 22, WALNUT, "wood")
d.ellipse(385, 722, 170, 24, BLACK, opacity=.35)
d.rect(545, 560, 110, 14, OAK, "wood").rect(545, 660, 110, 16, OAK, "wood", shadow=6)
for x, colour in ((570, PINK), (604, YELLOW), (636, TEAL)):
    d.wire([(x, 520), (x, 650)], GLASS, 18).line([(x, 590), (x, 650)], colour, 13)
d.wire("M130 600C190 610 130 730 230 728S300 700 345 690", ORANGE, 15).wire("M375 470V680", IRON, 9)
with d.layer("cock"):
    d.ellipse(85, 668, 48, 14, metal(BRASS)).wire("M85 660V570M85 600H132", BRASS, 27)
    d.shape(arc(85, 555, 34, 30, 390, 6), metal(STEEL), shadow=4).rect(74, 544, 22, 22, metal(RUST))
    disc(d, 85, 470, 32, YELLOW, mark="flame")
with d.layer("cockOn", hidden=True):
    d.at(85, 555, 1, 45).rect(-13, -13, 26, 26, metal(BRASS))
    d.line(arc(85, 555, 46, 20, 110), lit("#9fe8b0"), 5)
with d.layer("burner", hit=(305, 520, 140, 210)):
    d.shape("M310 712Q316 680 360 672H390Q434 680 440 712Q375 732 310 712", metal(BRASS), shadow=5)
    d.rect(359, 565, 32, 112, tube(BRASS)).rect(354, 632, 42, 28, tube(COPPER), r=3).circle(375, 646, 7, BLACK)
    d.ellipse(375, 565, 16, 5, BLACK)
with d.part("fire", 375, 520, 220, hidden=True) as p:
    flame(p, 0, 44, 88)
    p.shape("M0 44C-16 40-10 20 0 4C10 20 16 40 0 44", lit("#7fb8ff"), ink=0)
d.wire("M285 470L245 735M465 470L505 735", IRON, 11)
with d.layer("gauze", hit=(240, 438, 270, 70)):
    d.shape([(275, 444), (475, 444), (505, 482), (245, 482)], metal(STEEL), shadow=3)
    d.line([[(275 + 200 * t, 444), (245 + 260 * t, 482)] for t in spread(0, 1, 22)], IRON, 1.2)
    d.ellipse(375, 462, 92, 15, "#cfc4a8")
with d.layer("hot", hidden=True):
    d.glow(375, 464, 150, "#ff7a30", .85, ry=36)
for step, (level, colour) in enumerate(((400, AMBER), (355, "#f0cf86"), (305, VIOLET))):
    with d.layer(f"mix{step}"):
        d.rect(304, level, 142, 456 - level, tube(colour), r=10, ink=0).ellipse(375, level, 71, 9, lighter(colour), ink=.4)
        d.marks([oval(d.rng.uniform(320, 430), d.rng.uniform(level + 14, 446), 4, 4) for _ in range(9)], WHITE, .5)
with d.layer("beaker", hit=(285, 240, 180, 198)):
    form = "M288 256L301 272V444Q301 460 317 460H433Q449 460 449 444V256"
    d.shape(form, GLASS, "glass", opacity=.3).line(form, lighter(GLASS, .5), 3.5, ink=.8).line(oval(372, 256, 78, 9) * 2, WHITE, 2.5)
    d.line([[(420, y), (446, y)] for y in (305, 355, 400)], WHITE, 3).line("M318 290V430", WHITE, 7, .5)

d = Closeup("m1_gauze", colour="#3d4a4c", mat="wear")
d.glow(320, 420, 420, "#ff8a40", .4)
for angle in (0, 120, 240):
    d.wire([(320, 420), polar(320, 420, 400, angle)], IRON, 26)
d.rect(30, 130, 580, 580, "#565a5c", r=26, opacity=.55)
d.line([line for k in spread(-280, 280, 41) for line in ([(320 + k, 134), (320 + k, 706)], [(34, 420 + k), (606, 420 + k)])], STEEL, 2, .7)
d.wire(rectangle(30, 130, 580, 580, 26) * 2, STEEL, 12).circle(320, 420, 272, "#1c1614")
d.circle(320, 420, 56, ball("#3f66c8")).glow(320, 420, 70, "#bfe0ff", .9)
SEGMENTS = [arc(320, 420, outer, 60 * i - 28.5, 60 * i + 28.5, 14) + arc(320, 420, inner, 60 * i + 27.5, 60 * i - 27.5, 14)
            for inner, outer in ((66, 160), (168, 264)) for i in range(6)]
for i, outline in enumerate(SEGMENTS):
    with d.layer(f"piece{i}"):
        d.shape(outline, satin("#b9ae96"), "wear", ink=1.6)
for i, outline in enumerate(SEGMENTS):
    with d.layer(f"heat{i}"):
        d.shape(outline, ball("#ff9436"), "wear", ink=1.2)

d = Closeup("m1_poster", colour="#6a6478", mat="plaster")
sheet = note(d, 320, 460, 540, 600, 0, 0, "#ddd6dc")
for x, y in cells(320, 460, 2, 2, 500, 560):
    d.circle(x, y, 10, ball(RED), shadow=3)
d.line([[(x, y), (x + 70, y - 10)] for x, y in ((130, 300), (420, 420), (220, 640))], WHITE, 16, .25)
plate(d, 320, 80, 520, 76, IRON)
d.wire("M100 100H540", "#5a4a80", 22)
with d.layer("lamp"):
    d.glow(320, 190, 340, VIOLET, .5, ry=260).line("M100 100H540", lit(GLOW), 20).line("M104 100H536", lit(WHITE), 7)
d.place("paper", 320, 460, 540, 600)
with d.layer("wash", hidden=True):
    for y in spread(230, 690, 7):
        d.line(f"M105 {y}Q320 {y - 26} 535 {y + 8}", VIOLET, 78, .2)
    for x, y in ((180, 300), (450, 450), (230, 630)):
        d.glow(x, y, 70, GLOW, .7)
with d.part("secret", 320, 460, 540, 600) as p:
    p.rect(-270, -300, 540, 600, "#2a1650", ink=0)
    p.line("M0 0L-140-160M0 0L130-10M0 0L-90 170", GLOW, 3, .6)
    for count, (digit, (x, y)) in enumerate(zip(COMBINATION, ((-140, -160), (130, -10), (-90, 170))), 1):
        p.circle(x, y, 62, "#2a1650", ink=0).glow(x, y, 90, VIOLET, .7).line(arc(x, y, 62), lit(GLOW), 4)
        ticks(p, x, y, 62, 8, 10, lit(GLOW), every=99)
        p.digits(digit, x, y - 10, 54, lit(WHITE), 3)
        pips(p, x, y + 34, count, lit(WHITE))
with d.part("lens", 320, 460, 300) as p:
    p.wire("M72 72L132 132", WALNUT, 26).wire(arc(0, 0, 98, steps=64), BRASS, 14).line(arc(0, 0, 78, -70, -25), WHITE, 6, .4)

d = Closeup("m1_safe", colour=PAINT, mat="plaster")
plate(d, 320, 420, 610, 740, darker(SAFE, .2), "brushed rust", 24, False, 12, 16)
cupboard_inside(d, 60, 95, 520, 650, (400, 700), "#6a4a44")


def rolled_sketch(p):
    q = note(p, 0, 0, 76, 96, 0, 0)
    q.line([oval(0, -10, 15, 19) * 2], "#4a4250", 2).line("M-28 42Q-26 16 0 14Q26 16 28 42M-16-18L-8-32 0-26 8-33 16-18", "#4a4250", 2)
    q.rect(-40, -52, 80, 14, tube(PAPER, 90), r=6)


with d.layer("sketch"):
    rolled_sketch(d.fit(215, 275, 220, -6))
    sparkle(d, 285, 180)
with d.layer("plate"):
    plate_half(d.at(450, 285, 2), False)
    sparkle(d, 505, 320)
with d.layer("record"):
    disc_record(d.fit(320, 565, 255))
    sparkle(d, 400, 490)
with d.layer("door"):
    plate(d, 320, 420, 540, 670, SAFE, "brushed rust", 16, False, 9)
    d.line(rectangle(78, 113, 484, 614, 10) * 2, BRASS, 3, .8)
    for y in (220, 620):
        hinge(d, 48, y, 50, 110, IRON)
    DIALS = ((200, 275), (440, 275), (200, 570))
    for count, (x, y) in enumerate(DIALS, 1):
        d.circle(x + 3, y + 6, 108, BLACK, opacity=.4).shape([(x - 13, y - 128), (x + 13, y - 128), (x, y - 106)], ENAMEL)
        pips(d, x, y + 124, count, ENAMEL)
for i, (x, y) in enumerate(DIALS):
    with d.part(f"dial{i}", x, y, 212) as p:
        dial(p, 0, 0, 103, "07654321")
with d.part("handle", 440, 570, 190) as p:
    disc(p, 0, 0, 50, IRON)
    handwheel(p, 0, 0, 84, lighter(BRASS), 3)

s = Sheet("m1_laboratory_items")
for name in REAGENTS:
    with s.item(f"M1_{name}") as p:
        reagent(p.at(0, 3), name)
with s.item("M1_Ink") as p:
    ink_jar(p.at(0, 6))
with s.item("M1_Sketch", turn=8, scale=.92) as p:
    rolled_sketch(p)
with s.item("M1_Record") as p:
    disc_record(p)
    p.emblem("note", 0, 0, 26, WALNUT)
