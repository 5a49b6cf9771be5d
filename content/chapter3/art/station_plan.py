"""The plan of Weir Halt, and the film that opens the chapter."""

from _station import *

PRINT = "#27384f"
# The room's number, its emblem, and its centre on a sheet of 560 x 760.
PLACES = ((1, None, 96, 660), (3, "hourglass", 240, 600), (10, "key", 410, 660), (12, "drop", 430, 530), (4, "bolt", 240, 460),
          (5, "leaf", 240, 330), (6, "gear", 420, 330), (8, "wave", 110, 240), (9, "eye", 200, 130), (14, "lantern", 370, 100))
WAYS = ((1, 3), (3, 10), (3, 12), (3, 4), (4, 5), (5, 6), (5, 8), (8, 9), (9, 14))
CENTRES = {number: (x, y) for number, _, x, y in PLACES}


def plan(d, left, top):
    sheet = d.at(left, top)
    sheet.blob([(20, 10), (330, 0), (480, 30), (540, 150), (400, 230), (200, 200), (20, 170)], "#8fb9c2", ink=0, opacity=.55)
    track = "M96 740V300C96 150 200 60 470 40"
    sheet.line(track, PRINT, 13, .75).line(track, PAPER, 7)
    sheet.line([[(86, y), (106, y)] for y in range(310, 740, 16)], PRINT, 2, .7)
    sheet.line([[(x, 396), (x, 412)] for x in range(30, 540, 12)] + [[(30, 404), (534, 404)]], PRINT, 2, .55)
    for x, y in ((510, 440), (480, 260), (36, 480), (40, 560), (520, 700), (330, 250), (310, 715)):
        sheet.emblem("tree", x, y, 34, "#6f9478")
    sheet.line([[CENTRES[a], CENTRES[b]] for a, b in WAYS], "#a8803f", 9, .6)
    for _, _, x, y in PLACES:
        sheet.rect(x - 62, y - 42, 124, 84, "#d9d0b4", r=12, ink=.5).digits("?", x - 30, y, 30, "#a39a80")
    for number, mark, x, y in PLACES:
        with d.layer(f"room{number}"):
            sheet.rect(x - 62, y - 42, 124, 84, "#9fc4b8" if y > 404 else "#e0bd7c", "paper", r=12, ink=2.5)
            if mark:
                sheet.emblem(mark, x - 30, y, 42, PRINT)
            else:
                old_tram(sheet.at(x - 28, y + 4, .14))


d = Drawing("HaltPlan", chapter=3, size=(560, 760))
plan(d, 0, 0)
with d.part("here", 280, 380, 90) as p:
    bow(p, 4, -6, 60)

d = Drawing("HaltQuickPlan", chapter=3)
plan(d, 36, 62)
for number, _, x, y in PLACES:
    d.place(f"place{number}", 36 + x + 26, 62 + y, 64)

d = Drawing("NightSky", chapter=3)
d.rect(0, 0, 640, 860, grad("#08151b", "#1d3d47", "#5a8a8c", "#5a8a8c"), ink=0).glow(470, 190, 150, TUBE, .4).circle(470, 190, 30, "#f3eed2", ink=0)
d.marks([oval(d.rng.uniform(0, 640), d.rng.uniform(0, 330), 1.2, 1.2) for _ in range(70)], WHITE, .7)

d = Drawing("PassingTown", chapter=3, size=(2000, 860))
for x in range(0, 900, 74):
    h = d.rng.uniform(150, 300) * (1 - x / 1400)
    d.rect(x, 600 - h, 70 - x / 40, h, "#16222e", ink=0)
    d.marks([rectangle(x + 9 + 19 * i, y, 9, 13) for i in range(2) for y in range(int(612 - h), 590, 30) if d.rng.random() > .3 + x / 1500], "#f0b04e")
for colour, h in (("#16323a", 240), (NIGHT, 350)):
    for x in range(780, 2000, 60):
        pine(d, x + d.rng.uniform(-20, 20), 620, h * d.rng.uniform(.7, 1.1) * min(1, (x - 500) / 700), colour)

d = closeup("TramWindow", vignette=.85)
GLASS = rectangle(36, 70, 568, 510, 46)
for name, x, look in (("her", 210, dict(hair="bob", clothes="#c9982f", collar="cardigan", streak=WHITE)),
                      ("him", 440, dict(hair="messy", clothes="#5f7488", collar="jumper", mood="smile", jaw=.15))):
    with d.layer(name):
        with d.clip(GLASS), d.faded(.42):
            bust(d.at(x, 420, .9), **look)
with d.layer("carriage"):
    d.shape(GLASS, TUBE, "glass", opacity=.07)
    d.shape([rectangle(-5, -5, 650, 870), GLASS], grad("#b3b8a6", "#6f7c76"), "wear").shape([rectangle(22, 56, 596, 538, 58), GLASS], "#22282c")
    d.rect(-5, 626, 650, 240, LIVERY, "wear").rect(-5, 612, 650, 18, tube(STEEL, 90), shadow=5)
    for x in (10, 330):
        d.rect(x, 720, 300, 200, satin("#b5763c"), "cloth", r=34, shadow=10)
    d.blob(lump(d.rng, 480, 790, 80, 44), "#2c4650", ink=0, opacity=.55, blur=4)
    d.blob([(-40, 900), (0, 720), (150, 680), (300, 720), (340, 900)], satin("#a87c26"), "cloth")
    d.blob([(56, 700), (50, 560), (150, 490), (250, 560), (244, 700), (150, 712)], ball("#2f2630"), shadow=6)
    d.line("M196 530Q240 590 230 690", WHITE, 7, .85)
    bow(d, 96, 546, 66, -24, 6)
