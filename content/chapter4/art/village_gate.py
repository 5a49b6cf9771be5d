"""Room 1: the end of the rails, the gateway into Quenby and the empty map board; and the board's close-up."""

from _village import *
from kit.space import Face

MARKS = {4: "eye", 5: "cross", 6: "gear", 7: "mountain"}


def hill_buildings(d):
    """What the mist hides: the temple roof high on the hill, the mill on its shoulder, the cliff and its lantern."""
    house(d, -14, 70, w=8, h=3.4, swept=True, rise=3.4, timber="#84483a", windows=(3, 1), lit_share=0, y=23)
    house(d, 16, 60, w=4.5, h=3.4, depth=3, turn=-30, colour=BLEACHED, roof="#5d625f", windows=(1, 1), lit_share=0, y=16)
    millwheel(d, 13.5, 59, r=1.6, turn=-30, y=16)
    for x, z in ((-24, 60), (-6, 64), (4, 60), (8, 66), (24, 62)):
        tree(d, x, z, h=6, kind="pine", y=17, colour="#55624e")
    d.card(-26, 27, 66).glow(0, 0, 2, LANTERN, .8)
    grave_pen = d.card(-4, 18, 58)
    for k in range(5):
        grave_pen.rect(-2 + k * 1, 0, .5, .8, lit("#a8a89a"), ink=.02)


def board_face(p, w, h, y):
    """The map board: a frame of four empty quarters, on a pen in metres (y up) from its foot at height y."""
    p.rect(-w / 2, y, w, h, "#3b3227", "planks")
    p.rect(-w / 2 + .05, y + .05, w - .1, h - .1, "#cfc6a8", "paper", opacity=.85)
    for i in range(2):
        for j in range(2):
            x0, y0 = -w / 2 + .08 + i * (w - .16) / 2, y + .08 + j * (h - .16) / 2
            qw, qh = (w - .16) / 2 - .02, (h - .16) / 2 - .02
            p.rect(x0, y0, qw, qh, "#9a9078", opacity=.7)
            # A small number in the quarter's top left corner, as a surveyor marks the sheets of a plan.
            p.digits(str(1 + i + (1 - j) * 2), x0 + .035, y0 + qh - .04, .04, "#6a604c", weight=1.6)


d = dawn("M4VillageGate", hill=False, vanish=(330, 390), sight=20, exposure=.92)
hills(d, 280, 3, .3)
hill_buildings(d)
with d.layer("mist"):
    for x, y, r in ((40, 300, 200), (200, 250, 220), (360, 280, 230), (560, 250, 220), (300, 170, 260), (620, 330, 150)):
        d.glow(x, y, r, PEARL, .95, ry=r * .55)
with d.layer("hill", hidden=True):
    sky(d, ("#2a3238", "#4a5658", "#8a938a", "#d0d3c0"), clouds=3, stars=6)
    hills(d, 280, 3, .3)
    hill_buildings(d)
silt(d)
trail(d, [(.3, 1.5), (.2, 5), (-.2, 9), (0, 14)], 2.4, MUD, "mud")
trail(d, [(1.2, 4.5), (3, 7), (5.2, 12)], 1.2, MUD, "mud")
house(d, 6.4, 17, w=3.6, h=2.4, depth=3, turn=-35, timber=WALNUT, roof="#8a7a52", roof_mat="thatch", windows=(1, 1),
      lit_share=1)
d.card(7, 5.2, 17.6).glow(0, 0, .9, PEARL, .35, ry=1.6)
for x, z in ((-5, 16), (-2.8, 19), (2.8, 18)):
    h = house(d, x, z, w=3.5, h=2.6, depth=3, turn=d.rng.uniform(-15, 15), colour=BLEACHED, roof="#5d625f",
              windows=(1, 1), lit_share=0)
    tideline(h.front, 3.5, 2)
mist(d, 16, 2.5, .35)
rails(d, -3.4, near=5.2, far=24)
buffer = d.model(-3.4, 5.1)
buffer.box(0, 0, 0, 1.9, .55, .25, "#6b5a44", "wood")
buffer.box(0, .55, 0, 1.9, .12, .3, RUST, "rust")
with d.layer("tramLit", warm=.3):
    tram(d, -3.4, 14.5, length=8, on=True, number="7")
with d.layer("tramDark", hidden=True):
    tram(d, -3.4, 14.5, length=8, on=False, number="7")
# At the very end its lamp comes on again, over the dark one.
with d.layer("tramRelit", hidden=True, warm=.3):
    tram(d, -3.4, 14.5, length=8, on=True, number="7")
with d.layer("gateway", warm=.4, hit=(270, 240, 150, 230)):
    g = gateway(d, .1, 9.5, w=2.8, h=3.1, roof="#5d625f")
    g.front.emblem("circle", 0, .2, .3, darker(BLEACHED, .6))
