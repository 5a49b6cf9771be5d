"""The public washroom, the staff's behind it, and their close-ups."""

from _station import *

# The valves' answer: how high the tide stood in each pane.
TIDES = (2, 0, 3, 1)
LAKE = "#2f7480"


def tiled_wall(name):
    return closeup(name, "#8fada6", "tile wear")


d = room("StationWashroom", x=-.05, eye=1.6, vanish=(312, 366), exposure=.62)
d.interior(w=4.1, depth=4.2, h=3.3, wall=TILE, mat="tile", floor="#66787a", floor_mat="slabs", dado=1.1, dado_mat="tile wear")
d.light(-.7, 2.3, 3.7, "#a8d8e0", .8, 2.6)
striplight(d, .3, 3, y=3.3, drop=.25, power=.7)
with d.layer("panes"):
    d.back.rect(-1.92, 1.62, 2.44, 1.36, PETROL, "wear")
    for x, tide in zip(spread(-1.58, .18, 4), TIDES):
        d.back.rect(x - .25, 1.7, .5, 1.2, grad(lit("#a9d2d0"), lit("#d3ebe0")), "glass")
        level = 1.88 + tide * .28
        d.back.rect(x - .25, 1.7, .5, level - 1.7, lit("#3f7f78"), "moss", ink=0).line([(x - .25, level), (x + .25, level)], lit("#12302e"), .04)
        d.back.line([[(x + side * .25, y), (x + side * .15, y)] for y in spread(1.88, 2.72, 4) for side in (-1, 1)], lit("#12302e"), .028)
pipe(d.back, [(2, 3.1), (.66, 3.1), (.66, 1.35), (-1.6, 1.35)], colour=COPPER)
picture(d.left, 3.7, 1.35, w=.6, h=.85, kind="mirror", colour=STEEL)
d.right.rect(3.4, 1.2, .4, .35, WHITE, "wear").rect(3.45, .7, .3, .5, "#b9b49c", "cloth")
sign(d.back, 1.35, 2.28, w=.4, h=.22, mark="crown", colour=CREAM, on=False)
with d.layer("door", warm=.3):
    door(d.back, 1.35, w=.85, colour="#7d6a4c", style="plank")
with d.layer("doorway", hidden=True):
    door(d.back, 1.35, w=.85, colour="#7d6a4c", style="plank", open=70, hinge=1, beyond="#b9a06c")
with d.layer("flood"):
    d.floor.shape([(-2.05, 4.2), (2.05, 4.2), (2.05, 2.7), *smooth([(1.8, 2.6), (1, 2.15), (.2, 2.5), (-.6, 2), (-1.8, 2.3)], False), (-2.05, 2.4)],
                  LAKE, "water", ink=0, opacity=.78)
    for x in spread(-1.2, .2, 4):
        d.floor.glow(x, 2.8, .2, TUBE, .3, ry=.5)
    d.floor.line([arc(.9, 3.1, r) for r in (.12, .25, .4)], TUBE, .012, .5)
with d.layer("trough", warm=.3):
    basin = d.model(-.72, 4.2)
    for x in (-.85, .85):
        basin.box(x, 0, .1, .16, .45, .75, "#8e9898", "moss")
    basin.box(0, .45, 0, 2.3, .42, .95, "#d9dccb", "wear rust").top.rect(-1.07, .08, 2.14, .79, "#4d5a58", "dirt")
    for x in (-1.3, -.72, -.14):
        d.model(x, 4.2).rod([(0, 1.35, .04), (0, 1.3, .22), (0, 1.2, .25)], .025, GOLD)
with d.layer("brim"):
    water = d.model(-.72, 4.2, y=.872).level()
    water.rect(-1.1, .06, 2.2, .86, lit("#3f8f9a"), "water", ink=0)
    for x, z in ((-.6, .4), (.1, .65), (.6, .35)):
        fish(water.fit(x, z, .4))
with d.layer("stream"):
    d.card(-.72, 0, 3.95).line([(0, 1.2), (0, .87)], lit("#bfeaf0"), .03, .85)
    d.card(-.72, 0, 3.24).line([[(x, .87), (x, .02)] for x in (-.7, -.66, .2, .5, .53)], lit("#9fd6e0"), .016, .6)
