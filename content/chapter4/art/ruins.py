"""Room 2: the well square, four house doors round it; and the well's gridded lid close up."""

from _village import *

CELL = 64
HOUSES = ((8, "bell", -5.4, 13, 38), (9, "fish", -2, 16.5, 8), (10, "moth", 2.2, 16.5, -8), (11, "wheat", 5.6, 13, -38))


def house_with_door(d, number, mark, x, z, turn, barred, open_door):
    h = house(d, x, z, w=3.6, h=2.5, depth=3, turn=turn, colour=BLEACHED, roof="#5d625f", windows=(0, 1), lit_share=0,
              timber="#6a5a48")
    tideline(h.front, 3.6, 1.7)
    weed(h.front, -1.2, 2.3, .6)
    return h.front


d = dawn("M4Ruins", eye=2.1, vanish=(320, 330), sight=20, exposure=.9)
silt(d)
d.floor.rect(-5, 3, 10, 12, "#7a7262", "cobbles", opacity=.5)
fronts = {}
for number, mark, x, z, turn in HOUSES:
    fronts[number] = house_with_door(d, number, mark, x, z, turn, number != 8, number == 8)
    fronts[number].at(0, 2.2, .0032).circle(0, 0, 58, lit("#c9c0a8"), ink=1.2).emblem(mark, 0, 0, 80, "#3b3a36")
door(fronts[8], 0, w=.9, h=1.9, style="plank", colour="#6a5a48", open=55, beyond="#1e1a16")
for number in (9, 10, 11):
    with d.layer(f"door{number}", warm=.3):
        door(fronts[number], 0, w=.9, h=1.9, style="plank", colour="#6a5a48")
        fronts[number].wire([(-.6, 1), (.6, 1)], IRON, .08)
        fronts[number].wire([(-.6, 1.5), (.6, 1.5)], IRON, .08)
    with d.layer(f"door{number}Open", hidden=True):
        door(fronts[number], 0, w=.9, h=1.9, style="plank", colour="#6a5a48", open=55, beyond="#1e1a16")
with d.layer("well", warm=.8):
    m = d.model(.1, 4.6)
    m.cylinder(0, 0, 0, .8, .75, lit("#b9b29c"))
    top = d.floor
    for j in range(8):
        for k in (0, 1):
            pass
    m.cylinder(0, .75, 0, .72, .06, lit("#8a8474"))
    grid = [[(-.6 + i * .2, 4.6 - .6 + .0), (-.6 + i * .2, 4.6 + .6)] for i in range(7)]
    for i in range(8):
        u = -.56 + i * .16
        a, b = d.px(.1 + u, .82, 4.6 - .56), d.px(.1 + u, .82, 4.6 + .56)
        d.line([a, b], "#4a463c", 2, .7)
        a, b = d.px(.1 - .56, .82, 4.6 + u), d.px(.1 + .56, .82, 4.6 + u)
        d.line([a, b], "#4a463c", 2, .7)
    d.emblem("drop", *d.px(.1, .82, 4.6), 14, "#2a3a3a")
thread(d, "M320 860Q300 760 330 690T322 600", 3)
litter(d, -2, 3.4, n=12, r=1, colour="#8a806a", leaves=True)
tuft(d, 2.8, 3.2, .6, "#8a8a62")
bucket = vessel(d, 1.5, 4, kind="bucket", colour=RUST)


# The lid close up: seven by seven squares carved in stone, the well mouth in the middle, and three sign stones.
d = Closeup("M4WellLid", chapter=4, colour="#5a564a", mat="stone")
d.glow(320, 290, 360, PEARL, .2)
d.circle(320, 290, 300, satin("#8a8474"), "stone wear", shadow=16, ink=2)
recess(d, 320, 290, CELL * 7 + 16, CELL * 7 + 16, "#4a463c", r=10)
for i in range(7):
    for j in range(7):
        x, y = 320 + (i - 3) * CELL, 290 + (j - 3) * CELL
        d.rect(x - CELL / 2 + 3, y - CELL / 2 + 3, CELL - 6, CELL - 6, lit("#9a9482"), "stone", r=4)
recess(d, 320, 290, CELL - 8, CELL - 8, "#1a1c1c", r=(CELL - 8) / 2)
d.emblem("drop", 320, 290, 30, "#6a8a8a")
d.place("zero", 320, 290, 10)
# The tray where the stones wait, and the place for the rubbing.
recess(d, 150, 650, 230, 200, "#3a362e", r=14)
d.place("rubbingPlace", 420, 650, 220, 280)
for k, (sign, _) in enumerate(WELL_STONES):
    with d.part(f"stone{k}", (100, 200, 150)[k], (600, 600, 700)[k], CELL + 10) as p:
        p.circle(0, 0, CELL / 2 - 2, ball("#c9c0a8"), "stone", shadow=5, ink=1.4)
        p.emblem(sign, 0, 0, 34, "#3b3a36", carved=True)
with d.part("rubbingLaid", 420, 650, 230, 290, hidden=True) as p:
    rubbing(p.at(0, 0, .44, -4))
with d.part("map1", 150, 650, 200, 190, hidden=True) as p:
    sheet_pen = p.at(0, 0, 1, 6)
    outline = [(-70, -80), (72, -76), (70, 80), (-72, 76)]
    with sheet_pen.clip(outline):
        sheet = sheet_pen.at(-72, -80 - 200, 144 / 280)
        sheet.rect(0, 0, 560, 760, "#ddd4b4", "paper")
        plan_base(sheet)
        for place in PLACES:
            plan_marker(sheet, *place)
    sheet_pen.line([outline + outline[:1]], "#5a5040", 3, .7)
    sparkle(p, 70, -80, 16)
