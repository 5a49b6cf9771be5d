"""Larger one-off things: machines, vehicles, the playground, ruins."""

from .colour import (BLACK, BLUE, BRASS, GREEN, IRON, PAPER, RED, STEEL, THREAD, WALNUT, WHITE, YELLOW, ball, darker, grad,
                     lighter, lit)
from .geometry import arc, outlines, polar, spread
from .space import prop


@prop
def vending(m, w=.95, h=1.85, colour=RED, glow="#d9f0e0"):
    """A lit machine with rows of goods; glow=None is off."""
    p = m.box(0, 0, 0, w, h, .65, colour, "wear rust").front
    left, span = .06 - w / 2, w * .66
    p.rect(left, h * .36, span, h * .57, grad(lit(glow), lit(darker(glow, .5))) if glow else "#1e2b33", "glass")
    for y in spread(h * .39, h * .79, 4):
        for x in spread(left + .04, left + span - .11, 5):
            p.rect(x, y, .07, h * .085, m.rng.choice((RED, BLUE, YELLOW, GREEN)), r=.015, ink=.5)
        p.line([(left, y), (left + span, y)], IRON, .02)
    for y in spread(h * .6, h * .85, 4):
        p.rect(w * .3, y, w * .12, .05, PAPER)
    p.rect(w * .33, h * .44, w * .06, .12, STEEL).rect(left, h * .1, span, h * .12, BLACK, r=.02)
    if glow:
        m.d.light(*m.world(0, h * .6, 1), glow, .8, 1.8)
        m.flat(.66).glow(-w * .1, h * .65, w * 1.1, glow, .3)


@prop
def piano(m, colour=WALNUT):
    """An upright."""
    m.box(0, 0, 0, 1.4, 1.25, .34, colour, "wood wear").front.bevel(-.6, .88, 1.2, .28, .02, True).bevel(-.6, .1, 1.2, .45, .02, True)
    keys = m.box(0, .64, .34, 1.4, .1, .26, colour, "wood").top.rect(-.64, .4, 1.28, .19, WHITE)
    for i, x in enumerate(spread(-.6, .6, 29)):
        keys.line([(x, .4), (x, .59)], opacity=.5)
        if i % 7 not in (2, 6):
            keys.rect(x - .012, .4, .024, .11, BLACK, ink=0)
    for x in (-.63, .63):
        m.lathe(x, 0, .53, [(.04, 0), (.025, .1), (.05, .5), (.03, .64)], colour)


@prop
def loom(m, colour=THREAD, frame=True, cloth=True):
    """A frame with a half-woven cloth. Either can be left out, so that the cloth can be drawn on a layer of its own
    and taken off the loom."""
    if frame:
        for x in (-.65, .65):
            m.box(x, 0, 0, .08, 1.7, .08, m.pal.wood, "wood")
            m.box(x, 0, .7, .08, .8, .08, m.pal.wood, "wood")
            m.box(x, .6, .08, .06, .08, .62, m.pal.wood)
    warp = m.sheet((-.5, .76, .72), (1, 0, 0), (0, .8, -.64), None)
    if frame:
        warp.line([[(x, 0), (x, 1.02)] for x in spread(0, 1, 34)], PAPER, opacity=.7)
    if cloth:
        warp.rect(0, 0, 1, .42, colour, "stripes")
    if frame:
        for y, z in ((1.58, .06), (.74, .76)):
            m.rod([(-.72, y, z), (.72, y, z)], .045, m.pal.wood)


@prop
def stove(m, colour=None, fire=True):
    """A brick oven with an arched mouth and a flue."""
    colour = colour or "#a06a50"
    p = m.box(0, 0, 0, 1.3, 1.3, .8, colour, "brick wear").front
    m.box(0, 1.3, 0, .6, 1.8, .45, colour, "brick")
    p.glow(0, 1, .5, BLACK, .6).shape("M-.35 .4V.7Q0 1.15 .35 .7V.4Z", grad(lit("#401408"), lit("#ffab4a")) if fire else lit(BLACK), ink=2)
    p.rect(-.45, .33, .9, .07, m.pal.stone, shadow=.02)
    if fire:
        m.shine(0, .55, 1, "#ff9a4a", 1.2, 2, .8)


@prop
def generator(m, colour=None):
    """An engine with a flywheel on a skid."""
    colour = colour or m.pal.metal
    p = m.box(0, .12, 0, 1.1, .6, .6, colour, "brushed rust").front
    p.line([[(x, .25), (x, .6)] for x in spread(-.45, -.1, 7)], BLACK, .022)
    m.box(0, 0, -.05, 1.25, .12, .7, IRON, "rust")
    m.soft(-.15, .72, .1, .65, .22, .4, RED)
    m.rod([(.4, .72, .2), (.4, 1.3, .2), (.4, 1.45, 0)], .04, IRON)
    wheel = m.prism(arc(.27, .43, .26, steps=24), .6, .06, IRON).front
    wheel.circle(.27, .43, .2, darker(IRON)).emblem("gear", .27, .43, .3, BRASS)


