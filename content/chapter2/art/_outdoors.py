"""What several pictures of the street and the park show: the night, ironwork, signs, and the things that Lina carries."""

import math

from kit import *

BRICK = "#a3624e"
MASONRY = "#b3a79c"
PARK_GREEN = "#3f6b58"
SODIUM = "#ffc274"
MOONLIGHT = "#9fa8e8"
CHALK = "#f1eee0"
SHADE = "#150f24"
MISO = "#8b8e96"
# The lamps' three colours, in the order in which they change. Each has a shape too.
LAMP_COLOURS = (("circle", "#f4f1e6"), ("triangle", "#ffab3d"), ("diamond", "#5fb0ff"))
LAMP_ANSWER = (1, 2, 0, 1)
GATE_ANSWER = (0, 2, 4, 6, 8)


def night(name, moon_at=None, town=120, **options):
    """An outdoor room with its sky, and faint moonlight on everything."""
    d = Room(name, chapter=2, **options)
    d.light(-3, 12, 2, MOONLIGHT, .32, 18)
    sky(d, stars=80, clouds=4)
    if moon_at:
        moon(d, *moon_at, 24)
    if town:
        skyline(d, town, windows=.2)
    return d


def treeline(d, z, xs, h=8):
    for x in xs:
        tree(d, x, z + d.rng.uniform(-1, 1), h=h * d.rng.uniform(.85, 1.15), colour=d.rng.choice(("#4f6b48", "#6d7040", "#42604f")))


def kerb(d, z, w=30):
    m = d.model(0, z)
    m.casts = False
    m.box(0, 0, 0, w, .05, .16, MASONRY, "wear").top.line([[(x, 0), (x, .16)] for x in spread(-6, 6, 15)], opacity=.6)


def wet_steps(d, start, end, n):
    """Ren went this way."""
    heading = math.atan2(end[0] - start[0], end[1] - start[1])
    for i in range(n):
        (x, z), side = lerp(start, end, i / (n - 1)), 1 if i % 2 else -1
        p = d.floor.at(x + side * .08 * math.cos(heading), z - side * .08 * math.sin(heading), .003, math.degrees(heading))
        p.shape("M0-50C22-52 22-18 14 10H-14C-22-15-22-46 0-50ZM-13 19H13C17 56-17 56-13 19Z", lit("#1a1c3c"), ink=0, opacity=.55)


def shutter(p, x, y, w, h, colour):
    """A roller shutter, on a pen in metres."""
    p.rect(x - .06, y, w + .12, h + .06, darker(colour, .55)).rect(x, y, w, h, colour, "brushed rust")
    slats = spread(y + .1, y + h - .05, int(h / .11))
    p.line([[(x, v), (x + w, v)] for v in slats], darker(colour, .6), .018, .8)
    p.line([[(x, v + .03), (x + w, v + .03)] for v in slats[:-1]], lighter(colour), .012, .5)
    p.rect(x + w / 2 - .12, y + .12, .24, .05, STEEL, shadow=.02)


def crest(p, x, y, r):
    """The park's badge: a moth whose spots are the lights that open the gate."""
    q = p.at(x, y, r / 100)
    disc(q, 0, 0, 100, BRASS)
    q.circle(0, 0, 86, "#2c2440", "wear").emblem("moth", 0, 0, 150, "#5a4a66")
    for i, (u, v) in enumerate(cells(0, 0, 3, 3, 44)):
        if i in GATE_ANSWER:
            q.circle(u, v, 16, lit("#ffd98a"), ink=.6)
        else:
            q.circle(u, v, 13, "#191428", ink=0).line(arc(u, v, 13), BRASS, 2, .7)


def paw(p, x, y, size, colour, turn=0, opacity=.7):
    q = p.at(x, y, size / 100, turn)
    q.marks([oval(0, 18, 28, 23), oval(-36, -12, 11, 16), oval(-13, -33, 11, 17), oval(13, -33, 11, 17), oval(36, -12, 11, 16)],
            colour, opacity)


