"""Inside the mill: the millstones, the barred gear wheel, the village oven and the ladder to the loft."""

from kit import *

SILT, BLEACHED, MIST, LANTERN = "#23282b", "#6f7468", "#d9dccb", "#f2a65a"
WOODS = "#7b7464"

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
    d = Room(name, chapter=4, x=-.1, eye=1.5, vanish=(330, 400), exposure=.62, wall=WOODS, light=MIST, ambient="#586068")
    d.interior(w=4.6, depth=6.2, h=3.4, wall=WOODS, mat="boards wear", floor="#5e5446", floor_mat="planks", dado=0,
               ceiling="#3a3630", ceiling_mat="boards", beams=3)
    window(d.left, 3.4, 1.3, w=.9, h=1.1, panes=(2, 2), view=MIST, sun=.8, slant=(.35, .5))
    cobweb(d.back, -2.3, 3.4, r=.6)
    # The barred wheel on the back wall: the gear that drives the stones, with its iron bars through it.
    with d.layer("wheel", warm=.45):
        face = d.back.at(-.35, 1.9, .0034)
        gear(face, 0, 0, 300, teeth=16, colour="#8a6a44", holes=6)
        for angle in BARS:
            face.at(0, 0, 1, angle).rect(-14, -330, 28, 200, metal("#4c5256"), "rust", r=4, ink=1.4)
        face.circle(0, 0, 60, metal("#4c5256"), "rust", ink=1.4)
    # The stones, on their wooden tun.
    tun = d.model(-1.05, 3.7)
    tun.cylinder(0, 0, 0, .85, .55, "#6a5a45")
    tun.cylinder(0, .55, 0, .78, .18, "#9c988a")
    tun.cylinder(0, .73, 0, .78, .18, "#aaa596")
    sack(d, -.15, 3.3, turn=-15, colour="#a38f66")
    sack(d, .25, 3.0, turn=25, colour="#8f7d5c")
    with d.layer("oven", warm=.5):
        stove(d, 1.25, 4.5, turn=-35, fire=False, colour="#8c6a54")
    with d.layer("fire", hidden=True):
        stove(d, 1.25, 4.5, turn=-35, fire=True, colour="#8c6a54")
    if ladder_down:
        with d.layer("ladder", hidden=True, warm=.4):
            ladder(d, .55, 5.9, h=3.4, lean=.7, colour="#8a7654")
    with d.layer("hatch"):
        d.ceiling.rect(.2, 4.9, .8, .8, darker(WOODS, .35), "boards", ink=1.4)
    with d.layer("door"):
        d.floor.glow(-.2, 1.8, .9, MIST, .25)
    d.floor.glow(-.6, 3.2, .9, "#d8d0b8", .18)
    motes(d, 60, 260, 300, 320, n=22, colour=MIST)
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
