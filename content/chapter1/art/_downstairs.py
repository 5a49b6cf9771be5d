"""What several pictures of the ground floor show: Ren's marks, keypads, and the things that Lina picks up."""

import math
import random

from kit import *

CHALK = "#eef0e2"
WATER = "#27506b"
PAINT = "#3f7168"
MUSTARD = "#d3a53c"
JUMPER = "#66809a"
# The four lights of the old phone and of the school bag. Each colour has a shape too.
LIGHTS = (("circle", "#4fd37f"), ("triangle", "#f5cb45"), ("square", "#f0564a"), ("diamond", "#5aa9f5"))
# The stairway's floor, as in EscapeFloor.cpp: 1 is sound, 0 rotten, and X fallen in already.
FLOOR = ("1111X01111", "1111001111", "1111111111", "11100X0011", "1101X01010",
         "10X1001X01", "X1110X1111", "1110101110", "1101110101", "101111X011")
TILES = [(column, row, FLOOR[row][column]) for row in range(10) for column in range(10)]


def footprint(p, colour=WATER, opacity=.6):
    """A shoe's print, 100 long, toe up."""
    p.shape("M-3-50C22-52 25-18 15 10H-13C-22-15-22-46-3-50ZM-13 19H14C18 56-17 56-13 19Z", colour, ink=0, opacity=opacity)


def footprints(floor, start, end, n):
    """A wet trail across a room's floor."""
    heading = math.atan2(end[0] - start[0], end[1] - start[1])
    for i in range(n):
        (x, z), side = lerp(start, end, i / (n - 1)), 1 if i % 2 else -1
        p = floor.at(x + side * .08 * math.cos(heading), z - side * .08 * math.sin(heading), .0032, math.degrees(heading))
        footprint(p.at(0, 0, mirror=side < 0), lit("#14283a"), .62)


def printout(p, size):
    """Centred, `size` across."""
    q, cell = p.at(0, 0, size / 560), 52
    q.rect(-280, -280, 560, 560, satin("#f1ecdc"), shadow=8).rect(-260, -260, 520, 520, "#57534f")
    for column, row, kind in TILES:
        x, y = (column - 4.5) * cell, (row - 4.5) * cell
        if kind == "1":
            q.rect(x - 24, y - 24, 48, 48, "#f1ecdc", ink=0)
            footprint(q.at(x, y, .36, mirror=(column + row) % 2 == 0), WATER, .85)
        elif kind == "X":
            q.rect(x - 24, y - 24, 48, 48, BLACK, ink=0).emblem("cross", x, y, 36, "#f0564a", 45)


def thumbprint(p, x, y, r):
    q = p.at(x, y, r / 20, p.rng.uniform(-25, 25))
    q.blob(lump(p.rng, 0, 0, 21, 24, .12), "#6f9ab5", ink=0, opacity=.55)
    q.line([oval(0, 0, k * .8, k) + [(k * .8, 0)] for k in (4, 8.5, 13, 17.5)], WATER, 1.7, .85)


def broom(p, x, y, h, colour=INK):
    """The mark of the cleaning rota."""
    q = p.at(x, y, h / 100, 35)
    q.line("M0-50V8", colour, 7).shape("M-10 6H10L22 50H-22Z", colour, ink=0)


def tower_mark(p, x, y, h, colour):
    q = p.at(x, y, h / 100)
    q.line("M-18 50V-18H18V50ZM-25-18L0-52 25-18Z", colour, 5).line([arc(0, 4, 11), [(0, -3), (0, 4), (6, 6)]], colour, 3.5)


def screen_mark(p, x, y, h, colour):
    p.at(x, y, h / 100).line("M-50-42H50V26H-50ZM0 26V44M-26 46H26", colour, 8)


def rota(p, x, y, cell, colour, weight=2):
    """The rota's grid of five by five, centred, with its headings."""
    left, top = x - 2.5 * cell, y - 2.5 * cell
    p.line([[(left, top + i * cell), (left + 5 * cell, top + i * cell)] for i in range(6)]
           + [[(left + i * cell, top), (left + i * cell, top + 5 * cell)] for i in range(6)], colour, weight)
    for i, weather in enumerate(("sun", "cloud", "star", "leaf", "heart")):
        p.emblem(weather, left + (i + .5) * cell, top - cell * .38, cell * .46, colour)
        p.digits(str(i + 1), left - cell * .3, top + (i + .5) * cell, cell * .38, colour)


def keypad(d, x, y, w, h, gap, colour="#d9cba8", confirm=True, labelled=False):
    """Layers key0 to key9 as on a telephone, `erase` to the left of the 0 and `confirm` to its right.
    On a `labelled` pad those two are blank, for their words."""
    names = [f"key{n}" for n in range(1, 10)] + ["erase", "key0", "confirm" if confirm else None]
    for name, centre in zip(names, cells(x, y, 3, 4, w + gap, h + gap)):
        if name:
            with d.part(name, *centre, w + 8, h + 8) as p:
                button(p, 0, 0, w, h, {"erase": None if labelled else "<", "confirm": None}.get(name, name[3:]), colour)
                if name == "confirm" and not labelled:
                    p.line("M-15 0L-4 12 17-13", "#2c7a45", 7)


def glint(d, x, y, r=13):
    d.glow(x, y, r * 2.4, FLAME, .4)
    sparkle(d, x, y, r)


@prop
def dispenser(m):
    body = m.box(0, 0, 0, .4, .98, .36, "#e3dcc6", "wear").front
    body.rect(-.13, .55, .26, .3, "#3a4148").rect(-.085, .74, .05, .07, BLUE).rect(.035, .74, .05, .07, RED)
    m.lathe(0, .98, .18, [(.05, 0), (.06, .05), (.16, .12), (.16, .46), (.13, .5)], "#7fc2dd")


