"""What the upstairs rooms share: the door marks, the printing blocks, the bottles and a few fittings."""

from kit import *

PAINT = "#4c8a7c"
CHALK = "#f1ead8"
ENAMEL = "#e9e2cc"
NAVY = "#24344a"
WATER = "#a9cfdc"
AMBER, CLEAR, COBALT, VIOLET = "#e8962e", "#d5e8e6", "#3f7fd0", "#9a5ce0"

MARKS = {
    "tap": "M-46-14H-16V-26H-28V-38H16V-26H4V-14H16Q40-14 40 12V18H20V12Q20 6 14 6H-46Z"
           "M30 24Q42 42 30 46Q18 42 30 24Z",
    "flask": "M-16-44H16V-36H10V-12L38 34Q42 44 30 44H-30Q-42 44-38 34L-10-12V-36H-16ZM-12 8L-25 33H25L12 8Z",
    "palette": "M0-38C52-38 58 10 32 12C12 12 26 40-4 40C-60 38-58-38 0-38Z",
}
BOTTLES = {
    "round": "M-9-40H9V-20C44-8 40 44 0 44C-40 44-44-8-9-20Z",
    "square": "M-9-40H9V-22H30V44H-30V-22H-9Z",
    "pointed": "M-9-40H9V-24L38 44H-38L-9-24Z",
}
REAGENTS = {"Blue": ("round", COBALT), "Amber": ("square", AMBER), "Clear": ("pointed", CLEAR)}
RECIPE = ("Amber", "Clear", "Blue")
# Where the three loose blocks belong in the moth, as (column, row).
LOOSE_BLOCKS = ((0, 0), (1, 1), (2, 1))
NINE = "M27-20C27-58-30-58-30-20C-30 16 27 16 27-20C30 30 14 54-24 44"


def door_mark(p, name, x, y, size, colour=NAVY, ground=ENAMEL):
    q = p.fit(x, y, size).shape(MARKS[name], colour, ink=0)
    if name == "palette":
        q.marks([oval(u, v, 7, 7) for u, v in ((-26, -6), (-8, -21), (16, -20), (-12, 20))], ground)


def door_sign(p, name, number):
    """An enamel sign, 200 by 100 about the pen. Without a number it shows the clean patch where a 9 hung."""
    p.rect(-100, -50, 200, 100, ENAMEL, "wear", r=12, shadow=5).line(rectangle(-93, -43, 186, 86, 8) * 2, NAVY, 3)
    door_mark(p, name, -42, 0, 74)
    if number:
        p.digits(number, 46, 0, 66, NAVY, 3.2)
    else:
        p.at(46, 0, .62).line(NINE, NAVY, 19).line(NINE, lighter(ENAMEL, .7), 8)


def plate_half(p, top):
    """Half of the brass 9, which is 100 high about the pen."""
    crack = [(-60, 0), (-10, 18), (12, 16), (24, 4), (60, 10)]
    edge = -70 if top else 70
    with p.clip(crack + [(60, edge), (-60, edge)]):
        p.wire(NINE, BRASS, 15)
        screw(p, *((-2, -48) if top else (-10, 46)), 4.5)


def reagent(p, name):
    form, colour = REAGENTS[name]
    p.shape(BOTTLES[form], grad("#c9dcdc", "#6d8a90"), "glass")
    with p.clip(BOTTLES[form]):
        p.rect(-50, -4, 100, 60, satin(colour), ink=.5)
    p.rect(-11, -50, 22, 13, satin(OAK), r=3).line("M-13 6Q-19 20-14 32", WHITE, 4, .7)


def recipe(p):
    """The order of the bottles in chalk, 420 by 110 about the pen."""
    for x, name in zip((-160, 0, 160), RECIPE):
        form, colour = REAGENTS[name]
        q = p.at(x, 0, 1.15)
        with q.clip(BOTTLES[form]):
            q.rect(-50, -2, 100, 60, colour, opacity=.85)
        q.line(BOTTLES[form], CHALK, 5)
    for x in (-80, 80):
        p.at(x, 4).line("M-22 0H22M8-13L22 0 8 13", CHALK, 6)


def moth_block(p, column, row):
    """One printing block, 100 across, with its share of a moth that covers three by two of them."""
    button(p, 0, 0, 100, colour="#c79a5e", r=4)
    with p.clip(rectangle(-44, -44, 88, 88)):
        p.emblem("moth", 100 - 100 * column, 50 - 100 * row, 250, "#35202a", carved=True)


