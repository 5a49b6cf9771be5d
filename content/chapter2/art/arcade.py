"""The shut arcade: Mum's car, its key and boot, and the prize machine."""

from _outdoors import *

CAR = "#6fa5a0"
CANDY = "#c9567c"


def plush(p, colour="#e8a04e"):
    flat_cat(p, colour, BLUE, stitched=True)
    p.rect(-13, 14, 26, 20, darker(colour, .25), "cloth", r=4).circle(0, 14, 7, metal(STEEL))


def child_seat(p):
    p.shape(mirrored("M0-150Q70-152 78-100L92-70 74-40 84 70Q104 80 100 130H0"), satin("#3c3a4c"), "wear", shadow=10)
    p.shape(mirrored("M0-132Q54-132 56-90L54 60Q80 80 76 112H0"), satin("#d0a648"), "cloth wear")
    p.line("M-54 60Q0 46 54 60M-54-70Q0-58 54-70", darker("#d0a648", .5), 2).line("M-26-66L-8 50M26-66L8 50M0 56V108", "#2a2834", 12)
    p.circle(0, 54, 17, ball(STEEL)).circle(0, 54, 8, RED)


def twin_seats(p):
    for x, mark in ((-108, "moth"), (108, "lantern")):
        child_seat(p.at(x, 0, 1, x / 50))
        p.circle(x * 1.03, -100, 24, PAPER, shadow=2).emblem(mark, x * 1.03, -100, 36, "#6a3a54")


d = night("M2Arcade", (90, 80), town=260, vanish=(320, 450), exposure=.8)
ground(d, "#6f6678", "cobbles")
house(d, -7.5, 15, w=6, h=7.5, turn=25, colour=BRICK, mat="brick", windows=(3, 3))
d.floor.rect(-12, 5.9, 24, 2, MASONRY, "slabs")
hall = d.card(0, 0, 7.5)
hall.shape("M-3.2 0V4.2H-1.6Q.6 6.9 2.8 4.2H6V0Z", "#7a5a8c", "plaster").rect(-3.2, 0, 9.2, .4, darker(MASONRY), "stone")
hall.line("M-3.2 4.2H-1.6Q.6 6.9 2.8 4.2H6", PAPER, .12, ink=1)
for x in (-2.8, -.5, 1.8):
    shutter(hall, x, .3, 2, 2.2, "#8a8496")
hall.rect(-3.2, 3.25, 9.2, .12, CANDY, shadow=.05).glow(.6, 4.35, 2.6, "#ff6fa5", .45)
hall.circle(.6, 4.35, .85, "#2c2040").line(star(.6, 4.35, -.72, -.32) + star(.6, 4.35, -.72, -.32)[:1], lit("#ffc0dc"), .06)
for x, mark, colour in ((-.85, "note", "#7fe3e0"), (2.05, "crown", "#ffd98a")):
    hall.glow(x, 3.95, .9, colour, .35).emblem(mark, x, 3.95, .6, lit(colour))
for i, x in enumerate(spread(-3, 5, 27)):
    hall.circle(x, 3.31, .05, lit("#ffe6b0") if i % 4 else "#4a4050", ink=0)
