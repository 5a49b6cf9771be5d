"""Inside the mill: the millstones, the barred gear wheel, the village oven and the ladder to the loft."""

import math

from kit import *

from _hill import grain_sack
from _village import crack, dawn_panes

SILT, BLEACHED, MIST, LANTERN = "#23282b", "#6f7468", "#d9dccb", "#f2a65a"
WOODS = "#7b7464"
SILT_FLOOR = "#4e4a40"

# The cam: its radius at each angle round it, counter-clockwise from the top, as the wheel's lock measures it.
CAM = ((0, 90), (60, 130), (120, 70), (180, 110), (240, 60), (300, 120), (360, 90))
# Where round the cam each bar stands, and the ring that all four tips must reach.
BARS, RING = (0, 90, 180, 270), 200


def cam_radius(angle):
    for (a0, r0), (a1, r1) in zip(CAM, CAM[1:]):
        if a0 <= angle <= a1:
            return r0 + (r1 - r0) * (angle - a0) / (a1 - a0)
    return CAM[0][1]


def mill_room(name, ladder_down):
    d = Room(name, chapter=4, x=-.1, eye=1.5, vanish=(330, 400), exposure=.5, wall=WOODS, light="#f1d6a4",
             ambient="#505a64")
    d.interior(w=4.6, depth=6.2, h=3.4, wall=WOODS, mat="boards wear", floor="#5e5446", floor_mat="planks", dado=0,
               ceiling="#2e2a25", ceiling_mat="boards", beams=3)
    # The stone footing that the mill stands on, and the mark of the lake: ten years of water to two metres up the
    # boards, a dark stain under a pale line, and its weed dried where the line ran.
    d.back.rect(-2.3, 0, 4.6, .7, "#6a665a", "stone wear")
    d.left.rect(0, 0, 6.2, .7, "#625e54", "stone wear")
    d.right.rect(0, 0, 6.2, .7, "#625e54", "stone wear")
    d.back.rect(-2.3, 0, 4.6, 2.1, "#1e2024", opacity=.4)
    d.back.rect(-2.3, 2.06, 4.6, .06, "#d8d2bc", opacity=.7)
    for wall in (d.left, d.right):
        wall.rect(0, 0, 6.2, 2.1, "#1e2024", opacity=.4)
        wall.rect(0, 2.06, 6.2, .06, "#d8d2bc", opacity=.7)
    for wall, spots in ((d.back, (-1.9, .45, 1.7)), (d.right, (2.6, 4.6)), (d.left, (4.6, 5.6))):
        for u in spots:
            for k in range(6):
                drop = .25 + d.rng.uniform(0, .35)
                x = u + k * .07
                wall.line([(x, 2.1), (x + .03, 2.1 - drop / 2), (x - .01, 2.1 - drop)], "#6a7650", .028, .8)
    d.floor.rect(-2.3, 4.4, 4.6, 1.8, SILT_FLOOR, "mud", opacity=.5)
    for _ in range(10):
        x, z = d.rng.uniform(-2.1, 2.1), d.rng.uniform(4.5, 6.1)
        d.floor.line(crack(d.rng, x, z, d.rng.uniform(.3, .7)), "#2a2620", .015, .6)
    # Dawn through the one window in the side wall: the room's light, across the stones to the oven.
    pane = window(d.left, 3.3, 1.25, w=1.0, h=1.15, panes=(2, 2), view="#d9d2bc", sun=1.7, slant=(.3, .48))
    dawn_panes(pane.flat(.01), 1.0, 1.15)
    cobweb(d.back, -2.3, 3.4, r=.6)
    cobweb(d.back, 2.3, 3.4, r=.45, start=180)
    # The frame: two great posts at the back, a bressummer under the floor above, and knee braces.
    for x in (-2.12, 2.12):
        post = d.model(x, 6.05)
        post.box(0, 0, 0, .26, 3.4, .26, "#4a3c2e", "wood wear")
        post.rod([(0, 2.3, .13), (-.55 if x > 0 else .55, 3.1, .13)], .06, "#4a3c2e")
    beam = d.model(0, 5.9)
    beam.box(0, 3.0, 0, 4.6, .3, .28, "#45382b", "wood wear")
    # The tools of the trade on the right wall, dim beyond the light: the stone dresser's bills on their rack, a
    # riddle, the sack barrow stood on end, and the miller's steelyard.
    rack = d.right.at(5.1, 2.45, .0024)
    rack.rect(-150, -10, 300, 24, satin("#5a4634"), "wood", ink=1.2, shadow=3)
    for k in range(4):
        q = rack.at(-110 + k * 70, 14)
        q.rect(-5, 0, 10, 120, satin("#7a6248"), ink=1)
        q.shape("M-34 120H34L30 134H-30Z", metal("#5a5e60"), ink=1)
    riddle = d.right.at(3.45, 2.0, .0024)
    riddle.circle(0, -90, 5, metal(IRON))
    riddle.circle(0, 0, 90, satin("#8a7458"), "wood", ink=1.4, shadow=4).circle(0, 0, 78, "#2a2620")
    riddle.line([[(x, -76), (x, 76)] for x in range(-70, 71, 14)] + [[(-76, y), (76, y)] for y in range(-70, 71, 14)],
                "#8a8474", 1, .6)
    yard = d.right.at(4.3, 2.5, .0024)
    yard.circle(0, 0, 5, metal(IRON))
    yard.wire("M0 0V40", IRON, 3).wire("M-130 44H150", IRON, 6)
    yard.wire("M-120 44V110", IRON, 2).shape("M-150 110H-90L-100 126H-140Z", metal(STEEL), ink=1)
    yard.circle(110, 60, 16, metal(IRON), ink=1).wire("M110 44V46", IRON, 2)
    barrow = d.model(1.95, 5.35, turn=-30)
    barrow.rod([(-.2, 0, 0), (-.2, 1.3, .05)], .03, "#6a5440")
    barrow.rod([(.2, 0, 0), (.2, 1.3, .05)], .03, "#6a5440")
    barrow.rod([(-.2, .3, .02), (.2, .3, .02)], .02, "#6a5440")
    barrow.rod([(-.2, .8, .03), (.2, .8, .03)], .02, "#6a5440")
    barrow.lathe(-.24, 0, .15, [(.001, .01), (.14, .01), (.14, .05), (.001, .05)], IRON)
    # Sacks stacked in the far corner, the flour gone grey with the damp.
    for x, z in ((-1.95, 5.85), (-1.5, 5.9), (-1.7, 5.5)):
        grain_sack(d, x, z, "#948568")
    grain_sack(d, -1.0, 5.6, "#8a7c60", lying=True)
    # The barred wheel on the back wall: the gear that drives the stones, with its iron bars through it.
    with d.layer("wheel", warm=.45):
        face = d.back.at(-.35, 1.9, .0034)
        gear(face, 0, 0, 300, teeth=16, colour="#8a6a44", holes=6)
        for angle in BARS:
            face.at(0, 0, 1, angle).rect(-14, -330, 28, 200, metal("#4c5256"), "rust", r=4, ink=1.4)
        face.circle(0, 0, 60, metal("#4c5256"), "rust", ink=1.4)
    # The stones, on their wooden tun, and above them the hopper on its horse; the spindle runs up through them to
    # the crown wheel under the floor above, whose cogs take the drive from the water wheel's shaft through the wall.
    tun = d.model(-1.3, 3.9)
    tun.cylinder(0, 0, 0, .85, .55, "#6a5a45")
    # Its staves and iron hoops, and a meal spout into the bin in front of it.
    hoops = d.model(-1.3, 3.9)
    hoops.casts = False
    for t in spread(.15, 2.99, 11):
        hoops.rod([(.852 * math.cos(t), .02, .852 * math.sin(t)), (.852 * math.cos(t), .53, .852 * math.sin(t))], .004,
                "#3a2e22")
    for y in (.1, .44):
        hoops.rod([(.86 * math.cos(t), y, .86 * math.sin(t)) for t in spread(0, math.pi, 16)], .014, "#3e4244")
    tun.cylinder(0, .55, 0, .78, .18, "#9c988a")
    tun.cylinder(0, .73, 0, .78, .18, "#aaa596")
    tun.level(.911).ellipse(0, 0, .12, .12, "#2a2620")
    tun.level(.912).ellipse(-.1, .05, .5, .4, "#e8e0cc", opacity=.25)
    tun.rod([(0, .91, 0), (0, 3.4, 0)], .07, "#4a3c2e")
    for side in (-1, 1):
        tun.rod([(side * .6, .91, -.35), (side * .55, 1.75, -.3)], .035, "#5a4838")
        tun.rod([(side * .6, .91, .35), (side * .55, 1.75, .3)], .035, "#5a4838")
    tun.rod([(-.55, 1.75, -.3), (.55, 1.75, -.3)], .03, "#5a4838")
    tun.rod([(-.55, 1.75, .3), (.55, 1.75, .3)], .03, "#5a4838")
    tun.prism([(-.1, 1.55), (.1, 1.55), (.3, 2.0), (-.3, 2.0)], -.25, .5, "#7a6450", "boards wear")
    tun.rod([(.05, 1.5, .1), (.3, 1.15, .35)], .045, "#6a5440")
    crown = d.model(-1.3, 3.9)
    crown.casts = False
    crown.cylinder(0, 2.62, 0, .5, .1, "#6a5440")
    for a in range(0, 360, 20):
        c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
        crown.rod([(c * .46, 2.62, s * .46), (c * .46, 2.52, s * .46)], .022, "#8a7050")
    crown.rod([(-1.0, 2.42, 0), (-.45, 2.42, 0)], .09, "#4a3c2e")
    pinion = d.model(-1.78, 3.9, turn=90)
    for dz in (-.02, .14):
        pinion.prism(oval(0, 2.42, .2, .2, 16), dz, .04, "#5a4838")
    for a in range(0, 360, 45):
        y, zz = 2.42 + .16 * math.sin(math.radians(a)), .16 * math.cos(math.radians(a))
        pinion.rod([(zz, y, -.02), (zz, y, .16)], .015, "#8a7050")
    tun.rod([(.3, .42, .8), (.42, .26, 1.0)], .05, "#6a5440")
    meal = d.model(-.9, 3.0)
    meal.box(0, 0, 0, .62, .3, .36, "#5e4c3a", "boards wear")
    meal.level(.301).rect(-.28, .03, .56, .3, "#b8b09a", "wear", opacity=.6)
    # Spilt flour round the stones, pale on the boards and caked by the water.
    for x, z, r in ((-1.05, 2.7, .5), (-.4, 3.2, .35), (-1.7, 3.0, .3), (-.7, 2.5, .25)):
        d.floor.glow(x, z, r, "#d8d0b8", .35)
    grain_sack(d, -.3, 3.25, "#a38f66")
    grain_sack(d, .12, 3.0, "#8f7d5c", h=.52, w=.46)
    with d.layer("oven", warm=.5):
        stove(d, 1.25, 4.5, turn=-35, fire=False, colour="#6a5246")
    with d.layer("fire", hidden=True):
        stove(d, 1.25, 4.5, turn=-35, fire=True, colour="#6a5246")
    logs(d, 1.95, 3.7, w=.7, rows=3, depth=.4, turn=-90)
    if ladder_down:
        with d.layer("ladder", hidden=True, warm=.4):
            ladder(d, .55, 5.9, h=3.4, lean=.7, colour="#8a7654")
    with d.layer("hatch"):
        d.ceiling.rect(.2, 4.9, .8, .8, darker(WOODS, .35), "boards", ink=1.4)
        d.ceiling.rect(.24, 4.94, .72, .72, "#000000", opacity=.25)
    with d.layer("door"):
        d.floor.glow(-.2, 1.8, .9, MIST, .25)
    # The sack hoist's chain, down from the floor above with its hook, and the dust in the window's light.
    chain = d.model(1.25, 3.0)
    chain.casts = False
    for k in range(18):
        y = 3.4 - k * .09
        chain.rod([(0, y, 0), (0, y - .07, 0)], .012 if k % 2 else .008, "#3e4244")
    chain.rod([(0, 1.78, 0), (0, 1.72, .02), (.06, 1.7, .04), (.08, 1.78, .02)], .014, "#3e4244")
    d.glow(0, 0, 360, "#07070f", .45)
    d.glow(640, 0, 300, "#07070f", .35)
    d.glow(640, 860, 340, "#07070f", .5)
    motes(d, 40, 300, 330, 330, n=40, colour="#f6e2b4")
    # Near the eye: the great post on the right with its brace, and sacks slumped at its foot.
    near = d.model(1.05, 2.05)
    near.box(0, 0, 0, .3, 3.4, .3, "#3e3226", "wood wear")
    near.rod([(-.15, 2.6, .15), (-.8, 3.35, .15)], .07, "#3e3226")
    d.glow(0, 860, 300, "#07070f", .5)
    grain_sack(d, .6, 1.95, "#b8a27a", lying=True)
    grain_sack(d, -1.0, 2.0, "#b09a70", h=.5)
    # A pool the water left in the sunken boards near the door, and grain spilt
    # from a split sack across the floor.
    d.floor.blob(lump(d.rng, -.1, 2.4, .4, .18, .35), "#8a806a", "mud", opacity=.45)
    d.floor.blob(lump(d.rng, -.1, 2.42, .3, .12, .3), "#262c30", opacity=.75)
    d.floor.line([(-.3, 2.45), (.05, 2.47)], lit("#f6e2b4"), .02, .45)
    for _ in range(70):
        x, z = d.rng.uniform(-.6, 1.0), d.rng.uniform(1.75, 2.7)
        d.floor.ellipse(x, z, .012, .006, d.rng.choice(("#c9a46a", "#b08a5c", "#d8c090")))
    return d


