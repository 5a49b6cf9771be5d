"""What the night tram and the public side of Weir Halt have in common."""

from kit import *

PETROL, TUBE, GOLD = "#27474f", "#bfe3d6", "#d9a441"
ENAMEL, CREAM, TILE, LEATHER = "#1f4f66", "#e6dcc0", "#9fbdb6", "#7a4a2c"
LIVERY, NIGHT, PHOSPHOR = "#2f7a78", "#08151b", "#8dffc0"
# The old line, from the town to Quenby.
STOPS = ("house", "crown", "umbrella", "tree", "anchor", "bird", "mountain", "wave", "lantern")


def room(name, **options):
    return Room(name, chapter=3, **options)


def closeup(name, colour=None, mat="plaster", **options):
    return Closeup(name, chapter=3, colour=colour, mat=mat, **options)


def pine(p, x, foot, h, colour):
    """A flat pine on a pen whose y runs down."""
    side = [(0, -1), (.1, -.76), (.05, -.77), (.17, -.5), (.09, -.52), (.25, -.18), (.03, -.2), (.03, 0)]
    outline = side + [(-a, b) for a, b in reversed(side[1:])]
    p.marks([[(x + a * h, foot + b * h) for a, b in outline]], lit(colour))


def pinewood(p, w, h):
    """Night and pines, filling w by h about the pen."""
    with p.clip(rectangle(-w / 2, -h / 2, w, h)):
        p.rect(-w / 2, -h / 2, w, h, grad(lit("#0c1f29"), lit("#2c5560"), lit("#47757c")), ink=0)
        for colour, tallest in (("#1a3840", .62), (NIGHT, .8)):
            for x in spread(-w / 2, w / 2, max(3, int(w / h * 5))):
                pine(p, x + p.rng.uniform(-.06, .06) * h, h * .62, h * tallest * p.rng.uniform(.7, 1.2), colour)


def footprints(floor, start, end, n):
    """Wet, and in a boy's size."""
    for i, t in enumerate(spread(0, 1, n)):
        x, z = lerp(start, end, t)
        floor.ellipse(x + (.09 if i % 2 else -.09), z, .05, .11, "#16323c", ink=0, opacity=.55)


def stop_mark(p, x, y, r, name, colour=CREAM):
    p.circle(x, y, r, satin(colour), shadow=r * .1).line(arc(x, y, r * .86), ENAMEL, r * .08)
    p.emblem(name, x, y, r * 1.12, "#1c2a33")


def route_strip(p, w):
    """The line's stops in a row, w wide and a sixth as high."""
    p.rect(-w / 2, -w / 12, w, w / 6, CREAM, "wear", r=w * .015).line([(-w * .43, 0), (w * .43, 0)], ENAMEL, w * .016)
    for x, name in zip(spread(-w * .43, w * .43, len(STOPS)), STOPS):
        stop_mark(p, x, 0, w * .042, name)


def old_tram(p):
    """Side on and 400 long. Its 6 windows, 2 doors and 4 wheels are the locker's code."""
    p.wire("M10-92L50-140 0-178M-26-178H26", IRON, 5)
    for x in (-140, -72, 72, 140):
        p.circle(x, 92, 27, ball("#3a3438")).circle(x, 92, 10, ball(GOLD))
    p.shape("M-204-70Q-196-96-150-96H150Q196-96 204-70Z", satin("#4b5660"))
    p.rect(-198, -70, 396, 150, satin(CREAM), r=10).rect(-198, 12, 396, 68, satin("#a8503f"), r=6)
    p.rect(-198, 8, 396, 7, GOLD)
    for x in spread(-110, 110, 6):
        p.rect(x - 17, -52, 34, 48, grad("#ffe6a6", "#eaa74e"), r=4, ink=2)
    for x in (-166, 166):
        p.rect(x - 23, -56, 46, 132, satin("#2f5a4c"), r=4, ink=2).circle(x + 13, 16, 4.5, GOLD)


def fish(p, colour="#e8a34a"):
    """Facing left, 100 long."""
    p.shape("M22 0L52-20Q44 0 52 20Z", darker(colour, .2)).shape("M-14-14L6-30 14-10Z", darker(colour, .2))
    p.shape("M-48 0Q-18-30 30 0Q-18 30-48 0Z", grad(darker(colour, .25), colour, lighter(colour, .6)))
    p.line("M-24-12Q-16 0-24 12", INK, 1, .6).circle(-35, -3, 2.6, INK)


def leaf(p, colour="#b9772f"):
    """A fish's shape and size."""
    p.shape("M-48 0Q-18-32 32 0Q-18 28-48 0Z", satin(colour), "wear", shadow=2)
    p.line([[(-44, 0), (52, 2)]] + [[(x, 0), (x - 12, y)] for x in (-18, -2, 14) for y in (-9, 9)], darker(colour, .55), 1.4)


def wallet(p):
    p.rect(-30, -40, 56, 30, CREAM, r=3).rect(-46, -28, 92, 62, satin(LEATHER), "wear", r=8, shadow=3)
    p.line(rectangle(-40, -22, 80, 50, 5), CREAM, .8, .55).rect(14, -8, 34, 22, satin(darker(LEATHER)), r=9)
    p.circle(26, 3, 5, ball(GOLD))


def marble(p):
    p.circle(0, 0, 30, ball("#7fd0d6"), shadow=3).shape("M-22 14Q-12-22 22-14Q2-6 4 4T-22 14Z", ORANGE, ink=0, opacity=.9)
    p.ellipse(-11, -14, 7, 4, WHITE, ink=0, opacity=.85)


