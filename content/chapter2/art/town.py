"""The plan of the town, and the film that opens the chapter."""

from _outdoors import *

PENCIL = "#4a3f3c"
# Room number, emblem, and centre on a sheet of 560 x 760.
PLACES = ((1, "key", 130, 660), (2, "arrow", 300, 660), (3, "star", 450, 590), (4, "moth", 400, 430), (5, "lantern", 330, 280),
          (6, "tree", 160, 210), (7, "note", 480, 200), (8, "drop", 310, 100),
          (9, "house", 70, 400), (11, "moon", 190, 400), (13, "gear", 70, 520), (15, "bell", 190, 520))
WAYS = ((1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (5, 7), (5, 8))


def plan(d, left, top):
    sheet, at = d.at(left, top), {number: (x, y) for number, _, x, y in PLACES}
    sheet.blob("M60 130L230 20 480 40 556 200 520 400 300 390 250 290 80 290Z", "#b5c49a", "paper", ink=.5, opacity=.7)
    for x, y in ((110, 140), (210, 100), (410, 90), (400, 170), (250, 190), (470, 320), (230, 262)):
        sheet.emblem("tree", x, y, 34, "#6f8a5c")
    sheet.shape("M14 580V350L130 296 246 350V580Z", "#d9b79a", "paper", opacity=.6).line("M130 580V640", PENCIL, 4, .6)
    sheet.line("M330 755L372 560 290 470", PENCIL, 3, .5).line([[(x - 9, y - 2), (x + 9, y + 2)] for x, y in
                                                                (lerp((330, 755), (372, 560), t) for t in spread(0, 1, 12))], PENCIL, 2, .5)
    for a, b in WAYS:
        sheet.line([at[a], at[b]], "#e8d9b4", 18, ink=.7)
    for _, _, x, y in PLACES:
        sheet.circle(x, y, 40, "#e2d3b0", ink=.4).digits("?", x, y, 30, "#a89878")
    for number, mark, x, y in PLACES:
        with d.layer(f"room{number}"):
            sheet.circle(x, y, 44, "#d9b77c" if number < 5 else "#9fbd94" if number < 9 else "#c9a0a8", "paper", ink=2)
            sheet.emblem(mark, x, y - 6, 44, PENCIL)


d = Drawing("M2TownPlan", chapter=2, size=(560, 760))
plan(d, 0, 0)
with d.part("here", 280, 380, 90) as p:
    bow(p, 4, -6, 60)

d = Drawing("M2TownQuickPlan", chapter=2)
plan(d, 36, 62)
for number, _, x, y in PLACES:
    d.place(f"place{number}", 58 + x, 92 + y, 64)

d = night("M2LongWayHome", (500, 90), town=330, vanish=(320, 520), exposure=.7)
ground(d, "#6f6678", "cobbles")
treeline(d, 11, (-4.5, 5), 7.5)
d.floor.rect(-9, 4, 18, 2.1, MASONRY, "slabs")
wall = d.card(0, 0, 6).rect(-5, 0, 10, 2.9, "#d0b096", "plaster").rect(-5, 0, 10, .5, BRICK, "brick moss")
wall.rect(-5, 2.9, 10, .18, BRICK, "brick", shadow=.06)
ivy(wall, -1.2, 2.9, w=1.3, h=.9)
ivy(wall, 3.2, 2.9, h=1.5)
kerb(d, 4.05)
litter(d, 0, 3.4, n=40, r=2, colour=ORANGE, leaves=True)
for x in (-2.75, 0, 2.75):
    wall.glow(x, 1.7, 1.7, SODIUM, .4)
for name, x, body, hair in (("ren", 405, "suit", "short"), ("lina", 470, "dress", "bob")):
    with d.layer(name):
        silhouette(d.at(x, 652, 2.05), body, hair, "#2a1a2c", None, opacity=.78)
for x in (-2.4, 0, 2.4):
    streetlamp(d, x, 4.6, h=3.7, power=.9)
