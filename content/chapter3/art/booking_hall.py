"""The booking hall, the ticket office behind it, and their close-ups."""

from _station import *

FARES = (("child", "3"), ("cat", "5"), ("adult", "7"))
ROLLS = (("#c9654a", "circle"), ("#e0b84e", "triangle"), ("#5a9a78", "square"), ("#5f8fc2", "star"))
# From the bottom up, for each peg.
STACKS = ((2,), (3, 0), (1,))


def slats(p, x, y, w, h, n, colour="#9a8a64"):
    for i in range(n):
        p.rect(x, y + h * i / n, w, h / n, tube(colour, 90), "wear" if i % 3 else "rust", ink=.7)


d = room("BookingHall", x=.1, vanish=(326, 400), exposure=.62)
d.interior(w=4.7, depth=4.7, h=3.9, wall="#aab5a6", floor="#8e9898", floor_mat="checker", dado=1.05, dado_mat="tile", beams=2)
window(d.left, 4.15, 1.6, w=.75, h=1.8, panes=(2, 4), view="trees", sun=.9, slant=(.55, .85))
d.back.shape([(-.8, 2.75), *[(x, 2.75 - y) for x, y in arc(0, 0, .8, -90, 90, 16)], (.8, 2.75)], grad(lit("#16323c"), lit("#44707a")))
d.back.line([[(0, 2.75), (x, 2.75 - y)] for x, y in arc(0, 0, .8, -90, 90, 6)] + [[(x, 2.75 - y) for x, y in arc(0, 0, r, -90, 90, 16)] for r in (.3, .8)], WALNUT, .05)
cobweb(d.back, 2.35, 3.8, .7, 180)
with d.layer("poster"):
    poster(d.right, 4.2, 1.4, w=.6, h=.85, emblem="mountain", accent=GREEN)
d.back.rect(-.72, 1.02, 1.44, 1.4, WALNUT, "wood").rect(-.6, 1.1, 1.2, 1.2, grad(lit("#c99a52"), lit("#4a3420")))
d.back.line([[(x, 1.1), (x, 2.3)] for x in spread(-.5, .5, 7)], darker(GOLD), .025)
ledge(d.back, 0, 1, w=1.6, depth=.3)
pendant(d, .2, 3.9, y=3.9, drop=1, colour=GOLD, power=1, beam=1.1)
footprints(d.floor, (.2, 2), (1.5, 4.4), 7)
with d.layer("dropped"):
    litter(d, -.3, 3.3, n=7, r=1, colour="#d9a85c", scale=.6)
with d.layer("fares", warm=.55):
    face = picture(d.back, -1.52, 1.15, w=1.12, h=1.5, kind="blank", colour=WALNUT).front.at(0, .75, .005)
    face.rect(-100, -138, 200, 276, ENAMEL, "wear")
    for y, (who, fare) in zip((-88, -4, 84), FARES):
        fare_figure(face.at(-48, y + 38, .8), who, lit(CREAM))
        face.digits(fare, 50, y + 4, 58, lit("#ffd98a"), 3)
with d.layer("shutter", warm=.5):
    slats(d.back, -.6, 1.1, 1.2, 1.2, 11)
    d.back.rect(-.2, 1.12, .4, .2, GOLD).marks([rectangle(x, 1.16, .08, .12) for x in (-.15, -.04, .07)], CREAM)
d.place("counter", 315, 378, 150, 150)
with d.layer("door", warm=.35):
    door(d.back, 1.55, w=.95, h=2.2, colour="#7d5236")
    d.back.rect(1.74, .84, .24, .4, GOLD, "wear").rect(1.82, 1, .08, .08, lit(BLACK))
with d.layer("doorway", hidden=True):
    door(d.back, 1.55, w=.95, h=2.2, colour="#7d5236", open=70, beyond="#c99a52")
for x in (-.75, .75):
    d.model(x, 3.7).lathe(0, 0, 0, [(.14, 0), (.12, .04), (.025, .07), (.025, .85), (.05, .9), (.02, .95)], GOLD)
