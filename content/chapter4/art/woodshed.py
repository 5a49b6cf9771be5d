"""Room 20: the woodshed, with the twins' mouse trap of planks and pans; the tool box and the mouse hole close up."""

from _village import *

MOUSE = "#7d7466"


def mouse(p, x, y, s=1, turn=0):
    """A field mouse facing left: round back, big ears, a long tail."""
    q = p.at(x, y, s, turn)
    q.line("M22 4Q46 14 54-4Q58-14 50-18", darker(MOUSE, .3), 3)
    q.ellipse(4, 12, 6, 3, "#c8a0a0", ink=.6).ellipse(-12, 13, 6, 3, "#c8a0a0", ink=.6)
    q.blob("M-30 2Q-28-16-4-17Q22-17 28 2Q26 15 0 15Q-26 15-30 2Z", satin(MOUSE), ink=1.4)
    q.ellipse(-4, 8, 18, 6, lighter(MOUSE, .35), opacity=.6)
    q.blob("M-20-10Q-34-12-40-2Q-38 4-26 5Q-16 4-14-4Z", satin(MOUSE), ink=1.2)
    q.circle(-20, -14, 7, satin(MOUSE), ink=1).circle(-20, -14, 4, "#c8a0a0")
    q.circle(-30, -5, 2.6, INK).circle(-30.8, -5.8, .8, WHITE).circle(-40, -2, 2, "#3a2a2a")
    q.line([[(-38, -1), (-50, -5)], [(-38, 0), (-51, 1)], [(-37, 1), (-48, 6)]], "#d8d2c0", .6, .8)


def log_end(p, r=60, lit_up=False, seed=0):
    """A sawn log end: bark, end grain in rings, the heart and a few checks where it has dried."""
    p.circle(0, 0, r, satin("#5a4634"), "wood", ink=1.8, shadow=5)
    p.circle(0, 0, r * .88, satin("#d2ac74" if lit_up else "#b8905e"), "wood", ink=.8)
    p.glow(-r * .3, -r * .35, r * .6, "#fff1d0", .25)
    for k in (.72, .54, .36, .2):
        p.circle(r * .03, r * .02, r * k, None, ink=.5)
    for k in range(3):
        angle = math.radians(seed * 47 + k * 127)
        p.line([[(math.cos(angle) * r * .12, math.sin(angle) * r * .12),
                 (math.cos(angle + .08) * r * .8, math.sin(angle + .08) * r * .8)]], "#5a4634", 1.6, .7)
    p.circle(r * .03, r * .02, r * .07, "#6a4a30")


def pliers(p):
    p.wire("M-40 40L12-8", "#c8503c", 12).wire("M40 40L-12-8", "#4f7ab0", 12)
    p.shape("M-12-8L-6-48L4-46L12-8Z", metal(STEEL), ink=1.4).shape("M12-8L6-48L-4-46L-12-8Z", metal(STEEL), ink=1.4)
    p.circle(0, -6, 7, metal(IRON))


def hanging_saw(p):
    """A bow saw on a nail, in pixels of a wall pen (y down)."""
    p.circle(0, 0, 6, metal(IRON))
    p.wire("M0 4Q-90 40-120 160", WALNUT, 9).wire("M0 4Q90 40 120 160", WALNUT, 9)
    p.shape("M-124 156L124 156L124 170L-124 170Z", metal(STEEL), ink=1.2)
    p.line([[(-120 + k * 12, 170), (-114 + k * 12, 180)] for k in range(21)], "#5a6068", 1.6)
    p.line("M-40 40Q0 70 40 40", "#b39a6c", 3)


d = Room("M4Woodshed", chapter=4, eye=1.2, vanish=(330, 330), focal=600, exposure=.52, ambient="#565a58",
         light="#f1d6a4")
d.interior(w=3.8, depth=3.8, h=2.3, wall="#6e604c", mat="planks", floor="#54493c", floor_mat="planks", dado=0,
           beams=2, ceiling="#2e2820", ceiling_mat="planks")