def printing_blocks(p, x, y, columns, rows, size):
    """A field of worn blocks, centred on x, y."""
    carvings = ("leaf", "star", "bird", "flower", "sun", "wave", "tree", "cloud", "boat", "house", "rabbit", "umbrella")
    for u, v in cells(x, y, columns, rows, size):
        tone = mix(p.rng.choice((OAK, WOOD, WALNUT)), WOOD, .45)
        q = p.fit(u, v, size)
        q.rect(-49, -49, 98, 98, tone).bevel(-49, -49, 98, 98, 7)
        q.emblem(p.rng.choice(carvings), 0, 0, 56, mix(darker(tone, .55), p.rng.choice((RED, BLUE, BLACK)), .25))


def disc_record(p):
    p.circle(0, 0, 48, satin("#26242c")).line([arc(0, 0, r, steps=60) for r in spread(29, 45, 7)], "#5c5a68", .5, .7)
    for start in (-60, 120):
        p.shape([(0, 0), *arc(0, 0, 47, start, start + 24, 6)], WHITE, opacity=.12)
    p.circle(0, 0, 26, "#d9b25a", ink=.6)


def tiled(name, colour="#b9cbc2", size=80):
    """A close-up that starts as a wall of glazed tiles."""
    d = Closeup(name)
    d.rect(-2, -2, 644, 864, "#3a4644", ink=0)
    for x, y in cells(320, 430, 640 // size + 2, 860 // size + 2, size):
        corner = x - size / 2 + 2, y - size / 2 + 2, size - 4, size - 4
        d.rect(*corner, satin(darker(colour, d.rng.uniform(.15, .32))), r=4, ink=.4).bevel(*corner, 3)
    for _ in range(7):
        d.glow(d.rng.uniform(0, 640), d.rng.uniform(0, 860), 50, "#4a3a20", .25, ry=190)
    return d


def cupboard_inside(p, left, top, w, h, shelves, colour):
    p.rect(left, top, w, h, grad(darker(colour, .8), darker(colour, .5)), "planks").bevel(left, top, w, h, 26, True)
    p.glow(left + w * .45, top + h * .55, w * .6, FLAME, .2)
    for y in shelves:
        p.shape([(left + 26, y - 26), (left + w - 26, y - 26), (left + w, y), (left, y)], darker(colour, .1), "wood")
        p.rect(left, y, w, 20, satin(colour), "wood", shadow=10)


def tin(p, x, y, w, h, colour, emblem=None):
    """A labelled tin or jar standing on x, y."""
    p.ellipse(x + 6, y, w * .62, 8, BLACK, opacity=.35)
    p.rect(x - w / 2, y - h, w, h, tube(colour), "wear", r=7).rect(x - w / 2 - 2, y - h - 8, w + 4, 14, tube(STEEL), r=3)
    p.rect(x - w * .36, y - h * .7, w * .72, h * .46, tube(PAPER), ink=.5)
    if emblem:
        p.emblem(emblem, x, y - h * .47, min(w * .5, h * .34), darker(colour))
    else:
        p.scribble(x - w * .28, y - h * .64, w * .56, h * .34, 2)


def wet_floor(d, x, z, r):
    """A spreading puddle indoors, where there is no sky for it to mirror."""
    d.floor.blob(lump(d.rng, x, z, r, r * .7, .3, 12), grad("#1f3640", lit("#7fa8b4")), "water", opacity=.55, ink=.5)


def footprints(floor, points, size=.2):
    """Wet prints along (x, z) points."""
    for i, (x, z) in enumerate(points):
        q = floor.fit(x + (-1) ** i * .08, z, size)
        q.ellipse(0, -18, 21, 36, "#1b2c38", opacity=.5).ellipse(0, 40, 16, 17, "#1b2c38", opacity=.5)
        q.line("M-12-30Q-8-46 4-46", lit(WATER), 4, .5)


def child_picture(p, emblem, colour, turn=0):
    """A crayon picture, 100 across."""
    q = note(p, 0, 0, 100, 76, turn, 0, WHITE, tape=False)
    q.line("M-44 28Q-20 20 0 28T44 26", GREEN, 5, .8).emblem(emblem, -8, -2, 44, colour).emblem("sun", 32, -22, 20, YELLOW)


@prop
def dress_form(m, colour="#c9b08a"):
    m.lathe(0, 0, 0, [(.22, 0), (.2, .03), (.03, .08), (.022, .8)], WALNUT)
    m.main(m.lathe(0, .8, 0, [(.23, 0), (.21, .14), (.14, .32), (.2, .52), (.22, .62), (.06, .72), (.055, .8)], colour))
    m.lathe(0, 1.6, 0, [(.03, 0), (.055, .04), (.02, .09)], WALNUT)
