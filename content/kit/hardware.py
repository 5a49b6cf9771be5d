"""Parts for close-ups and puzzles. Each takes a pen (pixels, y down) and its CENTRE."""

import math

from .colour import (BLACK, BRASS, FLAME, INK, IRON, PAPER, RED, STEEL, THREAD, WHITE, WOOD, ball, darker, grad, lighter, lit,
                     metal, satin, tube)
from .geometry import arc, lerp, lump, outlines, oval, polar, rectangle, spread

HOLE = "#100d12"


def _rimmed(p, outline_at, colour, edge, mat, shadow, sunk=False):
    """A face inside a chamfer; outline_at(inset) gives the outline."""
    rim = (lighter(colour, .55), colour, darker(colour, .6))
    p.shape(outline_at(0), grad(*(rim[::-1] if sunk else rim), angle=65), shadow=shadow, ink=1.5)
    p.shape(outline_at(edge), satin(colour), mat, ink=.4)


def screw(p, x, y, r=8, colour=BRASS):
    """A slotted head."""
    p.circle(x, y, r * 1.25, HOLE, opacity=.35).circle(x, y, r, ball(colour))
    p.at(x, y, r, p.rng.uniform(0, 180)).line("M-.75 0H.75", darker(colour, .75), .24)


def plate(p, x, y, w, h, colour=BRASS, mat="brushed", r=10, screws=True, edge=5, shadow=9):
    """A bevelled plate."""
    _rimmed(p, lambda k: rectangle(x - w / 2 + k, y - h / 2 + k, w - 2 * k, h - 2 * k, max(0, r - k / 2)), colour, edge, mat, shadow)
    size = min(8, min(w, h) * .07)
    for u, v in rectangle(x - w / 2 + size * 2.6, y - h / 2 + size * 2.6, w - size * 5.2, h - size * 5.2) if screws else ():
        screw(p, u, v, size, colour)


def panel(p, x, y, w, h, colour=WOOD, mat="wood wear", border=26, corners=BRASS):
    """A framed wooden lid, door or game board; corners: the colour of its caps, or None."""
    left, top = x - w / 2, y - h / 2
    p.rect(left, top, w, h, satin(darker(colour, .18)), mat, r=4, shadow=18, ink=1.8).bevel(left, top, w, h, 6)
    inner = left + border, top + border, w - 2 * border, h - 2 * border
    p.rect(*inner, satin(colour), mat).bevel(*inner, 7, True)
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)) if corners else ():
        cap = p.at(x - sx * w / 2, y - sy * h / 2, border / 26, mirror=sx < 0, squash=sy)
        cap.shape("M-2-2H70Q72 16 54 20Q30 20 30 30Q20 30 20 54Q16 72-2 70Z", metal(corners), "wear", shadow=2)
        for u, v in ((13, 13), (54, 8), (8, 54)):
            screw(cap, u, v, 4.5, corners)


def recess(p, x, y, w, h, colour="#2a2024", r=8, mat=None):
    """A sunken slot, socket or tray; r = w / 2 makes it round."""
    outline = rectangle(x - w / 2, y - h / 2, w, h, r)
    p.rect(x - w / 2 - 3, y - h / 2 - 3, w + 6, h + 6, grad(HOLE, "#fff0cc", angle=70), r=r + 3, opacity=.45)
    p.shape(outline, grad(darker(colour, .35), colour), mat)
    with p.clip(outline):
        for width in (20, 13, 6):
            p.at(2, 3).line(outline + outline[:1], HOLE, min(width, min(w, h) * width / 60), .22)


def disc(p, x, y, r, colour=BRASS, mat="wear", mark=None, shadow=5):
    """A bevelled round plate, coin or counter."""
    _rimmed(p, lambda k: oval(x, y, r - k, r - k, 56), colour, min(7, r * .13), mat, shadow)
    if mark is not None:
        p.emblem(mark, x, y, r * 1.1, darker(colour, .72), carved=True)


def button(p, x, y, w, h=None, mark=None, colour="#d9cba8", down=False, r=10, mark_colour=None):
    """A key of a pad, or a tile; mark is an emblem's name or digits."""
    h, colour = h or w, darker(colour, .22) if down else colour
    _rimmed(p, lambda k: rectangle(x - w / 2 + k, y - h / 2 + k, w - 2 * k, h - 2 * k, r - k / 3 if r else 0), colour,
            min(w, h) * .08, "wear", 0 if down else 3, down)
    if mark is not None:
        p.emblem(mark, x, y + 2 * down, min(w, h) * .52, mark_colour or darker(colour, .8), carved=True)


