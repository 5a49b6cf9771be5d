"""The signal cabin, its power board and its track board."""

from _station import *

# The power board's fuses: (row, column, wires wanted). Its wiring: 3 = 3 on the top row, 3 down the left, and so on.
FUSES = ((0, 1, 3), (0, 4, 3), (2, 1, 3), (2, 3, 4), (3, 4, 1), (4, 0, 2), (4, 3, 4))
# The track board's tiles as they lie at first: row, column, and the two sides that the rail joins, numbered
# clockwise from the left: 0 left, 2 top, 4 right, 6 bottom. Rails meet a side at its middle, so a tile says plainly
# which neighbours it joins. The line runs down from the halt, in the top left corner, along the bottom row under the
# hill to Quenby, off the bottom right; the last tile is spare.
TILES = ((1, 1, 2, 6), (3, 1, 2, 6), (3, 2, 2, 4), (0, 1, 0, 4), (1, 3, 0, 4), (2, 3, 0, 4), (0, 3, 4, 6))
# The same six rails as they lie once the line is laid; only the bend can turn the corner under the halt.
LAID = ((1, 0, 2, 6), (2, 0, 2, 6), (3, 0, 2, 4), (3, 1, 0, 4), (3, 2, 0, 4), (3, 3, 0, 4))
# The wiring that meets every fuse's count, and the only one: (row, column) to (row, column), and how many wires.
WIRING = (((0, 1), (0, 4), 2), ((0, 1), (2, 1), 1), ((0, 4), (3, 4), 1), ((2, 1), (2, 3), 2), ((2, 3), (4, 3), 2),
          ((4, 0), (4, 3), 2))
# The points that the lit track leads to, as the lamps show them: from the middle, up, right, down, down.
ROUTE = (4, 1, 2, 5, 8)
COPPER_WIRE = "#c97a3f"


def port(n, h):
    """The middle of side n (0 left, 2 top, 4 right, 6 bottom) of a tile h from its centre to a side."""
    return {0: (-h, 0), 2: (0, -h), 4: (h, 0), 6: (0, h)}[n]


def rail_tile(p, a, b, w=116):
    """A board tile with a rail from port a to port b, w across about the pen."""
    h = w / 2
    p.rect(-h, -h, w, w, satin("#d9cba8"), "paper", r=6, shadow=3)
    (ax, ay), (bx, by) = port(a, h), port(b, h)
    path = f"M{ax} {ay}Q0 0 {bx} {by}"
    p.line(path, "#5a4030", w * .16)
    p.line(path, STEEL, w * .05, ink=1)


def fuse_socket(p, wanted, w=80):
    """A round porcelain fuse holder with one brass stud for each wire that it wants."""
    p.circle(0, 0, w * .46, ball("#e8e4d8"), shadow=3).circle(0, 0, w * .3, "#2a2a30")
    for i in range(wanted):
        p.circle(*polar(0, 0, w * .15 if wanted > 1 else 0, i * 360 / wanted), w * .07, ball(GOLD))


def wired_board(p, step, socket):
    """The fuses with all their wires in, step apart about the pen's cell (0, 0)."""
    for (r0, c0), (r1, c1), count in WIRING:
        across = r0 == r1
        for offset in ((0,) if count == 1 else (-step * .07, step * .07)):
            dx, dy = (0, offset) if across else (offset, 0)
            p.line([(c0 * step + dx, r0 * step + dy), (c1 * step + dx, r1 * step + dy)], COPPER_WIRE, step * .05, ink=1)
    for r, c, wanted in FUSES:
        fuse_socket(p.at(c * step, r * step), wanted, socket)


def signal_board(p, w):
    """The lamps of the points, 3 by 3, w across about the pen, with the lit route."""
    step = w / 3
    places = cells(0, 0, 3, 3, step)
    p.rect(-w / 2 - 10, -w / 2 - 10, w + 20, w + 20, "#1c1a1c", r=8)
    for (x, y) in places:
        p.circle(x, y, step * .22, "#3a3438")
    p.line([places[i] for i in ROUTE], lit("#8dffc0"), step * .1, .8)
    for i in ROUTE:
        x, y = places[i]
        p.circle(x, y, step * .2, lit("#8dffc0")).glow(x, y, step * .4, lit("#8dffc0"), .4)
    x, y = places[ROUTE[0]]
    p.line(arc(x, y, step * .3), WHITE, 3)


d = room("SignalCabin", eye=1.55, x=.05, vanish=(326, 380), exposure=.55, light="#bfe3d6")
d.interior(w=3.6, depth=3.4, h=2.8, wall="#6f8a80", mat="plaster wear", floor="#5a4a3c", floor_mat="boards", dado=1, trim=PETROL, dado_mat="wear")
window(d.back, .15, 1.2, w=1.2, h=1.2, panes=(3, 2), view="#1f4552")
d.light(.2, 2.4, 2.2, "#bfe3d6", .8, 2.6)
pendant(d, .1, 2.1, y=2.8, drop=.4, colour=STEEL, power=.6, beam=1)
with d.layer("power", warm=.6):
    board = d.back.at(-1.15, 1.55, .0032)
    plate(board, 0, 0, 240, 280, "#56706c", "wear rust", r=8)
    for r, c, wanted in FUSES:
        fuse_socket(board.at(-96 + c * 48, -96 + r * 48), wanted, 34)
with d.layer("powerWired", hidden=True):
    wired_board(d.back.at(-1.15, 1.55, .0032).at(-96, -96), 48, 34)
