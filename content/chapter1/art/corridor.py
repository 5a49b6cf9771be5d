"""The corridor and its close-ups. Its 3 windows, 8 lockers and 2 lamps are the locker's code: add none."""

from _downstairs import *

d = Room("Corridor", x=.1, exposure=.8, vanish=(322, 372))
d.interior(w=4.1, depth=6.7, h=3.2, floor_mat="slabs", beams=2)
for z in (6.05, 5, 3.98):
    window(d.left, z, 1.15, w=.78, h=1.6, panes=(1, 2), sun=.62, slant=(.42, .56))
radiator(d.left, 5)
clock(d.back, .1, 2.42, r=.22, time=(7, 50))
pipe(d.right, [(6.6, 0), (6.6, 2.8), (1, 2.8)], colour=COPPER)
poster(d.right, 6.1, 1.25, emblem="drop", accent=BLUE)
poster(d.right, 3.3, 1.3, w=.5, h=.7, emblem="sun")
cobweb(d.back, -2.05, 3.1)
sign(d.back, -.62, 2.28, w=.34, h=.2, mark="bell", colour=PAPER, on=False)
sign(d.back, 1.05, 2.28, w=.34, h=.2, mark="note", colour="#e2644e")
footprints(d.floor, (-.5, 6.2), (1.25, 4.3), 7)
litter(d, -.5, 4.6, n=3, r=.6)
for z in (5.1, 3.3):
    striplight(d, 0, z, y=3.2, drop=.45)
with d.layer("door", warm=.35):
    door(d.back, -.62, style="glass")
with d.layer("doorway", hidden=True):
    door(d.back, -.62, style="glass", open=72, beyond="#c98a5c")
with d.layer("radioDoor", warm=.3):
    door(d.back, 1.05, w=.85, style="metal", colour="#7d5648")
    pad = d.back.at(.36, 1.3, .002)
    plate(pad, 0, 0, 100, 150, screws=False)
    pad.rect(-34, -58, 68, 26, lit("#b9e6a5"))
    for x, y in cells(0, 20, 3, 3, 25):
        pad.circle(x, y, 8, INK, ink=0)
with d.layer("radioDoorway", hidden=True):
    door(d.back, 1.05, w=.85, style="metal", colour="#7d5648", open=72, hinge=1, beyond="#2f5a5c")
    plate(d.back.at(.36, 1.3, .002), 0, 0, 100, 150, screws=False)
with d.layer("cooler", warm=.3):
    dispenser(d, -1.55, 6.3)
with d.layer("lockers", warm=.2):
    row = lockers(d.right, 4.5, columns=4)
    padlock(row.front.at(.3, 1.18, .0009), 0, 0, hole=False)
    drips(d.floor, 1.35, 4.1, .22)
with d.layer("bucket"):
    vessel(d, 1.3, 2.75, "bucket", "#7c8a8c", inside="#15181c")
near = desk(d, -.85, 2.95, w=1, depth=.58, school=True, turn=9)
vessel(near, -.33, .14, "cup", TEAL)
with d.layer("register", warm=.6):
    books(near, .14, .3, colour=RED, turn=18, scale=1.35)
with d.layer("key", warm=.9, hit=(372, 590, 100, 80)):
    items.key(d.floor.fit(.68, 3.02, .42, turn=-20))
    glint(d, *d.px(.6, .02, 3.08), 9)

d = Closeup("Register", colour=OAK, mat="wood wear")
d.at(560, 110, 1.5, 60).rect(-60, -5, 110, 10, tube(YELLOW, 90), shadow=3).shape("M50-5L68 0 50 5Z", PAPER)
openbook(d, 262, 440, 750, 590, rows=(0, 0))
for i in range(24):
    x, y = 14 + i // 12 * 120, 222 + i % 12 * 39
    d.digits(str(i + 1), x + 8, y, 15, "#6a3a34").line([(x - 6, y + 15), (x + 104, y + 15)], "#7d8fa0", 1, .6)
    if i < 23:
        d.scribble(x + 26, y - 12, 78, 24, 1)
drips(d, 196, 650, 24, 3)
broom(d, 450, 232, 70, "#6a3a34")
rota(d, 456, 470, 57, "#4d4450")
for row, column in enumerate((2, 0, 3, 1, 4)):
    thumbprint(d, 342 + column * 57, 356 + row * 57, 19)
d.shape("M258 722H280V815L269 800 258 815Z", satin(MUSTARD), shadow=3)
d.place("names", 130, 440, 250, 500)
d.place("grid", 450, 450, 330, 400)

d = Closeup("Locker", colour=PAINT, mat="wear")
for x in (-262, 320, 902):
    plate(d, x, 430, 560, 900, PAINT, "wear rust", r=4, screws=False, shadow=4)
for y in (40, 76, 112):
    recess(d, 190, y, 220, 14, r=7)
for y in (190, 690):
    hinge(d, 36, y, 50, 100, STEEL)
plate(d, 490, 82, 150, 84, STEEL, r=4)
d.rect(442, 58, 96, 48, PAPER, "paper").blob(lump(d.rng, 490, 82, 36, 16), "#56789a", ink=0, opacity=.5, blur=3)
plate(d, 320, 200, 330, 96, IRON, "brushed rust")
recess(d, 228, 200, 56, 56, r=28)
recess(d, 412, 200, 56, 56, r=28)
drips(d, 470, 720, 56)
with d.part("hook", 320, 255, 260, 300) as p:
    p.wire("M-92 130V-30A92 92 0 0 1 92-30V100", STEEL, 34)
