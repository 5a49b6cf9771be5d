"""Props that hang on, or are cut into, a wall. Place them with `thing(wall, u, v)`; v is their bottom."""

from .colour import BLACK, BRASS, FLAME, IRON, PAPER, RED, STEEL, WALNUT, WHITE, darker, grad, lighter, lit, metal, mix
from .geometry import add, arc, hull, lerp, lump, oval, rectangle, spread
from .hardware import clockface, handwheel, note
from .space import prop

VOID = "#07080d"


def _surround(m, w, h, bar, depth, colour, sill=False):
    for side in (-1, 1):
        m.box(side * (w + bar) / 2, 0, 0, bar, h, depth, colour, "wood")
    m.box(0, h, 0, w + 2 * bar, bar, depth, colour, "wood")
    if sill:
        m.box(0, -bar, 0, w + 2 * bar, bar, depth, colour, "wood")


def _leaf(m, x, w, h, colour, style, handle):
    """A door leaf centred on x, with its handle on side `handle` (1 or -1)."""
    slab = m.box(x, .01, 0, w, h - .01, .04, colour, {"plank": "planks wear", "metal": "brushed rust"}.get(style, "wood wear"))
    for p in (slab.front, slab.back):
        left, inner = x - w * .34, w * .68
        if style in ("panel", "glass", "lattice"):
            p.rect(left, h * .09, inner, h * .3, darker(colour, .12), "wood").bevel(left, h * .09, inner, h * .3, .025, True)
            upper = left, h * .52, inner, h * .39
            if style == "panel":
                p.rect(*upper, darker(colour, .12), "wood").bevel(*upper, .025, True)
            elif style == "glass":
                p.rect(*upper, grad("#4f7480", "#1c2c38"), "glass").bevel(*upper, .02, True)
            else:
                _lattice(p, *upper, colour, PAPER)
        elif style == "plank":
            for y in (h * .2, h * .76):
                p.rect(x - w / 2, y, w * .96, .07, IRON, "rust")
                for u in spread(x - w * .4, x + w * .4, 5):
                    p.circle(u, y + .035, .012, STEEL)
        elif style == "metal":
            p.bevel(left, h * .08, inner, h * .84, .015, True)
            p.line([[(left + .08, y), (left + inner - .08, y)] for y in spread(h * .14, h * .24, 5)], BLACK, .014)
        grip = x + handle * (w / 2 - .08)
        p.rect(grip - .025, h * .42, .05, .17, metal(BRASS), r=.02).circle(grip, h * .42 + .035, .009, BLACK)
        p.wire([(grip, h * .42 + .12), (grip - handle * .11, h * .42 + .12)], lighter(BRASS), .022)


def _lattice(p, x, y, w, h, colour, behind):
    p.rect(x, y, w, h, behind)
    p.line([[(u, y), (u, y + h)] for u in spread(x, x + w, int(w / .11) + 2)]
           + [[(x, v), (x + w, v)] for v in spread(y, y + h, int(h / .14) + 2)], darker(colour, .3), .018)


@prop(casts=False)
def door(m, w=.95, h=2.1, colour=None, style="panel", open=0, double=False, hinge=-1, beyond=VOID):
    """style: panel glass plank metal lattice, None (a bare doorway). open: degrees outwards. hinge: -1 left, 1 right."""
    colour = colour or m.pal.wood
    m.flat().rect(-w / 2, 0, w, h, grad(lit(darker(beyond, .4)), lit(beyond), lit(mix(beyond, m.pal.haze, .5))))
    _surround(m, w, h, .09, .06, darker(colour, .4))
    width = w / 2 if double else w
    for side in () if not style else (-1, 1) if double else (hinge,):
        _leaf(m.hinged(side * w / 2, .01, side * open), -side * width / 2, width, h, colour, style, -side)
    m.front = m.flat(.06)


