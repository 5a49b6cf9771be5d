"""The disused platform below the signal cabin, and its points lever."""

from _station import *

GATE = 130


def gate_frame(p):
    """The lever's gate: nine stops, each joined to its neighbours, GATE apart, about the pen."""
    stops = cells(0, 0, 3, 3, GATE)
    p.rect(-GATE * 1.55, -GATE * 1.55, GATE * 3.1, GATE * 3.1, satin("#3a3438"), "brushed rust", r=24, shadow=12)
    slots = [[stops[r * 3 + c], stops[r * 3 + c + 1]] for r in range(3) for c in range(2)]
    slots += [[stops[r * 3 + c], stops[r * 3 + c + 3]] for r in range(2) for c in range(3)]
    p.line(slots, "#101014", 30)
    for x, y in stops:
        p.circle(x, y, 22, "#101014")


d = room("OldPlatform", eye=1.6, x=-.2, vanish=(300, 400), exposure=.62, sight=26)
sky(d, stars=70)
hills(d, 180)
ground(d, "#26302c", "grass", 30)
fog(d, 14, 2.4)
rails(d, .6, 1, 30)
rails(d, -.9, 5, 30, gauge=1.2)
d.floor.rect(-3, .5, 2, 11, "#6d7474", "slabs moss")
d.light(-2.2, 3.2, 5.5, "#ffd69a", 1.1, 4)
d.light(2, 8, 14, TUBE, .7, 12)
for x, z in ((-1.4, 3.2), (-2.2, 4.5), (.2, 6), (1.5, 4), (-.5, 2.4)):
    tuft(d, x, z, .5)
with d.layer("steps", warm=.3):
    stairs(d, -2.55, 7.5, w=1, steps=10, colour="#6d7474", rail=1)
cabin = house(d, -2.8, 8.4, w=2.4, h=2.4, depth=1.8, colour="#3f7078", mat="planks wear", rise=.6, windows=(2, 1), lit_share=.5, turn=12, y=1.8)
sconce(cabin.front, 0, 2.1, FLAME, 1.2)
for x, z, h in ((4.5, 12, 9), (-6, 14, 10), (6.5, 16, 11)):
    tree(d, x, z, h=h, kind="pine")
with d.layer("points", warm=.6):
    frame = d.model(-.35, 2.7, turn=15)
    frame.box(0, 0, 0, .5, .35, .4, "#3a3438", "brushed rust")
    frame.level(.35).rect(-.18, .08, .36, .24, "#101014")
with d.layer("lever", hidden=True, warm=.6):
    d.model(-.35, 2.7, turn=15).rod([(0, .35, .2), (.06, 1.0, .18)], .03, "#a8503f")
with d.layer("toGate", hidden=True):
    d.card(1.3, 0, 9).at(0, 0, .012).glow(0, -40, 60, lit("#6fe39a"), .6).circle(0, -40, 10, lit("#6fe39a"))
with d.layer("switchRail"):
    d.floor.line([(.5, 4.6), (1.05, 7.5)], "#b9c4bc", .05)
with d.layer("switchRailSet", hidden=True):
    d.floor.line([(.5, 4.6), (1.3, 7.5)], lit("#d9dccb"), .05)
signpost(d, 2.2, 3.4, h=1.4, mark="wave", colour=CREAM)
litter(d, -1, 2.6, n=14, r=.8, colour="#b9772f", leaves=True)
motes(d, 40, 380, 560, 200, 8)

d = closeup("PointsLever", "#3a4a48", "rock moss")
# Trackside: ballast, two sleepers and the rails, under the lever's iron box.
for y in (130, 760):
    d.shape(f"M-10 {y - 40}L650 {y - 60}L650 {y + 40}L-10 {y + 60}Z", "#4d3d33", "wood wear", shadow=6)
for x in (150, 490):
    d.line([(x - 30, -10), (x + 30, 870)], "#2a2a2a", 34).line([(x - 30, -10), (x + 30, 870)], metal(STEEL), 14, ink=1)
d.rect(-5, 720, 650, 150, "#2c3834", "grass", opacity=.7)
d.glow(320, 420, 320, "#ffd69a", .2)
gate_frame(d.at(320, 430))
for x, y in cells(320, 430, 2, 2, 370):
    d.circle(x, y, 11, ball(IRON), shadow=2)
d.rect(255, 650, 130, 34, metal(GOLD), r=4, shadow=3).emblem("wave", 320, 667, 24, "#2b1c18")
# The knob is the lever's own head: it shows once the lever is fitted into the gate.
with d.part("knob", 320, 430, 120, hidden=True) as p:
    p.circle(0, 0, 46, ball("#a8503f"), shadow=8).circle(0, 0, 18, ball(GOLD))
# Thrown, the lever stays where its last push left it, in the lower right, also when the close-up is opened again.
with d.part("knobThrown", 450, 560, 120, hidden=True) as p:
    p.circle(0, 0, 46, ball("#a8503f"), shadow=8).circle(0, 0, 18, ball(GOLD))
d.place("socket", 320, 430, 440, 440)
d.place("NotYet", 320, 430, 440, 440)
