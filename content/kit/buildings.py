"""Houses, street furniture, the tram and the village. They stand with their BACK on the given point unless round."""

import math

from .colour import BLACK, BRASS, FLAME, IRON, PAPER, RED, STEEL, WALNUT, darker, grad, lighter, lit, mix
from .fixtures import window
from .geometry import arc, polar, spread
from .space import prop

SLATE = "#59626c"


def _pane(p, x, y, w, h, on, frame):
    p.rect(x - w / 2 - .06, y - .06, w + .12, h + .12, frame)
    p.rect(x - w / 2, y, w, h, grad(lit("#e89a4e"), lit("#ffdf9e")) if on else grad("#4a6070", "#1a222e"), "glass")
    p.line([[(x, y), (x, y + h)], [(x - w / 2, y + h * .62), (x + w / 2, y + h * .62)]], darker(frame), .045)
    p.rect(x - w / 2 - .12, y - .13, w + .24, .07, lighter(frame), shadow=.04)
    if on:
        p.glow(x, y + h / 2, h * 1.2, FLAME, .3)


def _roof(m, w, y, back, depth, rise, eave, colour, mat, swept, gable=None):
    """The ridge runs along x. Slopes are laid far side first, with the ends between them."""
    half, middle, hip = w / 2 + eave, back + depth / 2, eave * 1.6 * swept
    far, near = sorted((back - eave, back + depth + eave), key=lambda z: -math.dist(m.world(0, y, z), m.d.eye))
    m.sheet((-half, y, far), (2 * half, 0, 0), (0, rise, middle - far), darker(colour), mat, taper=hip)
    for side in sorted((-1, 1), key=lambda s: -math.dist(m.world(s, y, middle), m.d.eye)):
        if swept:
            m.sheet((side * half, y, back - eave), (0, 0, depth + 2 * eave), (-side * hip, rise, 0), colour, mat, depth / 2 + eave)
        elif gable:
            m.sheet((side * w / 2, y, back - eave), (0, 0, depth + 2 * eave), (0, rise, 0), *gable, depth / 2 + eave)
    m.sheet((-half, y, near), (2 * half, 0, 0), (0, rise, middle - near), colour, mat, taper=hip)
    pieces = m.parts[-2 - 2 * bool(swept or gable):]
    for z, level, span in ((middle, y + rise, half - hip), (near, y, half)):
        pieces.append(m.rod([(span * t, level + (swept * .45 * abs(t / 1.08) ** 7), z)
                            for t in spread(-1 - .08 * swept, 1 + .08 * swept, 21)], .07, darker(colour, .3)))
    # With equal bounds the pieces keep the order in which they were laid.
    for part in pieces:
        part.low, part.high = (-half, y, back - eave), (half, y + rise, back + depth + eave)


@prop
def house(m, w=5, h=3, depth=4, colour=None, mat="plaster", roof=SLATE, roof_mat="rooftiles", rise=1.6, windows=(0, 1),
          lit_share=.4, timber=None, swept=False, gable=False):
    """windows = (columns, storeys). roof=None is flat; swept lifts the eaves; gable faces you. Hang doors on .front."""
    colour = colour or m.pal.wall
    body = m.box(0, 0, 0, w, h, depth, colour, mat)
    for p, start, span in ((body.front, -w / 2, w), (body.left, 0, depth), (body.right, 0, depth)):
        if not p.visible:
            continue
        p.rect(start, 0, span, .5, darker(m.pal.stone, .15), "stone moss")
        for x in spread(start, start + span - .16, int(span / 1.6) + 2) if timber else ():
            p.rect(x, .5, .16, h - .5, timber, "wood")
        if timber:
            p.rect(start, h - .5, span, .16, timber, "wood")
        columns = round(windows[0] * span / w)
        for i in range(columns):
            for storey in range(windows[1]):
                _pane(p, start + span * (i + .5) / columns, (storey + .36) * h / windows[1], .8, min(1.25, h / windows[1] * .42),
                      m.rng.random() < lit_share, timber or WALNUT)
        for drop in (.25, .45, .7):
            p.rect(start, h - drop, span, drop, lit(BLACK), opacity=.16)
    if not roof:
        m.box(0, h, -.12, w + .24, .2, depth + .24, darker(colour, .25))
    elif gable:
        m.prism([(-w / 2, h), (w / 2, h), (0, h + rise)], 0, depth, colour, mat)
        for side in (-1, 1):
            edge = side * (w / 2 + .35), h - rise * .6 / w
            m.hinged(0, 0, 0).prism([edge, (0, h + rise), (0, h + rise + .2), (edge[0], edge[1] + .2)], -.3, depth + .7, roof, roof_mat)
    else:
        m.box(0, h, -.55, w + 1.1, .06, depth + 1.1, darker(WALNUT, .4))
        _roof(m, w, h + .06, 0, depth, rise, .55, roof, roof_mat, swept, (colour, mat))


