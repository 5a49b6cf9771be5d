"""The flood gate across the old line, and the signal lamp that works it."""

from _station import *

BEAM = "#fff2c4"


def gate_lamp(p, lit_up):
    p.circle(0, 0, 16, "#1c1a1c", shadow=2)
    if lit_up:
        p.circle(0, 0, 11, lit("#ffd98a")).glow(0, 0, 40, lit("#ffd98a"), .6)
    else:
        p.circle(0, 0, 11, "#3a3438")


d = room("FloodGate", eye=1.6, x=.3, vanish=(330, 420), exposure=.55, sight=24, ambient="#2c3c44")
sky(d, stars=60)
moon(d, 110, 150, 20)
hills(d, 160)
ground(d, "#26302c", "grass", 30)
fog(d, 16, 2.2)
rails(d, 0, 1, 7)
# One light: the lamp on the signal post, warm, falling off into the stone; the night is cool behind it.
d.light(1.6, 3.0, 5.8, "#ffd69a", 1.0, 3)
d.light(-3, 9, 12, TUBE, .6, 12)
wall = d.wall(-4.5, 7, 4.5, 7, 5.2, "#8a9590", "stone moss")
for u in (1.2, 7.8):
    wall.rect(u, 0, .9, 5.2, "#7a8580", "wear").bevel(u, 0, .9, 5.2, .06)
# Where the water has stood against it, and where it still seeps through.
for v, opacity in ((1.3, .5), (2.2, .35), (3.05, .25)):
    wall.rect(0, v, 9, .12, "#3f4c44", "wear", opacity=opacity)
for u in spread(.4, 8.6, 9):
    wall.line([(u, 5.1), (u + d.rng.uniform(-.05, .05), d.rng.uniform(3.6, 4.6))], "#3a4640", .05, opacity=.5)
# The walk along the top of the dam, with its rail.
walk = d.model(0, 6.9, y=5.2)
walk.box(0, 0, 0, 9, .16, .5, "#6d7874", "stone wear")
for x in spread(-4.3, 4.3, 10):
    walk.rod([(x, .16, -.1), (x, 1.0, -.1)], .03, IRON)
walk.rod([(-4.4, .95, -.1), (4.4, .95, -.1)], .03, IRON)
walk.rod([(-4.4, .55, -.1), (4.4, .55, -.1)], .02, IRON)
# The gate's chains run up to two pulleys under the walk.
for u in (3.45, 5.55):
    wall.circle(u, 4.85, .2, metal(IRON)).circle(u, 4.85, .07, "#1c1a1c")
    wall.line([(u, 3.6), (u, 4.7)], "#2a2a2a", .06).line([(u, 3.6), (u, 4.7)], STEEL, .025)
with d.layer("gate", warm=.2):
    wall.rect(3.2, 0, 2.6, 3.6, satin("#56706c"), "brushed rust").bevel(3.2, 0, 2.6, 3.6, .06)
    for v in spread(.4, 3.2, 7):
        wall.rect(3.2, v, 2.6, .08, "#3a4c48")
        for u in spread(3.35, 5.65, 8):
            wall.circle(u, v + .04, .025, ball(IRON))
    wall.rect(3.2, 0, 2.6, .35, "#2f3c38", "wear", opacity=.8)
    for u in (3.6, 4.3, 4.9, 5.5):
        wall.line([(u, .35), (u, .05)], lit("#86aaa6"), .03, opacity=.7)
with d.layer("gateUp", hidden=True):
    wall.rect(3.2, 0, 2.6, 3.6, lit("#1c2a2a"))
    wall.rect(3.2, 3.1, 2.6, .6, satin("#56706c"), "brushed rust")
    wall.glow(4.5, 1.2, 1.4, lit(FLAME), .25)
for i, u in enumerate(spread(2.2, 6.8, 4)):
    with d.layer(f"lamp{i}", hidden=True):
        gate_lamp(wall.at(u, 4.3, .006), True)
for u in spread(2.2, 6.8, 4):
    gate_lamp(wall.at(u, 4.3, .006), False)
sign(wall, 7.0, 1.9, w=.7, h=.45, mark="wave", colour=CREAM, on=False)
sconce(wall, 6.55, 3.2, FLAME, 1.3)
ivy(wall, .6, 5.1, w=.7, h=1.6)
ivy(wall, 8.3, 5.1, w=.6, h=1.2)
# Seep-water runs down the line from under the gate.
trail(d, [(.1, 6.95), (.3, 5.6), (-.15, 4.2), (.2, 2.8), (-.1, 1.2)], w=.2, colour="#2a4650", mat="water")
with d.layer("signal", warm=.6):
    post = d.model(1.3, 4)
    post.rod([(0, 0, 0), (0, 2.2, 0)], .06, IRON)
    head = post.box(0, 2.2, -.12, .4, .5, .3, "#3a3438", "brushed rust").front
    head.circle(0, 2.48, .1, "#1c1a1c").circle(0, 2.48, .06, "#3a2a2a")
    head.rect(-.2, 2.66, .4, .04, IRON)
    post.box(0, 0, -.15, .3, .12, .3, "#3a3438", "rust")
