"""The generator's room under the shop, with the fuse board."""

from _house import *
from kit import *

STONE = "#958a80"
ENGINE = "#4f8468"

d = Room("M2Boiler", chapter=2, eye=1.45, x=.1, vanish=(320, 400), focal=620, exposure=.85)
d.interior(w=4, depth=5.6, h=3.3, wall=STONE, mat="stone moss", floor="#7d7068", floor_mat="cobbles", dado=0, beams=3)
pipe(d.left, [(5.5, 2.7), (1, 2.7)], r=.06, colour=RUST)
d.back.line("M-.3 2V3H1.1M-.3 1.5V.5H-.75V0", BLACK, .035)
cobweb(d.back, -1.98, 3.2)
poster(d.left, 4.2, 1.3, emblem="bolt", accent=ORANGE)
with d.layer("doorway", hidden=True):
    door(d.back, 1.15, .9, w=.95, h=1.95, style="panel", colour=TEAL, open=72, hinge=1, beyond="#e0a050")
with d.layer("door", warm=.1):
    door(d.back, 1.15, .9, w=.95, h=1.95, style="panel", colour=TEAL)
    d.back.rect(.5, 1.75, .14, .22, IRON).circle(.57, 1.86, .035, lit(RED))
with d.layer("steps"):
    stairs(d, 1.2, 5.6, w=1.2, steps=5, colour=STONE, rail=-1)
    stove(d, -1.55, 5.4, fire=False, scale=.75)
    pendant(d, -.1, 3.6, y=3.3, drop=.3, power=1.3, beam=0)
    d.floor.line("M-.3 3.4Q.3 4-.3 4.6T-.75 5.6", BLACK, .04)
    d.floor.blob(lump(d.rng, -.1, 2.5, .4, .2), BLACK, ink=0, opacity=.4)
with d.layer("parcels"):
    for x, z, w, y, turn in ((1.3, 3.2, .7, 0, -15), (1.32, 3.15, .55, .45, -5)):
        pile = carton(d, x, z, w=w, y=y, turn=turn)
    books(pile, 0, .22, n=4)
    books(d, .85, 2.4, n=5, turn=20)
with d.layer("fuses", warm=.6):
    wallbox(d.back, -.15, 1.4, w=.7, h=.8, colour="#b9a468")
with d.layer("generator", warm=.4):
    generator(d, -.85, 3.4, colour=ENGINE, turn=18, scale=.85)
with d.layer("gloom"):
    d.shape([rectangle(-60, -60, 760, 980), oval(230, 500, 190, 250)], "#0a0a1e", ink=0, opacity=.55, blur=40)
    x, y = d.px(-.1, 2.9, 3.6)
    d.glow(x, y, 150, "#0a0a1e", .95)

d = Closeup("M2Generator", chapter=2, colour=STONE, mat="stone moss")
d.rect(-4, 700, 648, 170, darker(STONE, .5), "cobbles").wire("M540 400V130Q540 80 590 80H660", IRON, 44)
plate(d, 320, 740, 600, 60, IRON, "rust", r=6, shadow=12)
plate(d, 320, 530, 550, 370, ENGINE, "wear rust", r=22, edge=9, shadow=16)
d.rect(70, 196, 380, 156, tube("#c9582f", 90), "wear", r=56, shadow=12).emblem("flame", 350, 274, 70, CREAM)
for x in (118, 400):
    d.rect(x - 9, 194, 18, 162, tube(STEEL))
for y in spread(400, 560, 6):
    recess(d, 150, y, 150, 16, r=8)
gauge(d, 250, 276, 48, None)
bulb(d, 150, 650, 22, "#6fe39a", on=False)
d.emblem("bolt", 215, 650, 46, GILT, ink=.7)
disc(d, 420, 540, 142, IRON, "brushed rust", shadow=12)
for angle in range(0, 360, 30):
    d.line([polar(420, 540, 70, angle), polar(420, 540, 120, angle + 14)], BLACK, 12)
with d.layer("empty"):
    hand(d, 250, 276, 36, -115, RED)
with d.layer("full", hidden=True):
    hand(d, 250, 276, 36, 110, RED)
with d.layer("cap"):
    d.rect(166, 174, 68, 30, tube(STEEL)).rect(150, 146, 100, 36, tube(BRASS), r=8, shadow=4)
    d.line([[(x, 150), (x, 178)] for x in spread(162, 238, 7)], darker(BRASS), 2)
with d.part("starter", 420, 540, 300, hit=(350, 400, 140, 210)) as p:
    p.rect(-20, -128, 40, 140, tube(STEEL), r=18).circle(0, -108, 10, BLACK)
    disc(p, 0, 0, 54, mark="gear", shadow=0)
with d.layer("cord", hidden=True):
    rope(d, "M420 432Q470 380 500 420T520 490", 11, "#e2d2a8")
    d.at(520, 498, turn=-12).rect(-52, -16, 104, 32, tube(ORANGE, 90), r=16, shadow=5)
d.place("eye", 420, 540, 300)
with d.layer("lamp", hidden=True):
    bulb(d, 150, 650, 22, "#6fe39a")

d = Closeup("M2FuseBoard", chapter=2, colour=STONE, mat="stone moss")
for x in (170, 230, 470):
    d.wire(f"M{x}-20V120", BLACK, 18)
d.wire("M320 740V880", BLACK, 26)
panel(d, 320, 430, 550, 660, WALNUT)
plate(d, 320, 430, 470, 580, "#2f3038", "wear", r=4)
gauge(d, 190, 250, 68, .05)
bulb(d, 450, 240, 26, "#f0564a", on=False)
for i, x in enumerate((140, 230, 320)):
    d.line(f"M{x} 340V680H450V640", COPPER, 5)
    recess(d, x, 500, 66, 170, "#15141a")
    for y in (430, 570):
        plate(d, x, y, 60, 34, COPPER, r=4, screws=False, shadow=3)
    if i != 1:
        main_fuse(d.at(x, 500, 1.4))
    d.emblem(("house", "sun", "key")[i], x, 632, 38, CREAM)
with d.layer("fuse", hidden=True):
    main_fuse(d.at(230, 500, 1.4))
d.place("socket", 230, 500, 110, 220)
with d.layer("leverOff", hit=(385, 370, 140, 270)):
    lever(d, 455, 500, 220, up=False, colour=ORANGE)
with d.layer("leverOn", hidden=True):
    lever(d, 455, 500, 220, colour=ORANGE)
    bulb(d, 450, 240, 26, "#6fe39a")
with d.part("warning", 450, 240, 200) as p:
    bulb(p, 0, 0, 28, "#f0564a", halo=3.4)
    p.emblem("cross", 0, 0, 28, WHITE, turn=45)