@prop(casts=False)
def awning(m, w=2.4, depth=.9, colour=None):
    """Striped, for a wall; v is its lower edge."""
    colour, count = colour or m.pal.cloth, int(w / .24)
    slope, hem = m.sheet((-w / 2, 0, depth), (w, 0, 0), (0, .6, -depth), colour), m.flat(depth)
    for i in range(count):
        tone, x = PAPER if i % 2 else colour, i * w / count
        slope.rect(x, 0, w / count, (depth ** 2 + .36) ** .5, tone, ink=.4)
        hem.shape(arc(x - w / 2 + w / count / 2, 0, w / count / 2, -90, 90, 8), tone, ink=.6)


@prop
def gateway(m, w=2.6, h=3, colour=None, roof=SLATE):
    """A roofed village gate; .front is its name board."""
    colour = colour or m.pal.trim
    m.box(0, h - .55, .3, .9, .42, .05, darker(WALNUT), "wood")
    for side in (-1, 1):
        m.box(side * w / 2, 0, -.06, .42, .4, .42, m.pal.stone, "rock moss")
        m.box(side * w / 2, .4, .02, .26, h - .4, .26, colour, "wood wear")
    for y, extra in ((h - .7, .9), (h - .2, .5)):
        m.box(0, y, .06, w + extra, .18, .18, colour, "wood")
    _roof(m, w + .4, h, -.15, .6, .75, .45, roof, "rooftiles", True)


@prop
def pavilion(m, w=3, h=2.6, colour=None, roof=SLATE):
    """A square gazebo or shelter; .top is its floor."""
    colour = colour or m.pal.trim
    m.box(0, 0, -.25, w + .5, .25, w + .5, m.pal.stone, "stone")
    for x in (-w / 2, w / 2):
        for z in (0, w):
            m.cylinder(x, .25, z, .1, h - .25, colour)
        m.rod([(x, .95, .1), (x, .95, w - .1)], .04, colour)
    m.box(0, h - .2, -.1, w + .2, .2, w + .2, darker(colour, .2), "wood")
    _roof(m, w, h, 0, w, 1.5, .7, roof, "rooftiles", True)


@prop
def column(m, h=3, r=.16, colour=None):
    """A round pillar with a base and a head."""
    m.lathe(0, 0, 0, [(r * 1.5, 0), (r * 1.5, .16), (r, .24), (r * .9, h - .22), (r * 1.5, h - .08), (r * 1.5, h)], colour or m.pal.trim)


@prop
def fence(m, w=3, h=1, colour=None, kind="picket"):
    """kind: picket iron rail. turn=90 runs it along z."""
    colour = colour or (IRON if kind == "iron" else m.pal.wood)
    for y in (h * .28, h * .78):
        m.rod([(-w / 2, y, -.03), (w / 2, y, -.03)], .016 if kind == "iron" else .035, darker(colour, .15))
    for x in spread(-w / 2, w / 2, int(w / {"picket": .17, "iron": .14, "rail": 1.1}[kind]) + 1):
        top = h * m.rng.uniform(.94, 1.04)
        if kind == "picket":
            m.prism([(x - .055, 0), (x + .055, 0), (x + .055, top - .08), (x, top), (x - .055, top - .08)], 0, .025,
                    darker(colour, m.rng.uniform(0, .25)))
        elif kind == "iron":
            m.lathe(x, 0, 0, [(.011, 0), (.011, h - .1), (.028, h - .08), (.002, h + .03)], colour)
        else:
            m.box(x, 0, 0, .1, top, .1, colour, "wood")


@prop
def streetlamp(m, h=3.4, power=1.6, colour=None):
    """A cast-iron post with a lantern and a pool of light."""
    m.lathe(0, 0, 0, [(.15, 0), (.14, .12), (.085, .2), (.075, .8), (.1, .84), (.045, .95), (.035, h - .55), (.1, h - .46)], IRON)
    m.lathe(0, h - .46, 0, [(.1, 0), (.18, .36)], lit(lighter(colour or m.pal.light, .4)) if power else "#5a6a70")
    m.lathe(0, h - .1, 0, [(.24, 0), (.06, .16), (.015, .3)], IRON)
    if power:
        m.d.cone(*m.world(0, h - .2, 0), 1.8, colour, .7)
        m.shine(0, h - .28, .05, colour, power, 3.6, 1.4)