with d.layer("signalLit", hidden=True):
    d.model(1.3, 4).flat(.2).circle(0, 2.48, .07, lit("#ff4a3a")).glow(0, 2.48, .35, lit("#ff4a3a"), .7)
with d.layer("toCheckpoint", hidden=True):
    d.card(0, 0, 6.9).at(0, 0, .01).glow(0, -60, 70, lit(FLAME), .4)
for x, z in ((-1.4, 3.2), (1.8, 2.6), (-.8, 5), (2.4, 5.6), (-2.6, 4.2), (2.9, 3.6)):
    tuft(d, x, z, .5)
puddle(d, -.5, 3, .4)
puddle(d, .6, 5.2, .3)
litter(d, .6, 2.4, n=10, r=.7, colour="#b9772f", leaves=True)
# Near the eye: old sleepers stacked by the line, and a bucket left by the gatekeeper.
for i in range(3):
    box(d, -1.45, 3.0 + .03 * i, w=1.4, h=.16, depth=.26, colour="#4d3d33", mat="wood wear", y=.16 * i, turn=-8 + 4 * i)
vessel(d, 1.15, 2.7, kind="bucket", colour="#56706c")

d = closeup("SignalLamp", "#2a2a30", "brushed wear")
plate(d, 320, 430, 600, 760, "#3a3438", "brushed rust", r=24, edge=10, shadow=18)
d.rect(40, 200, 560, 460, "#14181a", "wear", r=8)
for i in range(5):
    for j in range(5):
        recess(d, 140 + 90 * j, 250 + 90 * i, 70, 70, "#22282a", 6)
# The bulb shines in from the bottom left; the red glass goes in the lamp's mouth at the top left, over its shutter.
with d.part("emitter", 60, 610, 70) as p:
    p.circle(0, 0, 26, ball(STEEL), shadow=4).circle(4, 0, 14, lit(BEAM)).glow(4, 0, 36, lit(BEAM), .6)
d.rect(90, 40, 100, 90, "#1c1a1c", r=10).circle(140, 85, 32, "#2a1c1c").line(arc(140, 85, 34), GOLD, 5)
d.rect(120, 680, 400, 100, "#22282a", "wear", r=10)


def reflector(p, turned=False):
    """A mirror block, 84 across about the pen; its glass runs from the upper left to the lower right unless turned."""
    p.rect(-38, -38, 76, 76, satin("#3a3438"), "brushed", r=8)
    p.line([(-32, 32), (32, -32)] if turned else [(-32, -32), (32, 32)], metal("#dfe8e4"), 10, ink=1)


# Once the lamp is lit, its board keeps the way the light went: the mirrors where they turned it, both lenses lit, and
# the beam from the bulb up into the red glass, whenever it is opened again.
with d.layer("beamLaid", hidden=True):
    d.line([(86, 610), (410, 610), (410, 340), (140, 340), (140, 118)], lit(BEAM), 8, ink=0).glow(140, 85, 60, lit(BEAM), .5)
    for x, y in ((410, 430), (320, 340)):
        d.circle(x, y, 17, ball(GOLD)).circle(x, y, 11, lit(BEAM))
    for (x, y), turned in (((410, 610), True), ((410, 340), False), ((140, 340), False)):
        reflector(d.at(x, y), turned)

s = Sheet("FloodGateParts", chapter=3)
with s.sprite("m3_lens_dark", 40, 40) as p:
    p.circle(0, 0, 17, ball("#3a3438")).circle(0, 0, 10, "#1c1a1c")
with s.sprite("m3_lens_lit", 40, 40) as p:
    p.circle(0, 0, 17, ball(GOLD)).circle(0, 0, 11, lit(BEAM))
# Its glass runs from the upper left to the lower right, as its collider does: the mirror that is turned shows the other way.
with s.sprite("m3_reflector", 84, 84) as p:
    reflector(p)
with s.sprite("m3_shutter", 60, 60) as p:
    p.rect(-26, -26, 52, 52, satin("#56706c"), "brushed rust", r=4).line([[(-26, y), (26, y)] for y in (-10, 0, 10)], "#3a4c48", 2)
with s.sprite("m3_red_glass", 60, 60) as p:
    p.circle(0, 0, 26, grad(lit("#ff8a70"), lit("#c8322b"), lit("#5a1010"), angle=60)).line("M-12-10Q-4-20 8-20", WHITE, 3, .7)
