"""The walled-off infants' classroom: the three boxes, the ring game and the knot."""

from _upstairs import *

TOYBOX, QUILT = "#3f7f98", "#d9a548"
RING_TURNS = (1, 0, 2, 3)
BAR_POINTS = (0, 3, 5)
NOTCHES = ((0, 2, 5), (2, 4, 5, 7), (0, 1, 3, 4, 6))
START_SIGNS = (1, 3, 2, 0, 5, 4)
SIGN_CELLS = ((3, 0), (0, 1), (2, 1), (1, 2), (3, 2), (4, 3), (1, 4), (3, 4))
CELL = 80


def chalk_ring(p, colour=CHALK, w=5):
    """Children holding hands round a grid, 620 across."""
    p.line(arc(0, 0, 296, steps=72), colour, w * .8)
    for angle in range(0, 360, 90):
        for x in (-66, 0, 66):
            child = p.at(0, 0, 1, angle).at(x, -244)
            child.line([oval(0, -24, 11, 11) * 2], colour, w * .8).line("M0-13V14L-12 34M0 14L12 34M-33 6L0-5 33 6", colour, w * .8)
    p.line([line for k in spread(-200, 200, 6) for line in ([(k, -200), (k, 200)], [(-200, k), (200, k)])], colour, w)


def round_box(p):
    disc(p, 0, 0, 50, OAK)
    p.line([arc(0, 0, r) for r in (14, 26, 38)], WALNUT, 1.6)
    for point in BAR_POINTS:
        p.wire([polar(0, 0, 30, 45 * point), polar(0, 0, 56, 45 * point)], STEEL, 5)


def peg_rail(wall, x, y, w):
    wall.rect(x - w / 2, y - .05, w, .1, OAK, "wood", shadow=.015)


d = Room("m1_infants", eye=1.25, vanish=(320, 395), focal=540, exposure=.85, wall="#d0bc98", trim="#6f9a8c")
d.interior(w=4.2, depth=3.9, h=3.2, mat="wallpaper plaster", dado=.7, dado_mat="planks", beams=2)
window(d.back, -1.3, 1.15, w=.95, h=1.6, panes=(2, 3), sun=1.15, slant=(.5, .95), curtains="#6f8fa8")
cobweb(d.back, 2.08, 3.1, r=.7, start=180)
d.back.line("M-.6 2.85Q.7 2.45 2.1 2.9", PAPER, .012)
for i, x in enumerate(spread(-.45, 1.95, 9)):
    y = 2.66 + .11 * (x - .7) ** 2
    d.back.shape([(x - .1, y), (x + .1, y), (x, y - .24)], (BLUE, YELLOW, GREEN, PINK)[i % 4], "cloth")
with d.layer("pictures", warm=.3):
    for x, y, emblem, colour, turn in ((.1, 2, "house", RED, -5), (.75, 1.95, "cat", IRON, 4), (1.4, 2.05, "boat", BLUE, -3)):
        child_picture(d.back.fit(x, y, .52), emblem, colour, turn)
peg_rail(d.back, .15, 1.2, 1.35)
for x, sign_name in zip(spread(-.4, .7, 5), ("fish", "bell", "moth", "moon", "wheat")):
    d.back.circle(x, 1.2, .028, ball(BRASS), shadow=.012).rect(x - .07, 1.29, .14, .14, PAPER).emblem(sign_name, x, 1.36, .1, WALNUT)
d.back.rect(-.08, .66, .16, .16, PAPER).emblem("lantern", 0, .74, .12, WALNUT).circle(0, .55, .032, ball(BRASS), shadow=.012)
drips(d.floor, 0, 3.6, .22)
with d.layer("knot", warm=1, hit=(270, 445, 100, 100)):
    thread(d.back, "M0 .53Q-.3 .2-.62 .5T-1.1 1.14", .014)
    bow(d.back, 0, .53, .46, w=.024)
with d.layer("halo", hidden=True):
    d.back.glow(0, .53, .6, FLAME, .35)
with d.layer("blanket", warm=.3):
    form = "M-.42 1.22Q-.15 1.05.14 1.22Q.3 1.12.43 1.22L.47 .14Q.2 .06 0 .13T-.48 .1Z"
    d.back.shape(form, "#6f8fa8", "stripes", shadow=.03).line("M-.25 1.1L-.3 .16M.05 1.1L0 .2M.3 1.1L.32 .15", lit(INK), .014, .3)
with d.layer("heap", hidden=True):
    d.model(.5, 3.85).soft(0, 0, 0, .6, .12, .36, "#6f8fa8")
