"""The avenue of four lamps, and their switch box."""

from _outdoors import *

POSTS = ((-2.15, 4.9), (-1.05, 6.6), (1.05, 6.6), (2.15, 4.9))


def lamp_glass(p, r):
    """In white, for the game to colour."""
    p.glow(0, 0, r * 3.2, "#ffffff", .55).circle(0, 0, r, ball(lit("#ffffff")), ink=0)


d = night("M2Avenue", (320, 130), town=0, vanish=(320, 440), exposure=.85)
hills(d, 60)
ground(d, "#5a6a48")
treeline(d, 24, (-9, -4.5, 4.5, 9), 9)
fountain(d, 0, 19)
d.floor.rect(-1.3, 1, 2.6, 16, MASONRY, "cobbles").rect(-9, 2.85, 18, .75, MASONRY, "cobbles", ink=0)
fog(d, 14, colour="#6a5a8c")
for z in (13, 9):
    for side in (-1, 1):
        tree(d, side * (3 + 9 / z), z, h=7.5, colour="#6d7040" if side * z > 10 else "#8a6a3c" if side < 0 else "#4f6b48")
        bush(d, side * 2.7, z - 1.8, w=1.8, h=.9, flowers=PINK if z < 10 else None)
d.light(0, 3.2, 3.6, "#ffe0b8", 1.15, 4.5)
litter(d, 0, 4, n=60, r=2.2, colour=ORANGE, leaves=True)
for (x, z), answer in zip(POSTS, LAMP_ANSWER):
    m = d.model(x, z)
    m.lathe(0, 0, 0, [(.17, 0), (.15, .15), (.09, .25), (.08, .9), (.05, 1), (.04, 2.95), (.13, 3.05)], PARK_GREEN)
    post, (mark, colour) = d.card(x, 0, z - .1), LAMP_COLOURS[answer]
    post.circle(0, 3.2, .23, ball("#6f7088")).shape("M-.13 3.39Q0 3.5 .13 3.39L0 3.6Z", PARK_GREEN)
    post.rect(-.06, 1.55, .12, 1, lit(darker(colour, .15))).circle(0, 2.05, .27, "#241e32").emblem(mark, 0, 2.05, .34, lit(colour))
bench(d, 1.55, 4.35, w=1.4, turn=-28)
for x, z in ((-1.45, 2.2), (1.5, 2.3), (1.7, 2.6)):
    tuft(d, x, z)
with d.layer("shadows", hidden=True):
    for x, body, hair, opacity in ((268, "dress", "bob", .62), (382, "suit", "short", .38)):
        silhouette(d.at(x, 900, 4.3, (x - 320) / 9, squash=.72), body, hair, SHADE, None, opacity=opacity)
with d.layer("gloom"):
    d.rect(0, 0, 640, 860, lit("#0c0a24"), ink=0, opacity=.42)
with d.layer("switchBox", warm=.45):
    m = d.model(-1.3, 4.2, turn=16)
    m.box(0, 0, .08, .3, .45, .16, IRON, "rust")
    face = m.box(0, .45, 0, .66, .66, .3, "#c9a23c", "wear rust").front.rect(-.27, .62, .54, .42, "#241e32", r=.03)
    for x in spread(-.19, .19, 4):
        face.line([(x, .68), (x, .98)], STEEL, .02).circle(x, .7, .04, ball(RED))
    face.emblem("bolt", 0, .535, .12, INK)
with d.layer("miso", warm=.6):
    cat(d, 1.38, 4.05, y=.46, scale=1.45)
for i, (x, z) in enumerate(POSTS):
    r = .23 * 520 / z
    with d.part(f"globe{i}", *d.px(x, 3.2, z - .1), r * 6.6) as p:
        lamp_glass(p, r)
    d.place(f"badge{i}", *d.px(x, 2.05, z), 64, 90)

d = Closeup("M2SwitchBox", chapter=2, colour="#28302e", mat="moss")
plate(d, 320, 425, 620, 820, "#c9a23c", "wear rust", r=16, edge=9, shadow=16)
recess(d, 320, 335, 560, 560, "#2c2840", 12, "brushed")
COLUMNS = spread(170, 530, 4)
for step, (mark, colour) in enumerate(LAMP_COLOURS):
    d.line([(110, 400 - step * 80), (580, 400 - step * 80)], colour, 2, .35).emblem(mark, 80, 400 - step * 80, 44, lit(colour))
for i, x in enumerate(COLUMNS):
    d.circle(x, 128, 42, metal(BRASS), shadow=4).circle(x, 128, 34, ball("#4f4c64"))
    recess(d, x, 320, 22, 200, "#0f0c18", 10)
    d.wire([(x, 520), (x, 424)], COPPER, 6)
    if i < 3:
        d.wire(f"M{x} 490Q{x + 100} 490 {x + 110} 424", COPPER, 6)
disc(d, 160, 690, 56, IRON)
recess(d, 160, 690, 34, 34, r=2)
d.line(arc(160, 690, 72, 20, 130), INK, 5).emblem("bolt", 290, 690, 60, INK)
gauge(d, 420, 688, 52, None)
for i, x in enumerate(COLUMNS):
    with d.part(f"pilot{i}", x, 128, 150) as p:
        p.glow(0, 0, 74, "#ffffff", .6).circle(0, 0, 34, ball(lit("#ffffff")), ink=0)
    with d.part(f"knob{i}", x, 400, 76, 50) as p:
        button(p, 0, 0, 66, 36, colour="#d5dbe0", r=6)
    with d.part(f"switch{i}", x, 552, 104) as p:
        disc(p, 0, 0, 46, BRASS)
        p.circle(0, 0, 33, ball("#c9503e"))
with d.layer("needleDown"):
    hand(d, 420, 688, 40, -110)
with d.layer("needleUp", hidden=True):
    hand(d, 420, 688, 40, 70)
d.place("dynamo", 160, 690, 150, 130)