cable(d, (-.75, .85, 3.7), (.75, .85, 3.7), .28, "#7a3a30", .018)
plant(d, 2.05, 3.7, h=1, colour="#7a6a3c")
bench(d, -1.55, 3.05, w=1.5, turn=48)
with d.layer("basket", warm=.3):
    basket = d.model(1.05, 2.65, turn=-22)
    face = basket.box(0, 0, 0, .48, .34, .34, "#b08a4e", "thatch").front
    face.rect(-.14, .05, .28, .24, BLACK, r=.05).line([[(x, .05), (x, .29)] for x in spread(-.1, .1, 4)], "#b08a4e", .014)
    basket.rod([(-.12, .34, .17), (-.08, .45, .17), (.08, .45, .17), (.12, .34, .17)], .012, LEATHER)

d = closeup("TicketWindow", "#356a72", "tile")
d.rect(20, -10, 600, 690, satin(WALNUT), "wood", shadow=14).rect(60, -10, 520, 650, grad("#2c2018", "#8a6234"))
d.glow(420, 260, 260, FLAME, .4).line([[(x, 0), (x, 380)] for x in spread(90, 550, 9)], darker(GOLD, .2), 10, ink=1)
d.wire("M60 380H580", darker(GOLD, .2), 14).shape("M90 500H550L580 640H60Z", satin(OAK), "wood wear")
d.rect(-10, 636, 660, 70, satin(OAK), "wood wear", r=10, shadow=16)
with d.layer("salt"):
    d.rect(290, 440, 30, 70, tube(WHITE), r=4).ellipse(305, 440, 15, 5, "#3a2418")
with d.layer("plunger", hidden=True):
    plunger(d.at(180, 500, 2.1))
with d.layer("spoon", hidden=True, hit=(350, 520, 190, 100)):
    spoon(d.at(444, 572, 1.6, -72))
    sparkle(d, 396, 548)
with d.layer("shutter"):
    slats(d, 60, -10, 520, 648, 14)
    plate(d, 320, 420, 440, 380, GOLD, r=20, edge=8, shadow=14)
    for x, who in ((202, "adult"), (320, "child"), (438, "cat")):
        fare_figure(d.at(x, 384, 1.12), who, "#3a2a1c")
    recess(d, 320, 490, 362, 176)
for _, p in d.grid("wheel", 320, 490, 3, 1, 104, 160, gap=14):
    wheel(p, 0, 0, 104, 160)


def ticket_roll(p, index):
    """Side on, 150 by 64."""
    colour, mark = ROLLS[index]
    p.rect(-74, -31, 148, 62, tube(colour), "paper", r=9).line([[(x, -29), (x, 29)] for x in (-52, 52)], darker(colour, .5), 1.5, .7)
    p.emblem(mark, 0, 0, 38, "#fff6dc", ink=.8)


d = room("TicketOffice", x=-.1, eye=1.55, vanish=(306, 350), exposure=.7, light="#ffd9a0")
d.interior(w=3.5, depth=3.7, h=3, wall="#a9a88c", mat="wallpaper", floor="#6a5440", trim=WALNUT, dado_mat="planks", beams=1)
window(d.right, 3.2, 1.15, w=.7, h=1, view="#2c5560", bars=True, panes=(1, 1))
holes = d.model(-.72, 3.7, y=1.25).box(0, 0, 0, 1.6, 1.2, .22, OAK, "wood").front
for x, y in cells(0, .6, 6, 4, .255, .285):
    holes.rect(x - .11, y - .125, .22, .25, "#241a16")
    if d.rng.random() < .6:
        holes.rect(x - .085, y - .12, .17, d.rng.uniform(.06, .19), d.rng.choice((PAPER, "#d9a85c", "#b9c9c0")), ink=.6)