def flat_cat(p, colour=MISO, collar=None, stitched=False):
    """A sitting cat, 110 tall, centred."""
    q = p.at(0, 54)
    q.line("M20-5Q56-2 48-30Q42-46 52-54", colour, 9, ink=.8)
    q.shape(mirrored("M0-92H8L21-106 23-82Q27-68 17-60C30-46 42-20 29 0H0"), satin(colour), "cloth" if stitched else None)
    q.line("M-9-30V-1M9-30V-1", darker(colour, .6), 1).ellipse(-9, -4, 8, 5, WHITE).ellipse(9, -4, 8, 5, colour)
    q.shape("M-2.5-72H2.5L0-69Z", "#c98a8a", ink=0).line("M8-69L30-72M8-67L29-64M-8-69L-30-72M-8-67L-29-64", WHITE, .7, .8)
    for x in (-10, 10):
        if stitched:
            q.circle(x, -78, 4, ball(BLACK))
        else:
            q.ellipse(x, -78, 5, 3.6, "#e9d45a", ink=.4).ellipse(x, -78, 1.3, 3.4, BLACK, ink=0)
    if collar:
        q.line("M-17-60Q0-52 17-60", collar, 4).circle(0, -50, 6, ball(BRASS))


def stone_child(p, girl, colour=MASONRY):
    """About 300 tall, with the feet at the origin. The inner hand reaches for the other child's."""
    q, fill = p.at(0, 0, mirror=not girl), satin(colour)
    for x in (-20, 20):
        q.rect(x - 11, -90, 22, 84, tube(colour), r=8).ellipse(x + 2, -7, 19, 9, fill)
    q.line("M34-196Q62-160 76-128", colour, 22, ink=1).circle(79, -122, 13, fill)
    q.line("M-34-196Q-58-160-52-122", colour, 22, ink=1).circle(-52, -116, 12, fill)
    q.shape(mirrored("M0-216H22Q40-212 42-190L62-78Q30-68 0-70" if girl else "M0-216H22Q42-212 43-190L48-84H0"), fill, "wear moss")
    q.line("M-22-120L-32-76M22-120L32-76M0-112V-72" if girl else "M0-120V-84M-44-116H44", darker(colour, .45), 2, .7)
    if girl:
        q.shape(mirrored("M0-300Q50-300 47-250L46-216H0"), satin(darker(colour, .2)))
    q.ellipse(0, -250, 35, 39, ball(lighter(colour, .1)))
    q.shape("M-38-252Q-42-298 0-296Q42-298 38-252L24-272 12-262 0-274-16-264-26-272Z", satin(darker(colour, .2)))
    q.line("M-20-246Q-14-241-8-246M8-246Q14-241 20-246M-7-227Q0-223 7-227", darker(colour, .6), 2)
    q.shape("M-22-214L0-198 22-214 0-208Z", lighter(colour))


def sign_faces(d, x, y, size, colour="#2b1c18"):
    """The spare sprites sign0 to sign5."""
    for mark, p in d.variants("sign", SIGNS, x, y, size):
        p.emblem(mark, 0, 0, size * .8, colour, carved=True)


def car_key(p):
    p.line(arc(0, 50, 12), STEEL, 3, ink=.6).shape("M-5-14V-56L0-62 5-56V-48L2-44 5-40V-34L2-30 5-26V-14Z", metal(STEEL))
    p.rect(-21, -18, 42, 62, satin("#3b3848"), "wear", r=14).circle(0, 1, 9, ball("#6fb5a8")).circle(0, 25, 9, ball(SODIUM))


def fuse(p):
    p.rect(-34, -14, 68, 28, tube("#cfe6e6", 90), "glass", r=4).line("M-30 0Q-15-9 0 0T30 0", COPPER, 2.5)
    for x in (-48, 26):
        p.rect(x, -17, 22, 34, tube(BRASS, 90), r=4)


def crank(p):
    p.wire("M-42-28H-8V26H18", STEEL, 10).rect(-52, -37, 18, 18, metal(STEEL), r=2).rect(12, 15, 42, 22, tube(OAK, 90), "wood", r=9)


def sardines(p):
    p.rect(-46, -24, 92, 58, tube(STEEL), r=16).rect(-46, -32, 92, 56, metal(STEEL), r=16).rect(-39, -26, 78, 44, "#3f78b0", "wear", r=11)
    p.emblem("fish", 3, -4, 46, PAPER).line(arc(-29, -14, 7), STEEL, 3, ink=.5)


def oil_can(p):
    p.wire("M-24 2Q-52 4-44 26L-30 32", IRON, 5).shape("M-3-14L38-50 42-46 9-8Z", metal(BRASS))
    p.shape("M-32 44V16Q-30-8 0-12Q30-8 32 16V44Q0 52-32 44Z", tube("#5f9a72"), "wear").rect(-10, -18, 20, 10, tube(BRASS), r=2)
    p.emblem("drop", 0, 22, 26, PAPER)


def stone_piece(p, mark):
    p.circle(0, 3, 46, darker(MASONRY, .35)).circle(0, -1, 45, satin(lighter(MASONRY, .2)), "wear")
    p.emblem(mark, 0, -1, 64, "#5b4a48", carved=True)
