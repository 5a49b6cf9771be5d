"""The title picture: the last tram, standing where its rails go under the reservoir."""

import math

from kit import *

WIDTH, HEIGHT, HORIZON = 640, 1136, 620
SKY = ("#080c1c", "#101c36", "#1f3c54", "#4f7580", "#b7ab94")
MIST, LAMP = "#a9c2c4", "#ffc873"
# The title zooms in on pixel (320, 690), so that is where the door stands.
TRACK, REAR, LENGTH, SHORE = -1.61, 7.5, 7, 5.9

d = Room("Title", chapter=3, size=(WIDTH, HEIGHT), eye=2.2, vanish=(470, HORIZON), focal=700, sight=34, vignette=.7,
         ambient="#4d6478", haze="#48697a", sky=SKY)
d.light(7, 8, 9, "#a8cfe0", .55, 16)


def ridge(height, waves, phase):
    return [(x, HORIZON - height * (.6 + sum(.3 * .48 ** k * math.sin(x * waves * 2.1 ** k + phase * (k + 1)) for k in range(5))))
            for x in range(-10, WIDTH + 15, 4)]


def mirror_in_water(points, level=HORIZON):
    return [(x, level + (level - y) * .8) for x, y in points]


def glitter(x, top, bottom, width, colour, n, opacity):
    """A light's broken reflection, widening towards the eye."""
    for strength in (1, .45):
        flecks = []
        for _ in range(n):
            t = d.rng.random()
            flecks.append(oval(x + d.rng.gauss(0, width * (.25 + .4 * t)), top + (bottom - top) * t,
                               d.rng.uniform(.25, .8) * width * (.5 + t), .5 + t * 1.1, 10))
        d.marks(flecks, colour, opacity * strength)


def fir(x, y, h, colour):
    tiers = [(h * (.05 + .2 * t) * k, y - h * (1 - t)) for t in spread(.18, .92, 6) for k in (1, .45)]
    d.shape([(x, y - h), *[(x + u, v) for u, v in tiers], (x, y + 3), *[(x - u, v) for u, v in tiers[::-1]]], colour, ink=0)


def far_shore():
    d.rect(0, 0, WIDTH, HORIZON, grad(*SKY), ink=0)
    for _ in range(230):
        d.circle(d.rng.uniform(0, WIDTH), 500 * d.rng.random() ** 1.4, d.rng.uniform(.35, 1.15), "#f4f0e0",
                 opacity=d.rng.uniform(.2, .85))
    moon(d, 462, 404, 33)
    for x, y, rx, ry in ((330, 452, 150, 9), (520, 392, 130, 7), (110, 400, 170, 12), (210, 480, 200, 10), (470, 468, 120, 6)):
        d.glow(x, y, rx, "#1c3146", .4, ry=ry * 1.6).glow(x + 14, y + ry * .7, rx * .8, "#d9d2b8", .3, ry=ry * .6)

    d.rect(0, HORIZON, WIDTH, HEIGHT - HORIZON, grad("#8f9c94", "#35596a", "#172f42", "#0d1a2a", "#0d1a2a"), ink=0)
    for height, waves, phase, tone in ((165, .0085, 3.9, "#47677a"), (112, .012, 1.2, "#35546a"), (52, .017, 2.6, "#28445a")):
        line = ridge(height, waves, phase)
        d.shape([(-10, HORIZON), *line, (WIDTH + 15, HORIZON)], grad(tone, mix(tone, MIST, .38)), ink=0)
        d.shape([(-10, HORIZON), *mirror_in_water(line), (WIDTH + 15, HORIZON)], tone, opacity=.25)


def drowned_village():
    tone = "#1a2d42"
    for x, y, w in ((24, 650, 34), (176, 646, 26), (66, 672, 40)):
        d.shape([(x - w, y), (x - w * .6, y - w * .52), (x + w * .6, y - w * .52), (x + w, y)], mix(tone, MIST, .14), ink=0)
        d.rect(x + w * .2, y - w * .75, w * .16, w * .3, mix(tone, MIST, .14), ink=0)
    p = d.at(108, 628, 1.05)
    p.rect(-44, -50, 88, 52, grad(tone, mix(tone, MIST, .4)), ink=0).rect(-25, -92, 50, 30, tone, ink=0)
    for roof in ("M0-70H30Q46-50 70-52L80-62Q78-42 58-40H0", "M0-116H10Q26-92 46-94L55-104Q53-85 38-83H0"):
        p.shape(mirrored(roof), grad(lighter(tone, .1), darker(tone, .25)), ink=0)
        p.line(roof.split("L")[0], MIST, 1, .55)
    p.line("M0-116V-138", tone, 2.4).circle(0, -122, 4, tone, ink=0).circle(0, -130, 2.6, tone, ink=0)


