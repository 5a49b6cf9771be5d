"""Furniture. Square pieces stand with their BACK on the given point, round ones on their centre."""

from .colour import (BLACK, BLUE, BRASS, GREEN, IRON, OAK, PAPER, RED, STEEL, TEAL, WALNUT, WHITE, YELLOW, ball, darker,
                     grad, lighter, lit, metal, mix)
from .geometry import rectangle, spread
from .hardware import clockface
from .space import prop

BINDINGS = (RED, TEAL, BLUE, WALNUT, GREEN, YELLOW, PAPER, "#6b3a4a")


def _legs(m, w, depth, h, colour, thick=.05):
    for x in (-1, 1):
        for z in (.03, depth - .03 - thick):
            m.box(x * (w / 2 - .03 - thick / 2), 0, z, thick, h, thick, colour)


def _drawer(p, x, y, w, h, colour):
    p.rect(x - w / 2, y, w, h, lighter(colour, .05), "wood").bevel(x - w / 2, y, w, h, .012)
    p.rect(x - .045, y + h / 2 - .011, .09, .022, metal(BRASS), r=.01, shadow=.008)


def _books(m, w, y, z, tallest):
    """A row of spines, drawn flat for speed."""
    p, x = m.flat(z), -w / 2
    m.parts[-1].low, m.parts[-1].high = (-w / 2, y, z), (w / 2, y + tallest, z)
    while x < w / 2 - .07:
        thick, h = m.rng.uniform(.03, .065), tallest * m.rng.uniform(.62, .95)
        if m.rng.random() < .9:
            p.rect(x, y, thick, h, mix(m.rng.choice(BINDINGS), WALNUT, m.rng.uniform(.15, .55)), ink=.6)
            p.marks([rectangle(x + .005, y + h * k, thick - .01, .012) for k in (.15, .72, .8)], YELLOW, .55)
        x += thick


@prop
def box(m, w=.5, h=.5, depth=.5, colour=None, mat="wood"):
    """A plain block."""
    m.box(0, 0, 0, w, h, depth, colour or m.pal.wood, mat)


@prop
def table(m, w=1.3, depth=.75, h=.76, colour=None, cloth=None):
    """Four legs; cloth is a runner's colour."""
    colour = colour or m.pal.wood
    m.box(0, h - .045, 0, w, .045, depth, colour, "wood wear")
    m.box(0, h - .13, .04, w - .08, .085, depth - .08, darker(colour, .2), "wood")
    _legs(m, w, depth, h - .13, darker(colour, .15), .06)
    if cloth:
        m.top.rect(-w * .22, 0, w * .44, depth, cloth, "stripes")
        m.flat(depth).rect(-w * .22, h - .22, w * .44, .22, cloth, "cloth")


@prop
def desk(m, w=1.3, depth=.65, h=.76, colour=None, school=False):
    """With a stack of drawers, or a pupil's desk on steel legs (give w=.75)."""
    colour = colour or m.pal.wood
    m.box(0, h - .04, 0, w, .04, depth, lighter(colour, .06), "wood wear")
    if school:
        m.box(0, h - .19, .03, w - .06, .15, depth - .06, darker(colour, .15), "wood").front.rect(
            .06 - w / 2, h - .17, w - .12, .11, lit("#120d0e"))
        _legs(m, w, depth, h - .19, IRON, .03)
        return
    p = m.box(w / 2 - .24, 0, .03, .42, h - .04, depth - .06, darker(colour, .12), "wood").front
    for i in range(3):
        _drawer(p, w / 2 - .24, .06 + i * (h - .12) / 3, .36, (h - .18) / 3, colour)
    m.box(.05 - w / 2, 0, .03, .04, h - .04, depth - .06, darker(colour, .12), "wood")
    _drawer(m.box(-.19, h - .17, .03, w - .52, .13, depth - .06, darker(colour, .12)).front, -.19, h - .16, w - .58, .1, colour)


