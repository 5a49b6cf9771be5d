"""The landing: three doors, the caretaker's cupboard and the lost-property box."""

from _upstairs import *

DOORS = {"tap": -1.55, "palette": 0, "flask": 1.55}
CUPBOARD, CHEST = "#c08a48", "#b8623e"

d = Room("m1_landing", eye=1.55, vanish=(320, 400), exposure=.85)
d.interior(w=4.9, depth=4.7, h=4.1, floor_mat="checker", dado=1.15, beams=2)
window(d.back, 0, 2.92, w=2.9, h=.8, panes=(5, 1), view="sky", sun=.7, slant=(-.2, 1.75))
d.light(0, 2.1, 2.6, power=.9, reach=3)
board(d.left, 4.25, 1.35, w=.7, h=.8, kind="cork")
cobweb(d.back, -2.43, 3.95, r=.7)
pipe(d.back, [(2.33, 0), (2.33, 3.95)], colour=COPPER)
with d.layer("bell"):
    disc(d.back.fit(-1.95, 3.15, .3), 0, 0, 50, RED)
    screw(d.back.fit(-1.95, 3.15, .3), 0, 0, 10)
clock(d.back, 1.92, 3, time=(7, 10))
for x in (-.78, .78):
    poster(d.back, x, 1.4, w=.32, h=.45, emblem="drop" if x < 0 else "star", accent=BLUE)
footprints(d.floor, [(-.1, 2.2), (-.25, 2.6), (-.5, 3), (-.8, 3.45), (-1.1, 3.9), (-1.4, 4.35)], .24)
litter(d, .7, 3.9, n=2, r=.4)
for (name, x), number in zip(DOORS.items(), ("6", None, "8")):
    with d.layer(name + "Sign", warm=.7):
        door_sign(d.back.at(x, 2.5, .0047), name, number)
with d.layer("washDoor", warm=.3):
    door(d.back, DOORS["tap"], colour=PAINT, open=22, beyond="#4a6a70")
with d.layer("artDoor", warm=.3):
    leaf = door(d.back, 0)
    disc(leaf.hinged(0, .06, 0).flat().fit(0, 1.55, .1), 0, 0, 50)
with d.layer("artOpen", hidden=True, warm=.3):
    door(d.back, 0, open=62, beyond="#4a3f66")
with d.layer("nine", hidden=True, warm=.7):
    d.back.at(.216, 2.5, .0029).wire(NINE, BRASS, 19)
with d.layer("labDoor", warm=.3):
    door(d.back, DOORS["flask"], style="glass", colour="#8a6a7a")
with d.layer("labOpen", hidden=True, warm=.3):
    door(d.back, DOORS["flask"], style="glass", colour="#8a6a7a", open=62, hinge=1, beyond="#3f5a52")

seat = bench(d, -1.25, 3.15, w=1.2, back=False, turn=28)
vessel(d, .78, 4.4, "bucket", STEEL, inside="#31505a")
d.model(.78, 4.4).rod([(0, .1, 0), (.05, 1.25, -.25)], .013, OAK)
for name, opened in (("box", False), ("boxOpen", True)):
    with d.layer(name, hidden=opened, warm=.55, seed="box"):
        trunk = chest(d, -1.2, 3.12, y=.46, w=.68, h=.36, depth=.38, colour=CHEST, turn=28, open=opened)
        trunk.front.emblem("umbrella", -.14, .12, .17, PAPER).digits("?", .14, .12, .15, PAPER)
for name, angle in (("cupboard", 0), ("cupboardOpen", 35)):
    with d.layer(name, hidden=bool(angle), warm=.45, seed="cupboard"):
        press = cabinet(d, 1.32, 2.75, w=.66, h=.92, depth=.4, colour=CUPBOARD, doors=1, turn=-32, open=angle)
        if not angle:
            q = press.front.fit(0, .58, .34)
            plate(q, 0, 0, 100, 56, shadow=2)
            for x in (-28, 0, 28):
                wheel(q, x, 0, 24, 36, "0")
