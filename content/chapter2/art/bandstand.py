"""The bandstand and its shadow theatre."""

from _outdoors import *

VELVET = "#8f3a48"
SCREEN = "#f8dfa4"
LEFT_ON_SCREEN = ("bell", "moon", "moth", "lantern")


def cutout(p, index, colour):
    """The cave, the girl with her kitten, the temple, and the boy on the cliff: 120 wide, standing on y = 90."""
    if index == 0:
        p.shape("M-60 90V-10L-42-52-10-74 26-60 50-20 60 30V90H34Q34 0 0-4Q-32 0-32 90Z", colour, ink=0)
    elif index == 1:
        silhouette(p.at(-16, 90, 1.25), "dress", "bob", colour, None)
        p.at(30, 90, .36).shape(mirrored("M0-92H8L21-106 23-82Q27-68 17-60C30-46 42-20 29 0H0"), colour, ink=0).line("M20-5Q60-2 52-54", colour, 9)
    elif index == 2:
        p.shape(mirrored("M0-66Q10-36 44-30L26-20V-2Q36 14 60 14L40 28V90H16V44H0"), colour, ink=0)
    else:
        p.shape("M-44 90L-30 40-52 8-40-4H60V90Z", colour, ink=0)
        silhouette(p.at(10, -2, .86), "coat", "short", colour, None)
        p.line("M4-66L-30-62", colour, 5).emblem("lantern", -32, -46, 32, colour)


def curtains(p, w, h):
    """Round an opening of that size, centred on the pen."""
    for side in (-1, 1):
        q = p.at(0, 0, mirror=side < 0)
        q.shape([(w * .58, -h * .55), (w * .42, -h * .55), (w * .46, -h * .1), (w * .52, h * .2), (w * .49, h * .56), (w * .58, h * .56)],
                tube(VELVET), "cloth", shadow=w / 70)
    for x in spread(-w * .47, w * .47, 6):
        p.ellipse(x, -h * .55, w * .11, h * .09, satin(VELVET), "cloth", shadow=w / 120)


d = night("M2Bandstand", (80, 90), town=0, vanish=(320, 470), x=.25)
hills(d, 80)
ground(d, "#5a6a48")
treeline(d, 15, (-8, -4.6, 5.2, 8.5), 8.5)
fog(d, 12, colour="#6a5a8c", opacity=.3)
trail(d, [(.2, 1), (.1, 3), (0, 5.6)], 1.3, MASONRY)
pavilion(d, 0, 9.8, w=3.9, h=3.3, colour="#d9cdb8", roof="#4f7a70")
d.light(0, 2.6, 5.2, SODIUM, 1.4, 3.6)
flags = d.card(0, 0, 5.6)
for start, end in ((-4, -1.95), (-1.95, 1.95), (1.95, 4.4)):
    cord = [(lerp((start, 0), (end, 0), t)[0], 3.15 - 1.5 * t * (1 - t)) for t in spread(0, 1, int((end - start) * 3.4))]
    flags.line(cord, INK, .012)
    for i, (x, y) in enumerate(cord):
        flags.shape([(x - .1, y), (x + .1, y), (x, y - .26)], ("#c9604a", "#d9a83c", "#4f8a9a", PAPER)[i % 4], ink=.5)
for x in (-1.95, 1.95):
    lantern(d, x, 5.5, y=2.7, colour="#f0a04e", power=.5)
for x in (-2.7, 2.9):
    bush(d, x, 5.4, w=1.6, flowers=PAPER)
litter(d, 0, 3.4, n=36, r=1.7, colour=ORANGE, leaves=True)
with d.layer("theatre", warm=.35):
    booth = box(d, 0, 6.9, 1.9, 2.2, .6, "#3f5688", "wood wear", y=.25).front
    booth.shape("M-1.02 2.2H1.02L.5 2.42Q0 2.75-.5 2.42Z", "#d9a83c", "wear").emblem("moon", 0, 2.4, .22, "#3f5688")
    booth.rect(-.75, 1, 1.5, 1.05, lit(SCREEN)).glow(0, 1.5, 1.7, FLAME, .35)
    for x, index in ((-.3, 2), (.3, 1)):
        cutout(booth.at(x, 1.36, .004), index, "#6a4a3c")
    curtains(booth.at(0, 1.52, .01), 150, 105)
    for x in (-.55, 0, .55):
        booth.emblem("star", x, .5, .26, "#d9a83c")