@prop
def signpost(m, h=2.1, mark="arrow", colour=PAPER, mark_turn=0):
    """A board on a pole, with an emblem or digits."""
    m.box(0, h - .45, .04, .62, .45, .03, colour, "wear rust").front.emblem(mark, 0, h - .225, .3, darker(RED), mark_turn)
    m.cylinder(0, 0, 0, .035, h + .06, IRON)


def cable(d, start, end, sag=.4, colour=BLACK, r=.008):
    """A hanging wire or rope between two world points."""
    m = d.model(0, 0)
    m.casts = False
    m.rod([(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t - 4 * sag * t * (1 - t),
            -(start[2] + (end[2] - start[2]) * t)) for t in spread(0, 1, 13)], r, colour)


def rails(d, x=0, near=1, far=40, gauge=1.4):
    """A track running away from the eye."""
    d.floor.rect(x - gauge, near, gauge * 2, far - near, "#55504c", "dirt", ink=0)
    for z in reversed(spread(near, min(far, 26), int((min(far, 26) - near) / .65))):
        d.floor.rect(x - gauge * .75, z, gauge * 1.5, .22, "#4d3d33", ink=.5, shadow=.03)
    m = d.model(x, 0)
    m.casts = False
    for side in (-1, 1):
        m.box(side * gauge / 2, 0, -far, .07, .1, far - near, IRON).top.rect(side * gauge / 2 - .03, -far, .06, far - near,
                                                                            lighter(STEEL, .4), ink=0)


@prop
def tram(m, length=8, colour=None, on=True, number="7"):
    """2.3 wide, its nose towards you at `length` from the point; turn=90 shows its side."""
    colour = colour or m.pal.trim
    body = m.box(0, .4, 0, 2.3, 2.5, length, PAPER, "wear")
    m.box(0, 0, .5, 1.8, .4, length - 1, BLACK)
    m.prism([(1.2 * t, 2.9 + .32 * (1 - t ** 4)) for t in spread(-1, 1, 13)], -.1, length + .2, SLATE)
    m.rod([(0, 3.22, length - 1), (0, 4.1, length - 2.4), (0, 4.9, length - 1.4), (.5, 4.9, length - 1.4), (-.5, 4.9, length - 1.4)], .025, IRON)
    m.box(0, .36, length, 2.2, .14, .14, IRON, "rust")
    for p, start, span in ((body.front, -1.15, 2.3), (body.left, 0, length), (body.right, 0, length)):
        p.rect(start, .4, span, 1.1, colour, "wear rust").rect(start, 1.4, span, .05, BRASS, ink=.5)
        count = max(3, int(span / 1.05))
        for i in range(count):
            _pane(p, start + span * (i + .5) / count, 1.65, span / count - .22, .85, on, darker(colour))
    body.front.rect(-.3, 2.6, .6, .27, lit(BLACK)).digits(number, 0, 2.735, .19, lit(FLAME))
    body.front.circle(0, .95, .2, BRASS).circle(0, .95, .15, lit("#fff6d8") if on else STEEL)
    if on:
        m.shine(0, .95, length + .3, None, 1.2, 3, 1)


def carriage(d, depth=7, seats=None, power=1, view="#0c1c24", wall="#b7a988", mat="wear"):
    """A tram's inside in place of `interior`: 2.6 wide, with windows, long seats (.45 high), rails and lamps."""
    seats, half, h = seats or d.pal.cloth, 1.3, 2.45
    d.interior(2 * half, depth, h, wall, mat, floor_mat="planks wear", dado=.95, trim=d.pal.wood, dado_mat="planks",
               ceiling=darker(wall, .3), ceiling_mat="planks", beams=2)
    for side, face in ((-1, d.left), (1, d.right)):
        for z in spread(depth - .75, 1.5, int(depth / 1.15)):
            window(face, z, 1.1, .9, .85, (1, 1), view=view)
        for z in spread(depth - 1.1, 2.2, int((depth - 2) / .62)):
            m = face._mount(z, 0, 0, 0, 1)
            m.box(0, 0, 0, .64, .33, .4, darker(d.pal.wood), "planks")
            m.soft(0, .33, 0, .64, .6, .13, seats)
            m.soft(0, .33, .13, .64, .13, .36, seats)
        handrail(d, side * .7, depth, depth - .7, y=2.15)
    for z in spread(depth - 1.2, 2.8, 2):
        m = d.model(0, z, y=h - .3)
        m.lathe(0, 0, 0, [(.04, 0), (.13, .04), (.16, .1)], lit(lighter(d.pal.light, .5)) if power else STEEL)
        if power:
            m.shine(0, -.05, 0, None, power, 2.2)


