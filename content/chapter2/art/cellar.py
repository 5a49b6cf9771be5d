"""The flooded cellar, its pipes, and the driver's iron box."""

from _house import *
from kit import *

BRICK = "#9a6a58"
BOX = "#4f6a60"
PITCH = 124

d = Room("M2Cellar", chapter=2, eye=1.5, x=-.15, vanish=(290, 310), focal=640, exposure=.8, ambient="#4a5878")
d.interior(w=4.2, depth=5.2, h=2.6, wall=BRICK, mat="brick moss", floor="#7d766e", floor_mat="slabs", dado=0, beams=2)
window(d.left, 4.2, 1.9, w=.9, h=.42, panes=(3, 1), view="#5a6aa8", bars=True)
cobweb(d.back, -2.08, 2.5)
pipe(d.right, [(5.1, 2.25), (1, 2.25)], r=.06, colour=RUST)
pipe(d.left, [(5.1, 1.6), (3.4, 1.6), (3.4, 0)], r=.05, colour=COPPER, valve=True)
pipe(d.back, [(-2.1, 1.6), (-1.4, 1.6)], r=.05, colour=COPPER)
pipe(d.back, [(-.2, 1.1), (.15, 1.1), (.15, 0)], r=.05, colour=COPPER)
d.floor.circle(.1, 4.2, .22, IRON).line([[(x, 4.05), (x, 4.35)] for x in spread(-.02, .22, 4)], BLACK, .03)
with d.layer("pipes", warm=.5):
    board_pen = d.back.at(-.8, 1.35, .0024)
    plate(board_pen, 0, 0, 540, 420, IRON, "rust", shadow=6)
    for (x, y), ends in zip(cells(0, 0, 4, 3, PITCH), ("WS", "NE", "EW", "S", "NS", "NW", "ES", "WS", "NE", "EW", "N", "NE")):
        pipework(board_pen, x, y, PITCH, ends)
with d.layer("door"):
    door(d.back, 1, w=.95, h=2, style="metal", colour="#6a6f6a")
with d.layer("doorway", hidden=True):
    door(d.back, 1, w=.95, h=2, style="metal", colour="#6a6f6a", open=70, hinge=1, beyond="#3a2c34")
with d.layer("flood"):
    level = d.model(0, 5.2).level(.13)
    level.rect(-2.1, 0, 4.2, 4.9, "#27485c", "water", opacity=.88, ink=0)
    level.glow(.1, 1.9, .7, lit(FLAME), .4, 1.3)
    for x, z in ((-.8, .3), (.7, 2.4), (-.9, 2.6)):
        for r in (.12, .26, .44):
            level.line(arc(x, z, r), lit("#a9cfe0"), .01, .5 - r * .7)
    level.at(-.3, 2.7, .004, 20).shape("M-50 0H50L30 24H-30ZM-20 0L0-36 20 0Z", PAPER)
    d.back.line("M-.9 1.3Q-1.05 1.2-1.1.13M-.6 1.1Q-.5 1-.48.13M-.78.9V.13", lit("#a9d6ee"), .022, .65)
with d.layer("shelves"):
    barrel(d, -1.65, 4.3)
    shelf(d.right, 4.2, w=1, h=1.9, rows=4, holds="jars")
    sack(d, -1.55, 3.2)
    bench_top = table(d, .95, 3.05, w=1, depth=.6, h=.72, turn=-22)
    vessel(bench_top, .36, .14, "bottle", GREEN)
    pendant(d, 0, 3.4, y=2.6, drop=.3, power=1.35, beam=1.3)
    stairs(d, -1.62, 2.45, w=.7, steps=3, rail=0, turn=70)
with d.layer("box", warm=.55):
    iron = box(bench_top, -.12, .14, w=.56, h=.28, depth=.34, colour=BOX, mat="rust")
    iron.front.line("M-.28 .21H.28", INK, .008)
    for x in (-.15, 0, .15):
        iron.front.circle(x, .11, .055, BRASS)
    tram_mark(iron.top, 0, .17, .2, GILT)
with d.layer("petrol", warm=.7):
    d.floor.glow(-.35, 3.3, .35, BLACK, .6, .16)
    petrol_can(d.card(-.35, .22, 3.3).fit(0, 0, .48))
    glint(d, *d.px(-.22, .4, 3.3), 8)