with d.layer("den", warm=.2):
    tent = d.model(1.42, 3.75, turn=-18)
    mouth = tent.prism([(-.62, 0), (.62, 0), (0, 1.25)], 0, .8, QUILT, "cloth").front
    mouth.shape("M-.36 0Q-.1 .4 0 1Q.12 .4 .38 0Z", lit("#2a1a18")).glow(0, .18, .36, FLAME, .6).emblem("lantern", 0, .17, .24, lit(FLAME))
    for x, y, colour in ((-.36, .3, TEAL), (.26, .42, PINK), (.36, .1, BLUE)):
        mouth.rect(x - .05, y - .06, .12, .12, colour, ink=.5)
with d.layer("floor", hit=(215, 610, 240, 130)):
    with d.floor.faded(.3):
        chalk_ring(d.floor.at(.05, 2.5, .0018), w=7)
with d.layer("ring", hidden=True):
    chalk_ring(d.floor.at(.05, 2.5, .0018), lit(CHALK), 6)
with d.layer("flames", hidden=True):
    for x, z in ((-.15, 2.65), (.2, 2.65), (.25, 2.35), (.02, 2.2)):
        candle(d, x, z, h=.09, power=0)
        flame(d, *d.px(x, .11, z), 13)
chair(d, -.78, 3.45, scale=.6, turn=25, colour=YELLOW)
for name, opened in (("chest", False), ("chestOpen", True)):
    with d.layer(name, hidden=opened, warm=.55, seed="chest"):
        toys = chest(d, -1.12, 2.75, w=.72, h=.48, colour=TOYBOX, turn=28, open=opened)
        disc(toys.front.fit(0, .22, .3), 0, 0, 50, mark="lantern")
with d.layer("chairs"):
    chair(d, 1.08, 2.05, scale=.55, turn=-55, colour=GREEN)
    chair(d, .82, 1.8, scale=.55, turn=-35, colour=ORANGE)
for x, z, colour in ((-.62, 1.85, RED), (-.5, 1.92, BLUE), (-.74, 1.95, YELLOW)):
    box(d, x, z, w=.08, h=.08, depth=.08, colour=colour, turn=x * 90)


def lantern_picture(p):
    p.circle(0, 0, 270, grad("#27406a", "#1b2440"), ink=0)
    for angle in range(0, 360, 30):
        p.shape([(0, 0), polar(0, 0, 280, angle - 5), polar(0, 0, 280, angle + 5)], FLAME, opacity=.16)
    p.line("M-78-110C-110-290 110-290 78-110", BRASS, 16, ink=1)
    p.shape("M-70-100H70Q130 20 76 140H-76Q-130 20-70-100", grad("#fff3c8", "#f0a03e"))
    p.shape("M-36-160H36L92-96H-92Z", satin(RED)).shape("M-86 136H86L112 222H-112Z", satin(RED))
    p.shape("M0 96C-58 80-34 10 6-48C8 10 58 70 0 96", "#d9502a").shape("M0 92C-26 80-12 50 2 24C6 50 26 76 0 92", "#fffbe6", ink=0)


d = Closeup("m1_chest", colour=WOOD)
panel(d, 320, 420, 620, 720, TOYBOX, "boards wear")
recess(d, 320, 420, 550, 650, "#4a3030", mat="cloth")
items.doll(d.fit(150, 230, 200, -20), TEAL)
items.book(d.fit(480, 220, 180, 14), YELLOW, "cat")
d.emblem("boat", 470, 650, 130, OAK, -10, ink=1.4)
for x, y, colour, mark in ((140, 640, RED, "1"), (215, 670, GREEN, "2")):
    button(d.at(x, y, 1, x), 0, 0, 70, mark=mark, colour=colour)
with d.layer("roundBox"):
    round_box(d.fit(320, 440, 250))
    sparkle(d, 400, 360)
with d.layer("lid"):
    panel(d, 320, 420, 620, 720, TOYBOX, "boards wear")
    disc(d, 320, 420, 284)
    d.emblem("lantern", 320, 106, 44, PAPER, ink=.8)
for ring in range(4):
    outer, inner = 268 - 64 * ring, (204 - 64 * ring) * (ring < 3)
    with d.part(f"ring{ring}", 320, 420, 2 * outer + 6) as p:
        with p.clip([oval(0, 0, outer, outer, 96)] + [oval(0, 0, inner, inner, 96)] * bool(inner)):
            lantern_picture(p.at(0, 0, 1, -90 * RING_TURNS[ring]))
        p.line(arc(0, 0, outer, steps=96), BRASS, 3, ink=.6)

d = Closeup("m1_roundbox", colour="#6a4444", mat="cloth")
disc(d, 320, 440, 232, WALNUT, "wood", shadow=16)
recess(d, 320, 440, 416, 416, "#2c3f5a", 208, "cloth")
with d.layer("smallBox"):
    panel(d, 320, 440, 170, 250, "#8a3f3a", border=10)
    for y in (385, 495):
        disc(d, 320, y, 46, mark="moth" if y < 440 else "lantern")
    sparkle(d, 400, 325)
