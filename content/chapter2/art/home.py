"""The front of Lina's house, the letterbox and the entry panel."""

from _outdoors import *

d = night("M2HouseFront", (44, 96), town=200, vanish=(300, 500), exposure=.85)
ground(d, "#7d7280", "cobbles")
house(d, -9.5, 17, w=8, h=7, turn=70, colour=PINK, windows=(4, 2))
d.floor.rect(-8, 3.3, 16, 1.8, MASONRY, "slabs")
kerb(d, 3.35)
front = d.card(0, 0, 5)
front.rect(-2.15, 0, 6, 7, BRICK, "brick wear").rect(-2.15, 0, 6, 2.85, "#c9ad94", "plaster")
front.rect(-2.15, 0, 6, .35, darker(MASONRY), "stone moss").rect(-2.22, 2.85, 6.1, .14, MASONRY, "wear", shadow=.07)
shutter(front, -1.9, .35, 1.65, 1.75, "#56806f")
front.rect(-2, 2.2, 1.85, .5, darker(PARK_GREEN), "wood wear", shadow=.04)
for x, mark in ((-1.7, "moon"), (-.45, "star")):
    front.emblem(mark, x, 2.45, .22, BRASS)
openbook(front.at(-1.08, 2.45, .0011), 0, 0, 600, 330, rows=(4, 4))
window(front, -1.05, 3.75, w=1.1, h=1.5, view="#1d1a33", curtains="#7a5a78")
for x in (-1.05, 1.3):
    window(front, x, 5.85, w=1.1, h=1.3, view="#1d1a33")
pipe(front, [(2.95, 0), (2.95, 7)], r=.05, colour=IRON)
ivy(front, 2.6, 6.4, w=.9, h=2.8)
plate(front.at(1.3, 2.53, .004), 0, 0, 160, 110, "#2f5490", "wear", screws=False, shadow=5)
front.digits("41", 1.3, 2.53, .28, lit(CHALK), 3)
sconce(front, 2.2, 2.15, power=1)
wet_steps(d, (-.5, 2.2), (.35, 4.6), 7)
litter(d, -.6, 3, n=26, r=1.6, colour=ORANGE, leaves=True)
plant(d, 2.4, 4.5, h=.8)
streetlamp(d, -1.95, 3.9, h=3.7, power=1.3)
d.place("shop", 190, 490, 180, 230)
with d.layer("window", warm=.3):
    front.glow(1.3, 4.5, 1.9, FLAME, .4).rect(.65, 3.7, 1.3, 1.6, PAPER, "wood", shadow=.04)
    front.rect(.73, 3.78, 1.14, 1.44, grad(lit("#ffe2a6"), lit("#f0a552")), "cloth")
    vera = front.at(1.36, 3.78, .0105)
    vera.shape(mirrored("M0-104Q21-102 21-78Q20-60 9-54V-46Q42-40 44 0H0"), lit("#5a3430"), ink=0, opacity=.85, blur=1)
    vera.marks([oval(*polar(0, -80, 25, a), 7.5, 7.5) for a in range(-100, 101, 33)], lit("#5a3430"), .85)
    front.rect(.73, 5.1, 1.14, .12, "#b5704a").line("M1.8 5.1V4.5", INK, .012).rect(.55, 3.6, 1.5, .11, MASONRY, shadow=.06)
with d.layer("misoHome", hidden=True, warm=.5):
    cat(d, .82, 4.9, y=3.66, scale=1.25)
with d.layer("slate", hidden=True, warm=.5):
    front.line("M.5 3.5L1.3 3.66 2.1 3.5", PAPER, .015).rect(.22, 2.9, 2.16, .64, OAK, "wood", shadow=.05)
    front.rect(.28, 2.96, 2.04, .52, "#252a30", "wear")
    for x, mark in zip(spread(.55, 2.05, 4), ("moth", "lantern", "lantern", "moon")):
        front.emblem(mark, x, 3.22, .42, lit(CHALK))
with d.layer("door", warm=.2):
    door(front, 1.3, w=1, colour="#7a3f4c")
with d.layer("doorway", hidden=True):
    door(front, 1.3, w=1, colour="#7a3f4c", open=70, beyond="#e0a05c")
with d.layer("letterboxes", warm=.7):
    boxes = front.at(.28, 1.35, .004)
    plate(boxes, 0, 0, 160, 210, darker(BRASS, .3), screws=False)
    for x, y in cells(0, 0, 2, 3, 74, 66):
        plate(boxes, x, y, 68, 60, screws=False, edge=3, shadow=0, r=3)
        boxes.rect(x - 22, y - 16, 44, 7, INK, ink=0).rect(x - 12, y + 4, 24, 12, PAPER, ink=.5)
    boxes.at(38, -22, 1, 12).rect(-18, -10, 36, 16, "#f3c9cf")
with d.layer("entry", warm=.8):
    entry = front.at(2.22, 1.35, .004)
    plate(entry, 0, 0, 100, 180, screws=False)
    entry.line([[(-28, y), (28, y)] for y in (-70, -60, -50)], INK, 4)
    for x, y in cells(0, 22, 2, 3, 40, 38):
        entry.circle(x, y, 13, lit("#ffe2a6"))
