"""The mill's loft, its chest with the sliding lid, and the hill's items."""

import math

from kit import *

from _hill import RIM, grain_sack

SILT, BLEACHED, MIST, LANTERN = "#23282b", "#6f7468", "#d9dccb", "#f2a65a"
WOODS = "#7b7464"

d = Room("MillLoft", chapter=4, x=.15, eye=1.35, vanish=(300, 360), exposure=.48, wall=WOODS, light="#f1d6a4",
         ambient="#4e5862")
d.interior(w=4.2, depth=5, h=2.6, wall=WOODS, mat="boards wear", floor="#5a5043", floor_mat="planks", dado=0,
           ceiling="#2c2824", ceiling_mat="boards", beams=4)
# The water came up just over the loft's floor: a thin grey stain along the foot of the walls, silt in the corners.
d.back.rect(-2.1, 0, 4.2, .3, "#1e2024", opacity=.35)
d.back.rect(-2.1, .28, 4.2, .04, "#d8d2bc", opacity=.5)
for wall in (d.left, d.right):
    wall.rect(0, 0, 5, .3, "#1e2024", opacity=.35)
    wall.rect(0, .28, 5, .04, "#d8d2bc", opacity=.5)
for x, z in ((-2.0, 4.9), (2.0, 4.9), (-2.0, 3.2)):
    d.floor.blob(lump(d.rng, x, z, .5, .25, .4), "#4e4a40", "mud", opacity=.55)
with d.layer("window", warm=.2):
    pane = window(d.back, 1.1, 1.05, w=.9, h=.8, panes=(2, 2), view="#d9d2bc", sun=1.6, slant=(-.3, .55))
    # The temple's roof across the valley, in the mist, and the first light behind it.
    view = pane.flat(.01)
    with view.clip(rectangle(-.45, 0, .9, .8)):
        view.rect(-.45, 0, .9, .8, grad(lit("#c9c6b4"), lit("#efd8ac"), lit("#f6cf94")))
        view.glow(-.15, .45, .5, lit("#fff1d0"), .8, ry=.2)
        view.rect(-.45, 0, .9, .22, lit("#7d8480"))
    roof_ = d.back.at(1.1, 1.45, .0016)
    roof_.shape("M-160 60Q-90 30-60-10H60Q90 30 160 60Z", "#4f5652", ink=1)
    roof_.rect(-70, 60, 140, 60, "#6f6a60", ink=1)
    d.back.rect(.6, .99, 1.0, .06, "#5a4a38")
# The upright shaft comes up through the floor to the sack hoist: its wooden drum on the beams, the rope wound on it
# and down through the trap to the floor below.
shaft = d.model(-1.15, 4.2)
shaft.rod([(0, 0, 0), (0, 2.6, 0)], .075, "#4a3c2e")
shaft.cylinder(0, 1.95, 0, .36, .1, "#5a4838")
for a in range(0, 360, 24):
    c_, s_ = math.cos(math.radians(a)), math.sin(math.radians(a))
    shaft.rod([(c_ * .34, 2.05, s_ * .34), (c_ * .34, 2.13, s_ * .34)], .02, "#8a7050")
shaft.level(.01).ellipse(0, 0, .18, .12, "#100e0c")
drum = d.model(-.2, 4.2)
drum.casts = False
drum.rod([(-.95, 2.3, 0), (.9, 2.3, 0)], .05, "#4a3c2e")
drum.rod([(-.2, 2.3, 0), (.3, 2.3, 0)], .14, "#6a5440")
for x in spread(-.18, .28, 8):
    drum.rod([(x, 2.16, -.02), (x, 2.44, .02)], .012, "#b39a6c")
# Grain bins along the right wall, their boards dark where the wet reached, and a spout down to the stones below.
bins = d.model(1.62, 4.95)
bins.box(0, 0, 0, .9, 1.45, .75, "#5a4a38", "boards wear")
bins.box(0, 1.45, 0, .96, .06, .8, "#4a3c2e", "wood")
bins.box(0, 0, .8, .9, 1.2, .7, "#624f3c", "boards wear")
# A chute from the bins down through the floor to the stones, and the miller's crocks on a board by the window.
chute = d.model(1.3, 4.5)
chute.rod([(0, .9, 0), (-.35, .02, -.3)], .07, "#5a4838")
d.floor.ellipse(.95, 4.2, .1, .05, "#100e0c")
ledge(d.back, -.5, 1.2, w=.9)
for u, kind, colour in ((-.8, "jar", "#8a7a5a"), (-.6, "urn", "#6a5a4a"), (-.36, "jar", "#7a6a50"), (-.18, "bowl", "#8a7458")):
    vessel(d.back, u, 1.22, kind=kind, colour=colour, scale=.45)
