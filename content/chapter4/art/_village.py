"""What the pictures of the village share: the mist before dawn, drowned silt, and bleached wood."""

import math

from kit import *

SILT = "#6f6656"
MUD = "#4e4a40"
BLEACHED = "#b9b29c"
PEARL = "#d9dccb"
LANTERN = "#f2a65a"
INDIGO = "#3f5680"
SLATE = "#23282b"
WEED = "#5d6a48"
PENCIL = "#3b3a36"


def dawn(name, hill=True, **options):
    """An outdoor room of the drained village: a pale sky, the hill in mist, and a cold light from the east."""
    d = Room(name, chapter=4, **options)
    d.light(5, 10, 6, "#cfd6d0", .42, 20)
    sky(d, ("#2a3238", "#4a5658", "#8a938a", "#d0d3c0"), clouds=3, stars=6)
    if hill:
        hills(d, 190, 3, .35)
    return d


def dawn_panes(p, w, h):
    """The grey morning through a small window's panes: the hill and the low sun beyond it (metres, y up)."""
    with p.clip(rectangle(-w / 2, 0, w, h)):
        p.rect(-w / 2, 0, w, h, grad(lit("#c9c6b4"), lit("#efd8ac"), lit("#f6cf94")))
        p.glow(w * .2, h * .35, w * .7, lit("#fff1d0"), .8, ry=h * .35)
        p.blob(f"M{-w / 2} {h * .3}Q{-w * .1} {h * .55} {w * .2} {h * .38}T{w / 2} {h * .42}V0H{-w / 2}Z",
               lit("#8e958e"))
        p.rect(-w / 2, 0, w, h * .18, lit("#6d7470"))


def silt(d, far=40, colour=SILT):
    """The lake bed: mud that has dried and cracked, with puddles left in the hollows."""
    ground(d, colour, "mud", far=far)
    for _ in range(26):
        x, z = d.rng.uniform(-7, 7), d.rng.uniform(2, 16)
        d.floor.line(crack(d.rng, x, z, d.rng.uniform(.6, 1.6)), darker(colour, .55), .02, .7)


def crack(rng, x, z, length):
    """A zigzag of dried mud, in metres of the floor."""
    points, heading = [(x, z)], rng.uniform(0, math.tau)
    for _ in range(5):
        heading += rng.uniform(-.9, .9)
        x, z = x + math.cos(heading) * length / 5, z + math.sin(heading) * length / 5
        points.append((x, z))
    return points


def tideline(face, w, v, colour=BLEACHED):
    """Ten years of water leave a pale band and a dark stain below it, on a wall in metres."""
    face.rect(-w / 2, 0, w, v, darker(colour, .7), opacity=.35)
    face.rect(-w / 2, v - .04, w, .08, lighter(colour, .3), opacity=.5)


def weed(face, x, y, w=.6, n=7):
    """Dried water weed hanging from a ledge, in metres of a wall (y up)."""
    for i in range(n):
        u = x - w / 2 + i * w / max(n - 1, 1)
        drop = .15 + (i * 37 % 11) / 30
        face.line([(u, y), (u + .03, y - drop / 2), (u - .01, y - drop)], WEED, .018, .8)


def mist(d, z=9, h=2.4, opacity=.5):
    fog(d, z, h, opacity, PEARL)

# The plan of Quenby: room number, emblem and centre on a sheet of 560 x 760, the village below and the hill above.
PLACES = ((1, "arrow", 250, 700), (2, "drop", 250, 560), (3, "house", 455, 655), (20, "tree", 500, 555),
          (8, "bell", 120, 480), (9, "fish", 380, 470), (10, "moth", 120, 610), (11, "wheat", 250, 440),
          (4, "eye", 260, 250), (5, "cross", 95, 310), (6, "gear", 430, 320), (7, "mountain", 360, 130),
          (22, "wave", 165, 120))
WAYS = ((1, 2), (1, 3), (3, 20), (2, 8), (2, 9), (2, 10), (2, 11), (1, 4), (1, 5), (1, 6), (1, 7), (7, 22))
HILL = (4, 5, 6, 7, 22)