plant(d, 1.42, 2.5, y=.92, h=.3, colour="#8a8548")
with d.layer("stairs"):
    rail = d.model(-.72, 1.8)
    for x in spread(-.7, -.14, 5):
        rail.rod([(x, 0, 0), (x, .5 + x * .3, 0)], .013, IRON)
    rail.rod([(-.8, .27, 0), (0, .54, 0)], .03, WOOD)
    rail.box(0, 0, -.05, .11, .62, .11, WOOD, "wood wear")
    rail.lathe(0, .62, 0, [(.03, 0), (.065, .04), (.065, .09), (.02, .13)], WOOD)

d = Closeup("m1_cupboard", colour=PAINT, mat="plaster")
d.rect(30, 40, 580, 830, satin(darker(CUPBOARD)), "wood wear", shadow=18).bevel(30, 40, 580, 830, 8)
cupboard_inside(d, 66, 76, 508, 740, (310, 600), CUPBOARD)
for x, w, h, colour, emblem in ((150, 96, 130, TEAL, "drop"), (262, 80, 96, RED, None), (490, 90, 150, BLUE, "star")):
    tin(d, x, 300, w, h, colour, emblem)
items.rope(d.fit(378, 245, 120))
items.brush(d.fit(210, 730, 190, 75))
tin(d, 450, 790, 130, 120, GREEN)
drips(d, 340, 588, 22)
with d.layer("wrench"):
    items.wrench(d.fit(215, 505, 220, -28))
    sparkle(d, 150, 520)
with d.layer("block"):
    moth_block(d.fit(455, 525, 130, 3), *LOOSE_BLOCKS[0])
    sparkle(d, 510, 468)
with d.layer("door"):
    panel(d, 320, 446, 516, 748, CUPBOARD, corners=None, border=44)
    for y in (190, 690):
        hinge(d, 66, y, 56, 96)
    plate(d, 320, 400, 400, 340)
    for x, name in zip((220, 320, 420), ("flask", "tap", "palette")):
        disc(d, x, 308, 46, ENAMEL, shadow=2)
        door_mark(d, name, x, 308, 62)
    knob(d, 500, 650, 30, BRASS, None)
    note(d, 250, 665, 170, 110, -4, 3, tape=True)
    recess(d, 320, 455, 310, 150)
for _, p in d.grid("wheel", 320, 455, 3, 1, 92, 136, gap=8):
    wheel(p, 0, 0, 92, 136)

d = Closeup("m1_lostbox", colour=WOOD, mat="boards")
panel(d, 320, 410, 590, 640, CHEST, corners=IRON)
recess(d, 320, 410, 520, 570, "#3a2622", mat="cloth")
d.blob([(70, 160), (300, 130), (330, 260), (200, 330), (230, 640), (120, 670), (80, 400)], satin("#5f7488"), "stripes", shadow=8)
d.emblem("umbrella", 450, 260, 220, darker(TEAL), 35, ink=1.5)
for x, y, turn, colour in ((470, 560, 20, YELLOW), (380, 610, -30, PINK)):
    mitten = d.at(x, y, 1, turn)
    mitten.shape("M-32 50V-20C-34-76 34-76 32-14Q64-34 56 2L32 30V50Z", satin(colour), "cloth", shadow=6)
    mitten.rect(-35, 44, 70, 24, WHITE, "stripes", r=5)
items.book(d.fit(170, 540, 170, -12), BLUE, "fish")


def lighter_item(p):
    p.rect(-22, -8, 44, 54, metal(BRASS), "brushed", r=6).rect(-16, -28, 24, 21, metal(STEEL), r=2)
    p.marks([oval(x, y, 2, 2) for x in (-10, -3, 3) for y in (-22, -14)], BLACK).circle(13, -16, 7, ball(IRON))
    p.at(-22, -8, 1, -115).rect(0, -26, 44, 26, metal(BRASS), "brushed", r=6)
    p.emblem("lantern", 0, 20, 30, darker(BRASS, .6), carved=True)


with d.layer("lighter"):
    d.glow(325, 420, 130, FLAME, .25)
    lighter_item(d.fit(335, 410, 180, 14))
    sparkle(d, 380, 400)