# Dawn through the one small window high in the back wall, low and warm, across the floor to the twins' trap.
pane = window(d.back, .78, 1.3, w=.62, h=.5, panes=(2, 1), view="#d9d2bc", sun=1.6, slant=(-.25, .45))
dawn_panes(pane.flat(.01), .62, .5)
# Daylight in the cracks between the back boards.
for u, v0, v1 in ((-1.52, .3, 1.9), (-.28, .5, 2.2), (.5, .1, 1.4), (1.34, .9, 2.2), (1.66, .2, 1.1)):
    d.back.line([(u, v0), (u + .005, v1)], lit("#f6d8a0"), .012, .55)
    d.back.glow(u, (v0 + v1) / 2, .14, lit("#f1d6a4"), .12, ry=(v1 - v0) / 2)
cobweb(d.back, -1.9, 2.3, r=.5)
cobweb(d.back, 1.9, 2.3, r=.4, start=180)
# Along the back wall: the bow saw and a coil of rope on nails, a scythe, and a shelf of tins and jars.
hanging_saw(d.back.at(-.42, 1.95, .0022))
coil = d.back.at(.12, 1.75, .0022)
coil.circle(0, -70, 6, metal(IRON))
for k in range(5):
    coil.line([oval(k * 3 - 6, 0, 62 - k * 3, 70 - k * 2)], "#9a8258" if k % 2 else "#b39a6c", 7)
coil.wire("M-30 60Q-20 140-40 200", "#9a8258", 7)
scythe = d.model(-.95, 3.72)
scythe.rod([(0, 0, 0), (.12, 1.75, .02)], .02, "#8a7458")
scythe.rod([(.02, 1.1, .02), (-.1, 1.14, .08)], .014, "#8a7458")
d.back.at(-.83, 1.78, .002).shape("M0 0Q-120-10-230 60Q-120 0 0 14Z", metal(STEEL), ink=1.2)
ledge(d.back, 1.55, 1.45, w=.6)
for u, kind, colour in ((1.35, "jar", "#8a7a5a"), (1.5, "cup", RUST), (1.63, "jar", "#5f7f6a"), (1.78, "bottle", TEAL)):
    vessel(d.back, u, 1.47, kind=kind, colour=colour)
logs(d, -1.2, 3.75, w=1.4, rows=6, depth=.5)
sack(d, -1.7, 2.9, colour="#9a8460")
with d.layer("hole", warm=.5):
    h = d.back.at(1.05, .02, .004)
    h.shape("M-60 0C-60-80 60-80 60 0Z", "#120e0a", ink=1.2)
with d.layer("threadEnd", hidden=True):
    thread(d.back.at(1.05, .02, .004), "M-10-4Q-40 14-70 18T-130 10", 3)
with d.layer("mouseOut"):
    mouse(d.card(.4, .06, 3.5).at(0, 0, .005), 0, 0)
# The twins' contraption: a plank ramp off a crate, a pan on a pivot, and a sieve on a stick by the hole.
crate(d, -.15, 3.3, w=.5, h=.6, depth=.4)
d.card(0, 0, 3.05).wire([(-.05, .64), (.55, .3)], "#8a6a4c", .05)
post = d.model(.62, 3.1)
post.box(0, 0, 0, .05, .28, .05, "#6a5a48", "wood")
with d.layer("pan", warm=.4):
    pp = d.card(.62, .3, 3.05).at(0, 0, .0025)
    pp.ellipse(0, 0, 60, 14, metal(STEEL), ink=1.4).wire("M60 0H130", IRON, 7)
with d.layer("panTipped", hidden=True):
    pp = d.card(.62, .3, 3.05).at(0, 0, .0025, 28)
    pp.ellipse(0, 0, 60, 14, metal(STEEL), ink=1.4).wire("M60 0H130", IRON, 7)