d.light(.6, 3.8, 6.4, "#ff7fb0", 1, 3.4)
awning(hall, 1.4, 2.55, w=9, depth=.8, colour=CANDY)
kerb(d, 5.95)
streetlamp(d, -2.9, 6.2, h=4.2)
d.light(-.5, 3, 2.2, SODIUM, .9, 3.2)
d.floor.circle(.4, 2.5, .36, "#4a4450", "rust").line([arc(.4, 2.5, r) for r in (.12, .24, .3)], opacity=.6)
litter(d, .2, 3, n=6, r=1.4, colour="#e8a9c0")
wet_steps(d, (1.2, 2.4), (1.9, 4.4), 6)
d.place("neon", 362, 250, 260, 130)
with d.layer("machine", warm=.45):
    m = d.model(2.08, 5.2, turn=-14)
    face = m.box(0, 0, 0, .95, 2, .6, CANDY, "wear").front
    m.box(0, 2, -.03, 1.03, .26, .68, "#e8c15a", "wear").front.emblem("star", 0, 2.13, .2, lit(WHITE))
    face.rect(-.4, .95, .8, .95, grad(lit("#ffeccc"), lit("#e0a0a8")), "glass").line("M.12 1.9V1.55", INK, .012)
    plush(face.at(.12, 1.36, .004))
    face.rect(-.47, .76, .94, .14, IRON).circle(-.2, .9, .05, ball(RED)).circle(.2, .83, .05, ball(YELLOW)).rect(-.25, .15, .5, .34, BLACK, r=.04)
    m.shine(0, 1.4, .9, "#ffd0c0", .7, 1.8, 1)
with d.layer("car", warm=.2):
    car(d, -.62, 5.7, CAR)
with d.layer("bootLid", hidden=True, warm=.3):
    side = d.card(-.62, 0, 4.3)
    side.glow(-1.45, .95, .6, FLAME, .7).shape("M-1.2 .95L-1.72 1.55-1.8 1.5-1.3 .9Z", CAR, "wear")
    side.glow(1.55, .66, .5, FLAME, .8)

d = Closeup("M2CarKey", chapter=2, vignette=0, grain=.5)
with d.layer("fob"):
    d.line(arc(320, 715, 62), STEEL, 12, ink=1.2)
    d.shape("M296 290V90L320 56 344 90V124L330 142 344 160V184L330 202 344 220V290Z", metal(STEEL), "brushed", shadow=10)
    plate(d, 320, 480, 270, 420, "#45415a", "wear", r=84, screws=False, edge=12, shadow=16)
with d.part("unlock", 320, 395, 170, 150) as p:
    button(p, 0, 0, 160, 136, colour="#8fd0c2", r=44)
    p.rect(-28, -6, 56, 44, INK, r=6).line("M-16-6V-24A17 17 0 0 1 17-30", INK, 8)
with d.part("release", 320, 560, 170, 150) as p:
    button(p, 0, 0, 160, 136, colour=SODIUM, r=44)
    p.shape("M-52 22V0H-28L-14-22H20L34 0 54 6V22Z", INK).line("M-30-4L-54-32", INK, 7)
    for x in (-26, 30):
        p.circle(x, 24, 12, INK).circle(x, 24, 4, SODIUM, ink=0)

d = Closeup("M2Boot", chapter=2, colour="#3a3048", mat="cobbles")
d.rect(-10, 90, 660, 680, satin(CAR), "wear", r=80, shadow=20).shape("M20 110L-20-10H660L620 110Z", darker(CAR, .4), "wear")
recess(d, 320, 390, 570, 520, "#352c3a", 46, "cloth")
d.shape("M42 630L100 470H540L598 630Q590 650 560 650H80Q50 650 42 630Z", "#5a4a54", "cloth").glow(320, 300, 380, FLAME, .3)
bulb(d, 320, 150, 10)
for x in (70, 570):
    d.wire(f"M{x} 200L{x + (x - 320) / 9} 40", STEEL, 9)
    button(d, x, 705, 110, 60, colour="#c9503e", r=18)
d.rect(-10, 760, 660, 56, tube(STEEL, 90), r=26, shadow=12).rect(230, 680, 180, 52, PAPER, "wear", r=5).scribble(250, 692, 140, 28, 1)
with d.layer("seats"):
    twin_seats(d.at(320, 360, 1.08))
with d.part("crank", 215, 580, 200, 130) as p:
    crank(p.at(0, 0, 1.5, -8))
with d.part("fuse", 450, 585, 140, 100) as p:
    fuse(p.at(0, 0, 1.1, 14))