with d.layer("lid"):
    panel(d, 320, 410, 590, 640, CHEST, "boards wear", corners=IRON)
    q = note(d, 320, 220, 300, 130, -2, 0, tape=True)
    q.emblem("umbrella", -55, 4, 84, NAVY).digits("?", 60, 4, 76, NAVY, 3)
    plate(d, 320, 420, 480, 200)
    recess(d, 320, 420, 410, 150)
for _, p in d.grid("wheel", 320, 420, 4, 1, 92, 136, gap=8):
    wheel(p, 0, 0, 92, 136)
with d.part("latch", 320, 625, 190, 170) as p:
    plate(p, 0, -30, 150, 76)
    p.wire("M-48-26V26Q-48 56 0 56T48 26V-26", lighter(BRASS), 17)

d = Closeup("m1_artdoor", colour=PAINT, mat="plaster")
d.rect(44, -10, 552, 880, satin(WALNUT), "wood", shadow=14)
panel(d, 320, 520, 490, 1100, WOOD, corners=None, border=50)
d.rect(120, 300, 400, 300, ENAMEL, "wear", r=22, shadow=9).line(rectangle(134, 314, 372, 272, 14) * 2, NAVY, 5)
d.glow(410, 450, 150, "#5a4420", .5)
door_mark(d, "palette", 222, 450, 140)
nine = d.at(405, 452, 2.1)
nine.line(NINE, "#7a6844", 18).line(NINE, lighter(ENAMEL, .8), 15)
nine.marks([oval(-2, -48, 3, 3), oval(-10, 46, 3, 3)], BLACK)
d.wire("M470 590V640", IRON, 14)
plate(d, 490, 700, 70, 150)
d.wire("M490 680H395", lighter(BRASS), 20)
for x, y, colour in ((180, 680, BLUE), (215, 715, YELLOW), (160, 735, RED)):
    d.blob(lump(d.rng, x, y, 16, 20), colour, opacity=.6)
with d.layer("peephole"):
    disc(d, 320, 165, 58)
    d.circle(320, 165, 32, ball("#4a5a80"), "glass").ellipse(309, 152, 10, 6, WHITE, opacity=.7)
for name, top in (("top", True), ("foot", False)):
    with d.layer(name, hidden=True):
        plate_half(d.at(405, 452, 2.1), top)
d.place("topSlot", 405, 395, 200, 150)
d.place("footSlot", 405, 530, 200, 120)

d = Room("m1_peep", focal=400, vanish=(320, 400), exposure=.6, light="#c9a0c0")
d.interior(w=4.4, depth=5, h=3.2, beams=3)
window(d.back, .1, .8, w=1.9, h=1.9, panes=(3, 2), sun=.7)
easel(d, -1.2, 3.4, turn=30)
easel(d, 1.3, 3.8, turn=-25)
stool(d, .9, 2.6)
with d.layer("figure"):
    person(d, .05, 2.3, h=1.68, body="suit", hair="messy")
with d.layer("form", hidden=True):
    dress_form(d, .05, 2.3, "#5a5060")
with d.layer("rim"):
    d.shape([rectangle(-5, -5, 650, 870), oval(320, 430, 285, 285, 90)], "#0b0908", ink=0)
    for width in (70, 40):
        d.line(arc(320, 430, 285, steps=90), "#0b0908", width, .35)
    d.wire(arc(320, 430, 292, steps=90), darker(BRASS, .35), 18).line(arc(320, 430, 235, -70, -25), WHITE, 9, .18)

s = Sheet("m1_landing_items")
with s.item("M1_Wrench", turn=-40) as p:
    items.wrench(p)
with s.item("M1_Lighter", turn=12) as p:
    lighter_item(p.at(8, -4))
for number, place in enumerate(LOOSE_BLOCKS, 1):
    with s.item(f"M1_Block{number}", turn=-8, scale=.82) as p:
        moth_block(p, *place)
with s.item("M1_PlateTop", scale=1.2) as p:
    plate_half(p.at(0, 20), True)
with s.item("M1_PlateFoot", scale=1.35) as p:
    plate_half(p.at(0, -28), False)