vessel(d, -1, 2.2, "bucket", "#a9844a", "#1a3a42")


def valve_face(heights):
    """The valve board's face, each knob so many notches up its slot."""
    manifold = d.model(.86, 2.1, turn=-14, scale=.76)
    face = manifold.box(0, .5, -.05, .54, .5, .12, "#a8503f", "wear rust").front
    for x, height in zip(spread(-.18, .18, 4), heights):
        face.rect(x - .015, .57, .03, .36, BLACK).circle(x, .6 + height * .1, .045, GOLD)


with d.layer("valves", warm=.7):
    manifold = d.model(.86, 2.1, turn=-14, scale=.76)
    for x in spread(-.18, .18, 4):
        manifold.rod([(x, 0, 0), (x, .55, 0)], .025, COPPER)
    valve_face((0, 0, 0, 0))
# Once set, the board in the room shows the knobs where they were set, over the face that it had.
with d.layer("valvesSet", hidden=True, warm=.7):
    valve_face(TIDES)

d = tiled_wall("ValveBoard")
for x in spread(140, 500, 4):
    d.rect(x - 20, -10, 40, 880, tube(COPPER), "wear", shadow=10)
plate(d, 320, 410, 560, 640, "#a8503f", "wear rust", r=24, edge=8, shadow=18)
for x in spread(140, 500, 4):
    d.rect(x - 24, 126, 48, 76, grad("#d3ebe0", "#a9d2d0"), "glass", ink=2).rect(x - 24, 172, 48, 30, "#3f7f78").emblem("wave", x, 160, 30, "#12302e")
    recess(d, x, 455, 26, 420, r=13)
    d.line([[(x + side * 20, y), (x + side * 44, y)] for y in spread(290, 620, 4) for side in (-1, 1)], CREAM, 5)
drips(d, 90, 770, 40)
for i, x in enumerate(spread(140, 500, 4)):
    with d.part(f"knob{i}", x, 620, 104) as p:
        handwheel(p, 0, 0, 40, GOLD)
for i, x in enumerate(spread(140, 500, 4)):
    d.place(f"track{i}", x, 455, 112, 440)

d = tiled_wall("FishTrough")
d.rect(-10, 60, 660, 34, tube(COPPER, 90), "wear", shadow=10)
plate(d, 320, 490, 700, 640, "#d9dccb", "wear rust", r=50, edge=12, screws=False, shadow=20)
recess(d, 320, 490, 590, 540, "#7d8a84", 44, "dirt")
d.glow(320, 620, 220, "#3a3020", .6)
disc(d, 320, 650, 56, GOLD)
d.marks([oval(*polar(320, 650, 28, a), 8, 8) for a in range(0, 360, 60)], BLACK)
with d.layer("leaves", hidden=True):
    for x, y, turn, colour in ((170, 380, 20, "#b9772f"), (450, 340, 160, "#c9923f"), (470, 590, -40, "#a3622c"), (170, 620, 200, "#c9923f")):
        leaf(d.at(x, y, 1.4, turn), colour)
with d.layer("handle", hidden=True):
    door_handle(d.at(320, 480, 1.8, -12))
    sparkle(d, 380, 440, 16)
with d.layer("water", hit=(25, 220, 590, 540)):
    d.blob(lump(d.rng, 320, 650, 52, 46), "#3a3a20", "moss")
    d.rect(25, 220, 590, 540, grad("#3f97a0", "#1c505c"), "water", r=44, opacity=.84)
    d.glow(200, 330, 220, TUBE, .3, ry=100).glow(330, 500, 70, GOLD, .35, ry=30)
    for x in (70, 110, 540, 580):
        d.line(f"M{x} 750Q{x - 30} 660 {x} 610T{x} 500", "#2c6a4c", 9, .8)
for i, (x, y, colour) in enumerate(((170, 380, "#e8a34a"), (450, 340, "#ecc873"), (470, 590, "#d9803f"), (170, 620, "#ecc873"))):
    with d.part(f"fish{i}", x, y, 150, 96) as p:
        fish(p.at(0, 0, 1.35), colour)
with d.layer("stream"):
    d.rect(308, 210, 24, 100, tube("#bfeaf0"), ink=0, opacity=.85).line([oval(320, 310, r, r * .36) for r in (30, 58, 90)], WHITE, 2.5, .6)