def plan_base(sheet):
    """The plan without its markers, on a pen of 560 x 760."""
    at = {number: (x, y) for number, _, x, y in PLACES}
    sheet.blob("M0 760V560Q60 520 40 430T120 370 300 380 470 360 560 400V760Z", "#b9b49a", "paper", ink=.4, opacity=.7)
    sheet.blob("M30 360Q20 200 120 80T330 40 520 120 540 380Q420 340 300 380T30 360Z", "#a3a88e", "paper", ink=.4,
               opacity=.7)
    for x, y in ((60, 200), (210, 60), (480, 210), (520, 300), (300, 330)):
        sheet.emblem("tree", x, y, 30, "#6d7a5c")
    sheet.line("M40 760Q120 740 200 718", PENCIL, 3, .5)
    sheet.line([[(x - 2, y - 9), (x + 2, y + 9)] for x, y in
                (lerp((40, 760), (200, 718), t) for t in spread(0, 1, 9))], PENCIL, 2, .5)
    for a, b in WAYS:
        (ax, ay), (bx, by) = at[a], at[b]
        if a == 1 and b in HILL:
            # The hill paths leave the gateway and climb round the square.
            bend = ax + (bx - ax) * .2 + (140 if bx >= 300 else -180)
            sheet.line(f"M{ax} {ay}Q{bend} {ay - 160} {bx} {by}", "#e6dcc0", 14, ink=.6)
        else:
            sheet.line([at[a], at[b]], "#e6dcc0", 16, ink=.6)
    for _, _, x, y in PLACES:
        sheet.circle(x, y, 38, "#ddd6bc", ink=.4).digits("?", x, y, 28, "#a49c84")


def plan_marker(sheet, number, mark, x, y):
    fill = "#9fb0a8" if number in HILL else "#e0b47c" if number in (1, 3, 20) else "#d6c08c"
    sheet.circle(x, y, 42, fill, "paper", ink=2)
    sheet.emblem(mark, x, y - 4, 42, PENCIL)


# Room 3's door: three dials of the six signs. Dial i at value 0 shows sign DIAL_START[i]; each tap turns it one on.
DIAL_START = (1, 3, 5)


def sign_dial(p, r, start, colour=BLEACHED):
    """A wooden dial with the six signs counter-clockwise, so that each turn brings the next one to the top."""
    p.circle(0, 0, r, satin(darker(colour, .15)), "wood wear", shadow=8, ink=1.6)
    p.circle(0, 0, r * .82, None, ink=1)
    for k in range(6):
        sign = SIGNS[(start + k) % 6]
        angle = math.radians(-90 - 60 * k)
        x, y = math.cos(angle) * r * .6, math.sin(angle) * r * .6
        p.emblem(sign, x, y, r * .4, darker(colour, .45), turn=-60 * k, carved=True)
    p.circle(0, 0, r * .2, metal(IRON), shadow=3)


def gran_bust(p, mood="calm"):
    """Gran as the cast draws her: indigo headscarf, a spindle in her hand."""
    head = bust(p.at(0, 16, .92), "bun", "#b9b6b4", clothes="#55504f", collar="robe", old=True, accent=PAPER,
                headscarf="#39467e", mood=mood)
    spindle = head.at(-84, 176, turn=14)
    spindle.wire("M0-70V54", OAK, 6).ellipse(0, 4, 15, 32, satin(THREAD)).ellipse(0, 36, 25, 6, satin(WALNUT))
    spindle.line([[(-13, y), (13, y - 7)] for y in range(-12, 28, 6)], darker(THREAD), 1)
    return head


# The well lid's stones: each sign's steps from the well, x right and y up.
WELL_STONES = (("fish", (-2, 1)), ("moth", (1, 2)), ("wheat", (2, -2)))


def steps(x, y):
    """Arrow turns for the steps from the well: right, left, up, down."""
    return [90] * max(x, 0) + [-90] * max(-x, 0) + [0] * max(y, 0) + [180] * max(-y, 0)