d = Closeup("M2Pipes", chapter=2, colour=BRICK, mat="brick moss")
plate(d, 320, 420, 540, 420, IRON, "brushed rust", shadow=16)
recess(d, 320, 420, 4 * PITCH + 6, 3 * PITCH + 6, "#1a1a20", 4)
d.wire("M72 296H36V130H250V-20", COPPER, 38).wire("M568 544H604V730H400V880", COPPER, 38)
handwheel(d, 170, 130, 54, TEAL)
gauge(d, 440, 116, 60, .9)
for x, y in ((36, 210), (604, 640)):
    disc(d, x, y, 30, "#5aa9d9")
    d.at(x, y).line("M0-14V14M-11 3L0 15 11 3", WHITE, 6)
with d.layer("leak"):
    drips(d, 250, 720, 90, 9)
    d.line("M200 630V700M290 630V760M330 630V680", "#a9d6ee", 4, .5)
for kind, ends in enumerate(("W", "WE", "WN", "WNE", None)):
    with d.part(f"pipe{kind}", 320, 420, PITCH, spare=True) as p:
        plate(p, 0, 0, PITCH - 4, PITCH - 4, "#59626a" if ends else RUST, "brushed" if ends else "rust", r=6, screws=not ends, shadow=0)
        if ends:
            pipework(p, 0, 0, PITCH, ends)
with d.layer("running", hidden=True):
    for (x, y), ends in zip(cells(320, 420, 4, 3, PITCH), ("WS", "N", None, "S", "NS", "ES", "WE", "WS", "NE", "WN", None, "NE")):
        plate(d, x, y, PITCH - 4, PITCH - 4, "#59626a" if ends else RUST, "brushed" if ends else "rust", r=6, screws=not ends, shadow=0)
        if ends:
            pipework(d, x, y, PITCH, ends)
    d.line("M72 296H134V544H258V420H506V544H568", "#a9e2fa", 7, .75)

d = Closeup("M2IronBox", chapter=2, colour=BRICK, mat="brick moss")
tabletop(d, 560, OAK)
with d.layer("inside"):
    plate(d, 320, 150, 560, 230, darker(BOX, .2), "rust", r=16, screws=False)
    ticket = note(d, 320, 150, 260, 130, -4, 0, tape=True)
    tram_mark(ticket, -76, 0, 70)
    ticket.digits("9:40", 40, -26, 34).digits("9:51", 40, 28, 34, CRAYON)
    plate(d, 320, 490, 570, 450, BOX, "rust", r=16, screws=False, edge=9, shadow=16)
    recess(d, 320, 490, 510, 390, "#2c2a34", 10, "cloth")
with d.layer("spool"):
    thread(d, "M470 620Q400 680 340 640T240 664")
    spool(d.at(470, 590, 1.35, 20))
with d.layer("cord", hit=(90, 310, 200, 180)):
    starter_cord(d.at(190, 400, 1.7))
with d.layer("watch", hit=(340, 305, 190, 190)):
    watch(d.at(430, 400, 1.7))
with d.layer("clapper", hit=(100, 520, 190, 130)):
    clapper(d.at(195, 585, 1.5, -70))
with d.layer("lid"):
    d.rect(-4, -4, 648, 300, darker(BRICK, .3), "brick moss", ink=0).glow(260, 300, 400, d.pal.light, .15)
    d.wire("M220 240V180Q220 150 250 150H390Q420 150 420 180V240", IRON, 20)
    plate(d, 320, 474, 578, 490, BOX, "wear rust", r=16, edge=9, shadow=12)
    d.line("M34 400H606", INK, 4).line("M34 405H606", lighter(BOX), 2)
    disc(d, 320, 316, 64)
    tram_mark(d, 320, 316, 78, darker(BRASS, .65))
    for x in (144, 320, 496):
        recess(d, x, 552, 166, 166, darker(BOX, .5), 83)
        ticks(d, x, 552, 82, 8, 12, CREAM, every=1)
for i, p in d.grid("dial", 320, 552, 3, 1, 150, gap=26):
    disc(p, 0, 0, 64, shadow=0)
    p.line("M0 38V-40M-22-14L0-42 22-14", darker(BRASS, .7), 11)

s = Sheet("M2CellarItems", chapter=2)
for name, draw, turn in (("Petrol", petrol_can, 0), ("Cord", starter_cord, 0), ("Watch", watch, 0), ("Clapper", clapper, 30),
                         ("MainFuse", main_fuse, 30)):
    with s.item(f"M2_{name}", turn=turn) as p:
        draw(p)