def cliff():
    face = [(650, 428), (606, 436), (574, 452), (546, 458), (536, 470), (548, 492), (540, 522), (552, 548), (538, 584),
            (524, 610), (528, 636), (506, 664), (650, 676)]
    d.shape(mirror_in_water(face, 668), "#0e1b2b", opacity=.45)
    d.shape(face, grad("#1b2c3f", "#111d2e", "#22384a"), ink=0)
    with d.clip(face):
        d.line(face[:-1], MIST, 3, .3)
        for y in range(476, 670, 15):
            d.line([(x, y + d.rng.uniform(-4, 4) - (x - 520) * .07) for x in range(500 + d.rng.randrange(50), 660, 18)], "#070d18", 1.3, .5)
        # The mark of ten years' water.
        d.shape([(500, 562), (650, 548), (650, 680), (500, 680)], "#b9c0b0", opacity=.12)
        d.shape("M570 676L574 640 586 626 590 608 604 618 610 638 622 652 626 678Z", "#060b14", ink=0)
    for x, y, h in ((634, 434, 96), (610, 440, 66), (592, 448, 40)):
        fir(x, y, h, "#0e1828")
    d.line("M556 458V424Q556 418 548 420", "#0b121e", 2).rect(544, 423, 8, 11, "#fff0c0", r=2, ink=.8)


def shore():
    edge = [(x, SHORE + .35 * math.sin(x * 1.3 + 1) + .14 * math.sin(x * 4.1) - max(0, x + .2) * .5) for x in spread(-6, 2, 60)]
    d.floor.shape([(-6, 2), *edge, (2, 2)], "#4d4c48", "mud", ink=0, size=.55)
    d._reserve_floor_light()
    d.floor.line(edge, "#0d1a26", .07, .6).line([(x, z + .07) for x, z in edge], lit(MIST), .012, .6)
    for z in reversed(spread(2.8, 7.2, 9)):
        if z > SHORE:
            d.floor.rect(TRACK - 1, z, 2, .2, lit("#0a121c"), opacity=.5)
        else:
            d.model(TRACK, z + .2, turn=d.rng.uniform(-2, 2)).box(0, 0, 0, 2.05, .045, .2, "#4a3a30", "wood")
    m = d.model(TRACK, 0)
    m.casts = False
    for side in (-.7, .7):
        m.box(side, .04, -8, .07, .075, 5.6, RUST).top.rect(side - .022, -8, .044, 5.6, lit("#8fa9b0"), ink=0)
    for x, z, w in ((.35, 4.5, .42), (.62, 4.25, .22), (-3.3, 5.4, .5)):
        boulder(d, x, z, w=w, h=w * .45, colour="#59605e")


def side_window(p, u):
    p.rect(u - .36, 1.62, .72, .92, grad(lit("#14242f"), lit("#3b5a68")), r=.05).line([(u - .36, 2.3), (u + .36, 2.3)], "#3d3428", .03)


def piece():
    m = d.model(TRACK, REAR + LENGTH)
    m.casts = False
    return m


def last_tram():
    """Returns the pen of its rear wall."""
    green, cream = "#2f7c78", "#e2d3ac"
    foot = d.px(TRACK, 0, REAR)[1]
    d.rect(214, foot - 26, 214, 86, "#071019", opacity=.55, blur=7)
    d.glow(335, foot + 14, 165, "#050a12", .85, ry=52)
    for spread_, opacity in ((128, .4), (152, .24), (184, .13)):
        d.line(oval(326, foot - 6, spread_, spread_ * .11, 40)[:21], MIST, 1.1, opacity)
    # Drawn in turn, as models of their own: the roof's overhang would upset a sorting by depth.
    piece().box(0, 0, .4, 1.8, .42, LENGTH - .7, BLACK)
    piece().rod([(0, 3.2, LENGTH - 3), (-.5, 4.4, LENGTH - 1.2)], .018, IRON)
    piece().prism([(1.2 * t, 2.9 + .34 * (1 - t ** 4)) for t in spread(-1, 1, 21)], 0, LENGTH, "#525c66", "wear")
    body = piece().box(0, .4, 0, 2.3, 2.5, LENGTH, cream, "wear")
    for p, start, span in ((body.front, -1.15, 2.3), (body.right, 0, LENGTH)):
        p.rect(start, .4, span, 1.08, green, "wear rust", size=.5).rect(start, 1.44, span, .05, BRASS, ink=.5)
        p.rect(start, .4, span, .22, "#1a2a22", opacity=.55)
    for u in spread(.6, LENGTH - .6, 7):
        side_window(body.right, u)

    p = body.front
    for side in (-1, 1):
        p.rect(side * .79 - .25, 1.62, .5, .92, grad(lit("#0f1c28"), lit("#2c4858")), r=.06, ink=1.6)
        p.line([(side * .79 - .16, 1.72), (side * .79 + .1, 2.44)], lit(MIST), .05, .14)
        p.rect(side * .79 - .25, .7, .5, .62, None, r=.04, ink=.7).circle(side * .79, 1.02, .085, BRASS).circle(side * .79, 1.02, .06, "#7a2622")
    p.rect(-.46, .42, .92, 2.18, "#3a2a20").rect(-.4, .46, .8, 2.08, "#7a5234", "wood").rect(-.3, .6, .6, .72, None, r=.03, ink=1)
    pane = rectangle(-.3, 1.52, .6, .92, .06)
    p.shape(pane, grad(lit("#ffe9b0"), lit("#f5a648")), ink=1.6)
    with p.clip(pane):
        silhouette(p.at(.05, .02, .0205), "coat", "messy", "#9a5420", None, opacity=.5)
    p.circle(.33, 1.38, .035, lighter(BRASS))
    for side in (-1, 1):
        p.line([(side * .5, .85), (side * .5, 1.95)], BRASS, .03, ink=.6)
    p.rect(-.26, 2.63, .52, .23, lit("#10151c"), r=.03).digits("7", 0, 2.745, .15, lit("#b9a97e"))
    p.rect(-1.2, 2.87, 2.4, .05, "#39424a")
    piece().box(0, .3, LENGTH, 2.2, .12, .12, IRON, "rust")
    piece().box(0, .14, LENGTH + .1, .95, .06, .26, "#5a4636", "wood")
    d.light(TRACK, 2, REAR - .9, LAMP, .75, 1.9)
    d.glow(*p.px(0, 2), 120, LAMP, .4)
    glitter(320, foot + 8, foot + 62, 22, LAMP, 20, .6)
    return p


