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


def net_mesh(p, outline, colour="#c8bda2", step=12, opacity=.6):
    """A hanging net: a diamond mesh inside an outline of pixels."""
    xs, ys = [x for x, _ in outline], [y for _, y in outline]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    span = y1 - y0
    with p.clip(outline):
        p.line([[(x, y0), (x + span * .5, y1)] for x in spread(x0 - span, x1, int((x1 - x0 + span) / step) + 1)]
               + [[(x, y0), (x - span * .5, y1)] for x in spread(x0, x1 + span, int((x1 - x0 + span) / step) + 1)],
               colour, 1.2, opacity)


def sea_view(p, w, h, panes):
    """The grey water beyond the silt, and the dawn low over it, in the panes of a window (metres, y up)."""
    columns, rows = panes
    for i in range(columns):
        for j in range(rows):
            cell = rectangle(w * (i / columns - .5) + .025, h * j / rows + .025, w / columns - .05, h / rows - .05)
            with p.clip(cell):
                p.rect(-w / 2, 0, w, h, grad(lit("#c9c6b4"), lit("#e9dcc0"), lit("#f3d3a0")))
                p.glow(w * .3, h * .42, w * .5, lit("#fff1d0"), .7, ry=h * .2)
                p.rect(-w / 2, 0, w, h * .36, grad(lit("#8e958e"), lit("#5d6664")))
                p.line([[(-w / 2, h * .36), (w / 2, h * .36)]], lit("#dcd6c2"), .012, .8)
                p.line([[(u, h * v), (u + .1, h * v)] for u, v in ((-.3, .3), (.05, .25), (.25, .32), (-.1, .18))],
                       lit("#e8dcc0"), .008, .7)
                p.blob(lump(p.rng, -w * .3, h * .36, w * .3, h * .06), lit("#7f8682"), opacity=.8)


d = Room("M4FishHouse", chapter=4, eye=1.5, vanish=(320, 400), exposure=.62, ambient="#66706e", light="#f1d6a4")
drowned_room(d, wall="#a9a48c")
# The window over the bench looks out on the grey water and the first light: the room's one light.
pane = window(d.back, -.12, 1.05, w=1.15, h=1, panes=(2, 2), view="#d9d2bc", sun=1.15, slant=(.12, .5))
sea_view(pane.flat(.01), 1.15, 1, (2, 2))
# The cold iron stove in the corner, its pipe up through the ceiling, and the kettle left on it.
stove_m = d.model(-1.55, 4.05)
stove_m.lathe(0, 0, 0, [(.2, 0), (.2, .12), (.28, .2), (.3, .45), (.26, .68), (.18, .74), (.2, .78)], "#3a3634")
stove_m.box(0, .3, .25, .16, .14, .04, "#2a2624").front.rect(-.06, .32, .12, .08, lit("#3a1a10"))
stove_m.rod([(0, .78, 0), (0, 1.9, 0), (.12, 2.1, -.1), (.12, 2.6, -.1)], .06, "#3a3634")
stove_m.lathe(.08, .78, .06, [(.1, 0), (.11, .08), (.06, .14), (.02, .16)], "#6a5a4a")
logs(d.back, -1.7, .01, w=.5, rows=2, depth=.3)
with d.layer("cabinet", warm=.5):
    cabinet(d.back, 1.4, 0, w=1.1, h=1.9, depth=.4, doors=2, glass=True, colour="#6a4a34")
# Oars and a rod stood in the corner, and glass floats in their net bags on pegs.
for k, (x, lean) in enumerate(((-.6, .1), (-.45, .16), (-.72, .05))):
    m = d.model(-1.95, 3.55 + k * .14)
    m.rod([(0, 0, 0), (lean, 2.05, -.05)], .022, "#8a7458")
m = d.model(-1.92, 3.3)
m.box(0, 1.2, 0, .04, .02, .3, "#5a4634")
for k, (z, y, colour) in enumerate(((3.5, 1.35, "#5f8f7a"), (3.85, 1.5, "#4f7a8a"), (4.15, 1.32, "#7a9a6a"))):
    card = d.card(-2.06, y, z).at(0, 0, .0012)
    card.line([(0, -260), (0, -90)], "#8a7458", 3)
    card.circle(0, 0, 90, ball(colour), ink=1.6).line([[(-90, 0), (90, 0)], [(0, -90), (0, 90)]], "#c8bda2", 3, .7)