for number, x, z in ((4, -1.1, 7.4), (5, -1.9, 6.9), (6, 1.2, 7.6), (7, 2.0, 7.2)):
    with d.layer(f"to{number}", hidden=True, warm=.7):
        signpost(d, x, z, h=1.5, mark=MARKS[number], colour=PAPER, turn=(x > 0) * 12 - (x < 0) * 12)
with d.layer("hut", warm=.3, hit=(480, 300, 130, 110)):
    d.card(6.6, 3.4, 16.4).glow(0, 0, .8, LANTERN, .5)
with d.layer("board", warm=.8):
    m = d.model(1.35, 3.9, turn=-28)
    for x in (-.5, .5):
        m.box(x, 0, 0, .08, 1.25, .08, "#5a4a38", "wood")
    b = m.box(0, .4, .07, 1.2, .78, .05, "#5a4a38", "wood")
    board_face(b.front, 1.14, .74, .42)
# The quarters that are laid on it, each of them as it is in the close-up; laid{k} is the close-up's piece{k}.
for k in range(4):
    with d.layer(f"laid{k}", hidden=True, warm=.8):
        m = d.model(1.35, 3.9, turn=-28)
        face = Face(d, m.world(0, 0, .121), m._direction((1, 0, 0)), m._direction((0, 1, 0)), m._direction((0, 0, 1)))
        w, h, y = 1.14, .74, .42
        column, row = k % 2, k // 2
        sheet = face.at(-w / 2 + .08, y + h - .08, (w - .16) / 560, squash=(h - .16) / 760 * 560 / (w - .16))
        x0, y0 = column * 280 + 2, row * 380 + 2
        with sheet.clip([(x0, y0), (x0 + 276, y0), (x0 + 276, y0 + 376), (x0, y0 + 376)]):
            sheet.rect(0, 0, 560, 760, "#ddd4b4", "paper")
            plan_base(sheet)
            for number, mark, px, py in PLACES:
                plan_marker(sheet, number, mark, px, py)
        sheet.line([[(x0, y0), (x0 + 276, y0), (x0 + 276, y0 + 376), (x0, y0 + 376), (x0, y0)]], "#5a5040", 8, .7)
thread(d, "M330 860Q350 760 330 680T338 560Q334 520 334 470", 3)
litter(d, -.4, 2.6, n=14, r=1.4, colour="#8a806a", leaves=True)
tuft(d, 2.8, 2.8, h=.6, colour="#8a8a62")
tuft(d, -3, 2.3, h=.5, colour="#8a8a62")
# The rain that begins at the very end: three sheets of streaks, which the room shows by turns.
for k in range(3):
    with d.layer(f"fall{k}"):
        for length, opacity in ((20, .3), (46, .4)):
            starts = [(d.rng.uniform(0, 680), d.rng.uniform(-50, 860)) for _ in range(110)]
            d.line([[(x, y), (x - length * .18, y + length)] for x, y in starts], "#d8e4f4", opacity=opacity)


# The map board close up: four empty quarters, and the pieces that fill them.
d = Closeup("M4MapBoard", chapter=4, colour="#4e4a40", mat="planks")
panel(d, 320, 440, 580, 700, "#5a4a38", "wood wear", border=30, corners=IRON)
recess(d, 320, 440, 500, 620, "#2c2620", 6)
d.rect(78, 138, 484, 604, "#cfc6a8", "paper", opacity=.9)
for i in range(4):
    x, y = 202 + i % 2 * 236, 290 + i // 2 * 300
    d.rect(x - 112, y - 142, 224, 284, "#b8ad8c", "paper", opacity=.7)
    d.line([[(x - 112, y - 142), (x + 112, y - 142), (x + 112, y + 142), (x - 112, y + 142), (x - 112, y - 142)]],
           "#7a705a", 2, .6)
    d.digits(str(i + 1), x - 112 + 22, y - 142 + 26, 24, "#7a705a", weight=2)
# Each piece is a quarter of the plan, as it was cut up.
for i in range(4):
    cx, cy = 202 + i % 2 * 236, 290 + i // 2 * 300
    with d.part(f"piece{i}", cx, cy, 244, 304, hidden=True) as p:
        with p.clip([(-112, -142), (112, -142), (112, 142), (-112, 142)]):
            sheet = p.at(-112 - i % 2 * 224, -142 - i // 2 * 284, 448 / 560)
            sheet.rect(0, 0, 560, 760, "#ddd4b4", "paper")
            plan_base(sheet)
            for number, mark, x, y in PLACES:
                plan_marker(sheet, number, mark, x, y)
        p.line([[(-112, -142), (112, -142), (112, 142), (-112, 142), (-112, -142)]], "#5a5040", 3, .7)