for x, z, turn in ((-1.5, 3.9, 170), (-.95, 3.8, 185), (1.75, 4, 195)):
    chair(d, x, z, "#b5a08a", turn=turn, scale=.85)
with d.layer("chairs", warm=.3):
    for x, colour in ((.85, "#c9604a"), (1.3, "#4f8a9a")):
        chair(d, x, 2.55, colour, turn=188, scale=.62)
    drips(d.floor, 1.3, 2.5, .2)

d = Closeup("M2ShadowTheatre", chapter=2, colour="#34466f", mat="planks wear")
d.rect(40, 90, 560, 380, SCREEN, "wear").glow(320, 330, 330, "#fff6d8", .8, ry=200)
d.rect(40, 400, 560, 70, "#5a3c30", ink=0, opacity=.8)
for i in range(4):
    cutout(d.at(125 + i * 130, 433, .34), i, SCREEN)
with d.faded(.22):
    for i in range(4):
        cutout(d.at(125 + i * 130, 310), i, "#6a4a3c")
d.rect(-4, 470, 648, 28, satin(OAK), "wood", shadow=10)
recess(d, 320, 625, 540, 220, "#1e1a2c", 12, "wood")
d.glow(320, 730, 300, FLAME, .5, ry=160).rect(70, 716, 500, 18, tube(BRASS, 90), r=6)
for x in spread(60, 580, 7):
    d.emblem("star", x, 28, 26, "#d9a83c")
for i in range(4):
    with d.part(f"mark{i}", 170 + i * 100, 620, 130, 210) as p:
        p.glow(0, 0, 64, "#fff0c0", .8, ry=104)
for i, colour in enumerate(("#a58ab5", "#e0b04c", "#d9705c", "#6fb5b0")):
    with d.part(f"shadow{i}", 320, 310, 130, 190) as p:
        with p.faded(.72):
            cutout(p, i, "#3c2624")
    with d.part(f"puppet{i}", 320, 620, 100, 200) as p:
        p.rect(-3, 30, 6, 68, tube(OAK))
        cutout(p.at(0, -18, .74), i, colour)
with d.part("flash", 483, 264, 240) as p:
    p.glow(0, 0, 118, "#ffffff", 1).glow(0, 0, 50, "#ffb040", 1)
with d.layer("flood"):
    crests = "".join(f"Q{x + 17} 286 {x + 35} 300T{x + 70} 300" for x in range(40, 600, 70))
    d.shape(f"M40 300{crests}V470H40Z", "#2f4a78", ink=0, opacity=.72)
with d.layer("torn", hidden=True):
    d.rect(40, 90, 560, 380, darker(SCREEN, .12), "wear")
    d.shape("M40 470V400L130 372 190 410 280 360 350 404 440 366 520 398 600 350V470Z", "#1e1626", shadow=4)
    for x, mark in zip(spread(150, 490, 4), LEFT_ON_SCREEN):
        d.emblem(mark, x, 250, 92, "#3c2624")
    drips(d, 320, 340, 40)
with d.layer("drapes"):
    curtains(d.at(320, 280), 560, 380)
with d.part("stoneMoth", 320, 630, 170, hidden=True) as p:
    stone_piece(p.at(0, 0, 1.4), "moth")
    sparkle(p, 50, -50)
for i in range(4):
    d.place(f"slot{i}", 170 + i * 100, 620, 100, 210)

s = Sheet("M2BandstandThings", chapter=2)
with s.item("M2_StoneMoth") as p:
    stone_piece(p, "moth")