with d.layer("works"):
    d.circle(320, 440, 210, "#17110f")
    disc(d, 320, 440, 48, mark="moon")
    for point in BAR_POINTS:
        guide = d.at(320, 440, 1, 45 * point)
        plate(guide, 0, -250, 64, 76, BRASS, screws=False, shadow=4)
for ring, notches in enumerate(NOTCHES):
    inner, outer = 52 + 52 * ring, 102 + 52 * ring
    with d.part(f"ring{ring}", 320, 440, 2 * outer + 4) as p:
        band = [oval(0, 0, outer, outer, 96), oval(0, 0, inner, inner, 96)]
        p.shape(band, satin((OAK, "#d9b474", WOOD)[ring]), "wood", ink=1.5)
        with p.clip(band):
            for notch in notches:
                p.at(0, 0, 1, 45 * notch).rect(-15, -outer - 4, 30, 62, grad("#120d0e", "#33241e", "#120d0e", angle=0))
with d.part("bar", 320, 150, 80, 170, spare=True) as p:
    p.rect(-11, -60, 22, 143, tube(STEEL), r=5).circle(0, -54, 28, ball(BRASS))

d = Closeup("m1_smallbox", colour="#2c3f5a", mat="cloth")
panel(d, 320, 420, 540, 790, "#8a3f3a")
recess(d, 320, 420, 470, 720, "#3a2622", mat="cloth")
chalk_ring(note(d, 400, 610, 250, 250, 9, 0, "#5a4636").at(0, 0, .36), w=7)
with d.layer("letter"):
    q = note(d, 300, 300, 360, 400, -4, 8)
    q.emblem("lantern", 130, 165, 46, NAVY)
    drips(q, -110, 150, 30)
    sparkle(d, 460, 120)
TABLES = ((320, 222, 180), (320, 618, 0))
with d.layer("lid"):
    panel(d, 320, 420, 540, 790, "#8a3f3a")
    d.line("M338 420H470", BRASS, 5, ink=.6)
    for table_index, (x, y, first) in enumerate(TABLES):
        recess(d, x, y, 264, 264, r=132)
        for slot in range(3):
            u, v = polar(x, y, 166, first - 120 * slot)
            d.circle(u, v, 29, "#4a1f22", ink=.8).emblem(SIGNS[3 * table_index + slot], u, v, 40, "#f0cf86")
for table_index, (x, y, first) in enumerate(TABLES):
    with d.part(f"table{table_index}", x, y, 260) as p:
        disc(p, 0, 0, 127, shadow=0)
        ticks(p, 0, 0, 119, 36, 7, darker(BRASS, .6), every=3)
        knob(p, 0, 0, 24, BRASS, None)
    for point in range(6):
        d.place(f"point{6 * table_index + point}", *polar(x, y, 74, first - 60 * point), 8)
for slot, sign_index in enumerate(START_SIGNS):
    x, y, first = TABLES[slot // 3]
    with d.part(f"sign{slot}", *polar(x, y, 74, first - 120 * (slot % 3)), 92) as p:
        disc(p, 0, 0, 40, ENAMEL, mark=SIGNS[sign_index], shadow=3)
with d.part("swap", 490, 420, 104) as p:
    disc(p, 0, 0, 46)
    p.line("M-12 22V-22M-22-10L-12-22-2-10M12-22V22M2 10L12 22 22 10", WALNUT, 5)

d = Closeup("m1_ringgame", colour="#8a6444")
d.glow(200, 200, 380, d.pal.light, .18)
with d.faded(.13):
    chalk_ring(d.at(320, 380))
with d.part("chalk", 320, 380, 610) as p:
    chalk_ring(p)
SIGN_PLACES = [(160 + CELL * column, 220 + CELL * row) for column, row in SIGN_CELLS]
with d.layer("signs"):
    for i, (x, y) in enumerate(SIGN_PLACES):
        d.rect(x - 35, y - 35, 70, 70, "#1c1620", r=8, opacity=.55).emblem(SIGNS[i % 6], x, y, 50, "#b9b4b0")
for i, (x, y) in enumerate(SIGN_PLACES):
    with d.part(f"glow{i}", x, y, 130) as p:
        p.glow(0, 0, 64, FLAME, .8).emblem(SIGNS[i % 6], 0, 0, 50, lit("#fff2b8"), ink=.6)
d.place("corner", 120, 180, 4)


def tea_light(p, burning):
    disc(p, 0, 6, 31, shadow=3)
    p.rect(-16, -10, 32, 24, tube(PAPER), r=5).ellipse(0, -10, 16, 7, lighter(PAPER)).line("M0-10V-18", BLACK, 2.5)
    if burning:
        flame(p, 0, -14, 24)


for _, p in d.grid("candle", 320, 735, 4, 1, 80, gap=2):
    tea_light(p, False)
for burning, p in d.variants("wick", (False, True), 320, 735, 80):
    tea_light(p, burning)