cobweb(d.back, -1.75, 2.9)
clock(d.back, 1.3, 2.3, r=.15, time=(9, 51))
cabinet(d, 1.3, 3.7, w=.65, h=1.15, colour="#56706c", doors=0, drawers=3)
rug(d, 0, 2.3, w=2, depth=.9, colour="#6a3f38", emblem="wave")
with d.layer("calendar", warm=.7):
    leafs = d.back.at(.62, 1.82, .004)
    leafs.rect(-84, -110, 168, 210, "#7a3a30", "wear", shadow=5).rect(-74, -30, 148, 120, WHITE, "paper", shadow=3)
    date_stamp(leafs.at(0, -66, .66), CREAM)
    leafs.digits("04.09", 0, 26, 37, lit("#2a1c1c"), 3)
counter = desk(d, -.3, 3.15, w=2.2, depth=.75, h=.8, colour="#8a5c36")
lamp(counter, .88, .2, h=.5, colour="#e8c070", power=1.5)
books(counter, -.02, .18, n=3)
vessel(counter, -.12, .58, "cup", WHITE, "#3a2418")
with d.layer("rolls", warm=.6):
    stand = d.model(-.92, 2.72, y=.8)
    stand.box(0, 0, -.12, .72, .04, .24, WALNUT, "wood")
    for x in (-.24, 0, .24):
        stand.cylinder(x, .04, 0, .012, .36, GOLD)


def roll_stacks(stacks):
    """The rolls on the desk's stand, peg by peg from the bottom up, as its close-up has them."""
    stand = d.model(-.92, 2.72, y=.8)
    for x, stack in zip((-.24, 0, .24), stacks):
        for level, index in enumerate(stack):
            stand.cylinder(x, .04 + level * .085, 0, .11, .08, ROLLS[index][0])


with d.layer("rollsStacked", warm=.6):
    roll_stacks(((0, 1, 2, 3), (), ()))
with d.layer("rollsSorted", hidden=True, warm=.6):
    roll_stacks(STACKS)
with d.layer("stamp", warm=.8):
    d.model(.17, 2.62, y=.8).box(0, 0, -.1, .36, .07, .22, IRON, "wear")
    date_stamp(d.card(.17, 1.02, 2.6).at(0, 0, .004))
with d.layer("chair"):
    chair(d, .85, 2.05, turn=205)
vessel(d, -1.1, 2.3, "bin", "#56706c", "#15181c", scale=.55)
with d.layer("slips"):
    litter(d, -.6, 2.05, n=6, r=.4, colour="#d9a85c", scale=.5)


def stubs(p):
    """The last six ticket stubs on their string; 41 and 42 have no hole. 440 wide."""
    p.line("M-226-50Q0-36 226-50", "#c2a26a", 3)
    for x, number in zip(spread(-185, 185, 6), range(37, 43)):
        stub = p.at(x, 0, 1, p.rng.uniform(-4, 4))
        stub.rect(-32, -50, 64, 104, "#e0b468", "paper", r=4, shadow=3).digits(str(number), 0, -18, 28, weight=3)
        if number <= 40:
            stub.circle(0, 26, 11, "#1c1410")


def village_list(p):
    """The foot of the list: a girl, an old woman and a boy. 400 by 250."""
    p.rect(-200, -125, 400, 250, PAPER, "paper", shadow=5).scribble(-170, -116, 300, 44, 2)
    faces = (dict(hair="bob", clothes="#c9a23f"), dict(hair="bun", hair_colour="#b9b6b4", old=True, headscarf="#3f4f80"), dict(hair="messy", clothes="#e8c15a"))
    for y, number, look in zip((-38, 24, 86), ("40", "41", "42"), faces):
        p.digits(number, -150, y, 32, weight=3).scribble(-30, y - 14, 190, 28, 1).line([(-180, y + 30), (180, y + 30)], "#7d8fa0", 1)
        bust(p.at(-78, y + 2, .15), **look)


def loose_tile(p):
    p.rect(-42, -42, 84, 84, satin("#5a8a5c"), "wear", r=5, shadow=3).rect(-42, -42, 84, 22, "#7fa6a0").line([(-42, -18), (42, -18)], IRON, 5)
    p.emblem("fish", 0, 13, 40, "#f2c45a", ink=1).line(arc(8, 6, 28), "#5a3a20", 2.5, .4)


