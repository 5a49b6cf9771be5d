"""Room 15: inside Gran's hut, dry and warm; and the same room as it really is, ten years drowned."""

from _village import *


def shell(d, drowned):
    d.interior(w=4.4, depth=4.6, h=2.6, wall="#8a9088" if drowned else "#b5a688", mat="plaster",
               floor=SILT if drowned else "#7a6248", floor_mat="mud" if drowned else "boards", dado=0, beams=3,
               ceiling="#4a4a44" if drowned else "#5a4a38", ceiling_mat="planks")
    window(d.left, 3, 1.1, w=.9, h=.8, panes=(2, 2), view="#8a938a", curtains=None if drowned else "#3f5680",
           sun=.5 if drowned else 0)
    stove(d, 1.4, 4.6, fire=not drowned)
    shelf(d.back, -1.4, 0, w=1.2, h=1.6, depth=.3, rows=3, holds=None if drowned else "jars")
    ledge(d.right, 2.6, 1.6, w=1.1)
    if drowned:
        tideline(d.back, 4.4, 2.2, "#8a9088")
        for u in (-1.7, -.9, .1, .8, 1.8):
            weed(d.back, u, 2.5, .5, 6)
        for _ in range(14):
            x, z = d.rng.uniform(-2, 2), d.rng.uniform(1.8, 4.4)
            d.floor.line(crack(d.rng, x, z, .8), darker(SILT, .55), .015, .7)
    else:
        for u, kind, colour in ((2.3, "jar", "#8a6a4c"), (2.6, "bottle", TEAL), (2.9, "cup", PAPER)):
            vessel(d.right, u, 1.62, kind=kind, colour=colour)
    rug(d, 0, 2.4, w=2.2, depth=1.2, colour="#4e4a40" if drowned else "#5a4a40", emblem="moth")
    chair(d, -.5, 3.75, colour="#6a6a60" if drowned else "#7a6248")


d = Room("M4Hut", chapter=4, eye=1.45, vanish=(330, 400), exposure=.75, light=LANTERN, ambient="#6a6458")
d.light(-.3, 1.9, 3, LANTERN, 1.6, 2.8)
shell(d, False)
# The hook by the door where his lantern hung, empty.
with d.layer("hook", warm=.6):
    p = d.right.at(3.9, 1.9, .0025)
    p.wire("M0-10V30Q0 50 20 50Q36 50 36 34", IRON, 9)
    p.circle(0, -14, 10, metal(IRON))
with d.layer("gran"):
    gran_bust(d.card(-.5, 1.08, 3.55).at(0, 0, .0033))
table(d, .05, 3.1, w=1.7, depth=.8, h=.74, colour="#8a6a4c", cloth="#3f5680")
lamp(d, .7, 3.05, h=.45, colour=LANTERN, y=.74)
for name, inside in (("bowl", None), ("bowlEgg", "#f2c84a"), ("bowlFlour", "#f4efe2"), ("batter", "#e9d39a")):
    with d.layer(name, hidden=name != "bowl", warm=.8):
        vessel(d, -.1, 2.5, kind="bowl", colour="#c9b48a", y=.74, scale=1.6, inside=inside)

d = Room("M4HutDrowned", chapter=4, eye=1.45, vanish=(330, 400), exposure=.8, light="#cfd6d0", ambient="#56605c")
shell(d, True)
table(d, .05, 3.1, w=1.7, depth=.8, h=.74, colour="#6a6a60")
vessel(d, .55, 2.9, kind="bowl", colour="#8a8a7a", y=.74)
with d.layer("map4", warm=.9):
    p = d.card(-.35, .8, 2.75).at(0, 0, .0024, turn=-8)
    with p.clip([(-46, -50), (46, -48), (44, 50), (-46, 48)]):
        sheet = p.at(-46, -62, 92 / 280)
        sheet.rect(0, 0, 560, 760, "#ddd4b4", "paper")
        plan_base(sheet)
    sparkle(p, 40, -40, 14)
