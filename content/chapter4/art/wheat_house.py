"""Room 11: the wheat house, the weaver's: a loom, a lattice cupboard, moths on the ladder and hens in the rafters."""

from _village import *

# The cupboard's sixteen slats, four by four, and which of them each of its six pulls turns over.
PULLS = ((0, 1, 2, 3, 5, 6), (0, 4, 8, 12, 5), (3, 7, 11, 15, 10), (4, 7, 8, 11, 9, 10), (5, 6, 9, 10), (12, 13, 14, 15))
# The loom's five threads, tangled: the left ends from top to bottom, and the right end that each one runs to.
LOOM_LEFT = (170, 280, 390, 500, 610)
LOOM_RIGHT = (3, 1, 4, 0, 2)
HEN = "#c8b49a"


def hen(p, x, y, s=1, asleep=False):
    q = p.at(x, y, s)
    q.ellipse(0, 0, 40, 28, satin(HEN), ink=1.6).circle(-34, -18, 15, satin(HEN), ink=1.4)
    q.shape("M-48-20L-60-16L-48-12Z", "#e2a04a", ink=1).shape("M-40-34Q-34-44-28-34Z", "#c8503c", ink=1)
    q.line("M-38-20h6" if asleep else "M-38-22a3 3 0 1 0 .1 0", INK, 2)
    q.line("M28-10Q50-30 44 6", darker(HEN, .7), 3)


d = Room("M4WheatHouse", chapter=4, eye=1.5, vanish=(320, 420), exposure=.78, ambient="#6a7068", light="#dfe4d6")
drowned_room(d, w=4.4, depth=4.4, h=2.8, wall="#aaa28a")
window(d.left, 3.5, 1.3, w=.9, h=.9, panes=(2, 2), view="#aab2a8", sun=.9)
with d.layer("hens", warm=.3):
    beam = d.card(0, 2.5, 3.6).at(0, 0, .0034)
    for k, x in enumerate((-240, -90, 100, 230)):
        hen(beam, x, -20, 1, asleep=True)
with d.layer("hensAwake", hidden=True):
    beam = d.card(0, 2.5, 3.6).at(0, 0, .0034)
    for k, x in enumerate((-240, -90, 100, 230)):
        hen(beam, x, -20 - (k % 2) * 20, 1)
with d.layer("ladder", warm=.2):
    ladder(d, .1, 4.3, h=2.6, lean=.5)
with d.layer("moths", warm=.6):
    mp = d.card(.1, 1.3, 3.9).at(0, 0, .0032)
    for k in range(18):
        mp.emblem("moth", d.rng.uniform(-70, 70), d.rng.uniform(-110, 110), d.rng.uniform(22, 34), "#e2d6b8",
                  turn=d.rng.uniform(-30, 30))
with d.layer("loom", warm=.6):
    loom(d, -1.05, 3.5, turn=24)
with d.layer("cupboard", warm=.6):
    cabinet(d.back, 1.45, 0, w=1, h=1.7, depth=.45, doors=2, colour="#7a6248")
    face = d.card(1.45, 0, 3.9)
    with face.clip([(-.46, .2), (.46, .2), (.46, 1.62), (-.46, 1.62)]):
        face.line([[(-.5 + k * .16, .2), (-.5 + k * .16 + 1.4, 1.6)] for k in range(-9, 7)], "#3a2c20", .025)
        face.line([[(.5 - k * .16, .2), (.5 - k * .16 - 1.4, 1.6)] for k in range(-9, 7)], "#3a2c20", .025)
with d.layer("cupboardWire"):
    face.wire([(-.5, .95), (.5, .85)], STEEL, .02).wire([(-.5, .85), (.5, .95)], STEEL, .02)
litter(d, .2, 2.4, n=30, r=1.2, colour="#c8b078", leaves=True)


# The loom up close: five threads between pegs; drag the pegs until no thread crosses another.
d = Closeup("M4Loom", chapter=4, colour="#4a3a2c", mat="planks")
for x in (60, 580):
    d.rect(x - 24, 60, 48, 740, satin(OAK), "wood wear", shadow=10, ink=1.8)
d.rect(36, 60, 568, 40, satin(OAK), "wood wear", shadow=8, ink=1.8)
d.rect(36, 760, 568, 40, satin(OAK), "wood wear", shadow=8, ink=1.8)
d.rect(84, 100, 472, 660, "#2e2a24", opacity=.7)
for k in range(5):
    d.place(f"line{k}", 320, 120 + k * 20, 25, 40)
for k, y in enumerate(LOOM_LEFT):
    for side, (x, yy) in enumerate(((140, y), (500, LOOM_LEFT[LOOM_RIGHT[k]]))):
        with d.part(f"peg{k}_{side}", x, yy, 70) as p:
            p.circle(0, 0, 22, ball(BRASS), shadow=4, ink=1.4).circle(0, 0, 8, darker(BRASS, .6))