with d.layer("freeBooks", warm=.2):
    carton = crate(d, -.95, 4.3, w=.62, h=.3, depth=.42, turn=8)
    books(carton, -.14, .2, n=3)
    books(carton, .15, .24, n=2, turn=20)

d = Closeup("M2Letterbox", chapter=2, colour="#b89c86", mat="plaster")
for x, y in cells(320, 440, 3, 3, 540, 560):
    plate(d, x, y, 524, 544, darker(BRASS, .22), "brushed rust", r=6, screws=False)
recess(d, 320, 35, 150, 50, PAPER, 3)
d.scribble(260, 20, 120, 30, 1)
with d.layer("flap"):
    plate(d, 320, 440, 500, 520, BRASS, r=8, edge=8)
    recess(d, 320, 240, 360, 34, r=12)
    d.at(400, 232, 1, -7).rect(-70, -34, 140, 44, "#f3c9cf", "paper", shadow=3)
    engraved = darker(BRASS, .68)
    d.emblem("house", 262, 345, 84, engraved, carved=True).line("M165 412V398H359V412", engraved, 5)
    d.emblem("bell", 410, 352, 56, engraved, carved=True).circle(466, 350, 29, PAPER, shadow=2).emblem("moth", 466, 350, 44, "#6a3a54")
    recess(d, 320, 505, 370, 166)
    for x in (204, 320, 436):
        wheel(d, x, 505, 106, 150)
    drips(d, 470, 640, 34, 4)
for i, x in enumerate((204, 320, 436)):
    d.place(f"wheel{i}", x, 505, 106, 150)
with d.layer("inside", hidden=True):
    recess(d, 320, 440, 490, 510, "#3a2a22", 4, "brushed rust")
    d.shape("M75 695L140 610H500L565 695Z", "#6a5034", "rust").glow(320, 480, 280, SODIUM, .25)
    d.shape("M72 185L8 120V760L72 695Z", metal(BRASS), "brushed", shadow=8)
    drips(d, 320, 655, 40, 4)


def birthday_card(p):
    p.rect(-120, -150, 240, 300, "#f6dcd6", "paper", shadow=8).rect(-106, -136, 212, 272, None, ink=.6)
    p.digits("17", 0, -82, 66, "#b04a5c", 3.4)
    for x in (-48, 48):
        p.rect(x - 38, 34, 76, 46, satin("#c98a5c"), r=5).rect(x - 40, 26, 80, 18, WHITE, r=8).rect(x - 4, -4, 8, 30, BLUE)
        flame(p, x, -4, 26)
    p.scribble(-80, 92, 160, 36, 2)


with d.layer("card", hidden=True):
    birthday_card(d.at(250, 420, 1, -8))
with d.part("carKey", 465, 450, 150, 230, hidden=True, hit=(415, 335, 100, 230)) as p:
    p.wire("M0-112V-80", STEEL, 6)
    car_key(p.at(0, 8, 1.6, 180))
with d.part("coin", 440, 640, 100, hidden=True) as p:
    items.coin(p.at(0, 0, .8, squash=.75))

d = Closeup("M2EntryPanel", chapter=2, colour="#b89c86", mat="plaster")
d.rect(-4, -4, 62, 870, satin("#7a3f4c"), "wood", shadow=12)
plate(d, 340, 405, 480, 740, BRASS, r=18, edge=8, shadow=16)
for x, y in cells(340, 92, 13, 2, 22):
    d.circle(x, y, 5, INK, ink=0)
for number, (x, y) in enumerate(cells(340, 212, 2, 2, 216, 82), 5):
    recess(d, x, y, 204, 70, PAPER, 5, "paper")
    d.digits(str(number), x - 76, y, 40, INK, 3).circle(x + 72, y, 21, ball("#efe6d0"), shadow=3)
    if number == 7:
        d.circle(x - 4, y, 30, "#f6dcd6", shadow=2).emblem("moth", x - 4, y, 48, "#6a3a54")
    else:
        d.scribble(x - 50, y - 16, 90, 32, 1)
recess(d, 340, 460, 410, 286, darker(BRASS, .6), 14)
for i, p in d.grid("key", 340, 460, 3, 2, 124, gap=8):
    button(p, 0, 0, 114, mark=SIGNS[i], colour="#f0dfb4")
with d.part("enter", 340, 672, 230, 104) as p:
    button(p, 0, 0, 220, 94, "key", "#7fb58a", r=20)
bulb(d, 500, 672, 15, "#6fe39a", on=False)
# Once the code has been taken the key stays lit, so that the panel, looked at again, shows the door open.
with d.layer("granted", hidden=True):
    bulb(d, 500, 672, 15, "#6fe39a")
    d.glow(340, 672, 230, "#9dffc0", .8, ry=110)

s = Sheet("M2HomeThings", chapter=2)
with s.item("M2_CarKey", turn=35, scale=.9) as p:
    car_key(p)
with s.item("M2_Coin", scale=.85) as p:
    items.coin(p)
with s.sprite("M2_ClueCard", 400, 300) as p:
    p.rect(-200, -150, 400, 300, "#4a3428", "brushed rust")
    birthday_card(p.at(0, 0, .9, -6))