@prop
def telephone(m, colour=BLACK):
    """With a dial; for a desk, or a wall."""
    p = m.prism([(-.11, 0), (.11, 0), (.07, .12), (-.07, .12)], 0, .16, colour).front.circle(0, .06, .048, PAPER)
    for angle in range(0, 300, 30):
        p.circle(*polar(0, .06, .034, angle), .007, BLACK, ink=0)
    m.rod([(-.12, .125, .08), (-.09, .16, .08), (.09, .16, .08), (.12, .125, .08)], .022, lighter(colour, .1))


@prop
def radio(m, colour=WALNUT):
    """A wireless with a lit scale."""
    p = m.box(0, 0, 0, .46, .27, .18, colour, "wood").front.rect(-.2, .04, .2, .19, "#b9a070", "cloth", r=.02)
    p.rect(.03, .15, .17, .07, lit("#f0c070")).line([(.1, .15), (.1, .22)], RED)
    p.circle(.07, .075, .028, ball(BRASS)).circle(.16, .075, .028, ball(BRASS))
    m.rod([(.18, .27, .05), (.32, .62, .05)], .004, STEEL)


@prop
def car(m, colour="#6f9a9a"):
    """A small car side on, 3.2 long."""
    body = outlines("M-1.6 .25V.7Q-1.55 .9-1.25 .92L-.95 1.38Q-.2 1.52 .45 1.38L.85 .92Q1.55 .88 1.6 .62V.25Z")[0]
    p = m.front = m.prism(body[::2], 0, 1.4, colour, "wear").front
    p.shape("M-1.08 .93L-.87 1.3-.3 1.37V.93ZM-.22 .93V1.37L.38 1.3 .7 .93Z", grad("#55707c", "#161e28"), "glass")
    p.line("M-.26 .93V.32H.72V.9", opacity=.6).wire("M-.18 .8H0M-1.62 .34H-1.4M1.4 .34H1.62", STEEL, .04).ellipse(1.52, .66, .06, .09, PAPER)
    for x in (-.98, 1.02):
        p.circle(x, .29, .34, lit("#0b0b10")).circle(x, .28, .28, BLACK).circle(x, .28, .15, ball(STEEL))


@prop
def bicycle(m, colour=RED):
    """Side on; scale=.65 for a child's."""
    m.level().glow(0, 0, .9, "#05070a", .5, ry=.2)
    p = m.flat(.1)
    for x in (-.52, .52):
        p.line([[(x, .33), polar(x, .33, .31, a)] for a in range(0, 360, 24)], STEEL, opacity=.6).wire(arc(x, .33, .31), BLACK, .04)
    p.wire("M-.52 .33L-.22 .78H.38L-.08 .3ZM-.08 .3L-.25 .88M.52 .33L.34 .95", colour, .03).wire("M.34 .95Q.3 1.04 .14 1", STEEL, .025)
    p.ellipse(-.26, .9, .12, .035, WALNUT).circle(-.08, .3, .07, STEEL)


@prop
def swing(m, seats=2, colour=None, push=0):
    """A frame with seats; push swings the last one out, in metres."""
    colour, half = colour or m.pal.metal, seats * .5 + .2
    for x in (-half, half):
        for z in (-.7, .7):
            m.rod([(x * 1.1, 0, z), (x, 2.3, 0)], .035, colour)
    m.rod([(-half, 2.3, 0), (half, 2.3, 0)], .04, colour)
    for i, x in enumerate(spread(.7 - half, half - .7, seats)):
        z = push * (i == seats - 1)
        m.box(x, .48 + z * z * .3, z - .1, .5, .04, .2, m.pal.wood, "wood")
        for side in (-.22, .22):
            m.rod([(x + side, 2.3, 0), (x + side, .52 + z * z * .3, z)], .007, STEEL)


@prop
def fountain(m, r=1.5, water=None, colour=None):
    """A round basin with a pedestal 1.1 high; water is its colour, or None when dry."""
    colour = colour or m.pal.stone
    basin = m.lathe(0, 0, 0, [(r * 1.05, 0), (r * .97, .1), (r * .97, .36), (r * 1.04, .45)], colour)
    basin.top.circle(0, 0, r * .88, water or darker(colour, .5), "water" if water else "mud")
    m.main(m.lathe(0, .45, 0, [(r * .26, 0), (r * .15, .15), (r * .13, .45), (r * .28, .58), (r * .28, .65)], colour))


@prop
def ruin(m, w=3, h=2, colour=None, mat="stone moss"):
    """A broken wall; hang a doorway on .front."""
    steps = spread(w / 2, -w / 2, int(w / .4) + 1)
    heights = [h * (1 - .6 * (i / len(steps) - .6) ** 2 * 3) * m.rng.uniform(.8, 1) for i in range(len(steps))]
    crest = [(x, y) for a, b, y in zip(steps, steps[1:], heights) for x in (a, b)]
    m.front = m.prism([(-w / 2, 0), (w / 2, 0), *crest], 0, .35, colour or m.pal.stone, mat).front