def red_thread(rear):
    knot = (292, 944)
    x, y = rear.px(.5, .95)
    course = f"M{x} {y}Q{x + 6} {y + 90} 366 868C352 900 300 906 {knot[0]} {knot[1]}C286 984 214 968 176 1010S150 1090 60 1140"
    d.at(2, 5).line(course, "#05070c", 3, .45).line(course, THREAD, 9, .1)
    thread(d, course, 3, "#e0382e")
    d.glow(*knot, 70, THREAD, .2)
    bow(d, *knot, 78, turn=-10, w=3.2, colour="#e0382e")


def reeds(x, n, height):
    for _ in range(n):
        root, h, lean = x + d.rng.gauss(0, 26), height * d.rng.uniform(.45, 1), d.rng.gauss(0, 26)
        tip = (root + lean, HEIGHT - h)
        d.shape(f"M{root - 2.5} {HEIGHT}Q{root - 1} {HEIGHT - h * .6} {tip[0]} {tip[1]}Q{root + 2} {HEIGHT - h * .6} {root + 2.5} {HEIGHT}Z",
                "#060a11", ink=0)
        if d.rng.random() < .3:
            d.at(*tip, turn=lean * 110 / h).rect(-3.2, -6, 6.4, 32, "#060a11", r=3.2, ink=0)


far_shore()
drowned_village()
glitter(470, HORIZON + 6, 900, 26, "#e9e6cc", 46, .34)
cliff()
glitter(548, 690, 800, 7, LAMP, 12, .4)
for x, y, rx, ry, opacity in ((70, 634, 230, 34, .7), (330, 622, 260, 26, .55), (590, 668, 170, 24, .45), (40, 686, 190, 20, .35)):
    d.glow(x, y, rx, MIST, opacity, ry=ry)
d.marks([oval(d.rng.uniform(0, WIDTH), y, d.rng.uniform(14, 60), .7, 8) for y in spread(690, 900, 46)], MIST, .13)
shore()
rear = last_tram()
d.glow(430, 1060, 420, "#05080e", .72, ry=170)
red_thread(rear)
reeds(628, 22, 290)
reeds(-4, 10, 220)

with d.layer("lantern"):
    d.glow(548, 428, 70, LAMP, .55).glow(548, 428, 16, "#fff0c0", .9)
with d.layer("mist"):
    for x, y, rx, ry in ((170, 760, 165, 26), (480, 790, 155, 22), (330, 826, 220, 16)):
        d.glow(x, y, rx, MIST, .24, ry=ry)
with d.layer("door"):
    d.glow(320, 690, 250, LAMP, .55)
    rear.rect(-.4, .46, .8, 2.08, grad(lit("#fff8e0"), lit("#ffd487")), ink=1.4)
    rear.line([(.14, .5), (.14, 2.52)], lit("#e0a85a"), .035)
    rear.shape([(-.4, .46), (-.27, .56), (-.27, 2.47), (-.4, 2.54)], lit("#a8692f"))
    d.shape([rear.px(-.4, .46), rear.px(.4, .46), (420, 960), (170, 960)], LAMP, opacity=.2, blur=14)
    glitter(316, 834, 890, 34, "#ffe2a0", 26, .7)