with d.layer("sieve", warm=.4):
    sp = d.card(1.05, .38, 3.6).at(0, 0, .0028)
    sp.ellipse(0, 0, 90, 30, "#8a8474", ink=1.4).ellipse(0, 0, 78, 22, "#3a3630", opacity=.6)
    sp.line([[(x, -20), (x, 20)] for x in range(-60, 61, 15)], "#a8a496", 1.5, .8)
    sp.wire("M-50 16L-70 136", OAK, 6)
with d.layer("sieveDown", hidden=True):
    mouse(d.card(1.05, .04, 3.6).at(0, 0, .004), 0, 0)
    sp = d.card(1.05, .02, 3.6).at(0, 0, .0028)
    sp.shape("M-90 0Q0-100 90 0Z", "#8a8474", ink=1.4, opacity=.75)
    sp.line([[(x, -70), (x, 0)] for x in range(-60, 61, 15)], "#5a564c", 1.5, .7)
with d.layer("sieveLifted", hidden=True):
    sp = d.card(1.4, .05, 3).at(0, 0, .0028, 75)
    sp.ellipse(0, 0, 90, 30, "#8a8474", ink=1.4)
with d.layer("ball", hidden=True):
    d.card(-.05, .7, 3.05).circle(0, 0, .05, ball(OAK), ink=.01)
vessel(d, 1.5, 3.3, kind="bucket", colour=RUST)
# Chips and bark round the block, and sawdust in the light.
for _ in range(60):
    x, z, a = d.rng.uniform(-1.2, 1.4), d.rng.uniform(1.5, 3.6), d.rng.uniform(0, math.tau)
    dx, dz = math.cos(a) * .05, math.sin(a) * .05
    d.floor.shape([(x, z), (x + dx, z + dz), (x + dx - dz * .4, z + dz + dx * .4), (x - dz * .3, z + dx * .3)],
                  d.rng.choice(("#c9a46a", "#b08a5c", "#d8b884", "#6a5040")), ink=.2)