table(d, -.3, 3.4, w=2, depth=.9, h=.78, colour="#7a6248")
bench = d.model(-.3, 3.4)
bench.casts = False
top = bench.level(.785)
for x, z, r in ((-.8, .2, .05), (.72, .55, .04), (-.2, .66, .035)):
    top.ellipse(x, z, r * 2, r, "#c9a46a", opacity=.8)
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
# A little boat on the sill, half carved, and the knife left beside it.
boat_card = d.card(-.5, 1.0, 4.3).at(0, 0, .0022)
toy_part(boat_card.at(-60, -40), "boat", 0)
toy_part(boat_card.at(40, -40), "boat", 2)
ledge(d.right, 3.8, 1.55, w=.8)
for u in (3.6, 3.95):
    toy_part(d.right.at(u, 1.7, .0016), "fish", 1)
# Nets hung from the beams to dry, with their cork floats, over the whole room.
for x0, x1, y0, drop in ((40, 300, 142, 70), (330, 620, 150, 60)):
    outline = [(x0, y0), (x1, y0 + 6)] + [((x1 - 20) + (x0 + 20 - x1 + 20) * t, y0 + drop * (.7 + .8 * math.sin(math.pi * t)))
                                         for t in spread(0, 1, 9)]
    net_mesh(d, outline, "#b5ab90", 10, .5)
    d.line([[(x0, y0), (x1, y0 + 6)]], "#8a7458", 3)
    for t in spread(.1, .9, 6):
        d.ellipse(x0 + (x1 - x0) * t, y0 + 3 + 6 * t, 7, 5, ball("#c8783e"), ink=.8)
# The lamp over the bench, cold, and a coil of rope and a basket of floats by the cabinet.
hang = d.model(-.3, 3.0)
hang.casts = False
hang.rod([(0, 2.6, 0), (0, 2.1, 0)], .006, IRON)
hang.lathe(0, 1.85, 0, [(.07, 0), (.1, .08), (.06, .2), (.1, .24), (.03, .27)], "#4a4440")
lamp_glass = hang.lathe(0, 1.93, 0, [(.05, 0), (.065, .06), (.04, .13)], "#b7c0b4")
basket = d.model(1.05, 3.85)
basket.lathe(0, 0, 0, [(.18, 0), (.22, .24)], "#8a6e46", inside="#2a2018")
for k, x in enumerate((-.08, .07, 0)):
    basket.lathe(x, .2 + .04 * (k == 2), .02 * k, [(.01, 0), (.08, .08), (.01, .16)], "#c8783e")
cx, cy = d.px(.1, .03, 2.55)
spiral = [(cx + (46 - 7 * t / math.tau) * math.cos(t), cy + (15 - 2.2 * t / math.tau) * math.sin(t) - 3 * t / math.tau)
          for t in spread(0, 3.4 * math.tau, 90)]
d.glow(cx, cy + 6, 60, "#07070f", .35, ry=16)
rope(d, spiral, 9, "#9a8258")
stool(d, -1.05, 2.95, h=.45, colour="#7a6248")
litter(d, -.8, 2.3, n=5, r=.6, colour=PAPER)
# Near the eye: a creel spilling its net on the boards, a barrel, and a net over the corner.
creel = d.model(-.95, 2.15, turn=15)
creel.lathe(0, 0, 0, [(.22, 0), (.27, .08), (.29, .3), (.25, .36)], "#9a7c50", inside="#2a2018")
weave = creel.hinged(0, 0, 0).flat(.27)
weave.line([[(x, .02), (x * 1.08, .34)] for x in spread(-.24, .24, 9)], "#4a3a26", .01, .7)
weave.line([[(-.27, y), (.27, y)] for y in (.09, .16, .23, .3)], "#c8a874", .012, .5)
barrel(d, 1.2, 2.45, r=.24, h=.7, colour="#6a5644", inside="#2a2420")
m = d.model(1.2, 2.45)
m.rod([(.05, .72, 0), (-.2, 1.9, .15)], .012, "#8a7458")
d.glow(90, 860, 200, "#07070f", .4, ry=80)
corner = [(-10, 560), (30, 600), (80, 690), (110, 780), (150, 870), (-10, 870)]
d.shape(corner, "#3a3428", opacity=.35)
net_mesh(d, corner, "#a89e84", 16, .75)
d.line("M-10 560Q60 640 150 870", "#6a5a44", 4)
for x, y in ((20, 600), (58, 668), (92, 748)):
    d.ellipse(x, y, 13, 9, ball("#c8783e"), ink=1.2)