def token(p):
    disc(p, 0, 0, 38, GOLD, mark="wave", shadow=3)


def plunger(p):
    p.rect(-4.5, -52, 9, 76, tube(OAK), r=4).shape("M-9 14H9L12 24Q30 28 31 50H-31Q-30 28-12 24Z", ball("#b2513c"), shadow=2)
    p.rect(-33, 46, 66, 7, "#7c3528", r=3)


def spoon(p):
    p.shape("M-2-14L-6 46Q0 56 6 46L2-14Z", metal("#c9d0d0"), shadow=2).ellipse(0, -31, 14, 21, metal("#c9d0d0"), shadow=2)
    p.ellipse(1, -30, 9, 15, ball("#8f9c9f"), ink=0)


def door_handle(p):
    p.rect(-40, -2, 11, 40, tube(STEEL)).shape("M-44-16H30Q50-16 48 2Q40-2 28 0H-44Z", metal(GOLD), shadow=2)
    p.circle(-35, -8, 15, ball(GOLD))


def cartridge(p):
    """A fuse, lying."""
    p.rect(-32, -16, 64, 32, tube(WHITE, 90), shadow=2).emblem("bolt", 0, 0, 24, RED)
    for x in (-48, 28):
        p.rect(x, -19, 20, 38, tube(GOLD, 90), r=3)


def date_stamp(p, colour=None):
    """100 high; with a colour, only its outline, as a mark to print."""
    parts = ("M-7-24C-30-52 30-52 7-24V-6H-7Z", rectangle(-34, -6, 68, 34, 4), rectangle(-40, 28, 80, 12, 2))
    for outline, fill in zip(parts, (ball(WALNUT), metal(GOLD), BLACK)):
        p.shape(outline, colour or fill, ink=0 if colour else None)
    for x in (-26, -12, 2, 16):
        p.rect(x, 1, 10, 20, CREAM, ink=0)


def locker_mark(p, colour):
    """A locker's outline, 100 high."""
    p.line(rectangle(-26, -50, 52, 100) + [(-26, -50)], colour, 5).line([[(-14, y), (14, y)] for y in (-36, -26, -16)], colour, 4)
    p.circle(12, 8, 4.5, colour, ink=0)


def billboard_mark(p, colour):
    """A billboard's outline, 100 wide."""
    p.line(rectangle(-50, -42, 100, 68) + [(-50, -42)], colour, 5).line([[(x, 26), (x, 50)] for x in (-30, 30)], colour, 5)
    way = [(-32, 8), (-12, -24), (10, 6), (32, -22)]
    p.line(way, colour, 3).marks([oval(x, y, 6.5, 6.5) for x, y in way], colour)


def fare_figure(p, who, colour):
    """An adult, a child or a cat, standing on the pen's origin; the adult is 100 high."""
    if who == "cat":
        p.emblem("cat", 0, -32, 64, colour)
        return
    p = p.at(0, 0, 1 if who == "adult" else .62)
    p.circle(0, -84, 12 if who == "adult" else 18, colour, ink=0)
    p.marks([[(-13, -69), (13, -69), (22, -26), (-22, -26)], rectangle(-12, -27, 9, 27), rectangle(3, -27, 9, 27)], colour)
    if who == "adult":
        p.marks([rectangle(-19, -94, 38, 5), rectangle(-10, -106, 20, 13)], colour)
    else:
        p.line("M12-60L40-78V-112", colour, 4).ellipse(40, -128, 16, 19, colour, ink=0)


def night_tram(d, depth, windows, lamps):
    """The night tram's shell. `windows` holds the depths of those on the left and of those on the right."""
    d.interior(2.6, depth, 2.45, "#c3c6b2", "wear", "#4d5a5c", "stripes wear", .95, LIVERY, ceiling="#7d8a84",
               ceiling_mat="wear")
    for face, depths in zip((d.left, d.right), windows):
        for z in depths:
            face.rect(z - .5, 1.08, 1, .92, "#22282c", r=.1)
            pinewood(face.at(z, 1.54, .004), 228, 206)
            face.rect(z - .46, 1.12, .92, .84, lit(TUBE), "glass", opacity=.07).rect(z - .46, 1.72, .92, .03, STEEL)
            # The company's notices are pictures, not words: background to be glanced at, not read.
            face.rect(z - .34, 2.07, .68, .22, d.rng.choice((CREAM, "#d9b77c", "#a9c2c9")), "paper")
            face.emblem(d.rng.choice(("umbrella", "cat", "hourglass")), z, 2.18, .15, "#3a3340")
    for z in spread(1.2, depth - .3, 5):
        d.ceiling.rect(-1.3, z, 2.6, .04, "#56625f")
    for z, power in lamps:
        striplight(d, 0, z, y=2.45, w=.9, drop=.04, power=power)


@prop
def tram_seat(m, w=.8, colour="#b5763c"):
    m.box(0, 0, .1, w - .2, .36, .26, IRON)
    m.soft(0, .36, 0, w, .62, .11, colour)
    m.soft(0, .36, .11, w, .12, .4, colour)
    m.rod([(-w / 2 + .04, .96, .05), (-w / 2 + .04, 1.06, .05), (w / 2 - .04, 1.06, .05), (w / 2 - .04, .96, .05)], .014, STEEL)


def pole(d, x, z, h=2.45, colour=GOLD):
    d.model(x, z).rod([(0, 0, 0), (0, h, 0)], .02, colour)