mill_room("Mill", True)

# The wheel's lock: the cam in the middle turns, and pushes the four bars out.
d = Closeup("MillWheel", chapter=4, colour="#5e5446", mat="planks wear", vignette=.4, light="#ece6d2", ambient="#3a4450")
CX, CY = 320, 430
# The mill's frame behind it: a great beam and a post, pegged, dusted with old flour.
d.rect(-10, 380, 660, 110, satin("#5a4634"), "wood wear", ink=2)
d.line([(-10, 384), (650, 384)], lit("#f4ecd8"), 2.4, opacity=.35)
d.rect(270, -10, 100, 880, satin("#4e3c2c"), "wood wear", ink=2)
for x, y in ((30, 435), (610, 435), (320, 40), (320, 820)):
    d.circle(x, y, 14, satin("#3a2c20"), ink=1.2).circle(x - 3, y - 3, 5, "#6a5440", opacity=.6)
d.rect(-10, 380, 660, 16, "#e8e0cc", opacity=.2)
# The wheel's shadow on the frame, thrown down and right by the window.
d.circle(CX + 18, CY + 22, 296, "#000000", opacity=.5, blur=14)
gear(d, CX, CY, 290, teeth=18, colour="#8a6a44", holes=6)
d.circle(CX, CY, RING + 18, "#3a3028", "wear", ink=1.6)
d.circle(CX, CY, RING - 2, "#2a241f", ink=1.2)
d.line(arc(CX, CY, RING, steps=72), "#e3bb4a", 5)
for angle in BARS:
    x, y = polar(CX, CY, RING, -angle)
    d.at(x, y, 1, -angle).rect(-26, -8, 52, 16, metal(BRASS), r=3, ink=1.2)