for x, z in ((-1.85, 4.6), (-1.5, 4.75), (-1.72, 4.2), (-1.95, 3.7)):
    grain_sack(d, x, z, "#a38f66")
grain_sack(d, -1.5, 3.4, "#8f7d5c", lying=True)
crate(d, 1.4, 3.6, w=.7, h=.55, turn=-12)
grain_sack(d, 1.05, 3.0, "#94855f", h=.45, w=.44)
with d.layer("chest", warm=.5):
    chest(d, .05, 3.25, w=.95, h=.5, depth=.55, colour="#6b5a44")


def tiled_lid(top, x, z):
    """The brass lid of the chest, four tiles by four, its near left corner at x, z of the face it lies on."""
    top.rect(x, z, .66, .42, "#b89a62", "brushed wear", ink=1)
    for i in range(1, 4):
        top.line([(x + .165 * i, z), (x + .165 * i, z + .42)], "#5a4630", .008)
        top.line([(x, z + .105 * i), (x + .66, z + .105 * i)], "#5a4630", .008)


with d.layer("chestLid", warm=.5):
    tiled_lid(d.model(.05, 3.25).level(.505), -.33, .08)
# Once the picture is whole, the lid has been lifted off and leans on the chest's side, and the chest stands open
# and empty but for straw.
with d.layer("chestOpen", hidden=True, warm=.5):
    inside = d.model(.05, 3.25).level(.506)
    inside.rect(-.36, .06, .72, .46, "#120e0a", ink=1.2)
    inside.rect(-.36, .44, .72, .08, "#3a2e22", opacity=.8)
    inside.blob(lump(d.rng, 0, .2, .24, .07, .3), "#6a5630", opacity=.8)
    leaning = d.card(.6, .02, 3.1).at(0, 0, .0032, -10)
    leaning.shape([(0, 0), (70, 0), (92, -150), (22, -152)], "#b89a62", "brushed wear", ink=1.4, shadow=6)
    leaning.line([[(5.5 * k, -38 * k), (70 + 5.5 * k, -38 * k)] for k in range(1, 4)], "#5a4630", 1.6, .9)
    leaning.line([[(17.5 * k, 0), (22 + 17.5 * k, -152)] for k in range(1, 4)], "#5a4630", 1.6, .9)
with d.layer("hatch"):
    d.floor.rect(-1.2, 1.9, .9, .8, "#100e0c", ink=1.6)
    d.floor.glow(-.75, 2.3, .4, "#f1d6a4", .12)
    ladder(d, -.75, 2.7, h=.6, lean=.1, colour="#8a7654")
cobweb(d.back, 2.1, 2.6, r=.5, start=180)
cobweb(d.back, -2.1, 2.6, r=.4)
# Flour and chaff on the boards, and the dust turning in the window's light.
for _ in range(60):
    x, z = d.rng.uniform(-1.6, 1.6), d.rng.uniform(2.0, 4.6)
    d.floor.ellipse(x, z, .012, .006, d.rng.choice(("#c9a46a", "#b08a5c", "#d8c090")))
d.floor.glow(-.6, 3.9, .6, "#d8d0b8", .2)
d.glow(0, 0, 360, "#07070f", .5)
d.glow(640, 0, 260, "#07070f", .35)
motes(d, 240, 200, 300, 360, n=40, colour="#f6e2b4")
# Empty sacks thrown over a beam to dry, and the trap in the boards above that the hoist rope comes through.
for x, turn in ((-1.35, 4), (.95, -6)):
    cloth = d.card(x, 2.42, 3.15).at(0, 0, .0028, turn)
    cloth.shape([(-62, 0), (-4, 0), (-8, 60), (-30, 150), (-56, 168), (-74, 120)], satin("#8a7858"), "cloth", ink=1.4)
    cloth.shape([(-10, 0), (70, 0), (76, 70), (60, 110), (30, 96), (2, 104), (-6, 40)], satin("#a8946c"), "cloth",
                ink=1.4, shadow=5)
    cloth.line([[(-60, 0), (70, 0)]], lit(RIM), 3, .4)
    cloth.line([[(20, 8), (26, 90)], [(-40, 10), (-52, 140)]], "#5a4a30", 2, .5)
