"""The stairway, its rotten floor, and the printout that shows the way across."""

from _downstairs import *

TILE, NEAR_EDGE = .3, 2.5
GREEN_TILE, GOLD_TILE = "#4f7f6c", "#d9b25c"


def on_floor(column, row):
    return (column - 5) * TILE, NEAR_EDGE + (9 - row) * TILE


def hole(floor, column, row):
    x, z = on_floor(column, row)
    floor.shape(lump(floor.rng, x + TILE / 2, z + TILE / 2, .19, .19, .25), lit("#07080d"))


d = Room("Stairway", eye=1.75, exposure=.78, vanish=(300, 330), x=-.1)
d.interior(w=4.4, depth=8.2, h=5.2, floor_mat="slabs")
window(d.back, 0, 2.75, w=1.5, h=1.9, panes=(3, 3), view="sky", sun=1.25, slant=(.08, .82))
d.light(-2, 1.4, 4.4, power=.8, reach=2.5)
cobweb(d.back, -2.2, 5.1, r=.9)
board(d.right, 5.3, 1.3, w=1.3, h=.9, kind="cork")
pipe(d.right, [(7.9, 0), (7.9, 3.4), (1, 3.4)], colour=COPPER)
for column, row, kind in TILES:
    x, z = on_floor(column, row)
    d.floor.rect(x, z, TILE, TILE, mix(GREEN_TILE if (column + row) % 2 else "#c9b88a", BLACK, d.rng.uniform(0, .2)), ink=.6)
    if d.rng.random() < .3:
        d.floor.line([(x + TILE * d.rng.random(), z + TILE * k) for k in (0, .4, .7, 1)], INK, opacity=.6)
for column, row, kind in TILES:
    if kind == "X" and (column, row) != (6, 9):
        hole(d.floor, column, row)
d.model(0, 8.2).box(0, 0, 0, 4.4, 1.8, .5, d.pal.trim, "wear")
plant(d, 1.7, 6.2, h=1.2, colour="#8a7a44")
pendant(d, .9, 4.6, y=5.2, drop=1.5, power=0, beam=0)
footprints(d.floor, (.3, 1.8), (.5, 2.25), 2)
for x, z, turn in ((1.8, 5.2, -8), (1.8, 4.3, 10), (-1.8, 6, 6)):
    crate(d, x, z, w=.62, h=.7, turn=turn, card=z > 5)
with d.layer("steps"):
    stairs(d, 0, 7.7, w=2, steps=9, rise=.2, run=.24, colour="#6a4c36", mat="wood", rail=-1)
with d.layer("speaker"):
    horn = d.card(1.85, 2.75, 5).at(0, 0, .006, 20)
    horn.wire("M30 0H70", IRON, 8).shape("M36-12L-34-42V42L36 12Z", tube("#9aa39c", 90), "rust").ellipse(-34, 0, 13, 42, "#23282b")
with d.layer("yardDoor", warm=.35):
    door(d.left, 4.9, w=1.2, h=2.25, style="glass", colour=PAINT).front.emblem("leaf", 0, 1.55, .34, lit("#cfe3a0"))
with d.layer("yardway", hidden=True):
    door(d.left, 4.9, w=1.2, h=2.25, style=None, colour=PAINT, beyond="#e8a877")
with d.layer("hole", hidden=True):
    hole(d.floor, 6, 9)
with d.layer("falling", hidden=True):
    d.floor.rect(*on_floor(6, 9), TILE, TILE, GREEN_TILE)
with d.layer("post", warm=.7):
    post = d.model(1.08, 2.62)
    post.box(0, 0, 0, .17, 1.15, .17, OAK, "wood")
    post.box(0, 1.15, -.025, .22, .05, .22, lighter(WALNUT, .15))
    post.lathe(0, 1.2, .085, [(.03, 0), (.08, .05), (.09, .1), (.06, .17), (.01, .19)], OAK)
    post.flat(.18).circle(0, 1.03, .022, ball(RED))
with d.layer("pinned", hidden=True, warm=.5):
    front = d.card(1.08, 0, 2.44)
    printout(front.at(0, .86, .001, -4), 380)
    front.circle(0, 1.03, .022, ball(RED))

d = Closeup("RottenFloor", colour="#5a5048", mat="slabs")
d.rect(10, 168, 620, 616, "#0b0c10", r=4)
for i, p in d.grid("life", 520, 136, 5, 1, 42):
    p.emblem("heart", 0, 0, 36, WHITE, ink=1)
with d.part("plan", 320, 84, 176) as p:
    printout(p, 162)
with d.layer("planLarge", hidden=True, hit=(0, 0, 640, 860)):
    d.rect(0, 0, 640, 860, BLACK, ink=0, opacity=.6)
    printout(d.at(320, 450), 620)

s = Sheet("StairwayParts")
for name, colour in (("楼梯口_0007_绿格子", GREEN_TILE), ("楼梯口_0006_绿格子亮", darker(GREEN_TILE, .5)),
                     ("楼梯口_0005_黄格子", GOLD_TILE), ("楼梯口_0004_黄格子亮", lighter(GOLD_TILE, .35))):
    with s.sprite(name, 60) as p:
        button(p, 0, 0, 57, colour=colour, r=3)
        if "黄" in name:
            footprint(p.at(0, 0, .36), WATER, .5)
        else:
            p.emblem("diamond", 0, 0, 26, darker(colour, .14))
with s.sprite("楼梯口_0007_红叉", 60) as p:
    p.shape(lump(p.rng, 0, 0, 27, 27, .12, 11), "#07080d").emblem("cross", 0, 0, 30, "#f0564a", 45)
with s.item("M1_Printout", turn=-8) as p:
    printout(p, 88)