with d.layer("cam", box=(CX - 140, CY - 140, 280, 280)):
    outline = [polar(CX, CY, cam_radius(a), -a) for a in range(0, 360, 3)]
    d.shape(outline, metal("#b9a27a"), "wear", ink=1.8)
    d.circle(CX, CY, 26, metal(IRON), ink=1.4)
    screw(d, CX, CY, 10, BRASS)
    d.line([polar(CX, CY, 40, 0), polar(CX, CY, 80, 0)], "#5a3a22", 4)
for angle in BARS:
    with d.layer(f"bar{angle // 90}", box=(CX - 16, 100, 32, RING - cam_radius(angle)), spare=True):
        d.rect(CX - 14, 100, 28, RING - cam_radius(angle), metal("#5b6266"), "rust", r=4, ink=1.4)
with d.finish():
    # The window's grey light from the upper left, and the dark under the stones; both kept off the moving parts.
    d.glow(0, 0, 420, lit("#ece6d2"), .35)
    d.glow(640, 860, 420, "#05080a", .5)
    # Near the eye at the bottom left: the miller's grease pot and its stick, a rag over the rim.
    d.ellipse(90, 836, 70, 16, "#000000", opacity=.5, blur=6)
    d.shape("M30 760Q90 746 150 760L140 840Q90 852 40 840Z", satin("#5a5e60"), "rust", ink=2)
    d.ellipse(90, 760, 60, 14, "#1a1612", ink=1.6)
    d.ellipse(90, 762, 50, 9, satin("#3a3020"), ink=.6)
    d.line([(96, 760), (150, 690)], "#7a5a3a", 8, ink=1.2)
    d.shape(smooth([(30, 756), (60, 740), (70, 780), (50, 800), (36, 790)]), satin("#b8a888"), "cloth", ink=1.2)
    motes(d, 20, 60, 240, 260, n=14, colour="#ece6d2")