@prop(casts=False)
def handrail(m, length=4, straps=6, colour=BRASS):
    """A bar with hanging straps, at y, running from the point towards you."""
    m.rod([(0, 0, 0), (0, 0, length)], .018, colour)
    for z in spread(.3, length - .3, straps):
        m.flat(z + .001).line([(0, 0), (0, -.2)], WALNUT, .025, ink=.6).wire(arc(0, -.26, .06), PAPER, .016)


@prop
def turnstile(m, colour=STEEL):
    """Its arms reach to the right."""
    m.box(0, 0, 0, .26, 1, .9, colour, "brushed rust").front.circle(0, .84, .04, lit(RED)).rect(-.07, .64, .14, .02, BLACK)
    for tip in ((.7, .85, .45), (.45, .5, .75), (.45, .5, .15)):
        m.rod([(.13, .8, .45), tip], .02, STEEL)


@prop
def well(m, r=.65, roof=SLATE):
    """Round, with a windlass."""
    curb = m.main(m.cylinder(0, 0, 0, r, .75, m.pal.stone, lit("#080b10")))
    for y in spread(.19, .57, 3):
        m.hinged(0, 0, 0).level(y).line(arc(0, 0, r, 100, 260), BLACK, opacity=.5)
    curb.front.line([[(x + row % 2 * .14, row * .19), (x + row % 2 * .14, row * .19 + .17)] for row in range(4)
                     for x in spread(-r * .6, r * .4, 3)], BLACK, opacity=.4)
    for x in (-r - .05, r + .05):
        m.box(x, 0, -.05, .1, 2, .1, m.pal.wood, "wood")
    m.rod([(-r, 1.4, 0), (r, 1.4, 0)], .07, m.pal.wood)
    m.rod([(0, 1.4, .07), (0, .76, .07)], .012, PAPER)
    if roof:
        _roof(m, r * 2, 2, -.3, .6, .5, .3, roof, "rooftiles", False)


@prop
def grave(m, w=.55, h=.95, colour=None, emblem=None):
    """A round-headed stone on a plinth."""
    colour = colour or m.pal.stone
    m.box(0, 0, -.08, w + .2, .14, .34, darker(colour, .15), "moss")
    head = [(x, h - w * .3 - y * .6) for x, y in arc(0, 0, w / 2, -90, 90, 10)]
    p = m.front = m.prism([(-w / 2, .14), *head, (w / 2, .14)], 0, .15, colour, "wear moss").front
    if emblem:
        p.emblem(emblem, 0, h * .72, w * .42, darker(colour, .6), carved=True)
    p.scribble(-w * .3, h * .24, w * .6, h * .3, 3, darker(colour, .7))


@prop
def stonelantern(m, power=.9):
    """A shrine lantern, centred."""
    stone = m.pal.stone
    m.lathe(0, 0, 0, [(.27, 0), (.25, .12), (.11, .2), (.09, .72), (.25, .84), (.25, .9)], stone)
    part = m.box(0, .9, -.16, .32, .3, .32, stone, "moss")
    for p, x in ((part.front, -.09), (part.left, -.09), (part.right, -.09)):
        p.rect(x, .95, .18, .2, lit(FLAME if power else BLACK))
    m.lathe(0, 1.2, 0, [(.4, 0), (.2, .1), (.05, .24), (.07, .3), (.01, .38)], darker(stone, .15))
    if power:
        m.shine(0, 1.05, .3, FLAME, power, 2, .7)


@prop
def millwheel(m, r=1.5, depth=.5, angle=0):
    """An upright paddle wheel; the point is under its hub."""
    colour = m.pal.wood
    for z in (0, depth):
        p = m.flat(z)
        p.line([[polar(0, r, r * .9, a + angle), polar(0, r, r * .9, a + angle + 180)] for a in range(0, 180, 45)], colour, r * .07, ink=.8)
        p.shape([arc(0, r, r), arc(0, r, r * .8)], colour if z else darker(colour), "boards moss").circle(0, r, r * .13, IRON, "rust")
    for a in range(0, 360, 24):
        inner, outer = polar(0, r, r * .8, a + angle), polar(0, r, r * 1.08, a + angle)
        m.sheet((*inner, .01), (0, 0, depth - .02), (outer[0] - inner[0], outer[1] - inner[1], 0), mix(colour, BLACK, .2))
