"""Room 9: the fish house, the toymaker's: a toy tram, a peg board and a puzzle cabinet; and all three up close."""

from _village import *

# Each toy car is painted with two of four colours, each with its shape.
PAINTS = (("circle", "#c8503c"), ("square", "#e2c04a"), ("triangle", "#4f7ab0"), ("diamond", "#6f9a5a"))
CARS = ((0, 1), (1, 2), (2, 3), (3, 0), (0, 2), (1, 3), (2, 0))
# The peg board: six holes in a ring round a seventh. Balls start on 0, 1, 2 and belong on the rings' colours.
BALLS = ("#c8503c", "#e2c04a", "#4f7ab0")
RING = [(320 + 190 * math.sin(math.radians(60 * k)), 400 - 190 * math.cos(math.radians(60 * k))) for k in range(6)]
HOLES = RING + [(320, 400)]
RINGS = {4: 0, 0: 1, 3: 2}
# The cabinet's four toys, each in three parts: a fish, a tram, a lantern and a boat.
TOYS = ("fish", "tram", "lantern", "boat")


def toy_car(p, paints, w=150, h=96):
    (s0, c0), (s1, c1) = PAINTS[paints[0]], PAINTS[paints[1]]
    p.rect(-w / 2, -h / 2, w, h, satin("#d9cba8"), "wood wear", r=14, ink=1.8, shadow=5)
    p.rect(-w / 2 + 8, -h / 2 + 10, w / 2 - 10, h - 30, c0, r=6)
    p.rect(2, -h / 2 + 10, w / 2 - 10, h - 30, c1, r=6)
    p.emblem(s0, -w / 4 + 1, -8, 28, "#f4efe2")
    p.emblem(s1, w / 4 - 1, -8, 28, "#f4efe2")
    for x in (-w / 3, w / 3):
        p.circle(x, h / 2, 14, metal(IRON))


def toy_part(p, toy, part):
    """One third of a toy, about 100 across."""
    if toy == "fish":
        shapes = ("M-50 0Q-20-40 50-30V30Q-20 40-50 0Z", "M-50-30H50V30H-50Z", "M-50-30Q10-30 30 0L50-30V30L30 0Q10 30-50 30Z")
        p.shape(shapes[part], satin("#7fa6b8"), "wear", ink=1.8)
        if part == 0:
            p.circle(-20, -6, 7, INK)
        p.line([[(-30 + k * 20, -24), (-30 + k * 20, 24)] for k in range(4)], "#4f7a8a", 2, .6)
    elif toy == "tram":
        p.rect(-50, -34, 100, 68, satin("#c8503c"), "wear", r=8 if part != 1 else 0, ink=1.8)
        p.rect(-36, -24, 72, 26, "#e8e0c8", r=4)
        p.circle(-26, 38, 10, metal(IRON)).circle(26, 38, 10, metal(IRON))
        if part == 0:
            p.circle(-40, 10, 7, lit("#fff6d8"))
    elif toy == "lantern":
        if part == 0:
            p.wire("M-20 10C-24-40 24-40 20 10", IRON, 6).shape("M-40 10H40L30 34H-30Z", metal(IRON))
        elif part == 1:
            p.rect(-34, -36, 68, 72, grad("#fff3c8", "#f5b04e"), r=6, ink=1.8)
            flame(p, 0, 20, 36)
        else:
            p.shape("M-40-30H40L46 10H-46Z", metal(IRON)).rect(-30, 10, 60, 20, metal(IRON), r=4)
    else:
        hull = ("M-50-10H50V30H-30Z", "M-50-10H50V30H-50Z", "M-50-10H50L30 30H-50Z")
        p.shape(hull[part], satin("#8a6a4c"), "wood", ink=1.8)
        if part == 1:
            p.wire("M0-10V-60", OAK, 4).shape("M4-58L40-20H4Z", "#e8e0c8", ink=1.2)


d = Room("M4FishHouse", chapter=4, eye=1.5, vanish=(320, 400), exposure=.8, ambient="#6a7470", light="#dfe4d6")
drowned_room(d, wall="#a9a48c")
window(d.right, 3.6, 1.2, w=1, h=1, panes=(2, 2), view="#aab2a8", sun=.9)
with d.layer("cabinet", warm=.5):
    cabinet(d.back, 1.4, 0, w=1.1, h=1.9, depth=.4, doors=2, glass=True, colour="#6a4a34")