with d.layer("body"):
    plate(d, 320, 490, 420, 330, r=44, edge=11, shadow=16)
    recess(d, 320, 480, 330, 176)
    d.emblem("lantern", 320, 612, 44, darker(BRASS, .55), carved=True)
for i, p in d.grid("wheel", 320, 480, 3, 1, 98, 160, gap=8):
    wheel(p, 0, 0, 98, 160)
with d.layer("inside", hidden=True):
    d.rect(40, -4, 560, 868, darker(PAINT, .72), "wear")
    d.shape("M40-4L110 50V770L40 864Z", darker(PAINT, .5), "rust").shape("M600-4L530 50V770L600 864Z", darker(PAINT, .3), "wear")
    d.shape("M40 864L110 770H530L600 864Z", darker(PAINT, .35), "rust").glow(330, 420, 330, d.pal.light, .2)
    d.shape("M110 215H530L600 262H40Z", PAINT, "wear").rect(40, 262, 560, 18, satin(darker(PAINT)), shadow=12)
    for i, colour in enumerate((RED, "#4f6d8a", MUSTARD, GREEN)):
        d.rect(128 + i * 33, 70 + i % 2 * 16, 31, 168 - i % 2 * 16, tube(darker(colour, .25)), "wear", r=3, shadow=4)
    d.wire("M270 300V335Q270 352 284 344", STEEL, 7)
    drips(d, 330, 812, 60)
with d.layer("jacket", hidden=True):
    d.wire("M276 346V372M180 410L276 372 372 410", OAK, 8)
    jacket(d.at(276, 540, 3.7))
with d.layer("oldPhone", hidden=True):
    old_phone(d.at(425, 165, 1.55, 14))
with d.layer("photo", hidden=True):
    class_photo(d.at(492, 400, .33, 7))
    d.circle(496, 344, 9, ball(RED), shadow=3)

d = Closeup("Cooler", colour="#b9b49c", mat="plaster")
d.rect(-4, 520, 648, 350, PAINT, "wear").rect(-4, 508, 648, 16, lighter(PAINT), shadow=4)
note(d, 566, 230, 130, 180, 5, 0, tape=True).emblem("drop", 0, -28, 62, BLUE).scribble(-45, 20, 90, 50, 3)
bottle = "M170-10H470V170Q470 235 365 262V300H275V262Q170 235 170 170Z"
d.shape(bottle, tube("#a9cfd9"), "glass", opacity=.85, shadow=12)
with d.clip(bottle):
    d.rect(160, 150, 320, 160, tube("#4c9fca"), opacity=.85).ellipse(320, 150, 150, 13, "#9fdcf2", ink=.6)
    d.line([[(170, y), (470, y)] for y in (30, 42, 96, 108)], WHITE, 3, .35)
    for x, y, r in ((300, 230, 7), (330, 200, 10), (312, 178, 5)):
        d.circle(x, y, r, WHITE, opacity=.4)
plate(d, 320, 600, 380, 620, "#e3dcc6", "wear", r=26, screws=False, shadow=18)
recess(d, 320, 540, 280, 330, "#4a5158", 18)
plate(d, 320, 708, 290, 36, STEEL, r=6, screws=False)
d.line([[(x, 698), (x, 718)] for x in spread(200, 440, 13)], INK, 5, .7)
bulb(d, 190, 335, 8, "#6fe39a")
with d.layer("tap"):
    d.rect(304, 440, 32, 56, tube(STEEL), r=5, shadow=5)
    button(d, 320, 420, 96, 66, "drop", "#4d94d6", r=14, mark_colour=WHITE)
    d.emblem("drop", 320, 530, 22, "#a9dcf5", ink=.6)

d = Closeup("Keypad", colour="#b9b49c", mat="plaster")
d.rect(-4, 700, 648, 170, PAINT, "wear").rect(-4, 690, 648, 16, lighter(PAINT), shadow=4)
d.rect(575, -4, 70, 870, satin(WALNUT), "wood", shadow=10).wire("M320-10V90", STEEL, 22)
plate(d, 300, 420, 420, 680, BRASS, r=20, edge=8, shadow=16)
d.emblem("note", 300, 122, 40, darker(BRASS, .6), carved=True)
recess(d, 300, 205, 320, 96, "#b9d6a0", mat="glass")
for i, x in enumerate(spread(189, 411, 4)):
    d.line([(x - 24, 238), (x + 24, 238)], "#2c3a28", 3, .6)
    d.place(f"cell{i}", x, 200, 70, 84)
recess(d, 300, 500, 340, 430, darker(BRASS, .6), 14)
drips(d, 50, 600, 30, 4)
keypad(d, 300, 500, 94, 90, 12, confirm=False)

s = Sheet("CorridorItems")
with s.item("M1_Key", turn=-35) as p:
    items.key(p)
with s.item("M1_Photo", turn=-8) as p:
    class_photo(p.at(0, 0, .19))
with s.item("M1_OldPhone", turn=14, scale=.95) as p:
    old_phone(p)
with s.item("M1_Jacket") as p:
    jacket(p)
with s.item("M1_Water") as p:
    flask(p, full=True)

d = Closeup("ClassPhoto", size=(640, 520), vignette=0, grain=.5)
with d.layer("gap"):
    class_photo(d.at(320, 260, 1.15, -2))
with d.layer("boy", hidden=True):
    class_photo(d.at(320, 260, 1.15, -2), ren=.55)
