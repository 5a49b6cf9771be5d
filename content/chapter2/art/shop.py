"""Otto's bookshop, and the shelf whose spines make a tram."""

from _house import *
from kit import *

SPINES = ("#6a3040", "#2f4a5c", "#5a4028", "#3a3458", "#2f5044")
WAISTCOAT = "#4f4036"


def counter_bell(p):
    p.rect(-46, 26, 92, 16, satin(WALNUT), r=6).rect(-5, -38, 10, 20, tube(BRASS)).ellipse(0, -38, 12, 5, BRASS)
    p.shape("M-38 26Q-38-24 0-24T38 26Z", ball(BRASS)).line("M-24 8Q-22-10-8-14", WHITE, 4, .7)


def tram_books(p, places):
    for i, (colour, place) in enumerate(zip(SPINES, places)):
        spine = rectangle(-.5 + place * .2, .8, .2, .62)
        p.shape(spine, lighter(colour, .1))
        with p.clip(spine):
            tram_side(p.at((place - i) * .2, 1.08, .0019), GILT, CREAM, colour, GILT)


d = Room("M2Shop", chapter=2, eye=1.55, x=0, vanish=(305, 360), focal=650, exposure=.8)
d.interior(w=4.4, depth=5.6, h=3.2, wall="#7f8f70", floor_mat="checker", floor="#a08a68", dado=1, trim=WALNUT, dado_mat="boards", beams=2)
rug(d, -.65, 3.6, w=1.1, depth=2.8, colour="#8a4450", emblem="diamond")
for z in (5, 3.9):
    shelf(d.left, z, w=1.1, h=2.8, rows=7, colour=WALNUT)
    shelf(d.right, z, w=1.1, h=2.8, rows=7, colour=WALNUT)
shelf(d.back, 1.2, w=1.35, h=2.8, rows=7, colour=WALNUT)
clock(d.back, -.02, 2.35, r=.24, time=(9, 51))
ladder(d.left, 4.4, h=2.6, lean=.6)
with d.layer("door"):
    door(d.back, -.02, w=.9, colour=WALNUT)
with d.layer("doorway", hidden=True):
    door(d.back, -.02, w=.9, colour=WALNUT, open=72, hinge=1, beyond="#3c4434")
    d.back.rect(-.4, 0, .7, .8, lit("#33241e"), ink=0).rect(-.28, .86, .34, .28, lit("#b4e2b0"), r=.03).glow(-.1, 1, .45, "#b4e2b0", .35)
with d.layer("shelf", warm=.45):
    case = shelf(d.back, -1.2, w=1.25, h=2.3, rows=3, colour=OAK, holds=None)
    row = case.flat(.3)
    for level in (.06, 1.53):
        for x in spread(-.52, .52, 11):
            row.rect(x - .047, level, .094, d.rng.uniform(.36, .52), darker(d.rng.choice(SPINES), .1))
    tram_books(row, (3, 0, 4, 1, 2))
with d.layer("sorted", hidden=True, warm=.45):
    tram_books(row, range(5))
with d.layer("otto", hidden=True, warm=.5):
    figure = d.card(.98, 1.42, 3.55).at(0, 0, .0027)
    bust(figure, "bald", STEEL, clothes=WAISTCOAT, collar="cardigan", moustache="#b9bcc0", jaw=1, old=True)
with d.layer("counter"):
    top = cabinet(d, 1.05, 3.3, w=1.75, h=.95, depth=.6, colour=WALNUT, doors=3)
    books(top, .68, .3, n=5, turn=10)
    lamp(top, .48, .12, h=.45, colour="#7fc48f", power=.5)
    pendant(d, -.3, 4.2, y=3.2, drop=.5, power=1.2, beam=1.2)
    d.light(.6, 2.2, 2.4, power=.7, reach=2)
    books(d, -.85, 2.35, n=7, turn=15)
    books(d, .6, 2.3, n=3, turn=-20)
with d.layer("cap", warm=.3):
    peg = stool(d, -1, 2.95, h=.62, r=.22)
    cap = d.at(*peg.px(0, .62, 0))
    cap.shape("M-24-4L-32-24Q0-38 32-24L24-4Z", satin("#3a4666")).shape("M-26-6Q0-12 26-6Q30 8-4 6Q-30 4-26-6Z", BLACK)
    tram_mark(cap, 0, -19, 15, GILT)
with d.layer("bell", warm=.8):
    counter_bell(d.at(*top.px(-.68, .95, .4)).at(0, -20, .52))
with d.layer("hand", hidden=True, warm=.7, hit=around(top.px(-.2, 1, .38), 90, 70)):
    palm = d.at(*top.px(-.2, .95, .38))
    palm.shape("M-4-30L26-34 22-12-8-10Z", WHITE).blob([(-14, -16), (22, -16), (24, 4), (10, 14), (-22, 12), (-34, -6)], SKIN)
    palm.line("M-12 2L-16 11M-1 3L-3 13M10 2L9 12", darker(SKIN, .4), 1.4)
with d.layer("watch", hidden=True, warm=.6):
    watch(d.at(*top.px(-.2, .95, .38)).at(0, -8, .42))

d = Closeup("M2Bookshelf", chapter=2, colour=WALNUT, mat="boards wear")
for top_y, height in ((-40, 170), (690, 190)):
    x = 30
    while x < 600:
        w, drop = d.rng.uniform(34, 60), d.rng.uniform(0, 36)
        d.rect(x, top_y + drop, w, height - drop, tube(darker(d.rng.choice(SPINES), .25)), "wear", r=4, shadow=4)
        d.line([[(x + 4, top_y + y), (x + w - 4, top_y + y)] for y in (70, 80, 140)], darker(GILT, .4), 2)
        x += w
for y in (130, 650):
    d.rect(-4, y, 648, 36, satin(OAK), "wood wear", shadow=14)
for x in (-4, 604):
    d.rect(x, -4, 40, 868, satin(OAK), "wood wear", shadow=8)
for i, colour in enumerate(SPINES):
    x = 104 + i * 108
    d.place(f"place{i}", x, 430, 108, 440)
    for name, tone, spare in (("book", darker(colour, .55), False), ("lit", lighter(colour, .08), True)):
        with d.part(f"{name}{i}", x, 430, 108, 440, spare=spare, seed=i) as p:
            p.rect(-53, -219, 106, 438, tube(tone), "cloth wear", r=9)
    with d.part(f"gilt{i}", x, 430, 108, 440, hidden=True) as p:
        p.line([[(-49, y), (49, y)] for y in (-204, -196)], GILT, 3)
        tram_side(d.at(320, 450, 1.06), "#c99a3e", "#f6e2a8", darker(colour, .2), GILT)
        # The ribbon rises from end to end, so that only one order joins it up.
        d.line("M50 586H590", GILT, 5).line("M50 640L590 594", "#f6e2a8", 7).line("M50 340Q200 262 590 246", "#f6e2a8", 5)
with d.layer("letters", hidden=True):
    for i, letter in enumerate("QNBY"):
        d.glow(185 + i * 90, 498, 50, "#fff6dc", .8).digits(letter, 185 + i * 90, 498, 46, "#3a1c18", 3.6)

s = Sheet("M2ShopItems", chapter=2)
with s.item("M2_Scissors", turn=-30) as p:
    items.scissors(p, BRASS)
