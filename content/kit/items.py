"""Common items, each about 100 units across around the pen's origin: `items.key(p)`."""

from . import hardware
from .colour import (BLACK, BLUE, BRASS, GREEN, IRON, OAK, PAPER, RED, STEEL, TEAL, WALNUT, WHITE, WOOD, YELLOW, ball,
                     darker, grad, lighter, metal, satin, tube)
from .geometry import arc, mirrored, oval


def shine(p, outline, w=2.5):
    """A highlight along a path."""
    p.line(outline, "#fffaf0", w, .6)


def key(p, colour=BRASS, emblem=None):
    p.shape("M24 2V20H31V13H37V22H45V2Z", metal(colour)).rect(-16, -4.5, 66, 9, tube(colour, 90), r=4)
    p.rect(-13, -8, 6, 16, tube(colour, 90), r=3)
    p.shape([oval(-32, 0, 19, 21)] + [oval(-32, 0, 10, 12)] * (not emblem), metal(colour))
    if emblem:
        p.emblem(emblem, -32, 0, 22, darker(colour, .7), carved=True)
    shine(p, arc(-32, 0, 16, 280, 350), 2)


def coin(p, colour=BRASS, mark="star"):
    hardware.disc(p, 0, 0, 38, colour, mark=mark, shadow=0)
    hardware.ticks(p, 0, 0, 31, 40, 3, darker(colour, .6), every=99)


def paper(p, colour=PAPER, rows=5, torn=False):
    hardware.note(p, 0, 0, 70, 86, -6, rows, colour, torn=torn)


def envelope(p, colour=PAPER, seal=RED):
    p.rect(-46, -30, 92, 60, satin(colour), "paper", r=2).line("M-46 30L-10-2M46 30L10-2", opacity=.5)
    p.shape("M-46-30H46L0 8Z", lighter(colour), shadow=2).circle(0, 5, 9, ball(seal))


def ticket(p, colour="#d9a85c", mark="07"):
    p.shape("M-48-25H48V-7A7 7 0 0 0 48 7V25H-48V7A7 7 0 0 0-48-7Z", satin(colour), "paper")
    p.line("M-22-21V21", opacity=.5).emblem(mark, 12, -5, 20, darker(RED)).scribble(-12, 9, 48, 10, 1)


def photo(p, colour="#8f7a5c"):
    q = hardware.photo(p, 0, 0, 90, 72, -7, colour)
    for x, k in ((-14, 1), (14, .85)):
        q.at(x, 31, k).shape("M-15 0Q-16-26 0-27Q16-26 15 0", darker(colour, .65), ink=0).circle(0, -35, 9, darker(colour, .65), ink=0)


def book(p, colour=RED, emblem="moon"):
    p.rect(-32, -38, 68, 84, darker(colour), r=4).rect(-30, -38, 63, 80, PAPER).rect(-36, -45, 66, 82, satin(colour), "wear", r=4)
    p.rect(-36, -45, 11, 82, tube(darker(colour, .2)), r=3).line("M-18-37H23V29H-18Z", YELLOW, 1.2).emblem(emblem, 2, -5, 26, YELLOW)


def bottle(p, colour=TEAL, emblem="drop"):
    p.rect(-7, -50, 14, 14, tube(OAK), r=2).shape(mirrored("M0-40H10V-22Q26-16 26 0V42Q26 48 18 48H0"), tube(colour))
    p.rect(-19, 3, 38, 30, satin(PAPER), r=2).emblem(emblem, 0, 18, 20, darker(colour))
    shine(p, "M-5-34V-20Q-19-14-20-3")


def torch(p, colour=RED):
    p.rect(-48, -11, 66, 22, tube(colour, 90), r=5).rect(-8, -16, 15, 6, IRON, r=2).line("M-38-10V10M-32-10V10M-26-10V10", opacity=.5)
    p.shape("M16-12L32-21H44V21H32L16 12Z", tube(STEEL, 90)).ellipse(44, 0, 6, 20, ball("#ffe9a8"))


def battery(p, colour=BLUE):
    p.rect(-7, -44, 14, 9, tube(STEEL), r=2).rect(-20, -37, 40, 80, tube(colour), r=5).rect(-20, -37, 40, 22, tube(BRASS), r=4)
    p.emblem("bolt", 0, 14, 30, YELLOW)


def screwdriver(p, colour=RED):
    p.shape("M-8-3H36L41-5 52-3V3L41 5 36 3H-8Z", tube(STEEL, 90)).rect(-52, -11, 44, 22, tube(colour, 90), r=9)
    p.rect(-12, -7, 9, 14, tube(BRASS, 90)).line("M-44-4H-18M-44 4H-18", darker(colour, .6), 2)


def hammer(p, colour=OAK):
    p.rect(-6, -34, 12, 86, tube(colour), "wood", r=5).shape("M-32-44H-18V-41H8Q30-42 38-20Q24-30 8-25H-18V-21H-32Z", metal(STEEL))


def wrench(p, colour=STEEL):
    p.shape(mirrored("M0-30H8L10-50Q30-32 8-14L7 42Q7 51 0 51"), metal(colour), "wear").circle(0, 42, 3.5, BLACK)


def crowbar(p, colour=RED):
    p.wire("M4 48L-2 36V-30C-2-52 26-52 28-30", colour, 9).shape("M23-32H33L30-18Z", metal(STEEL))