d = Closeup("M2PrizeMachine", chapter=2, colour="#4a3560", mat="plaster")
plate(d, 320, 440, 610, 900, CANDY, "wear", r=24, screws=False, shadow=16)
for x in spread(60, 580, 9):
    bulb(d, x, 36, 9)
recess(d, 320, 315, 540, 490, "#f3cfc0", 14)
with d.clip(rectangle(54, 74, 532, 482, 10)):
    d.rect(50, 70, 540, 490, grad("#ffe9cc", "#c98aa5"), "stripes").glow(320, 150, 300, WHITE, .4)
    d.marks([star(d.rng.uniform(70, 570), d.rng.uniform(150, 460), 11, 5) for _ in range(16)], WHITE, .6)
    for x, colour in ((84, "#8fb5d9"), (150, "#b5d98f"), (222, "#d98fb5"), (548, "#c9b5e8")):
        flat_cat(d.at(x, 515, 1, d.rng.uniform(-25, 25)), colour, stitched=True)
    d.rect(315, 510, 170, 60, "#2a2034", r=8)
d.rect(54, 104, 532, 16, tube(STEEL, 90), shadow=5).line("M400 74V215", "#5a3a30", 3)
plate(d, 320, 635, 580, 124, IRON, r=12)
recess(d, 150, 650, 110, 44, r=22)
recess(d, 250, 790, 230, 110, r=14)
with d.part("prize", 400, 350, 210, 290) as p:
    p.line("M0-140V-60", "#5a3a30", 3)
    plush(p.at(0, 20, 1.8))
with d.part("carriage", 190, 150, 90, 110) as p:
    p.rect(-6, -30, 12, 60, tube(STEEL))
    plate(p, 0, -36, 76, 34, "#e8c15a", screws=False, shadow=3)
    p.rect(-26, 26, 52, 16, metal(IRON), r=5)
for name, x, mirror in (("bladeLeft", 174, False), ("bladeRight", 206, True)):
    with d.part(name, x, 220, 28, 72) as p:
        p.at(0, 0, mirror=mirror).shape("M-9-32H8V32Q-12 10-9-32Z", metal("#d5dbe0"))
for name, turn in (("stickUp", 0), ("stickLeft", -30), ("stickRight", 30)):
    with d.part(name, 150, 615, 170, 140) as p:
        p.at(0, 38, 1, turn).rect(-7, -64, 14, 66, tube(STEEL), r=5).circle(0, -68, 27, ball(RED))
with d.layer("arrows"):
    d.emblem("arrow", 68, 650, 30, PAPER, turn=-90).emblem("arrow", 232, 650, 30, PAPER, turn=90)
with d.part("snip", 350, 635, 110) as p:
    disc(p, 0, 0, 48, YELLOW)
    items.scissors(p.at(0, 0, .6))
with d.part("slot", 510, 635, 120, 110) as p:
    plate(p, 0, 0, 104, 96)
    recess(p, -18, 0, 12, 60, r=4)
    p.emblem("star", 18, 0, 34, darker(BRASS, .6), carved=True)
with d.layer("won", hidden=True):
    with d.clip(rectangle(138, 738, 224, 104, 12)):
        flat_cat(d.at(250, 800, 1.4, 70), "#e8a04e", stitched=True)

s = Sheet("M2ArcadeThings", chapter=2)
with s.item("M2_GateFuse", turn=-30) as p:
    fuse(p)
with s.item("M2_Crank", turn=-15, scale=.9) as p:
    crank(p)
with s.item("M2_CatBell") as p:
    p.line(oval(0, -14, 40, 24) + [(40, -14)], BLUE, 9, ink=1)
    items.bell(p.at(0, 22, .55))
with s.item("M2_Token", scale=.85) as p:
    items.coin(p, STEEL, "hexagon")
with s.sprite("M2_ClueSeats", 400, 300) as p:
    p.rect(-200, -150, 400, 300, "#453a48", "cloth")
    twin_seats(p.at(0, 10, .88))