d.wire("M320 78V210", GOLD, 34)
handwheel(d, 320, 78, 46, "#a8503f")


def mural(p):
    """480 square: the old tram on the valley's floor, where no two of its nine tiles look alike."""
    with p.clip(rectangle(-240, -240, 480, 480)):
        p.rect(-240, -240, 480, 480, grad("#3f7a9a", "#cfe2d2", "#e8d9a8"), ink=0)
        p.circle(-165, -170, 44, "#f2c45a").emblem("bird", 170, -196, 46, WHITE).emblem("cloud", 130, -150, 70, WHITE)
        p.shape("M-240 0L-150-90-80-30 40-70 150-110 240-40V240H-240Z", "#7fa6a0").rect(-240, 128, 480, 112, "#5a8a5c")
        p.line([(-240, -186), (240, -186)], IRON, 2).rect(-240, 122, 480, 10, IRON)
        for x, name, colour in ((-170, "flower", "#f2d9a0"), (0, "fish", "#f2c45a"), (170, "wheat", "#e8c070")):
            p.emblem(name, x, 186, 60, colour, ink=1)
        old_tram(p.at(0, 0, 1.04))


d = room("StaffWashroom", x=.1, eye=1.5, vanish=(330, 380), exposure=.62, light="#ffdca8")
d.interior(w=3.3, depth=3.6, h=3, wall="#b9b49c", floor="#7a6a5c", floor_mat="checker", dado=1.25, trim="#4f7a6a", dado_mat="tile")
pendant(d, -.1, 2.7, y=3, drop=.45, colour=FLAME, power=1.5, beam=1.1)
pipe(d.back, [(-1.55, 0), (-1.55, 2.75), (1.65, 2.75)], colour=COPPER, valve=True)
vent(d.back, 1, 2.25)
sink(d.left, 2.95)
with d.layer("mirror"):
    picture(d.left, 3, 1.3, w=.5, h=.7, kind="mirror", colour=STEEL)
SCRAMBLE = (4, 0, 2, 1, 7, 3, 5, 6)
wall_face = d.back.at(-.5, 1.62, .0029)
with d.layer("mural", warm=.45):
    wall_face.rect(-264, -264, 528, 528, GOLD, "wear").rect(-240, -240, 480, 480, "#4a4440", "plaster")
    places = cells(0, 0, 3, 3, 160)
    for (x, y), tile in zip(places, SCRAMBLE):
        if tile != 7:
            with wall_face.clip(rectangle(x - 77, y - 77, 154, 154)):
                mural(wall_face.at(x - places[tile][0], y - places[tile][1]))
with d.layer("muralWhole", hidden=True, warm=.45):
    mural(wall_face)
lockers(d, 1.42, 3.6, columns=1, rows=1, colour="#56706c")
with d.layer("locker", warm=.6):
    face = lockers(d, .92, 3.45, columns=1, rows=1, colour="#b08a44", scale=1.08).front
    face.rect(-.13, .95, .26, .14, IRON).marks([rectangle(x, .98, .05, .08) for x in (-.1, -.025, .05)], CREAM)
# Once its wheels have given, Otto's locker stands open, its door swung out, drawn over the shut one.
with d.layer("lockerOpen", hidden=True, warm=.6):
    box = d.model(.92, 3.45, scale=1.08)
    inside = box.box(0, 0, 0, .38, 1.85, .42, "#b08a44", "wear").front
    inside.rect(-.17, .09, .34, 1.7, "#1e1a16").bevel(-.17, .09, .34, 1.7, .012, True)
    inside.rect(-.15, 1.3, .3, .02, darker("#b08a44", .4))
    door = box.hinged(-.19, .42, -115).box(.19, .09, 0, .34, 1.7, .02, "#b08a44", "wear").front
    door.line([[(-.09, y), (.09, y)] for y in (1.35, 1.42, 1.49)], BLACK, .013)
