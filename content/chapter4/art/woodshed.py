"""Room 20: the woodshed, with the twins' mouse trap of planks and pans; the tool box and the mouse hole close up."""

from _village import *

MOUSE = "#7d7466"


def mouse(p, x, y, s=1, turn=0):
    q = p.at(x, y, s, turn)
    q.ellipse(0, 0, 26, 15, satin(MOUSE), ink=1.4).circle(-24, -4, 10, satin(MOUSE), ink=1.2)
    q.circle(-22, -14, 6, "#c8a0a0", ink=1).circle(-30, -5, 2.5, INK)
    q.line("M24 2Q44 10 52-6", MOUSE, 3)


def log_end(p, r=60, lit_up=False):
    p.circle(0, 0, r, satin("#b08a5c" if lit_up else "#8a6a4c"), "wood", ink=1.8, shadow=5)
    for k in (.75, .5, .25):
        p.circle(0, 0, r * k, None, ink=.8)
    p.circle(0, 0, r * .08, "#5a4634")


def pliers(p):
    p.wire("M-40 40L12-8", "#c8503c", 12).wire("M40 40L-12-8", "#4f7ab0", 12)
    p.shape("M-12-8L-6-48L4-46L12-8Z", metal(STEEL), ink=1.4).shape("M12-8L6-48L-4-46L-12-8Z", metal(STEEL), ink=1.4)
    p.circle(0, -6, 7, metal(IRON))


d = Room("M4Woodshed", chapter=4, eye=1.2, vanish=(330, 330), focal=600, exposure=.8, ambient="#6a6a60", light="#dfe4d6")
d.interior(w=3.8, depth=3.8, h=2.3, wall="#7a6a54", mat="planks", floor="#5a4e40", floor_mat="planks", dado=0,
           beams=2, ceiling="#3a3228", ceiling_mat="planks")
d.light(1.4, 2.1, 1.8, "#dfe4d6", 1.3, 3)
window(d.right, 2.6, 1.3, w=.5, h=.35, panes=(1, 1), view="#aab2a8", sun=1.1, slant=(-.3, .7))
cobweb(d.back, -1.9, 2.3, r=.5)
logs(d, -1.2, 3.75, w=1.4, rows=6, depth=.5)
block = d.model(-.3, 3.7)
block.cylinder(0, 0, 0, .22, .4, lit("#8a6a4c"))
items.axe(d.card(-.3, .62, 3.5).at(0, 0, .0034, 30), OAK)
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
with d.layer("toolbox", warm=.7):
    tb = d.model(-.85, 2.5, turn=12)
    box_ = tb.box(0, 0, 0, .8, .4, .45, "#6a4a34", "wood wear")
    p = box_.front.at(0, .2, .0011)
    for i in range(9):
        log_end(p.at(-100 + i % 3 * 100, -100 + i // 3 * 100), 44)
vessel(d, 1.15, 2.7, kind="bucket", colour=RUST)

# The tool box lid: nine log ends; five must be pressed in, as the card shows.
d = Closeup("M4ToolBox", chapter=4, colour="#4a3a2c", mat="planks")
panel(d, 320, 400, 560, 560, "#6a4a34", "wood wear", border=30, corners=IRON)
# Each log end sticks out until it is pressed in; the pressed look is its part, which shows only while pressed.
for i in range(9):
    log_end(d.at(320 + (i % 3 - 1) * 164, 400 + (i // 3 - 1) * 164), 64)
for i, p in d.grid("end", 320, 400, 3, 3, 150, gap=14):
    p.circle(0, 0, 72, "#e2c04a")
    p.circle(0, 0, 67, "#1e1812")
    log_end(p.at(0, 3, .86), 64, lit_up=True)
with d.part("opened", 320, 430, 600, 620, hidden=True) as p:
    p.rect(-290, -290, 580, 580, "#2a201a", r=12, shadow=10)
    p.rect(-290, -300, 580, 40, satin("#6a4a34"), "wood")
    items.hammer(p.at(150, -150, 1.8, -30), OAK)
    items.screwdriver(p.at(170, 120, 1.6, 60), RED)
    for x, y in ((-200, 200), (-170, 220), (-150, 190), (20, 230), (60, 210)):
        p.wire(f"M{x} {y}l14 -30", STEEL, 4)
with d.part("pliers", 230, 450, 200, 200, hidden=True) as p:
    pliers(p.at(0, 0, 1.6, 30))
    p.wire("M-60 60Q-90 20-60 0T-20 40Q0 70-40 80", STEEL, 4)
    sparkle(p, 70, -70, 14)

# The mouse hole close up; the spindle's thread trails out of it.
d = Closeup("M4MouseHole", chapter=4, colour="#6a5a48", mat="planks")
d.glow(180, 120, 420, "#dfe4d6", .25)
d.rect(0, 620, 640, 240, "#4a4034", "planks", shadow=6)
d.rect(0, 600, 640, 26, satin("#5a4a38"), "wood wear", shadow=8)
d.blob("M120 612C110 420 200 330 320 330C440 330 530 420 520 612Z", "#4a3a2c", ink=2.4)
d.blob("M140 612C132 440 214 352 320 352C426 352 508 440 500 612Z", "#0c0a08", ink=0)
for x, y, r in ((150, 470, 18), (470, 430, 22), (300, 350, 14), (510, 560, 16)):
    d.shape(f"M{x - r} {y}L{x} {y - r * 1.6}L{x + r} {y}Z", "#6a5a48", ink=1.2)
d.glow(320, 560, 150, "#000000", .6)
d.ellipse(330, 520, 26, 12, THREAD, opacity=.7)
thread(d, "M330 520Q300 590 250 640T90 690", 5)
for x, y in ((180, 700), (215, 735), (420, 690), (455, 730), (380, 770)):
    for k in range(4):
        d.circle(x + (k - 1.5) * 7, y - (k % 2) * 6, 3.5, "#2a2218", opacity=.7)
for x, y in ((520, 700), (540, 712), (560, 690), (100, 760)):
    d.ellipse(x, y, 7, 4, "#c8b078")
with d.part("guard", 320, 520, 360, 240) as p:
    mouse(p, 0, 30, 3)