with d.layer("lit", hidden=True):
    d.back.glow(-1.15, 1.55, .7, lit("#ffd98a"), .45)
    d.back.glow(.1, 2.6, 1.2, lit("#fff2c4"), .3)
with d.layer("door", warm=.3):
    door(d.back, 1.35, w=.7, h=2, colour="#56706c", style="plank")
with d.layer("doorway", hidden=True):
    door(d.back, 1.35, w=.7, h=2, colour="#56706c", style="plank", open=70, beyond="#3a3020")
levers = d.model(-1.1, 2.1, turn=20)
levers.box(0, 0, -.1, .9, .35, .4, "#3a3438", "brushed rust")
for i, x in enumerate(spread(-.35, .35, 4)):
    levers.rod([(x, .35, .12), (x + .05, 1.0, .08)], .025, ("#a8503f", "#e8c15a", "#3f5a7a")[i % 3])
desk(d, .4, 2.55, w=1.1, depth=.5, colour=WALNUT)
with d.layer("track", warm=.6):
    tb = d.card(.4, .78, 2.5).at(0, 0, .0024)
    tb.shape("M-130 0L-110-250H110L130 0Z", satin(WALNUT), "wood wear", shadow=6)
    tb.rect(-100, -235, 200, 200, "#8a7a5c", "paper")
    for r, c, a, b in TILES:
        rail_tile(tb.at(-75 + c * 50, -210 + r * 50), a, b, 46)
    tb.rect(-40, -30, 80, 24, "#1c1a1c", r=4)
with d.layer("trackLaid", hidden=True):
    tb = d.card(.4, .78, 2.5).at(0, 0, .0024)
    tb.rect(-100, -235, 200, 200, "#8a7a5c", "paper")
    for r, c, a, b in LAID + TILES[-1:]:
        rail_tile(tb.at(-75 + c * 50, -210 + r * 50), a, b, 46)
    tb.rect(-40, -30, 80, 24, "#1c1a1c", r=4)
    for x in spread(-28, 28, 3):
        tb.circle(x, -18, 5, lit("#8dffc0")).glow(x, -18, 14, lit("#8dffc0"), .5)
chair(d, 1.05, 2.0, colour="#5a3a24", turn=200)

d = closeup("PowerBoard", "#3f5550", "plaster wear")
plate(d, 320, 430, 600, 600, "#56706c", "wear rust", r=16, edge=10, shadow=18)
d.rect(70, 180, 500, 500, "#1e2826", "wear", r=6)
d.line([[(120 + 100 * i, 230), (120 + 100 * i, 630)] for i in range(5)] + [[(120, 230 + 100 * i), (520, 230 + 100 * i)] for i in range(5)], "#2f3c3a", 2)
d.place("corner", 70, 180, 2, 2)

# Once solved, the board shows its wiring as it was laid, also when it is opened again.
with d.layer("wired", hidden=True):
    wired_board(d.at(120, 230), 100, 76)
with d.layer("glow", hidden=True):
    d.glow(320, 430, 300, lit("#ffd98a"), .35)
    for r, c, wanted in FUSES:
        d.glow(120 + 100 * c, 230 + 100 * r, 60, lit("#ffd98a"), .6)

d = closeup("TrackBoard", WALNUT, "wood wear")
plate(d, 320, 470, 560, 560, "#8a7a5c", "paper wear", r=8, edge=10, screws=False, shadow=16)
d.line([[(80 + 120 * i, 230), (80 + 120 * i, 710)] for i in range(5)] + [[(80, 230 + 120 * i), (560, 230 + 120 * i)] for i in range(5)], "#6a5a40", 2)
station_sign = d.at(140, 290)
station_sign.line([(0, 30), (0, 60)], "#5a4030", 18).line([(0, 30), (0, 60)], STEEL, 6, ink=1)
station_sign.rect(-50, -40, 100, 80, CREAM, "wear", r=6, shadow=3).emblem("house", 0, 0, 56, "#2b1c18")
d.rect(325, 475, 110, 110, "#4a4440", "rock", r=10)
d.emblem("mountain", 380, 530, 80, "#2b1c18")
d.place("corner", 80, 230, 2, 2)
with d.part("quenby", 600, 650, 76) as p:
    p.circle(0, 0, 34, satin(CREAM), shadow=3).emblem("lantern", 0, 0, 44, "#2b1c18")
d.line([(560, 650), (570, 650)], "#5a4030", 16)
for i, (r, c, a, b) in enumerate(TILES):
    with d.part(f"block{i}", 140 + 120 * c, 290 + 120 * r, 120) as p:
        rail_tile(p, a, b)
with d.layer("laid", hidden=True):
    for r, c, a, b in LAID:
        rail_tile(d.at(140 + 120 * c, 290 + 120 * r), a, b)
dark = d.at(320, 120)
dark.rect(-85, -85, 170, 170, "#1c1a1c", r=8)
for x, y in cells(0, 0, 3, 3, 50):
    dark.circle(x, y, 11, "#3a3438")
with d.layer("lamps", hidden=True):
    signal_board(d.at(320, 120), 150)

s = Sheet("SignalCabinBoard", chapter=3)
for wanted in range(1, 5):
    with s.sprite(f"m3_fuse{wanted}", 80, 80) as p:
        fuse_socket(p, wanted, 76)
for n in (1, 2):
    with s.sprite(f"m3_wire{n}", 100, 30) as p:
        for y in ((0,) if n == 1 else (-7, 7)):
            p.line([(-50, y), (50, y)], COPPER_WIRE, 5, ink=1)