d.ceiling.rect(-.8, 2.1, .5, .5, "#0c0a08", ink=1.4)
# Near the eye: the hoist rope hanging down to the trap, a post of the roof's frame at the right, a sack at its foot.
rope(d, [d.px(-.55, y, 2.35) for y in spread(2.6, .4, 12)], 6, "#9a8258")
d.card(-.55, .4, 2.35).wire([(0, 0), (0, -.06), (.05, -.1), (.09, -.05)], IRON, .025)
post = d.model(1.4, 2.0)
post.box(0, 0, 0, .26, 2.6, .26, "#3e3226", "wood wear")
post.rod([(-.13, 1.9, .13), (-.7, 2.55, .13)], .06, "#3e3226")
d.glow(0, 860, 300, "#07070f", .55)
grain_sack(d, .85, 2.0, "#b8a27a", lying=True)
d.glow(640, 860, 300, "#07070f", .45)


def mill_picture(p):
    """The mill as the miller painted it on the lid: the wheel turning, the water high, the temple above."""
    p.rect(0, 0, 440, 440, grad("#f6c98a", "#e6b880", "#9fb8b4"))
    p.glow(330, 90, 60, "#fff2c8", .9)
    p.circle(330, 90, 26, lit("#fff2c8"))
    for x, y, r in ((70, 70, 34), (110, 60, 26), (150, 80, 22), (215, 40, 18), (250, 48, 14)):
        p.ellipse(x, y, r * 1.6, r * .7, "#fbe6c4", opacity=.85)
    for x, y in ((120, 130), (150, 118), (172, 136), (390, 40)):
        p.line([(x - 12, y - 4), (x, y + 2), (x + 12, y - 4)], "#5a4630", 2.2)
    p.shape("M0 220Q80 150 170 190T330 170T440 200V260H0Z", "#7f9a86")
    p.shape("M220 150L260 122L300 150Z", "#6c4a3a", ink=1.2)
    p.rect(232, 150, 56, 26, "#d7c9a8", ink=1.2)
    p.shape("M60 250L190 180L320 250Z", "#8a4f3a", ink=1.6)
    p.rect(80, 250, 220, 110, "#e2d6b6", ink=1.6)
    p.rect(170, 290, 44, 70, "#6b4a30", ink=1.2)
    p.rect(100, 270, 40, 34, "#8fb8c8", ink=1.2)
    p.rect(240, 270, 40, 34, "#8fb8c8", ink=1.2)
    p.rect(0, 360, 440, 80, "#4d87a0")
    for y in (380, 404, 426):
        p.line([(20, y), (120, y - 4), (220, y), (320, y - 4), (420, y)], "#cfe6ee", 2, .7)
    wheel = p.at(345, 318)
    wheel.circle(0, 0, 70, "#7a5a3a", ink=1.6).circle(0, 0, 54, "#4d87a0")
    wheel.line([[polar(0, 0, 70, a), polar(0, 0, 70, a + 180)] for a in range(0, 180, 30)], "#7a5a3a", 6, ink=.8)
    wheel.circle(0, 0, 12, "#3a2a1c")
    p.emblem("wheat", 60, 330, 46, "#c8a040")


TILE = 110
# The chest, close, from above: its lid is the miller's painting cut into sliding tiles, set in an oak top bound
# with iron. The loft's one window throws its light across it from the upper left; flour dust hangs in it.
d = Closeup("MillChest", chapter=4, colour="#4a4036", mat="boards wear", vignette=.35, light="#ece6d2", ambient="#3a4450")
# The floor round it, and the chest's shadow on the boards.
d.rect(40, 150, 590, 650, "#000000", opacity=.5, blur=16)
d.rect(30, 140, 580, 620, satin("#6b5a44"), "planks wear", r=8, ink=2.4)
d.line([(40, 146), (600, 146)], lit("#f4ecd8"), 2.4, opacity=.5)
for x in (66, 574):
    d.rect(x - 18, 140, 36, 620, metal("#3e4244", 20), "rust", r=4, ink=1.6)
    for y in range(170, 760, 60):
        d.circle(x, y, 5, ball("#5a5e60"), ink=.6)
for x, y, sx, sy in ((30, 140, 1, 1), (610, 140, -1, 1), (30, 760, 1, -1), (610, 760, -1, -1)):
    d.shape([(x, y), (x + sx * 64, y), (x, y + sy * 64)], metal(BRASS), "wear", ink=1.4)
