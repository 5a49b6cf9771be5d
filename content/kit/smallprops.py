"""Lamps and the small things that make a room lived in. Round ones stand on their centre."""

import math

from .colour import BLACK, BRASS, FLAME, IRON, PAPER, RED, STEEL, TEAL, WALNUT, WHITE, YELLOW, darker, lighter, lit, mix
from .furniture import BINDINGS
from .geometry import spread
from .space import prop

VESSELS = {
    "vase": [(.05, 0), (.1, .1), (.095, .18), (.04, .28), (.06, .34)],
    "bottle": [(.04, 0), (.04, .17), (.015, .23), (.016, .3)],
    "jar": [(.06, 0), (.07, .03), (.07, .14), (.05, .16), (.055, .19)],
    "cup": [(.028, 0), (.042, .04), (.044, .09)],
    "bowl": [(.05, 0), (.1, .04), (.12, .09)],
    "flask": [(.08, 0), (.02, .15), (.022, .23)],
    "bucket": [(.12, 0), (.16, .3)],
    "bin": [(.19, 0), (.23, .6), (.245, .6), (.245, .65)],
    "urn": [(.17, 0), (.3, .25), (.32, .45), (.2, .64), (.24, .7)],
}


@prop
def vessel(m, kind="vase", colour=TEAL, inside=None):
    """kind: vase bottle jar cup bowl flask bucket bin urn."""
    m.main(m.lathe(0, 0, 0, VESSELS[kind], colour, inside or darker(colour, .7)))


@prop
def books(m, n=1, colour=None):
    """A lying pile, centred."""
    for i in range(n):
        x, w, y = m.rng.uniform(-.02, .02), m.rng.uniform(.24, .3), i * .045
        part = m.main(m.box(x, y, -.1, w, .045, .2, colour or mix(m.rng.choice(BINDINGS), WALNUT, .2)))
        part.front.rect(x - w / 2 + .012, y + .008, w - .012, .029, PAPER, ink=.3)
        part.top.rect(x - .06, -.04, .12, .06, YELLOW, opacity=.7)


@prop(casts=False)
def litter(m, n=5, r=.8, colour=PAPER, leaves=False):
    """Sheets of paper, or fallen leaves, strewn within r."""
    for _ in range(n):
        p = m.level().at(m.rng.uniform(-r, r), m.rng.uniform(-r, r), 1, m.rng.uniform(0, 360))
        if leaves:
            p.emblem("leaf", 0, 0, .11, mix(colour, m.rng.choice((RED, YELLOW, WALNUT)), .4))
        else:
            p.rect(-.1, -.14, .2, .28, colour, shadow=.008, ink=.6).scribble(-.075, -.11, .15, .2, 4, opacity=.5)


@prop
def sack(m, colour="#b39a6c"):
    """A tied sack."""
    p = m.lathe(0, 0, 0, [(.2, 0), (.26, .1), (.26, .3), (.19, .48), (.05, .58), (.1, .68)], colour).front
    p.line("M-.02 .5Q-.12 .4-.13 .25M.03 .5Q.1 .42.1 .32", BLACK, opacity=.3)


@prop
def plant(m, h=.7, colour=None, pot="#a85f3f"):
    """A pot of arching leaves."""
    m.lathe(0, 0, 0, [(h * .13, 0), (h * .18, h * .28), (h * .2, h * .28), (h * .2, h * .34)], pot, "#2a1c16")
    p, colour = m.d.card(*m.world(0, h * .33, 0)), colour or m.pal.leaf
    for angle in sorted(spread(-70, 70, 13), key=lambda a: m.rng.random()):
        leaf = p.at(0, 0, h * m.scale * m.rng.uniform(.6, .95), angle * .8, mirror=angle < 0)
        leaf.shape("M0 0Q-.14-.7.22-1Q.16-.5 0 0", darker(colour, m.rng.uniform(0, .4)), ink=.6)
        leaf.line("M0 0Q0-.6.22-1", lighter(colour), opacity=.5)


@prop
def lamp(m, h=.5, colour="#f2c27e", power=1):
    """A shaded lamp: h=.5 for a table, 1.6 for the floor. power=0 is off."""
    r = .12 + h * .08
    m.lathe(0, 0, 0, [(r * .55, 0), (r * .5, .02), (.014, .06), (.012, h - r * 1.2)], BRASS)
    m.lathe(0, h - r * 1.2, 0, [(r, 0), (r * .55, r * 1.2)], lit(colour) if power else colour)
    if power:
        m.shine(0, h - r * .7, 0, None, power, 2, r * 4.5)