def wheel(p, x, y, w, h, mark=None, colour="#e0cf9f"):
    """A combination wheel showing one symbol."""
    left, top = x - w / 2, y - h / 2
    p.rect(left, top, w, h, grad(darker(colour, .8), colour, lighter(colour, .4), darker(colour, .15), darker(colour, .85)), r=5)
    for edge in (left, left + w * .88):
        p.rect(edge, top, w * .12, h, tube(BRASS, 90), ink=.7)
        p.line([[(edge, v), (edge + w * .12, v)] for v in (y + h / 2 * math.sin(a) for a in spread(-1.3, 1.3, 15))], opacity=.5)
    p.line([[(left + w * .12, y + h * k), (left + w * .88, y + h * k)] for k in (-.32, .32)], opacity=.4)
    if mark is not None:
        p.emblem(mark, x, y, min(w * .64, h * .46), "#2b1c18", carved=True)


def ticks(p, x, y, r, n=60, length=8, colour=INK, start=0, end=360, every=5):
    """A ring of graduations inside r."""
    angles = spread(start, end, n + 1)
    p.line([[polar(x, y, r, a), polar(x, y, r - length * (1 if i % every else 1.7), a)] for i, a in enumerate(angles)],
           colour, length * .18)


def dial(p, x, y, r, marks="0123456789", colour=BRASS, hole=0):
    """A turning ring with marks clockwise from the top; a knob at its centre, or a hole of that radius."""
    p.shape([oval(x, y, r, r, 72)] + [oval(x, y, hole, hole, 72)] * bool(hole), metal(colour), "wear", ink=1.5)
    inner = hole or r * .48
    p.line([arc(x, y, r - 4, steps=72), arc(x, y, inner + 4, steps=72)], lighter(colour, .6), 1.5, .6)
    ticks(p, x, y, r - 4, max(1, len(marks)) * 5, min(7, r * .05), darker(colour, .7))
    for i, mark in enumerate(marks):
        angle, middle = 360 * i / len(marks), (r + inner) / 2 - 3
        p.emblem(mark, *polar(x, y, middle, angle), min((r - inner) * .5, middle * 4.4 / len(marks)), darker(colour, .8), angle, True)
    if not hole:
        knob(p, x, y, inner * .9, darker(colour, .15), None)


def knob(p, x, y, r, colour=IRON, angle=0):
    """Knurled, with a pointer at `angle` (None: no pointer)."""
    p.shape([polar(x, y, r * (1 if i % 4 < 2 else .93), i * 3.75) for i in range(96)], metal(colour), shadow=r * .1)
    p.circle(x, y, r * .76, ball(colour))
    if angle is not None:
        p.line([polar(x, y, r * .25, angle), polar(x, y, r * .7, angle)], PAPER, r * .11, ink=.6)


def bulb(p, x, y, r, colour="#ffc85a", on=True, halo=2.6):
    """An indicator lamp in a bezel; its glow reaches halo * r."""
    p.circle(x, y, r * 1.3, metal(BRASS), shadow=2).circle(x, y, r, ball(lit(colour) if on else darker(colour, .65)))
    if on:
        p.glow(x, y, r * halo, colour, .7).glow(x, y, r, "#fffbe8", .9)
    p.ellipse(x - r * .35, y - r * .42, r * .26, r * .16, WHITE, opacity=.65)


def display(p, x, y, w, h, text="", colour="#7dffb8"):
    """A glowing read-out."""
    recess(p, x, y, w, h, darker(colour, .86), 5, "glass")
    p.glow(x, y, w * .5, colour, .2, ry=h * .5).digits(text, x, y, h * .58, lit(colour))


def gear(p, x, y, r, teeth=12, colour=BRASS, holes=5):
    """r is the tips' radius."""
    root = r - min(r * .24, r * 2.2 / teeth)
    rim = [polar(x, y, radius, 360 * (i + k) / teeth) for i in range(teeth)
           for k, radius in ((-.3, root), (-.15, r), (.15, r), (.3, root))]
    cuts = [oval(*polar(x, y, root * .56, 360 * i / holes), root * .19, root * .19) for i in range(holes)]
    p.shape([rim, *cuts], metal(colour), "wear", ink=1.4).line(arc(x, y, root * .86), darker(colour, .6), r * .02, .6)
    p.circle(x, y, r * .2, ball(colour)).circle(x, y, r * .08, HOLE)


def hinge(p, x, y, w=70, h=110, colour=BRASS):
    """An upright butt hinge."""
    plate(p, x, y, w, h, colour, r=4, edge=2, shadow=3)
    for i in range(3):
        p.rect(x - w * .11, y - h * .54 + i * h * .36, w * .22, h * .36, tube(colour), r=3)


def keyhole(p, x, y, h=90, colour=BRASS):
    """In an ornate escutcheon."""
    q = p.at(x, y, h / 100)
    q.shape("M0-52Q8-40 22-38Q38-20 24 0Q36 26 18 38Q6 40 0 52Q-6 40-18 38Q-36 26-24 0Q-38-20-22-38Q-8-40 0-52", metal(colour), "wear", shadow=4)
    q.emblem("keyhole", 0, 0, 44, HOLE, carved=True)
    for v in (-36, 36):
        screw(q, 0, v, 3.5, colour)