# The lattice cupboard: sixteen slats and six pulls.
d = Closeup("M4Cupboard", chapter=4, colour="#4a3a2c", mat="planks")
panel(d, 320, 380, 540, 600, "#7a6248", "wood wear", border=28, corners=IRON)
# Each slat's dark side lies under it, and shows while the light side is turned away.
for i in range(16):
    x, y = 320 + (i % 4 - 1.5) * 120, 370 + (i // 4 - 1.5) * 128
    d.rect(x - 52, y - 56, 104, 112, satin("#4a3a2c"), "wood", r=6, ink=1.4)
    d.line([[(x - 40, y - 40), (x + 40, y + 40)], [(x + 40, y - 40), (x - 40, y + 40)]], "#2e241c", 6)
for i, p in d.grid("slat", 320, 370, 4, 4, 112, 120, gap=8):
    p.rect(-52, -56, 104, 112, satin("#c9b48a"), "wood", r=6, ink=1.4)
    p.line([[(-40, -40), (40, 40)], [(40, -40), (-40, 40)]], "#7a6248", 6)
for i, p in d.grid("pull", 320, 730, 6, 1, 96, 110, gap=4):
    p.rect(-6, -50, 12, 50, metal(IRON))
    p.circle(0, 12, 26, ball("#8a6a4c"), ink=1.4, shadow=4)
    p.digits(str(i + 1), 0, 12, 22, "#f4efe2")
with d.part("wired", 320, 380, 560, 300) as p:
    p.wire("M-270-60L270 60M-270 60L270-60", STEEL, 6)
    p.wire("M-20-16Q0-40 20-16Q40 0 20 16Q0 40-20 16Q-40 0-20-16", STEEL, 5)
with d.part("shelf", 320, 380, 520, 580, hidden=True) as p:
    p.rect(-250, -280, 500, 560, "#2e241c", r=10)
    p.rect(-250, 40, 500, 16, satin("#8a6a4c"))
    p.blob("M-180 30L-190-70Q-170-120-120-124H-80Q-40-120-30-70L-40 30Z", satin("#e9e2cf"), "cloth", ink=1.6)
    p.emblem("wheat", -110, -30, 60, "#b89a5c")
    p.wire("M60 20Q40-90 130-90Q220-90 200 20", "#a08050", 8)
    p.shape("M40 20H220L200 130H60Z", satin("#a08050"), "cloth", ink=1.6)
    sparkle(p, 210, -100, 16)

# The hens' beam: eggs drop, and the basket catches them.
d = Closeup("M4HenCoop", chapter=4, colour="#3a3430", mat="planks")
d.rect(0, 80, 640, 60, satin("#5a4a38"), "wood", shadow=10)
for k, x in enumerate((100, 250, 400, 550)):
    hen(d, x, 60, 1.4)
d.rect(0, 800, 640, 60, "#2e2a24", "planks")
d.place("drops", 320, 750, 10)
with d.part("basket", 320, 730, 160, 120) as p:
    p.wire("M-60 0Q-60-70 0-70Q60-70 60 0", "#a08050", 8)
    p.shape("M-70 0H70L56 50H-56Z", satin("#a08050"), "cloth", ink=1.6)
with d.part("egg", 320, 200, 60, 70, hidden=True) as p:
    p.ellipse(0, 0, 22, 28, ball("#f2e6cc"), ink=1.4)
with d.part("clod", 320, 200, 60, 60, hidden=True) as p:
    p.blob("M-22-10Q-10-26 10-20Q26-8 18 12Q4 24-14 18Q-28 6-22-10Z", satin(SILT), "mud", ink=1.4)
with d.part("splat", 320, 600, 160, 120) as p:
    p.blob("M-60 0Q-40-40 0-30Q50-50 60 0Q40 40 0 30Q-40 50-60 0Z", "#6f6656", opacity=.8)
for name, x in (("left", 80), ("right", 220)):
    with d.part(name, x, 805, 130, 90) as p:
        p.rect(-60, -36, 120, 72, satin("#8a6a4c"), "wood", r=14, ink=1.6, shadow=4)
        p.emblem("arrow", 0, 0, 40, "#f4efe2", turn=-90 if name == "left" else 90)
with d.part("startBtn", 320, 430, 260, 100) as p:
    p.rect(-120, -40, 240, 80, satin("#c9a45a"), "wood", r=20, ink=1.8, shadow=6)
    p.ellipse(0, 0, 18, 24, ball("#f2e6cc"), ink=1.2)
# Beside the count and the clock: an egg, and an hourglass.
d.ellipse(62, 180, 16, 21, ball("#f2e6cc"), ink=1.2)
d.emblem("hourglass", 462, 180, 40, "#e8e0c8")