# The frame the tiles run in, and a hasp at the front.
d.rect(84, 214, 472, 472, satin("#4a3a2a"), "wood wear", r=6, ink=2)
d.bevel(84, 214, 472, 472, 8)
recess(d, 320, 450, 4 * TILE + 10, 4 * TILE + 10, "#1e1a16", r=4)
d.rect(296, 700, 48, 46, metal("#3e4244"), "rust", r=6, ink=1.4)
d.circle(320, 724, 8, "#0c0a08")
# The window's light: a slanting patch with the shadow of its cross, falling over the chest's top-left.
sun = [(-20, 100), (330, 60), (230, 300), (-20, 360)]
d.shape(sun, lit("#f4ecd8"), opacity=.16, blur=10)
d.line([(150, 80), (100, 330)], "#000000", 14, opacity=.12)
d.line([(-10, 220), (290, 180)], "#000000", 14, opacity=.12)
left, top_ = 320 - 2 * TILE, 450 - 2 * TILE
for i in range(16):
    if i == 12:
        continue
    x, y = left + (i % 4) * TILE, top_ + (i // 4) * TILE
    with d.layer(f"tile{i}", spare=True, box=(x + 2, y + 2, TILE - 4, TILE - 4)):
        with d.clip(rectangle(x + 2, y + 2, TILE - 4, TILE - 4, 4)):
            mill_picture(d.at(left, top_))
        d.bevel(x + 2, y + 2, TILE - 4, TILE - 4, 4)
        d.circle(x + 20, y + 20, 13, "#f3ead2", opacity=.85)
        d.digits(str(i + 1 if i < 12 else i), x + 20, y + 20, 14, "#3a2c1c")
d.place("zero", left + TILE / 2, top_ + TILE / 2, TILE)
with d.layer("block", spare=True, box=(left + 2, top_ + 2, TILE - 4, TILE - 4)):
    d.rect(left + 2, top_ + 2, TILE - 4, TILE - 4, "#00000001")
with d.finish():
    # Near the eye: a sack slumped against the chest at the bottom left, a coil of rope at the top right, and the
    # loft's dust in the window's light. None of it lies over the tiles, which slide.
    d.glow(120, 180, 420, lit("#f4ecd8"), .3)
    d.glow(640, 860, 460, "#05080a", .5)
    d.shape(smooth([(-30, 730), (40, 712), (110, 740), (150, 800), (140, 880), (-30, 880)]), "#000000", opacity=.4,
            blur=8)
    d.shape(smooth([(-30, 720), (40, 702), (104, 730), (140, 796), (126, 880), (-30, 880)]), satin("#8a7650"), "cloth",
            ink=2)
    d.line([(20, 730), (70, 780), (80, 870)], "#5a4a30", 2.4, opacity=.6)
    d.shape(smooth([(60, 716), (84, 672), (112, 690), (98, 728)]), satin("#7a6846"), "cloth", ink=1.4)
    d.line([(66, 712), (104, 722)], "#c2a26a", 5, ink=.8)
    d.glow(50, 780, 90, lit("#fff6e0"), .2)
    rope(d, [polar(560, 70, r, a) for r, a in zip(spread(70, 30, 40), spread(0, 700, 40))], 12)
    motes(d, 0, 100, 330, 240, n=16, colour="#f4ecd8")
with d.layer("open", hidden=True):
    # The lid slid away: the chest's own inside, boards and a lining of old sacking.
    d.rect(70, 180, 500, 540, "#3a2f24", "planks wear", ink=2)
    d.shape("M70 180L130 240H510L570 180Z", "#4a3d2f", "planks", ink=1.4)
    d.shape("M70 180L130 240V660L70 720Z", "#2c241c", "planks", ink=1.4)
    d.shape("M570 180L510 240V660L570 720Z", "#463a2c", "planks", ink=1.4)
    d.shape("M70 720L130 660H510L570 720Z", "#54473a", "planks", ink=1.4)
    d.rect(130, 240, 380, 420, "#8a7a5c", "cloth", ink=1)
    d.glow(320, 450, 220, "#000000", .35)
    d.glow(200, 300, 200, lit("#f4ecd8"), .2)
with d.layer("matches", hidden=True, warm=.6):
    items.matches(d.fit(230, 420, 150, turn=-12))
with d.layer("spade", hidden=True, warm=.6):
    items.shovel(d.fit(420, 470, 230, turn=25))