def padlock(p, x, y, w=200, colour=BRASS, open=False, hole=True):
    """The body is w by .8 w, with the shackle above."""
    q = p.at(x, y, w / 200)
    q.at(0, -38 * open).wire(f"M-56-30V-125A56 56 0 0 1 56-125V{-70 if not open else -66}", STEEL, 26)
    plate(q, 0, 0, 200, 160, colour, r=26, edge=9)
    if hole:
        disc(q, 0, 0, 42, darker(colour, .12), shadow=0)
        q.emblem("keyhole", 0, 0, 46, HOLE, carved=True)


def lever(p, x, y, h=140, up=True, colour=RED):
    """A switch in its slot."""
    plate(p, x, y, h * .5, h, STEEL, shadow=4)
    recess(p, x, y, h * .13, h * .62, r=h * .06)
    tip = y + h * (-.3 if up else .3)
    p.wire([(x, y), (x, tip)], STEEL, h * .08).circle(x, tip, h * .14, ball(colour), shadow=h * .04)


def handwheel(p, x, y, r, colour=RED, spokes=5):
    """A valve's wheel."""
    p.wire([[(x, y), polar(x, y, r * .88, 360 * i / spokes)] for i in range(spokes)], colour, r * .12)
    p.wire(arc(x, y, r * .88, steps=48), colour, r * .2).shape(arc(x, y, r * .22, steps=6), metal(BRASS))


def hand(p, x, y, length, angle=0, colour=BLACK):
    """A clock's hand or a needle, pivoting on x, y."""
    p.at(x, y, length / 100, angle).shape("M-2.5 16L-2-58-7-68 0-100 7-68 2-58 2.5 16Z", colour, ink=0)
    p.circle(x, y, length * .07, ball(BRASS))


def clockface(p, x, y, r, time=(10, 10), colour=BRASS):
    """time=None leaves the hands out."""
    p.circle(x, y, r, metal(colour)).circle(x, y, r * .88, satin(lighter(PAPER)))
    ticks(p, x, y, r * .84, 60, r * .04)
    for hour in range(1, 13):
        p.digits(hour, *polar(x, y, r * .63, hour * 30), r * .16)
    if time:
        hand(p, x, y, r * .5, time[0] * 30 + time[1] / 2)
        hand(p, x, y, r * .76, time[1] * 6)


def gauge(p, x, y, r, value=.3):
    """value from 0 to 1; None leaves the needle out."""
    p.circle(x, y, r, metal(BRASS), shadow=r * .07).circle(x, y, r * .84, satin(PAPER), "glass")
    p.line(arc(x, y, r * .72, 72, 120), RED, r * .09)
    ticks(p, x, y, r * .77, 20, r * .08, start=-120, end=120)
    if value is not None:
        hand(p, x, y, r * .7, value * 240 - 120, RED)


def _beads(outline, step):
    """Evenly spaced (x, y, angle) along a path."""
    for line in outlines(outline):
        along = 0
        for a, b in zip(line, line[1:]):
            length = math.dist(a, b)
            while along < length:
                yield (*lerp(a, b, along / length), math.degrees(math.atan2(b[1] - a[1], b[0] - a[0])))
                along += step
            along -= length


def rope(p, outline, w=14, colour="#c2a26a"):
    """Twisted, along a path."""
    p.line(outline, darker(colour, .5), w * .9, ink=1)
    for x, y, angle in _beads(outline, w * .62):
        p.at(x, y, w, angle + 48).ellipse(0, 0, .62, .26, satin(colour), ink=.5)


def thread(p, outline, w=3, colour=THREAD):
    """The red thread, along a path."""
    p.line(outline, colour, w, ink=.5).line(outline, lighter(colour, .35), w * .3, .7)


def bow(p, x, y, size=80, turn=0, w=None, colour=THREAD):
    """The story's knot, `size` across: a bow with one short loop. Works on walls too (size in metres)."""
    q, w = p.at(x, y, size / 100, turn), w * 100 / size if w else 5
    for strand in ("M0 0Q-8 24-26 42", "M0 0Q14 18 16 48", "M0 0C-26-44-72-28-54-4C-44 8-18 6 0 0", "M0 0C10-22 32-20 28-7C25 2 10 3 0 0"):
        thread(q, strand, w, colour)
    q.ellipse(0, 0, w * 1.2, w * 1.4, ball(colour), ink=.6)