@prop
def chair(m, colour=None, legs=None):
    """Faces you; turn=180 to push it up to a desk."""
    colour = colour or m.pal.wood
    m.box(0, .43, 0, .42, .035, .42, colour, "wood")
    _legs(m, .46, .44, .43, legs or darker(colour, .2), .032)
    for x in (-.185, .185):
        m.box(x, .465, 0, .032, .44, .03, legs or darker(colour, .2))
    for y, h in ((.62, .05), (.76, .13)):
        m.box(0, y, .03, .42, h, .018, colour, "wood")


@prop
def stool(m, h=.5, r=.17, colour=None):
    """Round; with r=.45, h=.72 a café table."""
    colour = colour or m.pal.wood
    m.main(m.cylinder(0, h - .04, 0, r, .04, colour))
    for x, z in ((-.8, .5), (.8, .5), (0, -.9)):
        m.rod([(x * r, 0, z * r), (x * r * .6, h - .04, z * r * .6)], .018, darker(colour, .2))


@prop
def bench(m, w=1.6, colour=None, back=True):
    """Slats on iron ends."""
    colour = colour or m.pal.wood
    for z in (.2, .07, .33):
        m.box(0, .42, z, w, .035, .11, colour, "wood")
    for y in (.56, .69, .82) if back else ():
        m.box(0, y, .03, w, .1, .03, colour, "wood")
    for x in (.12 - w / 2, w / 2 - .12):
        m.rod([(x, 0, -.03), (x, .42, .02), (x, .92 if back else .42, 0)], .022, IRON)
        m.rod([(x, 0, .44), (x, .4, .39), (x, .4, .04)], .022, IRON)


@prop
def shelf(m, w=1.1, h=2, depth=.3, rows=5, colour=None, holds="books"):
    """holds: books jars boxes None. Row i stands at .06 + i * (h - .1) / rows."""
    colour, pitch = colour or darker(m.pal.wood, .12), (h - .1) / rows
    m.box(0, h - .04, 0, w + .05, .05, depth + .03, colour, "wood")
    m.box(0, 0, 0, w - .08, h - .04, .01, darker(colour, .65))
    for side in (-1, 1):
        m.box(side * (w / 2 - .02), 0, 0, .04, h - .04, depth, colour, "wood")
    for y in (.06 + i * pitch for i in range(rows)):
        m.box(0, y - .035, .01, w - .08, .035, depth - .01, colour)
        if holds == "books":
            _books(m, w - .08, y, depth - .04, pitch - .05)
        for x in spread(.16 - w / 2, w / 2 - .16, max(1, int(w / .26))) if holds in ("jars", "boxes") else ():
            tall, tone = min(.3, pitch - .06) * m.rng.uniform(.55, 1), mix(m.rng.choice(BINDINGS), PAPER, .2)
            if m.rng.random() < .2:
                continue
            if holds == "jars":
                m.lathe(x, y, depth * .6, [(.06, 0), (.065, tall * .65), (.03, tall * .8), (.035, tall)], tone).front.rect(
                    x - .035, y + tall * .2, .07, tall * .3, PAPER)
            else:
                m.box(x, y, .03, .2, tall, depth - .07, mix(tone, OAK, .7)).front.rect(x - .04, y + tall * .4, .08, .04, PAPER)


@prop(casts=False)
def ledge(m, w=.9, depth=.22, colour=None, books=False):
    """One shelf board on brackets, for a wall."""
    m.box(0, 0, 0, w, .035, depth, colour or m.pal.wood, "wood")
    for x in (-w * .36, w * .36):
        m.rod([(x, -.16, 0), (x, -.01, depth * .8)], .01, IRON)
    if books:
        _books(m, w * .8, .035, depth * .8, .28)


