"""Room 15: inside Gran's hut, dry and warm; and the same room as it really is, ten years drowned."""

from _village import *


def herbs(face, u, v, colour, n=5):
    """Bunches hung head down from a beam to dry, in metres of a wall pen."""
    for k in range(n):
        p = face.at(u + k * .2, v, .0028)
        p.line([[(0, 0), (0, 40)]], "#9a8258", 3)
        for j in range(7):
            p.line([[(0, 40), (-24 + j * 8, 150 + (j % 3) * 14)]], darker(colour, .2), 3)
            p.ellipse(-24 + j * 8, 150 + (j % 3) * 14, 6, 14, colour, opacity=.9)
        p.rect(-8, 36, 16, 12, "#8a5a3a", r=3)


def shell(d, drowned):
    d.interior(w=4.4, depth=4.6, h=2.6, wall="#8a9088" if drowned else "#9a8a6c", mat="plaster",
               floor=SILT if drowned else "#6a5440", floor_mat="mud" if drowned else "boards", dado=0, beams=3,
               ceiling="#4a4a44" if drowned else "#4a3a2c", ceiling_mat="planks")
    window(d.left, 3, 1.1, w=.9, h=.8, panes=(2, 2), view="#c9c6b4" if drowned else "#3a4a5a",
           curtains=None if drowned else "#3f5680", sun=1.2 if drowned else 0, slant=(.35, .5))
    stove(d, 1.4, 4.6, fire=not drowned)
    shelf(d.back, -1.4, 0, w=1.2, h=1.6, depth=.3, rows=3, holds=None if drowned else "jars")
    ledge(d.right, 2.6, 1.6, w=1.1)
    # Above her chair: the clock and a picture of the lake; herbs and pans from the beam by the stove.
    clock(d.back, .1, 1.85, r=.16, time=(4, 10) if drowned else (7, 25))
    picture(d.back, -.5, 1.7, w=.42, h=.52, kind="landscape", colour=WALNUT, turn=8 if drowned else 0)
    herbs(d.back, -2.0, 2.45, "#6a6a5a" if drowned else "#6f8a4a")
    for k, u in enumerate((.3, .55, .8)):
        pan = d.back.at(u, 2.3, .0022)
        pan.line([[(0, 0), (0, 40)]], IRON, 3)
        colour = "#6a5a4a" if drowned else COPPER
        pan.circle(0, 90 + k * 10, 46 + k * 8, metal(colour), ink=1.4, shadow=5).wire(f"M0 {40}V{44 + k * 10}", colour, 8)
    if drowned:
        tideline(d.back, 4.4, 2.2, "#8a9088")
        for u in (-1.7, -.9, .1, .8, 1.8):
            weed(d.back, u, 2.5, .5, 6)
        for _ in range(14):
            x, z = d.rng.uniform(-2, 2), d.rng.uniform(1.8, 4.4)
            d.floor.line(crack(d.rng, x, z, .8), darker(SILT, .55), .015, .7)
        cobweb(d.back, 2.2, 2.6, r=.5, start=180)
        cobweb(d.back, -2.2, 2.6, r=.4)
    else:
        for u, kind, colour in ((2.3, "jar", "#8a6a4c"), (2.6, "bottle", TEAL), (2.9, "cup", PAPER)):
            vessel(d.right, u, 1.62, kind=kind, colour=colour)
        logs(d, 2.05, 3.8, w=.5, rows=3, depth=.35, turn=-90)
    rug(d, 0, 2.4, w=2.2, depth=1.2, colour="#4e4a40" if drowned else "#5a4a40", emblem="moth")
    chair(d, -.5, 3.75, colour="#6a6a60" if drowned else "#7a6248")


def near(d, drowned):
    """What lies near the eye: her crate of onions and a footstool with her knitting, or what is left of them."""
    crate(d, -.95, 2.3, w=.5, h=.22, depth=.36, colour="#6a6a60" if drowned else "#8a6a4c", turn=25 if drowned else 0)
    if not drowned:
        onions = d.model(-.95, 2.3)
        for x, z in ((-.12, .08), (.1, .12), (0, .2), (-.14, .24), (.13, .26), (0, .1)):
            onions.lathe(x, .22, z, [(.01, 0), (.06, .04), (.04, .09), (.005, .14)], "#a04a60")
    else:
        for x, z in ((-.6, 1.9), (-.45, 2.0)):
            d.model(x, z).lathe(0, 0, 0, [(.01, 0), (.05, .03), (.03, .07), (.005, .09)], "#6a5a48")
    foot = stool(d, .9, 2.1, h=.3, r=.2, colour="#6a6a60" if drowned else "#7a6248", turn=20 if drowned else 0)
    if drowned:
        weed(d.card(.9, .32, 2.05), 0, 0, .4, 5)
    else:
        knit = d.card(.9, .34, 2.05).at(0, 0, .0022)
        knit.blob("M-70-10Q-40-30 0-24Q50-30 80-6Q60 20 0 18Q-50 20-70-10Z", satin(INDIGO), "cloth", ink=1.3)
        knit.circle(40, -26, 26, ball("#c8503c"), ink=1.2)
        knit.wire("M-40-40L30 30", "#d9cba8", 4).wire("M-20-44L40 24", "#d9cba8", 4)


d = Room("M4Hut", chapter=4, eye=1.45, vanish=(330, 400), exposure=.42, light=LANTERN, ambient="#4a443c")
d.light(.6, 1.3, 2.9, LANTERN, 1.5, 1.9)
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
vessel(d, .42, 2.85, kind="cup", colour=PAPER, y=.74)
d.floor.glow(1.4, 3.9, 1.2, lit("#ff9a4a"), .3, ry=.5)
for name, inside in (("bowl", None), ("bowlEgg", "#f2c84a"), ("bowlFlour", "#f4efe2"), ("batter", "#e9d39a")):
    with d.layer(name, hidden=name != "bowl", warm=.8):
        vessel(d, -.1, 2.5, kind="bowl", colour="#c9b48a", y=.74, scale=1.6, inside=inside)
near(d, False)
d.glow(0, 860, 320, "#07070f", .5)
d.glow(640, 0, 300, "#07070f", .4)

d = Room("M4HutDrowned", chapter=4, eye=1.45, vanish=(330, 400), exposure=.8, light="#cfd6d0", ambient="#56605c")
shell(d, True)
table(d, .05, 3.1, w=1.7, depth=.8, h=.74, colour="#6a6a60")
vessel(d, .55, 2.9, kind="bowl", colour="#8a8a7a", y=.74)
vessel(d, .75, 3.0, kind="cup", colour="#8a8a7a", y=.74)
litter(d, .2, 2.6, n=8, r=1, colour="#8a8a72", leaves=True)
near(d, True)
motes(d, 0, 380, 260, 300, n=24, colour="#e8ece0")
d.glow(0, 860, 320, "#07070f", .5)
d.glow(640, 0, 300, "#07070f", .4)
with d.layer("map4", warm=.9):
    p = d.card(-.35, .77, 2.75).at(0, 0, .0026, turn=-8, squash=.45)
    with p.clip([(-46, -50), (46, -48), (44, 50), (-46, 48)]):
        sheet = p.at(-46, -62, 92 / 280)
        sheet.rect(0, 0, 560, 760, "#ddd4b4", "paper")
        plan_base(sheet)
    sparkle(p, 40, -40, 14)