def drips(p, x, y, r=60, n=6):
    """A little spilt water within r."""
    for i in range(n):
        size = r * (.5 if i == 0 else p.rng.uniform(.05, .16))
        u, v = (x, y) if i == 0 else polar(x, y, r * p.rng.uniform(.65, 1), p.rng.uniform(0, 360))
        p.blob(lump(p.rng, u, v, size, size * .75, .25), grad("#16242e", lit("#a9cfdc")), opacity=.45, ink=.7)
        p.at(u, v, size).line("M-.55-.1Q-.45-.45-.05-.48", lit("#eef8ff"), .07, .7)


def chain(p, outline, w=18, colour=STEEL):
    """Links along a path."""
    links = [p.at(x, y, w, angle) for x, y, angle in _beads(outline, w * 1.1)]
    for link in links[::2]:
        ring = rectangle(-.75, -.4, 1.5, .8, .4)
        link.wire(ring + ring[:1], colour, .24)
    for link in links[1::2]:
        link.wire("M-.62 0H.62", colour, .28)


def pipework(p, x, y, size, ends="NS", colour="#b5683f"):
    """A pipe tile joining the named sides: any of N E S W."""
    q, half = p.at(x, y), size / 2
    angles = [90 * "NESW".index(end) for end in ends]
    q.wire([[(0, 0), polar(0, 0, half - size * .15, angle)] for angle in angles], colour, size * .28)
    for angle in angles:
        q.at(0, 0, 1, angle).rect(-size * .2, -half, size * .4, size * .17, tube(BRASS, 90 * (angle % 180 > 0)), r=2)
    if sorted(angles) not in ([0, 180], [90, 270]):
        q.circle(0, 0, size * .2, ball(colour))


def note(p, x, y, w=300, h=380, turn=0, rows=8, colour=PAPER, pin=None, tape=False, torn=False):
    """A sheet with scribble (rows=0: blank); returns a pen at its centre."""
    q, rough = p.at(x, y, 1, turn), min(w, h) * .006
    corners, edge = rectangle(-w / 2, -h / 2, w, h), []
    for i in range(4):
        jitter = rough * (6 if torn and i == 2 else 1)
        edge += [(u + p.rng.uniform(-jitter, jitter), v + p.rng.uniform(-jitter, jitter))
                 for u, v in (lerp(corners[i], corners[(i + 1) % 4], k / 14) for k in range(14))]
    q.shape(edge, grad(lighter(colour), colour, darker(colour, .12), angle=60), "paper", shadow=min(w, h) * .02, ink=.8)
    if rows:
        q.scribble(-w * .39, -h * .36, w * .78, h * .74, rows)
    if pin:
        q.circle(0, -h * .43, min(11, w * .06), ball(pin), shadow=4)
    if tape:
        q.at(0, -h / 2, 1, -4).rect(-w * .17, -14, w * .34, 28, "#e8dc9c", opacity=.65)
    return q


def openbook(p, x, y, w=560, h=400, colour=RED, rows=(9, 9)):
    """A spread; rows of scribble on the left and the right page."""
    p.rect(x - w / 2, y - h / 2, w, h, satin(darker(colour)), "wear", r=8, shadow=14)
    for side, count in zip((-1, 1), rows):
        q, a, b = p.at(x, y, mirror=side < 0), w * .47, h * .46
        for k in (6, 3, 0):
            q.shape(f"M0 {8 - b}Q{a * .3} {-b - 14} {a + k} {k - b}V{b + k / 2}Q{a * .3} {b - 14} 0 {b + 6}Z",
                    grad(darker(PAPER, .4), *[PAPER] * 3, lighter(PAPER), PAPER, angle=0 if side > 0 else 180),
                    None if k else "paper", ink=.7)
        if count:
            p.scribble(x + side * w * .245 - w * .18, y - h * .37, w * .36, h * .72, count)


def photo(p, x, y, w=260, h=200, turn=0, colour="#8f7a5c"):
    """A bordered print; returns a pen at its centre."""
    q = p.at(x, y, 1, turn)
    q.rect(-w / 2, -h / 2, w, h, satin(WHITE), "paper", shadow=w * .02)
    return q.rect(-w * .45, w * .05 - h / 2, w * .9, h - w * .1, grad(lighter(colour, .4), darker(colour)), "wear", ink=.5)


def flame(p, x, y, h=60):
    """Its foot is at x, y."""
    p.glow(x, y - h * .4, h * 1.8, FLAME, .55)
    for k, tone in ((1, "#f0823a"), (.72, FLAME), (.42, "#fffbe6")):
        p.at(x, y, h * k / 100).shape("M0 0C-38-8-22-50 4-100C6-60 38-12 0 0", lit(tone), ink=0)


def sparkle(p, x, y, r=12, colour="#fff6d8"):
    """A glint that says: take me."""
    p.glow(x, y, r * 1.6, colour, .5).at(x, y, r).shape("M0-1Q0 0 1 0Q0 0 0 1Q0 0-1 0Q0 0 0-1", lit(colour), ink=0)