def _view(p, w, h, view, pal):
    sky = [lit(colour) for colour in pal.sky]
    if view.startswith("#"):
        p.rect(-w / 2, 0, w, h, grad(lit(darker(view, .25)), lit(view)))
        return
    with p.clip(rectangle(-w / 2, 0, w, h)):
        p.rect(-w / 2, 0, w, h, grad(*sky))
        for _ in range(4):
            p.glow(p.rng.uniform(-w, w) / 2, h * p.rng.uniform(.35, .9), w * .6, sky[-1], .4, ry=h * .045)
        for depth, height in ((.45, .34), (.8, .2)):
            tone = lit(mix(sky[-1], darker(sky[1], .35), depth))
            for x in spread(-w / 2, w / 2, 7) if view != "sky" else ():
                top = h * height * p.rng.uniform(.45, 1.1)
                if view == "city":
                    p.rect(x - w * .09, 0, w * .18, top, tone, ink=0)
                    p.marks([rectangle(x + w * p.rng.uniform(-.06, .04), top * p.rng.uniform(.2, .8), .025, .03)], lit(FLAME))
                else:
                    p.blob(lump(p.rng, x, 0, w * .2, top * 1.2, .2, 14), tone, ink=0)


@prop(casts=False)
def window(m, w=1.3, h=1.5, panes=(2, 2), colour=None, view="city", sun=0, slant=(.25, .62), open=0, curtains=None, bars=False):
    """view: city trees sky or a colour. sun (about 1) lights the room and throws shafts, slant = (sideways, down)."""
    colour = colour or darker(m.pal.wood, .35)
    _view(m.flat(), w, h, view, m.pal)
    _surround(m, w, h, .07, .06, colour)
    m.main(m.box(0, -.06, 0, w + .24, .06, .15, lighter(colour, .2), "wood"))
    columns, rows = panes
    sash, offset = (m.hinged(-w / 2, .02, -open).flat(), w / 2) if open else (m.flat(.02), 0)
    cells = [(w * (i / columns - .5) + .025, h * j / rows + .025, w / columns - .05, h / rows - .05)
             for i in range(columns) for j in range(rows)]
    sash = sash.at(offset, 0, keep_axes=True)
    for cell in cells:
        sash.shape(rectangle(*cell), lit("#bcd6e6"), "glass", opacity=.07)
    sash.shape([rectangle(-w / 2, 0, w, h), *(rectangle(*cell) for cell in cells)], colour)
    for x in spread(-w * .4, w * .4, int(w / .14)) if bars else ():
        m.rod([(x, 0, .07), (x, h, .07)], .011, IRON)
    if curtains:
        m.rod([(-w / 2 - .3, h + .15, .19), (w / 2 + .3, h + .15, .19)], .014, BRASS)
        for side in (-1, 1):
            m.flat(.17).at(side * (w / 2 + .24), h + .14, mirror=side > 0).shape(
                f"M0 0H.5Q.46 {h * .5} .17 {h * .72}Q.3 {h} .28 {h + .4}H0Z", curtains, "cloth")
    if sun:
        m.d.light(*m.world(0, h * .7, -.2), None, 1.25 * sun, 3.4)
        sideways = slant[0] * (-1 if m.axes[0][2] > .5 else 1)
        direction = add(m.world(sideways, -slant[1], 1), m.origin, -1)
        m.d.shaft([[m.world(x, y, 0) for x, y in rectangle(*cell)] for cell in cells], direction, strength=sun)
        with m.d.finish():
            m.flat().glow(0, h * .35, w * 1.1, m.pal.light, .22 * sun, ry=h)


def _framed(m, w, h, colour, bar, fill, mat):
    m.flat().rect(-w / 2, -.03, w + .02, h, lit(VOID), opacity=.3)
    p = m.box(0, 0, 0, w, h, .035, colour, "wood").front
    inner = bar - w / 2, bar, w - 2 * bar, h - 2 * bar
    p.rect(*inner, fill, mat).bevel(*inner, bar * .25, True)
    return p, inner