bench(d, -.45, 2.85, w=1.2, back=False)
d.model(-.7, 2.6).soft(0, .47, -.12, .34, .08, .26, "#c9c2b0")
with d.layer("boots", warm=.25):
    for x in (.72, .92):
        boot = d.card(x, 0, 2.3 + x * .1).at(0, 0, .004)
        boot.glow(-8, 0, 40, BLACK, .6, ry=9).shape("M-14-96H22L20 0H-40Q-44-22-12-30Z", satin("#33403c"), "wear").shape("M-13-62H21L20 0H-40Q-44-22-12-30Z", "#8a7a5c", "mud")
with d.layer("notes"):
    litter(d, -.2, 2, n=3, r=.4, colour="#7fa6a0", scale=.5)

d = closeup("TileMural", "#4f7a6a", "tile wear")
plate(d, 320, 400, 548, 548, GOLD, "wear", r=8, edge=8)
recess(d, 320, 400, 488, 488, "#4a4440", 2, "plaster")
d.place("origin", 160, 240, 160)
for i, (x, y) in enumerate(cells(0, 0, 3, 3, 160)[:8]):
    with d.part(f"tile{i}", 320 + x, 400 + y, 160, hidden=i == 7) as p:
        with p.clip(rectangle(-78, -78, 156, 156, 5)):
            mural(p.at(-x, -y))
        p.bevel(-78, -78, 156, 156, 4)
with d.layer("whole", hidden=True):
    mural(d.at(320, 400))
    d.line([line for k in (-80, 80) for line in ([(320 + k, 160), (320 + k, 640)], [(80, 400 + k), (560, 400 + k)])], WHITE, 1.5, .35)
with d.layer("gap", hidden=True):
    d.rect(246, 326, 148, 148, GOLD, ink=0, opacity=.22).line(rectangle(246, 326, 148, 148) + [(246, 326)], "#ffd98a", 3, .8)
with d.layer("mortar"):
    d.blob(lump(d.rng, 320, 400, 82, 82, .12, 14), satin("#c9bfa6"), "rock", shadow=5).line("M280 360L316 396 304 430M316 396L366 386", INK, 2, .7)

d = closeup("OttosLocker", "#4a615e", "wear rust")
d.rect(60, -5, 520, 870, "#1e2826", "wear").shape("M60-5L110 40V800L60 865Z", "#2c3a38").shape("M580-5L530 40V800L580 865Z", "#3a4c48")
d.glow(320, 330, 300, FLAME, .2).digits("131", 320, 250, 130, "#f1f0e2", 3, -4).line("M190 340Q320 322 452 330", "#f1f0e2", 5, .8)
d.shape("M110 540H530L580 620H60Z", "#56706c", "wear").rect(60, 620, 520, 20, "#3a4c48", shadow=12)
with d.layer("snapshot"):
    old_tram(photo(d, 446, 440, 120, 96, 7).at(0, 6, .22))
with d.layer("flask"):
    d.rect(130, 450, 70, 130, tube("#7a3a30"), "wear", r=12, shadow=6).rect(136, 430, 58, 34, tube(STEEL), r=6)
with d.layer("fuse", hidden=True):
    cartridge(d.at(340, 574, 1.5, -6))
    sparkle(d, 400, 544)
with d.layer("door"):
    plate(d, 320, 430, 530, 900, "#b08a44", "wear rust", r=4, screws=False, shadow=6)
    for y in (50, 86, 122):
        recess(d, 320, y, 280, 14, r=7)
    plate(d, 320, 430, 440, 400, IRON, "brushed", r=18, shadow=12)
    d.rect(140, 262, 360, 134, CREAM, "wear", r=8)
    d.rect(176, 294, 52, 70, grad("#ffe6a6", "#eaa74e"), r=5, ink=2.5)
    d.rect(298, 272, 44, 114, satin("#2f5a4c"), r=4, ink=2.5).circle(332, 334, 4.5, GOLD)
    d.circle(438, 330, 38, ball("#3a3438")).circle(438, 330, 14, ball(GOLD))
    recess(d, 320, 510, 362, 176)
for _, p in d.grid("wheel", 320, 510, 3, 1, 104, 160, gap=14):
    wheel(p, 0, 0, 104, 160)

s = Sheet("WashroomItems", chapter=3)
with s.item("M3_Handle", turn=-20) as p:
    door_handle(p)
with s.item("M3_Fuse", turn=-30) as p:
    cartridge(p)