d.place("pivot", CX, CY, 4)
d.place("grip", CX, CY, 300)
with d.layer("freed", hidden=True):
    d.glow(CX, CY, 240, LANTERN, .25)

# The oven's flue board: road tiles of iron pipe on a sooty brick face.
TILE = 110
FLUES = ("WN", "NE", "ES", "WS", "WNE", "NES", "WES", "WNS", "NESW", "WE", "NS")
d = Closeup("MillOven", chapter=4, colour="#7d5a46", mat="brick wear", vignette=.4, light="#ece6d2", ambient="#3a4450")
# Soot up the face from the oven's mouth and round the chimney, where the smoke has leaked for a hundred years.
d.glow(320, 590, 300, "#0a0806", .8, ry=200)
d.glow(485, 90, 150, "#0a0806", .8)
d.glow(320, 330, 420, "#0a0806", .4)
d.rect(76, 136, 500, 400, "#000000", opacity=.5, blur=12)
plate(d, 320, 330, 500, 400, "#3b3633", "brushed rust", r=10)
recess(d, 320, 330, 4 * TILE + 12, 3 * TILE + 12, "#1c1917", r=6)
for x, y in cells(320, 330, 4, 3, TILE):
    d.rect(x - TILE / 2 + 3, y - TILE / 2 + 3, TILE - 6, TILE - 6, "#2a2521", r=4, ink=1)