@prop(casts=False)
def pendant(m, drop=.7, colour=None, power=1.4, beam=1.3):
    """Hangs DOWN from y (give the ceiling's height); beam is its pool's radius."""
    m.rod([(0, 0, 0), (0, .16 - drop, 0)], .007, BLACK)
    m.lathe(0, -drop, 0, [(.24, 0), (.18, .09), (.05, .15), (.035, .21)], colour or m.pal.trim, lit("#fff0c4") if power else None)
    if power:
        if beam:
            m.d.cone(*m.world(0, .14 - drop, 0), beam)
        m.shine(0, -drop - .04, 0, None, power, 3, .75)


@prop(casts=False)
def striplight(m, w=1.2, drop=.35, power=0, colour="#d8f2ea"):
    """A tube light hanging DOWN from y."""
    for x in (-w * .38, w * .38):
        m.rod([(x, 0, .07), (x, .06 - drop, .07)], .005, BLACK)
    m.box(0, -drop, 0, w, .06, .15, STEEL)
    m.rod([(-w * .46, -drop - .025, .08), (w * .46, -drop - .025, .08)], .024, lit(colour) if power else WHITE)
    if power:
        m.d.light(*m.world(0, -drop - .2, 0), colour, power, 3)
        m.flat(.2).glow(0, -drop, w, colour, .4, ry=.4)


@prop(casts=False)
def lantern(m, colour="#e8583a", power=.8, drop=.3):
    """A paper lantern hanging DOWN from y."""
    m.rod([(0, 0, 0), (0, -drop, 0)], .006, BLACK)
    p, tone = m.d.card(*m.world(0, -drop - .2 * m.scale, 0)).at(0, 0, m.scale), lit(colour) if power else colour
    if power:
        p.glow(0, 0, .9, colour, .5)
        m.d.light(*m.world(0, -drop - .2, .25), mix(colour, FLAME), power, 2)
    p.line("M0 .2V.42", tone, .03).rect(-.08, -.225, .16, .45, WALNUT).ellipse(0, 0, .2, .19, tone)
    if power:
        p.glow(0, .01, .19, "#ffe9a8", .95)
    p.line([f for k in (.07, .15) for f in ([(k * s * math.sin(a), -.19 * math.cos(a)) for a in spread(0, math.pi, 9)]
                                            for s in (-1, 1))], darker(tone, .5), opacity=.5)


@prop
def candle(m, h=.16, power=.6, colour=PAPER):
    """In a brass dish."""
    m.lathe(0, 0, 0, [(.04, 0), (.06, .02)], BRASS)
    m.cylinder(0, .02, 0, .018, h, colour)
    if power:
        m.shine(0, h + .06, 0, FLAME, power, 1.2, .4)
        m.d.card(*m.world(0, h + .055, 0)).emblem("drop", 0, 0, .06 * m.scale, lit("#fff1c0"))


@prop
def logs(m, w=1.2, rows=4, depth=.5):
    """Stacked firewood, ends towards you."""
    m.box(0, 0, 0, w * .9, rows * .07, depth - .02, darker(WALNUT, .5))
    for row in range(rows):
        for x in spread((row * .16 - w) / 2, (w - row * .16) / 2, max(1, round(w / .16) - row + 1)):
            r, y, end = m.rng.uniform(.066, .082), .08 + row * .135, depth + m.rng.uniform(0, .04)
            m.rod([(x, y, 0), (x, y, end - .02)], r, WALNUT)
            p = m.flat(depth + .05).circle(x, y, r, WALNUT).circle(x, y, r * .82, mix("#d2ac74", WALNUT, m.rng.random() * .5), ink=0)
            p.circle(x, y, r * .4, None, ink=.3)


@prop
def suitcase(m, w=.6, h=.42, colour="#8a5236"):
    """Standing, with straps."""
    p = m.box(0, 0, 0, w, h, .18, colour, "wear").front
    for x in (-w * .3, w * .3):
        p.rect(x - .02, 0, .04, h, darker(colour, .45)).rect(x - .028, h * .62, .056, .045, BRASS)
    m.rod([(-.08, h, .09), (-.06, h + .06, .09), (.06, h + .06, .09), (.08, h, .09)], .012, IRON)