d.glow(540, 80, 260, "#07070f", .3)

# The toy tram up close, a wheel missing, and each car for swapping.
d = Closeup("M4ToyTram", chapter=4, colour="#5a4a3a", mat="planks")
# The toymaker's bench: his tools on the wall behind, the track board, and shavings round it.
d.rect(0, 0, 640, 430, satin("#6a5a48"), "boards wear")
d.glow(560, 40, 460, "#f1d6a4", .4)
d.rect(0, 400, 640, 40, satin("#4a3c2e"), "wood", shadow=8)
d.wire([(30, 70), (610, 70)], IRON, 6)
for x, kind in ((80, "saw"), (150, "chisel"), (190, "chisel"), (230, "chisel"), (590, "drill")):
    d.circle(x, 70, 6, metal(STEEL))
    if kind == "saw":
        d.shape("M60 80H100L120 300Q80 320 50 300Z", metal(STEEL), shadow=6, ink=1.4)
        d.line([[(54 + k * 8, 300 - k * .6), (58 + k * 8, 312)] for k in range(8)], "#5a6068", 1.4)
        d.rect(56, 74, 48, 40, satin(WALNUT), r=10, ink=1.2)
    elif kind == "chisel":
        d.rect(x - 8, 76, 16, 70, satin(OAK), r=5, ink=1.2, shadow=4).rect(x - 5, 146, 10, 80, metal(STEEL), ink=1)
    else:
        d.wire("M590 76V240", STEEL, 8).wire("M590 120H630", OAK, 10).circle(590, 96, 16, satin(WALNUT), ink=1.2)
sketch = note(d, 400, 215, 270, 200, turn=3, rows=0, pin=RED)
toy_car(sketch.at(-60, -10, .72), CARS[0])
toy_car(sketch.at(55, -10, .72), CARS[4])
sketch.line([[(-100, 40), (100, 40)]], "#5a5040", 2, .6)
sketch.scribble(-90, 56, 180, 30, 1, "#5a4634")
d.scribble(160, 340, 320, 40, 1, "#e0d4b4")
d.glow(320, 520, 380, "#07070f", .25, ry=140)
d.rect(0, 560, 640, 20, "#5a4634")
d.rect(0, 580, 640, 80, satin("#4a3c2e"), "wood")
for y in (612, 640):
    d.rect(0, y, 640, 8, metal(STEEL))
for x in range(10, 640, 40):
    d.rect(x, 650, 20, 8, "#3a2c22")
for _ in range(22):
    x, y = d.rng.uniform(20, 620), d.rng.uniform(690, 850)
    d.at(x, y, 1, d.rng.uniform(-60, 60)).shape("M0 0Q12-14 28-4Q16 0 22 12Q8 6 0 0Z", satin("#d8b884"), ink=.6)
for k, (shape, colour) in enumerate(PAINTS):
    x = 120 + k * 130
    pot = d.at(x, 728)
    pot.ellipse(0, 34, 44, 12, "#07070f", opacity=.35)
    pot.rect(-36, -30, 72, 64, tube("#8a8e90"), r=6, ink=1.4).ellipse(0, -30, 36, 10, colour, ink=1.2)
    pot.rect(-26, -14, 52, 34, PAPER, r=3).emblem(shape, 0, 3, 22, colour)
d.at(600, 720, 1, -30).rect(-6, -80, 12, 110, satin(OAK), r=5, ink=1.2).rect(-9, -100, 18, 26, "#c8503c", r=6, ink=1)
d.glow(0, 860, 300, "#07070f", .45)
d.place("tramRow", 320, 520, 640, 160)
for k in range(7):
    d.place(f"car{k}", 320 + (k - 3) * 88, 520, 88, 130)