d.place("zero", 320 - 1.5 * TILE, 330 - TILE, TILE)
for ends, p in d.variants("flue", FLUES, 320, 330, TILE - 8):
    p.rect(-(TILE - 8) / 2, -(TILE - 8) / 2, TILE - 8, TILE - 8, "#3f3833", "rust", r=5, ink=1.2)
    pipework(p, 0, 0, TILE - 8, ends, "#7c7f80")
with d.layer("firebox", spare=True, box=(320 - 2 * TILE + 4, 330 + TILE / 2 + 4, TILE - 8, TILE - 8)):
    q = d.at(320 - 1.5 * TILE, 330 + TILE)
    q.rect(-(TILE - 8) / 2, -(TILE - 8) / 2, TILE - 8, TILE - 8, "#5a2a18", "rust", r=5, ink=1.2)
    q.glow(0, 10, 40, "#ff8a3a", .5)
    pipework(q, 0, 0, TILE - 8, "NE", "#b5683f")
# The chimney's mouth above, and the oven's own door below.
d.rect(320 + 1.5 * TILE - 24, 60, 48, 66, "#2a2521", "rust", ink=1.4)
# A course of bricks on end over the mouth, the iron lintel, and the worn stone hearth below it.
for x in spread(150, 466, 12):
    d.rect(x, 548, 24, 52, satin(mix("#8a5a44", "#5a3a2c", d.rng.random())), "brick", r=2, ink=1.2)