def rubbing(p, w=460, h=600):
    """Grandad's charcoal rubbing: the well in the middle, and the way to each sign as arrows."""
    p.rect(-w / 2, -h / 2, w, h, "#e4dcc4", "paper", shadow=10)
    p.glow(0, 0, w * .6, "#3a3632", .18)
    p.circle(0, -h / 2 + 110, 58, None, ink=3).emblem("drop", 0, -h / 2 + 110, 64, "#2f2c28")
    for row, (sign, (x, y)) in enumerate(WELL_STONES):
        cy = -h / 2 + 250 + row * 120
        p.emblem(sign, -w / 2 + 70, cy, 66, "#2f2c28")
        turns = steps(x, y)
        for k, turn in enumerate(turns):
            p.emblem("arrow", -w / 2 + 160 + k * 74, cy, 52, "#3a3632", turn=turn)
    p.line([[(-w / 2 + 20, -h / 2 + 190), (w / 2 - 20, -h / 2 + 190)]], "#3a3632", 2, .5)


# The teacher's piano: seven keys, A to G, each painted with a colour and a shape by the children.
PIANO_MARKS = (("circle", "#c8503c"), ("triangle", "#e08a3a"), ("square", "#e2c04a"), ("diamond", "#6f9a5a"),
               ("star", "#4f7ab0"), ("hexagon", "#8a64a0"), ("heart", "#d97a9a"))
# Gran's counting song, E A B C B A, as the keys play it.
SONG = (4, 0, 1, 2, 1, 0)


def drowned_room(d, w=4.2, depth=4.4, h=2.6, wall="#a8a690", floor="#6a6050"):
    """A house interior after ten years under water: a tide line, weed, and silt on the boards."""
    d.interior(w=w, depth=depth, h=h, wall=wall, mat="plaster", floor=floor, floor_mat="boards", dado=0, beams=2,
               ceiling="#4e4a40", ceiling_mat="planks")
    tideline(d.back, w, 2.1, wall)
    for u in spread(-w / 2 + .4, w / 2 - .4, 5):
        weed(d.back, u, h - .05, .4, 5)
    d.floor.rect(-w / 2, depth - 2.2, w, 2.2, SILT, "mud", opacity=.45)


# The twins' ceiling: four coloured stars on a 3 x 3 grid of beams, cells counted row by row; and the marbles.
MARBLES = (("circle", "#c8503c"), ("square", "#e2c04a"), ("triangle", "#4f7ab0"), ("diamond", "#6f9a5a"))
STAR_CELLS = (1, 3, 5, 8)


def even_bow(p, x, y, size=80, colour=THREAD):
    """A tidy bow with two loops of a size: the way everybody else ties one."""
    q = p.at(x, y, size / 100)
    for strand in ("M0 0Q-8 24-22 44", "M0 0Q8 24 22 44", "M0 0C-26-44-72-28-54-4C-44 8-18 6 0 0",
                   "M0 0C26-44 72-28 54-4C44 8 18 6 0 0"):
        thread(q, strand, 5, colour)
    q.ellipse(0, 0, 6, 7, ball(colour), ink=.6)


def practice_board(p, w=360, h=240):
    """The twins' practice board: bows tied under Ren's lantern, and under Lina's moth."""
    p.rect(-w / 2, -h / 2, w, h, satin("#b69c74"), "wood wear", r=10, ink=1.8, shadow=8)
    p.line([[(0, -h / 2 + 14), (0, h / 2 - 14)]], "#7a6248", 3, .6)
    p.emblem("lantern", -w / 4, -h / 2 + 44, 50, "#4a3a2c", carved=True)
    p.emblem("moth", w / 4, -h / 2 + 44, 50, "#4a3a2c", carved=True)
    for k in range(3):
        even_bow(p, -w / 4 + (k - 1) * 52, 30 + (k % 2) * 40, 46)
        bow(p, w / 4 + (k - 1) * 52, 30 + (k % 2) * 40, 46)