d = closeup("TicketRolls", "#8f8e74", "wallpaper")
d.rect(-5, 600, 650, 270, satin("#8a5c36"), "wood wear")
panel(d, 320, 336, 610, 540, OAK, border=18, corners=None)
d.rect(130, 100, 380, 150, CREAM, "wear", r=8, shadow=3)
for x, stack in zip((200, 320, 440), STACKS):
    d.line([[(x, 124), (x, 230)], [(x - 54, 230), (x + 54, 230)]], "#3a3340", 5)
    for level, index in enumerate(stack):
        ticket_roll(d.at(x, 206 - level * 42, .66), index)
for x in (130, 320, 510):
    d.rect(x - 9, 290, 18, 300, tube(GOLD), r=9, shadow=8)
plate(d, 320, 596, 600, 40, WALNUT, "wood", r=6, screws=False)
for i, x in enumerate((130, 320, 510)):
    d.place(f"peg{i}", x, 426, 170, 300)
for i in range(len(ROLLS)):
    with d.part(f"roll{i}", 130, 544 - i * 64, 150, 64) as p:
        ticket_roll(p, i)
with d.layer("drawer"):
    plate(d, 320, 670, 590, 100, "#7d5236", "wood", r=6, screws=False)
    d.circle(320, 670, 18, ball(GOLD), shadow=4)
with d.layer("drawerOpen", hidden=True):
    d.shape("M30 616H610L630 790H10Z", "#2c2018", "wood", shadow=12)
    plate(d, 320, 812, 630, 60, "#7d5236", "wood", r=6, screws=False)
with d.layer("stubs", hidden=True):
    stubs(d.at(256, 706, .95))
with d.layer("tile", hidden=True):
    loose_tile(d.at(546, 704, 1.2, 8))

d = closeup("DateStamp", "#8a5c36", "wood wear")
d.rect(-5, -5, 650, 400, "#8f8e74", "wallpaper").glow(560, 120, 360, FLAME, .35)
d.rect(294, 100, 52, 130, tube(GOLD), shadow=10).ellipse(320, 84, 96, 62, ball(WALNUT), shadow=12)
plate(d, 320, 340, 520, 260, GOLD, r=30, edge=9, shadow=18)
recess(d, 320, 340, 460, 170)
plate(d, 320, 500, 570, 64, IRON, "brushed rust", screws=False)
recess(d, 320, 500, 430, 18, r=9)
d.rect(40, 610, 150, 96, satin(IRON), r=10, shadow=6).rect(52, 622, 126, 72, "#3f2c66", "cloth", r=6)
for i, p in d.grid("slug", 320, 340, 4, 1, 104, 150, gap=8):
    button(p, 0, 0, 98, 142, None, "#e0d4ae")
with d.layer("set", hidden=True):
    for x, digit in zip(spread(152, 488, 4), "0409"):
        d.digits(digit, x, 338, 64, "#2b1c18", 3)
with d.layer("list", hidden=True):
    village_list(d.at(320, 630, 1.04))
    d.digits("0409", 450, 528, 28, "#5a3f8a", 3, -6)

s = Sheet("BookingHallItems", chapter=3)
with s.item("M3_Plunger", turn=30, scale=.92) as p:
    plunger(p)
with s.item("M3_Spoon", turn=40) as p:
    spoon(p)
with s.item("M3_Tile", turn=-8) as p:
    loose_tile(p)
for name, parts in (("clue_3_1", ((stubs, 0, .86),)), ("clue_3_2", ((village_list, 0, .92),)),
                    ("clue_3_51", ((village_list, -48, .7), (stubs, 96, .7)))):
    with s.sprite(name, 400, 300) as p:
        p.rect(-200, -150, 400, 300, satin("#5a3c26"), "wood wear")
        for draw, y, scale in parts:
            draw(p.at(0, y, scale))