@prop(casts=False)
def board(m, w=2, h=1.1, kind="chalk"):
    """kind: chalk (scribbled), blank, cork (pinned notes). Draw on .front."""
    cork = kind == "cork"
    p, _ = _framed(m, w, h, m.pal.wood, .05, "#a87f52" if cork else "#2c4a40", "wear")
    if cork:
        count = max(2, int(w / .3))
        for x in spread(-w / 2 + .2, w / 2 - .2, count):
            note(p.at(x, h * m.rng.uniform(.32, .68), .001), 0, 0, 210, 290, m.rng.uniform(-9, 9), 5,
                 m.rng.choice((PAPER, WHITE, "#d9c27a")), pin=RED)
        return
    m.box(0, -.02, .035, w * .9, .02, .06, m.pal.wood)
    for _ in range(4):
        p.glow(m.rng.uniform(-.25, .25) * w, h * m.rng.uniform(.35, .65), w * .22, WHITE, .07, ry=h * .2)
    if kind == "chalk":
        p.scribble(-w * .42, h * .35, w * .5, h * .5, 4, WHITE, .6)


@prop(casts=False)
def picture(m, w=.5, h=.65, kind="landscape", colour=BRASS):
    """kind: landscape portrait mirror blank, or an emblem's name. Draw on .front."""
    fill = {"mirror": grad("#9fb7bd", "#3f5560"), "landscape": grad(*m.pal.sky[1:]), "portrait": "#54463c"}.get(kind, PAPER)
    p, inner = _framed(m, w, h, colour, min(w, h) * .09, fill, "glass")
    with p.clip(rectangle(*inner)):
        if kind == "landscape":
            for level, tone in ((.5, "#66708a"), (.3, "#3f5a4c")):
                p.blob([(-w, 0), *((x, h * level * m.rng.uniform(.6, 1.4)) for x in spread(-w, w, 9)), (w, 0)], tone, ink=0)
        elif kind == "portrait":
            p.ellipse(0, h * .1, w * .32, h * .3, "#25222c").ellipse(0, h * .6, w * .18, h * .18, "#25222c")
            p.ellipse(0, h * .55, w * .14, h * .14, "#d1ad8c")
        elif kind not in ("mirror", "blank"):
            p.emblem(kind, 0, h / 2, min(w, h) * .55, WALNUT)


@prop(casts=False)
def poster(m, w=.45, h=.62, colour=PAPER, emblem="sun", accent=RED):
    """A pasted sheet with an emblem and scribble."""
    p = m.front = m.flat(.003)
    p.shape([(-w / 2, 0), (w * .36, 0), (w / 2, h * .12), (w / 2, h), (-w / 2, h)], colour, "paper", shadow=.008)
    p.emblem(emblem, 0, h * .66, min(w, h) * .55, accent).scribble(-w * .38, h * .1, w * .76, h * .26, 3)


@prop(casts=False)
def sign(m, w=.4, h=.18, mark="arrow", colour="#46d6a0", on=True, mark_turn=0):
    """A plate with an emblem or digits; `on` makes it glow."""
    p = m.box(0, 0, 0, w, h, .05, IRON).front
    p.rect(.015 - w / 2, .015, w - .03, h - .03, lit(colour) if on else colour)
    p.emblem(mark, 0, h / 2, h * .62, darker(colour, .75), mark_turn)
    if on:
        m.flat(.06).glow(0, h / 2, w * 1.2, colour, .35)


@prop(casts=False)
def clock(m, r=.19, time=(5, 40), colour=WALNUT):
    """A round wall clock."""
    m.front = m.prism(arc(0, r, r, steps=24), 0, .05, colour).front
    clockface(m.front.at(0, r, r / 100), 0, 0, 88, time)