d.shape("M180 610H460V740Q320 800 180 740Z", "#1a1512", "rust", ink=2)
d.rect(170, 600, 300, 18, metal("#4c5256"), r=3, ink=1.2)
d.shape("M130 800L160 770H480L510 800V850H130Z", satin("#8d8a7c"), "stone wear", ink=2)
d.line([(160, 772), (480, 772)], lit("#f0e8d8"), 2, opacity=.4)
d.marks([oval(200 + k * 37, 786 + (k % 3) * 5, 6, 3) for k in range(8)], "#2a2420", .6)
with d.layer("draw", hidden=True):
    d.shape("M190 620H450V735Q320 790 190 735Z", grad(lit("#401408"), lit("#ffab4a")), ink=0)
    d.glow(320, 700, 160, "#ff9a4a", .45)
    for x in (250, 320, 390):
        flame(d, x, 740, 70)
# Gran's loaf on its peel in the fire's light, from the moment it goes in until it is taken out baked.
with d.layer("baking", hidden=True):
    d.shape("M196 742L224 712H416L444 742Z", satin("#6a4a30"), "wood", ink=1.4)
    d.shape(lump(d.rng, 320, 694, 86, 34, .08, 14), satin("#b9773e"), "wear", ink=1.8, shadow=5)
    d.shape(lump(d.rng, 316, 684, 60, 16, .1, 10), lit("#e8b070"), opacity=.55, ink=0)
    for x in (290, 320, 350):
        d.line([(x - 10, 676), (x + 10, 704)], "#6a3a18", 3, opacity=.8)
    d.glow(320, 700, 120, "#ff9a4a", .3)
with d.finish():
    # The window's grey light from the upper left, the dark under the floor, and near the eye the oven's tools:
    # split logs stacked at the left and a poker against the bricks at the right, both clear of the flue board.
    d.glow(0, 0, 460, lit("#ece6d2"), .3)
    d.glow(640, 860, 420, "#05080a", .5)
    for row in range(3):
        for k in range(3 - row):
            x, y = 30 + k * 56 + row * 28, 760 - row * 48
            d.circle(x, y, 27, satin("#6a4a30"), "wood", ink=1.6)
            d.circle(x, y, 20, satin("#c8a070"), ink=.8)
            d.line(arc(x, y, 12, 30, 300, 10), "#8a6440", 1.4)
            d.line(arc(x, y, 6, 60, 330, 8), "#8a6440", 1.2)
    d.line([(612, 566), (552, 870)], "#000000", 14, opacity=.4)
    d.wire([(600, 556), (540, 870)], "#4c5256", 9)
    d.wire([(582, 560), (618, 548)], "#6a4a30", 12)
    d.wire([(546, 840), (530, 860), (548, 872)], "#4c5256", 8)