def knife(p, colour=WALNUT):
    p.shape("M-12-9H52Q40 12-12 10Z", metal(STEEL, 90)).rect(-52, -9, 42, 16, tube(colour, 90), r=6).rect(-14, -12, 6, 25, metal(BRASS), r=2)
    p.circle(-42, -1, 2, BRASS).circle(-24, -1, 2, BRASS)


def scissors(p, colour=RED):
    for mirror in (False, True):
        q = p.at(0, 0, 1, 17, mirror)
        q.shape("M-5 16Q-8-24 2-52L5 16Z", metal(STEEL)).wire(arc(0, 31, 13), colour, 6)
    hardware.screw(p, 0, 0, 4)


def shovel(p, colour=OAK):
    p.rect(-4, -42, 8, 56, tube(colour)).wire("M-11-50H11L0-37Z", IRON, 4)
    p.shape(mirrored("M0 6H5L6 14H20Q23 42 0 53"), metal(STEEL), "rust")


def axe(p, colour=OAK):
    p.rect(-16, -46, 11, 98, tube(colour), "wood", r=5).shape("M-22-40H0Q14-40 28-50Q40-26 28-4Q14-20 0-20H-22Z", metal(STEEL), "rust")


def brush(p, colour=RED):
    p.shape("M-52 0Q-10-9 14-5V5Q-10 9-52 0", tube(WOOD, 90)).shape("M26-6Q42-12 54 2Q38 10 26 6Z", grad(PAPER, colour, colour, angle=0))
    p.rect(12, -6, 16, 12, tube(STEEL, 90))


def matches(p, colour=BLUE):
    p.rect(-10, -20, 52, 40, darker(PAPER))
    for y in (-12, -3, 6, 14):
        p.line([(0, y), (32, y)], OAK, 4, ink=.5).ellipse(34, y, 5, 3.6, ball(RED))
    p.rect(-44, -24, 60, 48, satin(colour), "wear", r=2).rect(-44, 17, 60, 8, WALNUT).emblem("flame", -14, -3, 28, YELLOW)


def candle(p, colour=PAPER):
    p.ellipse(0, 40, 32, 9, metal(BRASS)).rect(-11, -16, 22, 56, tube(colour), r=3)
    p.shape("M-11-16H11V-4Q7 4 5-8Q0 12-3-7Q-8-2-11-8Z", lighter(colour, .6), ink=.5).at(0, -32).emblem("drop", 0, 0, 30, ball(YELLOW))


def rope(p, colour="#c2a26a"):
    for x in (-7, 0, 7):
        hardware.rope(p, oval(x, -4, 28, 36) + [(x, -40)], 9, colour)
    hardware.rope(p, "M-14-34L14-40Q36 0 40 46", 9, colour)


def cassette(p, colour=RED):
    p.rect(-48, -31, 96, 62, satin(IRON), r=5).rect(-41, -25, 82, 38, PAPER, r=3).rect(-41, -25, 82, 9, colour, ink=0)
    p.rect(-29, -11, 58, 19, BLACK, r=9).shape("M-28 31L-23 18H23L28 31Z", IRON).emblem("gear", -19, -1.5, 14, WHITE).emblem("gear", 19, -1.5, 14, WHITE)


def phone(p, colour=IRON):
    p.rect(-26, -47, 52, 94, metal(colour), r=9).rect(-22, -38, 44, 72, grad("#35607a", "#121c2a"), "glass", r=2).circle(0, 40, 3, STEEL)


def card(p, colour=TEAL):
    p.rect(-46, -29, 92, 58, satin(WHITE), r=6).rect(-46, -23, 92, 11, colour, ink=0).rect(-38, -6, 24, 28, darker(colour))
    p.circle(-26, 4, 6, PAPER).scribble(-6, -5, 44, 26, 3)


def gem(p, colour=GREEN):
    p.shape("M-24-30H24L42-8 0 42-42-8Z", metal(colour)).shape("M-14-8L0-30 14-8 0 42Z", lighter(colour, .5), opacity=.45)
    p.line("M-42-8H42M-24-30L-14-8 0 42 14-8 24-30", lighter(colour, .7), opacity=.8)


def bell(p, colour=BRASS):
    p.wire(arc(0, -38, 8), colour, 4).circle(0, 36, 9, ball(IRON)).shape(mirrored("M0-32C30-32 18 10 38 26V32H0"), tube(colour), "wear")
    p.line("M-28 16Q0 22 28 16", darker(colour, .6), 1.5)


def magnifier(p, colour=BRASS):
    p.wire("M14 14L42 42", WALNUT, 12).circle(-12, -12, 31, ball("#9cc4cc"), "glass").wire(arc(-12, -12, 31), colour, 6)


def doll(p, colour=RED):
    p.wire("M-8 24L-11 46M8 24L11 46M-10-6L-28 12M10-6L28 12", "#e3c4a0", 8).shape("M-10-12H10L25 30Q0 38-25 30Z", satin(colour), "cloth")
    p.circle(0, -28, 21, ball(WALNUT)).ellipse(0, -24, 16, 15, "#e9cdaa").shape("M-18-27Q-14-48 0-45Q14-48 18-27Q0-38-18-27", WALNUT)
    p.circle(-6, -23, 2.6, BLACK).circle(6, -23, 2.6, BLACK).line("M-4-15Q0-13 4-15", RED, 1.5)


def pouch(p, colour="#8a5a6a", emblem="flower"):
    p.shape(mirrored("M0-40L8-45 20-42 11-24C52 4 46 44 0 44"), ball(colour)).emblem(emblem, 0, 14, 30, YELLOW)
    p.wire("M-13-24H13Q28-22 26-4", YELLOW, 4)