@prop
def cabinet(m, w=1, h=1.9, depth=.45, colour=None, doors=2, drawers=0, glass=False, open=0):
    """Wardrobe, cupboard, counter or (doors=0) chest of drawers. open: degrees."""
    colour = colour or m.pal.wood
    m.box(0, h - .05, 0, w + .06, .05, depth + .03, colour, "wood wear")
    p = m.front = m.box(0, .07, 0, w, h - .12, depth, darker(colour, .12), "wood").front
    m.box(0, 0, 0, w - .04, .07, depth - .03, darker(colour, .45))
    pitch = .2 if doors else (h - .16) / max(1, drawers)
    for i in range(drawers):
        _drawer(p, 0, .1 + i * pitch, w - .08, pitch - .025, colour)
    bottom, width = .1 + drawers * pitch, (w - .06) / max(1, doors)
    tall = h - .08 - bottom
    if doors and open:
        p.rect(.03 - w / 2, bottom, w - .06, tall, darker(colour, .75)).bevel(.03 - w / 2, bottom, w - .06, tall, .05, True)
        for y in spread(bottom, bottom + tall, int(tall / .45) + 2)[1:-1]:
            p.rect(.03 - w / 2, y, w - .06, .03, darker(colour, .2))
    for i in range(doors):
        side, x, face = -1 if i % 2 == 0 else 1, (i + .5) * width - w / 2 + .03, p
        if open:
            leaf = m.hinged(x + side * width / 2, depth, side * open)
            x = -side * width / 2
            face = leaf.box(x, bottom, 0, width, tall, .02, colour, "wood").front
        inner = x - width / 2 + .06, bottom + .07, width - .12, tall - .14
        face.rect(x - width / 2, bottom, width, tall, colour, "wood")
        face.rect(*inner, *((grad("#55757c", "#1e2b33"), "glass") if glass else (darker(colour, .12), "wood")))
        face.bevel(*inner, .018, True).circle(x - side * (width / 2 - .032), bottom + tall * .5, .018, ball(BRASS))


@prop
def lockers(m, columns=3, rows=2, h=1.85, colour=None):
    """Steel lockers, .38 wide each."""
    colour, w = colour or m.pal.metal, columns * .38
    p, pitch = m.box(0, 0, 0, w, h, .42, colour, "wear").front, (h - .12) / rows
    for column in range(columns):
        for row in range(rows):
            x, y = column * .38 - w / 2 + .02, .09 + row * pitch
            p.rect(x, y, .34, pitch - .03, mix(colour, PAPER, m.rng.uniform(0, .12)), "rust" if m.rng.random() < .4 else None)
            p.bevel(x, y, .34, pitch - .03, .012)
            p.line([[(x + .08, y + pitch * k), (x + .26, y + pitch * k)] for k in (.74, .79, .84)], BLACK, .013)
            p.rect(x + .12, y + pitch * .55, .1, .06, PAPER).rect(x + .28, y + pitch * .3, .025, .12, metal(BRASS))


@prop
def bed(m, w=1.1, length=2, colour=None, blanket=None):
    """The head is at the back."""
    colour = colour or m.pal.wood
    m.box(0, 0, 0, w + .08, 1, .06, colour, "wood").front.bevel(.06 - w / 2, .55, w - .12, .36, .02, True)
    m.box(0, .16, .06, w + .04, .14, length - .06, darker(colour, .15), "wood")
    m.soft(0, .3, .06, w, .2, .55, WHITE)
    m.soft(0, .5, .12, w * .62, .12, .36, WHITE)
    m.top = m.soft(0, .3, .61, w + .06, .25, length - .61, blanket or m.pal.cloth).top
    m.top.rect(.05 - w / 2, .68, w - .1, .2, lighter(blanket or m.pal.cloth, .5), ink=.5)
    m.box(0, 0, length, w + .08, .58, .05, colour, "wood")


@prop
def sofa(m, seats=2, colour=None):
    """seats=1 is an armchair; .62 a seat."""
    colour, w = colour or m.pal.cloth, seats * .62
    _legs(m, w + .3, .8, .1, WALNUT)
    m.soft(0, .1, 0, w, .2, .8, darker(colour, .2))
    for side in (-1, 1):
        m.soft(side * (w / 2 + .1), .1, 0, .2, .54, .82, darker(colour, .08))
    for x in spread(.31 - w / 2, w / 2 - .31, seats):
        cushion = m.soft(x, .3, 0, .62, .64, .24, colour).front
        for u in (-.13, .13):
            cushion.glow(x + u, .7, .07, BLACK, .4).circle(x + u, .7, .012, darker(colour))
        m.top = m.soft(x, .3, .24, .62, .16, .6, lighter(colour, .05)).top