with d.layer("toolbox", warm=.7):
    tb = d.model(-.85, 2.5, turn=12)
    box_ = tb.box(0, 0, 0, .8, .4, .45, "#6a4a34", "wood wear")
    p = box_.front.at(0, .2, .0011)
    for i in range(9):
        log_end(p.at(-100 + i % 3 * 100, -100 + i // 3 * 100), 44, seed=i)
# Near the eye: the chopping block with the axe in it, and kindling.
block = d.model(.95, 1.95)
block.lathe(0, 0, 0, [(.27, 0), (.25, .05), (.24, .4), (.23, .44)], "#6a5040", inside="#c9a46a")
ring = block.level(.44)
for k in (.75, .5, .25):
    ring.line([oval(0, 0, .23 * k, .23 * k)], "#8a6a4c", .006, .8)
ring.line([[(-.2, .02), (.15, -.05)]], "#3a2a1c", .01)
items.axe(d.card(.95, .62, 1.9).at(0, 0, .0042, 150), OAK)
# A bundle of kindling tied with twine, dropped on the boards; another hung from the beam to keep dry.
bundle = d.model(.3, 1.75, turn=-12)
for k in range(9):
    y, z = .03 + (k % 3) * .045, -.06 + (k // 3) * .045
    bundle.rod([(-.3 + d.rng.uniform(-.04, .04), y, z), (.3 + d.rng.uniform(-.04, .04), y, z)], .022,
               d.rng.choice(("#a07e56", "#8a6a4c", "#b08a5c")))
for x in (-.14, .14):
    bundle.rod([(x, 0, -.09), (x, .15, -.04), (x, .15, .06)], .012, "#c8a870")
hang = d.model(-.6, 2.3)
hang.casts = False
hang.rod([(0, 2.3, 0), (0, 1.98, 0)], .006, "#9a8258")
for k in range(7):
    hang.rod([(-.045 + k * .015, 1.5, -.02 + k % 2 * .03), (-.06 + k * .02, 2.0, 0)], .012, "#a07e56")
hang.rod([(-.07, 1.9, 0), (.07, 1.9, 0)], .015, "#8a5a3a")
d.glow(640, 860, 320, "#07070f", .5)
d.glow(0, 860, 260, "#07070f", .45)
d.glow(0, 0, 340, "#07070f", .45)
motes(d, 380, 360, 240, 260, n=30, colour="#f6e2b4")

# The tool box lid: nine log ends; five must be pressed in, as the card shows.
d = Closeup("M4ToolBox", chapter=4, colour="#4a4036", mat="planks")
# The shed floor round the box, lit from the window on the upper right, chips and a nail or two.
d.glow(600, 40, 520, "#f1d6a4", .35)
for _ in range(40):
    x, y = d.rng.uniform(0, 640), d.rng.choice((d.rng.uniform(0, 110), d.rng.uniform(700, 860)))
    d.at(x, y, 1, d.rng.uniform(0, 360)).shape("M0 0L22-4L26 6L2 10Z", satin(d.rng.choice(("#c9a46a", "#b08a5c", "#d8b884"))),
                                               ink=.6)
for x, y, turn in ((90, 790, 30), (560, 60, -60), (520, 812, 75)):
    d.at(x, y, 1, turn).rect(-2, -20, 4, 36, metal(STEEL)).rect(-6, -22, 12, 4, metal(STEEL))
# The box itself, its rope handles and its hasp.
d.rect(14, 90, 612, 650, satin("#3a2a1e"), "wood", r=10, shadow=18, ink=2)
for y in (300, 540):
    d.wire(f"M8 {y - 40}Q-30 {y} 8 {y + 40}", "#9a8258", 10).wire(f"M632 {y - 40}Q670 {y} 632 {y + 40}", "#9a8258", 10)
panel(d, 320, 400, 560, 560, "#6a4a34", "wood wear", border=30, corners=IRON)
d.rect(290, 676, 60, 64, metal(IRON), r=6, ink=1.4, shadow=6).circle(320, 716, 10, "#1a1612")
d.glow(560, 120, 360, "#fff1d0", .16)
d.shape("M420 0H640V180L140 860H-60Z", lit("#f6d8a0"), opacity=.1, blur=14)
d.scribble(80, 130, 120, 22, 1, "#e8e0c8", .5)
# Each log end sticks out until it is pressed in; the pressed look is its part, which shows only while pressed.
for i in range(9):
    log_end(d.at(320 + (i % 3 - 1) * 164, 400 + (i // 3 - 1) * 164), 64, seed=i)
for i, p in d.grid("end", 320, 400, 3, 3, 150, gap=14):
    p.circle(0, 0, 72, "#e2c04a")
    p.circle(0, 0, 67, "#1e1812")
    log_end(p.at(0, 3, .86), 64, lit_up=True, seed=i)
d.glow(0, 860, 320, "#07070f", .45)
with d.part("opened", 320, 430, 600, 620, hidden=True) as p:
    p.rect(-290, -290, 580, 580, "#2a201a", "wood", r=12, shadow=10)
    p.glow(120, -200, 300, "#f1d6a4", .18)
    p.rect(-290, -300, 580, 40, satin("#6a4a34"), "wood")
    p.rect(-270, 150, 540, 12, satin("#5a3e2a"), "wood", shadow=4)
    items.hammer(p.at(150, -150, 1.8, -30), OAK)
    items.screwdriver(p.at(170, 90, 1.6, 60), RED)
    for x, y in ((-200, 220), (-170, 240), (-150, 210), (20, 250), (60, 230), (100, 215), (-60, 235)):
        p.wire(f"M{x} {y}l14 -30", STEEL, 4)
with d.part("pliers", 230, 450, 200, 200, hidden=True) as p:
    pliers(p.at(0, 0, 1.6, 30))
    p.wire("M-60 60Q-90 20-60 0T-20 40Q0 70-40 80", STEEL, 4)
    sparkle(p, 70, -70, 14)

# The mouse hole close up; the spindle's thread trails out of it.
d = Closeup("M4MouseHole", chapter=4, colour="#5e5040", mat="planks")
d.glow(560, 80, 460, "#f1d6a4", .42)
d.glow(0, 420, 300, "#07070f", .4)
# Light through a crack in the boards above, falling across the skirting.
d.shape("M470 0L500 0L360 612L300 612Z", lit("#f6d8a0"), opacity=.14)
d.line([[(482, 0), (486, 300)]], lit("#f6d8a0"), 3, .5)
cobweb_p = d.at(640, 0)
for k in range(6):
    a = math.radians(90 + k * 18)
    cobweb_p.line([[(0, 0), (math.cos(a) * 190, math.sin(a) * 190)]], "#d8d2c0", 1, .45)
for r in (50, 90, 130, 170):
    cobweb_p.line([[(math.cos(math.radians(90 + k * 18)) * r, math.sin(math.radians(90 + k * 18)) * r)
                    for k in range(6)]], "#d8d2c0", 1, .4)
d.rect(0, 620, 640, 240, "#4a4034", "planks", shadow=6)
d.glow(420, 700, 300, "#f1d6a4", .2, ry=110)
d.rect(0, 600, 640, 26, satin("#5a4a38"), "wood wear", shadow=8)
# The hole, gnawed at its rim, with a little heap of chewed wood before it.
d.blob("M120 612C110 420 200 330 320 330C440 330 530 420 520 612Z", "#4a3a2c", ink=2.4)
d.blob("M140 612C132 440 214 352 320 352C426 352 508 440 500 612Z", "#0c0a08", ink=0)
# Splinters where it gnawed, pale and fresh against the old boards.
for x, y, r in ((150, 470, 18), (470, 430, 22), (300, 350, 14), (510, 560, 16), (210, 380, 12), (420, 365, 13)):
    angle = math.atan2(y - 612, x - 320)
    tip = (x + math.cos(angle) * r * 1.4, y + math.sin(angle) * r * 1.4)
    d.shape([(x - math.sin(angle) * r * .5, y + math.cos(angle) * r * .5), tip,
             (x + math.sin(angle) * r * .5, y - math.cos(angle) * r * .5)], satin("#b8905e"), ink=1)
d.line("M136 560Q128 470 170 410M504 560Q508 480 470 420", "#8a7458", 3, .6)
d.glow(320, 560, 150, "#000000", .6)
for _ in range(26):
    x, y = d.rng.uniform(110, 540), d.rng.uniform(628, 680)
    d.at(x, y, 1, d.rng.uniform(0, 360)).shape("M0 0L10-2L12 3L1 5Z", satin("#b08a5c"), ink=.4)
d.ellipse(330, 520, 26, 12, THREAD, opacity=.7)
thread(d, "M330 520Q300 590 250 640T90 690", 5)
for x, y in ((180, 700), (215, 735), (420, 690), (455, 730), (380, 770)):
    for k in range(4):
        d.circle(x + (k - 1.5) * 7, y - (k % 2) * 6, 3.5, "#2a2218", opacity=.7)
for x, y in ((520, 700), (540, 712), (560, 690), (100, 760), (585, 705)):
    d.ellipse(x, y, 7, 4, ball("#c8b078"), ink=.6)
# A crust it has been at and a button: what a mouse keeps.
d.at(560, 770, 1, -14).blob("M-40-14Q-10-30 40-16Q50 4 30 16Q-10 24-44 10Z", satin("#c89a5a"), "wear", ink=1.4, shadow=5)
d.at(560, 770, 1, -14).blob("M-30-6Q-6-16 30-8Q32 4 20 8Q-8 12-32 4Z", "#ead8b0")
d.circle(84, 820, 16, satin("#4f7ab0"), ink=1.2, shadow=3).circle(78, 816, 3, "#1a1a24").circle(90, 824, 3, "#1a1a24")
d.glow(0, 860, 300, "#07070f", .5)
with d.part("guard", 320, 520, 360, 240, hit=(150, 470, 340, 150)) as p:
    mouse(p, 0, 30, 3)