for v, p in d.variants("carPic", range(7), 320, 520, 88, 130):
    toy_car(p.at(0, 10, .56), CARS[v])
with d.part("gap", 320, 560, 640, 120) as p:
    p.circle(-250, 10, 20, "#2a201a")

# The peg board: balls hop to a free hole beside them; rings show where each belongs.
d = Closeup("M4PegBoard", chapter=4, colour="#5a4634", mat="planks")
d.glow(600, 20, 520, "#f1d6a4", .35)
d.glow(0, 860, 420, "#07070f", .45)
for _ in range(16):
    x, y = d.rng.choice((d.rng.uniform(10, 120), d.rng.uniform(520, 630))), d.rng.uniform(60, 820)
    d.at(x, y, 1, d.rng.uniform(-60, 60)).shape("M0 0Q12-14 28-4Q16 0 22 12Q8 6 0 0Z", satin("#d8b884"), ink=.6)
d.at(560, 120, 1, 35).rect(-8, -60, 16, 70, satin(OAK), r=5, ink=1.2, shadow=5).shape("M-6 10H6L2 70H-2Z", metal(STEEL), ink=1)
d.at(70, 760, 1, -20).rect(-6, -70, 12, 140, satin("#c8503c"), r=3, ink=1.2, shadow=4).shape("M-6 70H6L0 90Z", "#e8d8b0", ink=1)
d.circle(320, 400, 304, satin("#6a4a34"), "wood wear", shadow=18, ink=2)
d.circle(320, 400, 290, satin("#a58a62"), "wood wear", ink=2)
d.glow(220, 250, 260, "#fff0cf", .18)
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
d = Closeup("M4ToyCabinet", chapter=4, colour="#5a5446", mat="plaster")
d.glow(0, 0, 520, "#f1d6a4", .35)
# The glass doors stand open on either side, catching the window.
for side in (-1, 1):
    x = 320 + side * 290
    door_leaf = [(x, 40), (x + side * 60, 10), (x + side * 60, 850), (x, 820)]
    d.shape(door_leaf, satin("#5a3e2a"), "wood wear", ink=1.6, shadow=8)
    pane = [(x + side * 10, 70), (x + side * 50, 48), (x + side * 50, 800), (x + side * 10, 790)]
    d.shape(pane, grad("#6f8c8a", "#2c3a3c"), "glass", ink=1)
    d.line([[(x + side * 14, 120), (x + side * 46, 90)], [(x + side * 14, 160), (x + side * 46, 130)]], lit("#e8f0e4"), 3, .35)
d.rect(60, 40, 520, 780, satin("#6a4a34"), "wood wear", shadow=16, ink=2)
d.rect(44, 18, 552, 34, satin("#7a5a40"), "wood", r=4, ink=1.6, shadow=6)
d.circle(320, 34, 24, satin("#c9a46a"), ink=1.4).emblem("fish", 320, 34, 26, "#4a3a2c", carved=True)
for k in range(4):
    y = 150 + k * 170
    d.rect(84, y - 90, 472, 160, grad("#3e3226", "#2a2018"))
    with d.clip(rectangle(84, y - 90, 472, 160)):
        for u in range(84, 560, 36):
            d.emblem("wave", u + 18, y - 50 + (u // 36 % 2) * 50, 22, "#4a3c2e")
        d.glow(150, y - 80, 260, "#f1d6a4", .18, ry=90)
        d.rect(84, y - 90, 472, 26, "#07070f", opacity=.35)
    d.rect(84, y + 70, 472, 14, satin("#8a6a4c"), shadow=4)
    d.rect(84, y + 84, 472, 10, "#07070f", opacity=.3)
for x in (120, 520):
    d.rect(x - 20, 820, 40, 40, satin("#4a3424"), "wood", ink=1.4)
d.glow(640, 860, 380, "#07070f", .4)
for i in range(12):
    d.place(f"slot{i}", 320 + (i % 3 - 1) * 160, 150 + i // 3 * 170, 140, 150)
for v, p in d.variants("part", range(12), 320, 405, 140, 150):
    toy_part(p.at(0, 10, 1.1), TOYS[v // 3], v % 3)