@prop(casts=False)
def rug(m, w=2, depth=1.4, colour=None, emblem="flower"):
    """Centred; draw it before what stands on it."""
    colour, p = colour or m.pal.cloth, m.level()
    p.line([[(x, -depth / 2 - .06), (x, depth / 2 + .06)] for x in spread(-w / 2, w / 2, int(w / .04))], PAPER, opacity=.5)
    for inset, tone in ((0, darker(colour)), (.07, mix(colour, YELLOW, .55)), (.11, darker(colour, .45)), (.2, colour)):
        p.rect(inset - w / 2, inset - depth / 2, w - 2 * inset, depth - 2 * inset, tone, "wear" if inset > .15 else None, ink=.4)
    p.emblem("diamond", 0, 0, min(w, depth) * .65, darker(colour)).emblem(emblem, 0, 0, min(w, depth) * .3, mix(colour, YELLOW, .6))


@prop
def stairs(m, w=1.3, steps=9, rise=.18, run=.28, colour=None, mat="wear", rail=1):
    """The top step is at the back. rail: -1 left, 1 right, 0 none."""
    colour, edge = colour or m.pal.stone, rail * (w / 2 - .05)
    for i in range(steps):
        h = (steps - i) * rise
        step = m.box(0, 0, i * run, w, h, run, colour, mat, ink=.5)
        step.front.rect(-w / 2, h - .07, w, .04, lit(BLACK), opacity=.35).rect(-w / 2, h - .03, w, .03, lighter(colour), ink=.5)
        if rail:
            m.rod([(edge, h, (i + .5) * run), (edge, h + .85, (i + .5) * run)], .013, IRON)
    if rail:
        m.hinged(0, 0, 0).rod([(edge, steps * rise + .94, 0), (edge, rise + .76, steps * run)], .03, m.pal.wood)


@prop
def ladder(m, h=2.4, lean=.5, colour=None):
    """Its top rests at the back."""
    colour = colour or m.pal.wood
    for t in spread(.1, .92, int(h / .3)):
        m.rod([(x, h * t, lean * (1 - t)) for x in (-.22, .22)], .017, colour)
    for x in (-.22, .22):
        m.rod([(x, 0, lean), (x, h, 0)], .026, colour)


@prop
def crate(m, w=.6, h=.5, depth=.5, colour=OAK, card=False):
    """Braced boards, or with `card` a taped carton."""
    part = m.box(0, 0, 0, w, h, depth, colour, "wear" if card else "boards wear")
    if card:
        part.top.rect(-.035, 0, .07, depth, PAPER, opacity=.6)
        part.front.rect(-.035, h * .7, .07, h * .3, PAPER, opacity=.6).emblem("arrow", w * .3, h * .25, h * .22, WALNUT)
        return
    for p, x, span in ((part.front, -w / 2, w), (part.left, 0, depth), (part.right, 0, depth)):
        p.line([(x + .05, .05), (x + span - .05, h - .05)], lighter(colour, .06), .06, ink=.7)
        p.shape([rectangle(x, 0, span, h), rectangle(x + .06, .06, span - .12, h - .12)], lighter(colour, .1))


@prop
def chest(m, w=.8, h=.45, depth=.45, colour=None, open=False):
    """An iron-bound trunk."""
    colour = colour or m.pal.wood
    part = m.box(0, 0, 0, w, h, depth, colour, "boards wear")
    part.front.line([(-w / 2, h * .72), (w / 2, h * .72)], BLACK, .012)
    for x in (-w * .36, w * .36 - .05):
        part.front.rect(x, 0, .05, h, IRON)
        part.top.rect(x, 0, .05, depth, IRON)
    part.front.rect(-.05, h * .5, .1, .13, metal(BRASS), r=.015).emblem("keyhole", 0, h * .5 + .06, .06)
    if open:
        part.top.rect(.03 - w / 2, .03, w - .06, depth - .06, darker(colour, .8))
        m.sheet((-w / 2, h, 0), (w, 0, 0), (0, depth, -.1), darker(colour, .25), "boards")