shelf(d.back, -1.5, 0, w=1, h=1.8, depth=.3, rows=4, holds="boxes")
table(d, -.3, 3.4, w=2, depth=.9, h=.78, colour="#7a6248")
with d.layer("tram", warm=.7):
    t = d.card(-.5, .83, 2.9).at(0, 0, .0017)
    for k, car in enumerate(CARS):
        toy_car(t.at(-300 + k * 100, 0, .62), car)
with d.layer("pegs", warm=.7):
    m = d.model(.55, 3.2, turn=-10)
    m.box(0, .78, 0, .5, .04, .4, "#8a6a4c", "wood")
    pp = d.card(.55, .86, 2.95).at(0, 0, .0011)
    for x, y in HOLES:
        pp.circle(x - 320, (y - 400) * .45, 22, "#3a2a20")
ledge(d.left, 3, 1.7, w=1)
for u in (2.7, 3, 3.3):
    toy_part(d.left.at(u, 1.86, .0016), "fish", 1)
litter(d, -.8, 2.3, n=8, r=.6, colour=PAPER)

# The toy tram up close, a wheel missing, and each car for swapping.
d = Closeup("M4ToyTram", chapter=4, colour="#7a6248", mat="planks")
d.rect(0, 560, 640, 20, "#5a4634")
for y in (612, 640):
    d.rect(0, y, 640, 8, metal(STEEL))
d.place("tramRow", 320, 520, 640, 160)
for k in range(7):
    d.place(f"car{k}", 320 + (k - 3) * 88, 520, 88, 130)
for v, p in d.variants("carPic", range(7), 320, 520, 88, 130):
    toy_car(p.at(0, 10, .56), CARS[v])
with d.part("gap", 320, 560, 640, 120) as p:
    p.circle(-250, 10, 20, "#2a201a")
d.scribble(160, 200, 320, 40, 1, "#5a4634")

# The peg board: balls hop to a free hole beside them; rings show where each belongs.
d = Closeup("M4PegBoard", chapter=4, colour="#5a4634", mat="wood")
d.circle(320, 400, 290, satin("#a58a62"), "wood wear", shadow=16, ink=2)
for k in range(6):
    d.line([RING[k], RING[(k + 1) % 6]], "#6a4a34", 10, .8)
    d.line([RING[k], HOLES[6]], "#6a4a34", 10, .8)
for i, (x, y) in enumerate(HOLES):
    recess(d, x, y, 84, 84, "#3a2a20", r=42)
    if i in RINGS:
        d.line([oval(x, y, 50, 50)], BALLS[RINGS[i]], 8)
        d.circle(x + 44, y - 44, 17, BALLS[RINGS[i]], ink=1).emblem(("circle", "square", "triangle")[RINGS[i]], x + 44, y - 44, 16, "#f4efe2")
for i, (x, y) in enumerate(HOLES):
    d.place(f"point{i}", x, y, 96)
for b in range(3):
    with d.part(f"ball{b}", *HOLES[b], 80) as p:
        p.circle(0, 0, 34, ball(BALLS[b]), shadow=5, ink=1.4)
        p.emblem(("circle", "square", "triangle")[b], 0, 0, 22, "#f4efe2")

# The puzzle cabinet: four shelves of three, and the toys jumbled on them.
d = Closeup("M4ToyCabinet", chapter=4, colour="#4a3a2c", mat="wood")
d.rect(60, 40, 520, 780, satin("#6a4a34"), "wood wear", shadow=16, ink=2)
for k in range(4):
    y = 150 + k * 170
    d.rect(84, y - 90, 472, 160, "#2e241c")
    d.rect(84, y + 70, 472, 14, satin("#8a6a4c"), shadow=4)
for i in range(12):
    d.place(f"slot{i}", 320 + (i % 3 - 1) * 160, 150 + i // 3 * 170, 140, 150)
for v, p in d.variants("part", range(12), 320, 405, 140, 150):
    toy_part(p.at(0, 10, 1.1), TOYS[v // 3], v % 3)