def pipe(wall, points, r=.035, colour=None, valve=False):
    """Through (u, v) points of a wall, with collars; a valve sits in the middle of the first run."""
    colour = colour or wall.d.pal.metal

    def held_off(point):
        x, y, z = add(wall.world(*point), wall.normal, r * 1.6)
        return x, y, -z

    for a, b in zip(points, points[1:]):
        wall.marks([hull(oval(a[0], a[1] - r, r * 1.5, r * 1.5, 8) + oval(b[0], b[1] - r, r * 1.5, r * 1.5, 8))], lit(VOID), .25)
    m = wall.d.model(0, 0)
    m.casts = False
    m.rod([held_off(point) for point in points], r, colour)
    for a, b in zip(points, points[1:]):
        for t in (.12, .55, .9):
            m.hinged(0, 0, 0).rod([held_off(lerp(a, b, k)) for k in (t, t + .008)], r * 1.3, darker(colour, .2))
    if valve:
        handwheel(wall._mount(*lerp(*points[:2], .5), 0, 0, 1).flat(r * 4).at(0, 0, .001), 0, 0, 110)


@prop
def radiator(m, w=.9, h=.62, colour="#b9bdb6"):
    """Cast-iron ribs."""
    for y in (.2, h):
        m.rod([(-w / 2 - .08, y, .04), (w / 2 + .08, y, .04)], .02, darker(colour))
    for x in spread(-w / 2, w / 2, int(w / .085)):
        m.box(x, .1, .05, .05, h, .13, colour)


@prop(casts=False)
def vent(m, w=.5, h=.32, colour=STEEL):
    """A slatted grille."""
    p = m.box(0, 0, 0, w, h, .02, colour, "rust").front
    p.line([[(-w * .4, y), (w * .4, y)] for y in spread(h * .18, h * .82, 6)], lit(VOID), h * .07)


@prop(casts=False)
def wallbox(m, w=.4, h=.5, colour=None, mark="bolt"):
    """A fuse box, letter box or first-aid box."""
    p = m.box(0, 0, 0, w, h, .13, colour or m.pal.metal, "brushed rust").front
    p.bevel(.025 - w / 2, .025, w - .05, h - .05, .008, True).emblem(mark, 0, h * .58, min(w, h) * .42, "#e3bb4a", ink=.6)
    p.rect(w * .32, h * .3, .025, h * .2, metal(BRASS))


@prop(casts=False)
def sconce(m, colour=None, power=.9):
    """A wall lamp."""
    m.rod([(0, 0, 0), (0, -.04, .12), (0, .06, .18)], .012, BRASS)
    m.lathe(0, .06, .18, [(.035, 0), (.08, .07), (.07, .18)], lit(colour or FLAME))
    m.shine(0, .15, .3, colour, power, 1.8)


@prop(casts=False)
def sink(m, colour=WHITE):
    """A basin on a pedestal; v is the floor."""
    m.lathe(0, 0, .2, [(.13, 0), (.08, .1), (.09, .62)], colour)
    m.main(m.lathe(0, .62, .26, [(.1, 0), (.23, .09), (.28, .2)], colour, darker(colour, .4)))
    m.rod([(0, .83, .03), (0, 1, .04), (0, 1.02, .12), (0, .95, .17)], .014, STEEL)


@prop(casts=False)
def cobweb(m, r=.5, start=90):
    """A quarter web from a corner; start turns it."""
    p = m.flat(.01).at(0, 0)
    rings = [arc(0, 0, r * k, start, start + 90, 5) for k in (.25, .45, .65, .85, 1)]
    p.line(rings[:-1] + [[(0, 0), tip] for tip in rings[-1]], WHITE, opacity=.3)


@prop(casts=False)
def ivy(m, w=1, h=1.6, colour=None):
    """Strands hanging DOWN from the point."""
    p, colour = m.flat(.02), colour or m.pal.leaf
    for x in spread(-w / 2, w / 2, int(w / .11) + 1):
        strand = [(x + m.rng.uniform(-.04, .04), -i * .06) for i in range(int(h * m.rng.uniform(.25, 1) / .06) + 2)]
        p.line(strand, darker(colour, .6))
        for k, tone in enumerate((darker(colour), colour, lighter(colour, .15))):
            p.marks([lump(m.rng, u + m.rng.uniform(-.04, .04), v, .045, .04, .35, 5) for u, v in strand[k::3]], tone)