@prop
def barrel(m, r=.3, h=.85, colour=None, inside=None):
    """Hooped staves; inside: the colour of its open mouth."""
    for y0, y1, hoop in ((0, .14, 0), (.14, .2, 1), (.2, .5, 0), (.5, .8, 0), (.8, .86, 1), (.86, 1, 0)):
        profile = [(r * (1 - .8 * (y - .5) ** 2), (y - y0) * h) for y in (y0, y1)]
        m.main(m.lathe(0, y0 * h, 0, profile, IRON if hoop else colour or m.pal.wood, inside if y1 == 1 else None))
    staves = [[(k * r * (1 - .8 * (y - .5) ** 2), y * h) for y in spread(.02, .95, 7)] for k in (-.7, -.36, 0, .36, .7)]
    m.hinged(0, 0, 0).flat(r * .7).line(staves, BLACK, opacity=.3)


@prop
def toilet(m, colour=WHITE):
    """With its cistern."""
    m.box(0, .42, 0, .44, .4, .18, colour, "wear").front.rect(.1, .72, .08, .02, STEEL)
    m.box(0, .82, 0, .47, .03, .2, colour)
    m.lathe(0, 0, .4, [(.16, 0), (.12, .16), (.21, .34), (.22, .42)], colour, "#2f3c40")


@prop
def easel(m, colour=PAPER):
    """Draw on .front (x within .33, y from .8 to 1.6)."""
    m.box(0, .8, .28, .66, .8, .025, colour, "paper")
    m.box(0, .76, .26, .78, .04, .08, OAK)
    for foot in ((-.36, 0, .28), (.36, 0, .28), (0, 0, -.35)):
        m.rod([foot, (0, 1.85, .2)], .02, OAK)


@prop
def longcase(m, time=(5, 40), colour=WALNUT):
    """A grandfather clock."""
    m.box(0, 0, 0, .52, .4, .32, colour, "wood").front.bevel(-.19, .08, .38, .25, .02, True)
    p = m.box(0, .4, .02, .4, 1.1, .27, colour, "wood").front.rect(-.13, .5, .26, .9, "#1b1618", "glass")
    p.line([(0, 1.4), (.03, .72)], BRASS, .012).circle(.03, .7, .07, ball(BRASS))
    clockface(m.box(0, 1.5, 0, .52, .5, .32, colour, "wood").front.at(0, 1.75, .002), 0, 0, 100, time)
    m.prism([(-.3, 2), (.3, 2), (0, 2.16)], 0, .35, colour, "wood")


@prop
def console(m, w=1.6, colour=None):
    """A sloping desk of lamps and gauges; .top is the slope (x from 0, y up it)."""
    colour = colour or m.pal.metal
    p = m.box(0, 0, 0, w, .8, .6, colour, "brushed rust").front
    p.bevel(.08 - w / 2, .1, w - .16, .58, .015, True)
    m.box(0, .8, 0, w, .34, .12, colour, "wear")
    p = m.top = m.sheet((-w / 2, .8, .62), (w, 0, 0), (0, .32, -.5), darker(colour, .25), "wear")
    for x in spread(.16, w - .16, int(w / .22)):
        tone = m.rng.choice((RED, YELLOW, "#5fd69a"))
        p.circle(x, .42, .075, PAPER).line([(x, .42), (x + m.rng.uniform(-.05, .05), .48)], RED)
        p.circle(x, .24, .025, lit(tone)).glow(x, .24, .09, tone, .5).circle(x, .1, .035, ball(IRON))


@prop
def screen(m, w=.55, h=.42, colour="#5a5148", glow=None):
    """A television or monitor; glow is the colour that it shows."""
    p = m.box(0, 0, 0, w, h, w * .65, colour, "wear").front
    p.rect(-w * .44, h * .1, w * .7, h * .8, lit(glow) if glow else ball("#33444a"), "glass", r=.04)
    p.circle(w * .38, h * .72, .025, ball(STEEL)).circle(w * .38, h * .5, .025, ball(STEEL))
    if glow:
        m.shine(-w * .09, h / 2, w * .75, glow, .6, 1.2, w)