def old_phone(p, screen="#1d2628"):
    p.rect(17, -54, 8, 14, IRON, r=3).rect(-25, -45, 50, 94, satin("#5d7ea0"), "wear", r=12)
    p.rect(-18, -35, 36, 32, screen, "glass", r=3).line("M-6-40H6", INK, 2)
    for x, y in cells(0, 23, 3, 4, 13, 10):
        p.rect(x - 5, y - 3.5, 10, 7, "#dfe2d8", r=2, ink=.5)


def jacket(p):
    p.shape("M-14-44L-36-34-50 26-37 30-28-6V46H28V-6L37 30 50 26 36-34 14-44Z", satin(JUMPER), "cloth")
    p.shape("M-14-44L0-12 14-44Q0-38-14-44Z", darker(JUMPER, .55))
    for side in (-1, 1):
        p.at(0, 0, mirror=side < 0).shape("M14-44L22-30 15-27 18-21 0-4V-12Z", lighter(JUMPER, .15)).line("M9 26H23")
    p.line("M0-4V46").circle(4, 8, 2.4, BRASS).circle(4, 22, 2.4, BRASS).emblem("lantern", -17, -6, 13, MUSTARD)


def flask(p, full=False):
    p.rect(-19, -28, 38, 76, tube("#cf5f3c"), "wear", r=7).rect(-19, 0, 38, 14, tube(PAPER), ink=.7)
    p.shape("M-19-24L-11-36H11L19-24Z", tube(STEEL))
    if full:
        p.ellipse(0, -37, 11, 4, "#8fd3f0").emblem("drop", 31, -28, 32, "#7cc8ee", ink=1).emblem("drop", -29, -38, 16, "#7cc8ee", ink=1)
    else:
        p.rect(-14, -50, 28, 16, tube(IRON), r=3)


def charger(p):
    p.wire("M-18 14C-20 56 34 52 36 22S4-2 10 22 48 10 36-24", "#3b3d44", 4).rect(30, -42, 11, 18, STEEL, r=2)
    p.rect(-30, -48, 6, 20, metal(BRASS), r=2).rect(-13, -48, 6, 20, metal(BRASS), r=2)
    p.rect(-38, -30, 39, 46, satin("#e4dfd0"), r=6).emblem("bolt", -18, -7, 24, ORANGE)


def tape_roll(p):
    p.shape("M0 22H50L45 29 50 36H0Z", "#3767a8")
    p.shape([oval(-6, 0, 38, 38), oval(-6, 0, 19, 19)], ball("#3f78c4"))
    p.shape([oval(-6, 0, 22, 22), oval(-6, 0, 18, 18)], PAPER).line(arc(-6, 0, 31, 290, 350), WHITE, 2.5, .6)


def yard_key(p):
    items.key(p, "#9db8a4", "leaf")


def pupil(p, x, y, hair, clothes, style="short", scale=1, skin="#e8c3a2"):
    """A figure of the class photograph; returns a pen on the head."""
    q = p.at(x, y, scale)
    q.shape("M-23 70V32Q-22 18-7 15H7Q22 18 23 32V70Z", satin(clothes), ink=.7).shape("M-7 15L0 25 7 15Z", WHITE, ink=.5)
    if style != "short":
        q.rect(-16, -15, 32, 38 if style == "long" else 28, hair, r=12, ink=.6)
    q.ellipse(0, 1, 12, 14.5, skin, ink=.7)
    q.shape("M-13 1Q-16-18 0-17T13 1Q9-8 2-8-8-5-13 1Z", hair, ink=.6)
    q.circle(-4.5, 2, 1.2, INK, ink=0).circle(4.5, 2, 1.2, INK, ink=0).line("M-4 8Q0 11 4 8", INK, .9)
    return q


def class_photo(p, ren=0):
    """520 by 380. Twenty-three pupils and a gap, in which Ren shows as strongly as `ren` says."""
    rng = random.Random("class")
    p.rect(-260, -190, 520, 380, satin(WHITE), "paper", shadow=10)
    frame = rectangle(-240, -170, 480, 318)
    with p.clip(frame):
        p.shape(frame, "#b48468", "brick", size=.4)
        for i, (x, y) in enumerate(cells(0, -22, 8, 3, 56, 78)):
            hair, coat = rng.choice(("#2f2630", "#5a3b28", "#a2703c", "#1d1a20")), mix("#3f5670", "#5a6f66", rng.random())
            x += 7 if i // 8 == 1 else -2
            if i == 20:
                with p.faded(ren):
                    pupil(p, x, y, "#2f2630", JUMPER, scale=1.25)
            elif i == 19:
                lina, gap = pupil(p, x, y, "#2f2630", MUSTARD, "bob", 1.25), x
                lina.line("M-6-15Q-11-8-11 0", WHITE, 3)
                bow(lina, 13, -15, 19, w=1.8)
            else:
                pupil(p, x, y, hair, coat, rng.choice(("short", "short", "long", "bob")), 1.2,
                      rng.choice(("#e8c3a2", "#dcb08a", "#b98860")))
        p.wire(f"M{gap + 22} 88Q{gap + 48} 72 {gap + 74} 82", MUSTARD, 11).circle(gap + 78, 86, 7, "#e8c3a2", ink=.7)
        p.shape(frame, "#e0a860", opacity=.16)
    p.scribble(-90, 156, 180, 22, 1)
