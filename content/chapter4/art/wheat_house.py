"""Room 11: the wheat house, the weaver's: a loom, a lattice cupboard, moths on the ladder and hens in the rafters."""

from _village import *

# The cupboard's sixteen slats, four by four, and which of them each of its six pulls turns over.
PULLS = ((0, 1, 2, 3, 5, 6), (0, 4, 8, 12, 5), (3, 7, 11, 15, 10), (4, 7, 8, 11, 9, 10), (5, 6, 9, 10), (12, 13, 14, 15))
# The loom's five threads, tangled: the left ends from top to bottom, and the right end that each one runs to.
LOOM_LEFT = (170, 280, 390, 500, 610)
LOOM_RIGHT = (3, 1, 4, 0, 2)
HEN = "#c89a62"


def hen(p, x, y, s=1, asleep=False):
    """A brown hen sitting, facing left: tail up behind, a wing folded, comb and wattle."""
    q = p.at(x, y, s)
    for k, (dx, dy) in enumerate(((28, -36), (38, -30), (44, -20))):
        q.blob(f"M18-8Q{dx - 8} {dy - 6} {dx} {dy}Q{dx + 2} {dy + 14} 30 4Z", satin(darker(HEN, .25 + k * .1)), ink=1.2)
    q.blob("M-38-6Q-36-30-10-30Q24-30 38-6Q40 20 4 26Q-32 26-38-6Z", satin(HEN), "cloth", ink=1.6)
    q.blob("M-8-8Q14-18 30-6Q26 12 2 14Q-10 8-8-8Z", satin(darker(HEN, .18)), ink=1.1)
    q.line([[(0, -2 + k * 5), (22, -4 + k * 4)] for k in range(3)], darker(HEN, .45), 1.2, .6)
    q.circle(-34, -22, 14, satin(lighter(HEN, .12)), ink=1.4)
    q.shape("M-46-24L-58-19L-46-15Z", "#e2a04a", ink=1)
    q.blob("M-42-34Q-40-44-34-38Q-30-46-26-37Q-22-42-22-32Z", "#c8503c", ink=1)
    q.blob("M-46-14Q-48-6-43-6Q-40-8-42-15Z", "#c8503c", ink=.8)
    if asleep:
        q.line("M-40-23q3 2 6 0", INK, 1.8)
    else:
        q.circle(-37, -24, 2.8, INK).circle(-37.8, -24.8, .9, WHITE)


def straw(p, x, y, w, n=30, colour="#d8b870", rng=None):
    """Loose straw in a band w across about y, in pixels."""
    for _ in range(n):
        sx, sy, a = x + rng.uniform(-w / 2, w / 2), y + rng.uniform(-8, 8), rng.uniform(-.6, .6)
        length = rng.uniform(16, 40)
        p.line([[(sx, sy), (sx + math.cos(a) * length, sy + math.sin(a) * length * .5)]],
               rng.choice((colour, darker(colour, .2), lighter(colour, .2))), rng.uniform(1.4, 2.6), .9)


def dawn_view(p, w, h):
    """The silt flats and the first light, in the panes of a window (metres, y up)."""
    with p.clip(rectangle(-w / 2, 0, w, h)):
        p.rect(-w / 2, 0, w, h, grad(lit("#c9c6b4"), lit("#efd8ac"), lit("#f6cf94")))
        p.glow(0, h * .4, w * .6, lit("#fff1d0"), .8, ry=h * .3)
        p.rect(-w / 2, 0, w, h * .34, grad(lit("#8e958e"), lit("#6d7470")))


d = Room("M4WheatHouse", chapter=4, eye=1.5, vanish=(320, 420), exposure=.6, ambient="#646a64", light="#f1d6a4")
drowned_room(d, w=4.4, depth=4.4, h=2.8, wall="#aaa28a")
pane = window(d.left, 3.4, 1.15, w=1, h=1.05, panes=(2, 2), view="#d9d2bc", sun=1.35, slant=(.3, .55))
dawn_view(pane.flat(.01), 1, 1.05)
# The weaver's wall: skeins drying on a pole, a spinning wheel in the corner, a shelf of bobbins and a calendar.
pole = d.model(0, 4.3)
pole.casts = False
pole.rod([(.3, 2.0, 0), (.95, 2.0, 0)], .018, "#8a7458")
for k, colour in enumerate(("#c8503c", "#e2c04a", "#d9cfb4", "#4f7ab0")):
    sk = d.back.at(.4 + k * .16, 2.0, .0018)
    sk.line("M-14 0Q-22 120-6 190M14 0Q22 120 6 190M-6 0Q-10 120 0 196M6 0Q10 120 0 196", colour, 7)
    sk.line("M-14 0Q-22 120-6 190", darker(colour, .4), 1.5, .6)
    sk.rect(-12, 150, 24, 14, darker(colour, .3), r=4)
ledge(d.back, -.7, 1.45, w=.7)
for k in range(5):
    bob = d.model(-.95 + k * .12, 4.3)
    bob.lathe(0, 1.47, 0, [(.03, 0), (.045, .01), (.035, .05), (.045, .11), (.03, .12)],
              ("#c8503c", "#e2c04a", "#d9cfb4", "#4f7ab0", "#8a6a4c")[k])
wheel = d.model(.62, 4.05, turn=-15)
wheel.rod([(-.3, 0, 0), (-.2, .5, 0), (.25, .5, 0), (.35, 0, 0)], .022, "#8a6a4c")
wheel.rod([(0, .45, 0), (0, .95, 0)], .022, "#8a6a4c")
wf = wheel.flat(0)
wf.line([oval(0, .95, .32, .32)], "#9a7a58", .04)
wf.line([[(0, .95), (.32 * math.cos(a), .95 + .32 * math.sin(a))] for a in spread(0, math.tau, 9)[:-1]], "#8a6a4c", .014)
wf.circle(0, .95, .04, "#6a4a34")
with d.layer("hens", warm=.3):
    beam = d.card(0, 2.5, 3.6).at(0, 0, .0034)
    for k, x in enumerate((-240, -90, 100, 230)):
        hen(beam, x, -20, 1.3, asleep=True)
with d.layer("hensAwake", hidden=True):
    beam = d.card(0, 2.5, 3.6).at(0, 0, .0034)
    for k, x in enumerate((-240, -90, 100, 230)):
        hen(beam, x, -20 - (k % 2) * 20, 1.3)
with d.layer("ladder", warm=.2):
    ladder(d, .1, 4.3, h=2.6, lean=.5)
with d.layer("moths", warm=.6):
    mp = d.card(.1, 1.3, 3.9).at(0, 0, .0032)
    for k in range(18):
        mp.emblem("moth", d.rng.uniform(-70, 70), d.rng.uniform(-110, 110), d.rng.uniform(22, 34), "#e2d6b8",
                  turn=d.rng.uniform(-30, 30))
with d.layer("loom", warm=.6):
    loom(d, -1.05, 3.5, turn=24, cloth=False)
# The red cloth half woven on it, which comes off once its threads are untangled.
with d.layer("cloth", warm=.6):
    loom(d, -1.05, 3.5, turn=24, frame=False)
with d.layer("cupboard", warm=.6):
    cabinet(d.back, 1.45, 0, w=1, h=1.7, depth=.45, doors=2, colour="#7a6248")
    face = d.card(1.45, 0, 3.9)
    with face.clip([(-.46, .2), (.46, .2), (.46, 1.62), (-.46, 1.62)]):
        face.line([[(-.5 + k * .16, .2), (-.5 + k * .16 + 1.4, 1.6)] for k in range(-9, 7)], "#3a2c20", .025)
        face.line([[(.5 - k * .16, .2), (.5 - k * .16 - 1.4, 1.6)] for k in range(-9, 7)], "#3a2c20", .025)
with d.layer("cupboardWire"):
    face.wire([(-.5, .95), (.5, .85)], STEEL, .02).wire([(-.5, .85), (.5, .95)], STEEL, .02)
litter(d, .2, 2.4, n=14, r=1.2, colour="#c8b078", leaves=True)
for _ in range(40):
    x, z, angle = d.rng.uniform(-1.6, 1.8), d.rng.uniform(1.8, 4.2), d.rng.uniform(0, math.pi)
    d.floor.line([[(x, z), (x + math.cos(angle) * .12, z + math.sin(angle) * .12)]], "#d8b870", .012, .7)
# Near the eye: a crate heaped with wool, a ball run off across the boards, and her stool.
stool(d, -1.05, 2.35, h=.45, colour="#7a6248")
crate(d, .95, 2.3, w=.55, h=.24, depth=.4, colour="#8a6a4c")


def wool(card, colour, r):
    """A ball of wool on a card facing the eye, r in pixels."""
    card.circle(0, 0, r, ball(colour), ink=1.2)
    card.line([[(-r * .8, -r * .3 + k * r * .2), (r * .8, -r * .5 + k * r * .25)] for k in range(5)], darker(colour, .4),
              1.2, .6)


for x, y, colour in ((.85, .27, "#c8503c"), (1.03, .28, "#d9cfb4"), (.95, .33, "#e2c04a")):
    wool(d.card(x, y, 2.05).at(0, 0, .0025), colour, 34)
wool(d.card(.2, .07, 1.8).at(0, 0, .0025), "#4f7ab0", 28)
cx, cy = d.px(.2, .07, 1.8)
bx, by = d.px(.85, .25, 2.05)
d.line(f"M{cx + 10} {cy}Q{(cx + bx) / 2} {cy + 30} {bx - 20} {by}", "#4f7ab0", 2.4)
d.glow(640, 860, 300, "#07070f", .45)
d.glow(0, 0, 300, "#07070f", .35)
motes(d, 60, 380, 300, 300, n=26, colour="#f6e2b4")


# The loom up close: five threads between pegs; drag the pegs until no thread crosses another.
d = Closeup("M4Loom", chapter=4, colour="#6e6656", mat="plaster")
# The weaver's wall behind, lit from the window on the upper left.
d.glow(40, 40, 560, "#f1d6a4", .45)
d.glow(640, 860, 420, "#07070f", .5)
d.rect(0, 0, 640, 18, "#2a2420")
# The frame: two posts, the top beam and the breast beam, pegged and wedged.
for x in (60, 580):
    d.rect(x - 26, 40, 52, 800, satin(OAK), "wood wear", shadow=14, ink=1.8)
    d.rect(x + 8, 40, 18, 800, "#07070f", opacity=.22)
for y in (80, 780):
    d.rect(20, y - 22, 600, 44, satin(darker(OAK, .08)), "wood wear", shadow=10, ink=1.8)
    for x in (60, 580):
        d.circle(x, y, 9, satin(WALNUT), ink=1).rect(x - 34, y - 8, 10, 16, satin("#8a6a4c"), ink=.8)
# Ten years under the lake: weed dried on the top beam, silt in the grain of the posts.
for x in (44, 70, 572, 598):
    d.line([(x, 100), (x + 5, 150), (x - 3, 200 + x % 40)], WEED, 3.5, .85)
for x in (60, 580):
    for k in range(4):
        d.rect(x - 26, 620 + k * 40, 52, 220 - k * 40, SILT, opacity=.14)
# Behind the threads: the warp, pale and taut, in front of a dark cloth so that the red reads.
# Through the warp, out of focus: the room behind, and its window with the morning in it.
with d.clip(rectangle(86, 102, 468, 656)):
    d.rect(86, 102, 468, 656, "#5a5648", "plaster")
    d.rect(70, 560, 500, 220, "#3a342a", blur=6)
    d.rect(120, 150, 150, 170, lit("#e9d8b0"), blur=6)
    d.rect(190, 146, 10, 178, "#3a342a", blur=3).rect(116, 230, 158, 10, "#3a342a", blur=3)
    d.shape("M120 320L270 320L460 700L200 700Z", lit("#f6d8a0"), opacity=.18, blur=10)
    d.rect(400, 220, 110, 340, "#4a3c2e", blur=5)
    d.rect(86, 102, 468, 656, "#1e1a16", opacity=.55)
d.line([[(x, 104), (x, 756)] for x in range(96, 546, 9)], "#d9cfb4", 1.1, .28)
# The heddle bar and the reed near the top; the cloth woven so far near the bottom, rolled on the beam.
d.rect(86, 126, 468, 16, satin("#8a6a4c"), "wood", shadow=5, ink=1.2)
d.line([[(x, 118), (x, 150)] for x in range(100, 546, 18)], metal(STEEL), 1.6, .7)
# Once the threads are free, the cloth is cut off, and only the bare beam is left.
with d.layer("cloth"), d.clip(rectangle(86, 700, 468, 58)):
    d.rect(86, 700, 468, 58, satin(THREAD), "cloth")
    d.line([[(86, y), (554, y)] for y in range(704, 758, 5)], darker(THREAD, .6), 1, .5)
    d.line([[(86, 702), (554, 702)]], lighter(THREAD, .3), 3, .6)
d.rect(86, 696, 468, 8, satin("#8a6a4c"), "wood", shadow=4)
# The morning comes in from the upper left, across the warp.
d.shape("M86 102H330L86 520Z", lit("#f6d8a0"), opacity=.1)
d.glow(150, 160, 260, "#f1d6a4", .22)
d.glow(520, 640, 260, "#07070f", .35)
# A shuttle on the breast beam and a bobbin of red.
shuttle = d.at(420, 770, 1, -4)
shuttle.blob("M-70 0Q-40-14 0-14Q40-14 70 0Q40 14 0 14Q-40 14-70 0Z", satin(WALNUT), "wood", ink=1.4, shadow=6)
shuttle.rect(-24, -6, 48, 12, satin(THREAD), r=5, ink=.8)
d.glow(320, 860, 200, "#07070f", .35, ry=50)
# Near the eye: a skein of wool and the weaver's scissors.
skein = d.at(90, 836, 1, -10)
skein.ellipse(0, 0, 74, 30, satin(INDIGO), "cloth", ink=1.6, shadow=6)
skein.line([[(-60 + k * 12, -22), (-50 + k * 12, 22)] for k in range(10)], darker(INDIGO, .5), 1.4, .6)
items.scissors(d.fit(570, 820, 120, turn=-30), STEEL)
for k in range(5):
    d.place(f"line{k}", 320, 120 + k * 20, 25, 40)
for k, y in enumerate(LOOM_LEFT):
    for side, (x, yy) in enumerate(((140, y), (500, LOOM_LEFT[LOOM_RIGHT[k]]))):
        with d.part(f"peg{k}_{side}", x, yy, 70) as p:
            p.circle(0, 0, 24, "#07070f", opacity=.35)
            p.circle(0, 0, 22, ball(BRASS), shadow=4, ink=1.4).circle(0, 0, 8, darker(BRASS, .6))
            p.circle(-7, -8, 5, lit("#fff6d8"), opacity=.55)

# The lattice cupboard: sixteen slats and six pulls.
d = Closeup("M4Cupboard", chapter=4, colour="#8a8470", mat="plaster")
# The weaver's wall, with the tide line ten years left on it, lit from the left.
d.glow(0, 200, 520, "#f1d6a4", .4)
d.rect(0, 520, 640, 340, darker("#8a8470", .5), opacity=.3)
d.rect(0, 514, 640, 10, lighter("#8a8470", .3), opacity=.4)
for x in (40, 110, 560, 610):
    d.line([(x, 0), (x + 6, 30), (x - 3, 60 + x % 40)], WEED, 3, .7)
d.glow(640, 860, 400, "#07070f", .5)
# The cupboard: a heavy frame with a carved sheaf on its crest, hinges on the left.
d.rect(36, 40, 568, 700, "#07070f", r=14, opacity=.45, blur=8)
panel(d, 320, 380, 540, 600, "#7a6248", "wood wear", border=28, corners=IRON)
d.rect(60, 36, 520, 40, satin("#6a5038"), "wood wear", r=6, ink=1.6, shadow=6)
d.circle(320, 56, 30, satin("#c9a46a"), ink=1.4).emblem("wheat", 320, 56, 40, "#5a4030", carved=True)
for y in (170, 590):
    hinge(d, 52, y, 34, 90, IRON)
d.shape("M50 80H180L50 520Z", lit("#f6d8a0"), opacity=.08)
# Each slat's dark side lies under it, and shows while the light side is turned away.
for i in range(16):
    x, y = 320 + (i % 4 - 1.5) * 120, 370 + (i // 4 - 1.5) * 128
    d.rect(x - 52, y - 56, 104, 112, satin("#4a3a2c"), "wood", r=6, ink=1.4)
    d.line([[(x - 40, y - 40), (x + 40, y + 40)], [(x + 40, y - 40), (x - 40, y + 40)]], "#2e241c", 6)
for i, p in d.grid("slat", 320, 370, 4, 4, 112, 120, gap=8):
    p.rect(-56, -60, 112, 120, "#2e241c", r=6)
    p.rect(-52, -56, 104, 112, satin("#d2bc90"), "wood", r=6, ink=1.4)
    with p.clip(rectangle(-48, -52, 96, 104, 4)):
        p.line([[(-60 + k * 20, -56), (-60 + k * 20 + 112, 56)] for k in range(-5, 6)], "#8a6a4c", 5, .9)
        p.line([[(60 - k * 20, -56), (60 - k * 20 - 112, 56)] for k in range(-5, 6)], "#7a5a3e", 5, .9)
    p.bevel(-52, -56, 104, 112, 6)
    p.glow(-26, -30, 50, "#fff1d0", .25)
# The pulls: a knob on a cord each, from a rail under the cupboard, with a brass tag. They hang clear of the
# buttons along the foot of the close-up.
d.rect(40, 664, 560, 14, metal(IRON), r=6, shadow=5)
for i, p in d.grid("pull", 320, 730, 6, 1, 96, 110, gap=4):
    p.line([[(0, -56), (0, -4)]], "#9a8258", 4)
    p.circle(0, -56, 6, metal(IRON))
    p.circle(0, 12, 26, ball("#8a6a4c"), ink=1.4, shadow=4)
    p.circle(0, 12, 17, satin("#c9a46a"), ink=.8)
    p.digits(str(i + 1), 0, 12, 22, "#3a2a1c")
# Near the eye: a sheaf of wheat leant against the wall, and a broom.
sheaf = d.at(612, 860, 1, 8)
for k in range(14):
    a = -14 + k * 2
    sheaf.line([[(0, 0), (a * 3, -260 - k % 3 * 12)]], "#b89a5c", 3)
    sheaf.ellipse(a * 3, -268 - k % 3 * 12, 5, 16, satin("#d8b870"), ink=.6)
sheaf.rect(-16, -120, 32, 12, "#8a5a3a", r=3)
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
d = Closeup("M4HenCoop", chapter=4, colour="#3e3630", mat="planks")
# The coop behind the game: old boards, a little window of dawn, and chicken wire over the left.
d.glow(470, 300, 360, "#f1d6a4", .3)
with d.clip(rectangle(430, 250, 130, 110)):
    d.rect(430, 250, 130, 110, grad(lit("#c9c6b4"), lit("#efd8ac"), lit("#f6cf94")))
    d.glow(520, 300, 80, lit("#fff1d0"), .8, ry=40)
    d.blob("M430 322Q470 300 510 316T560 310V360H430Z", lit("#8e958e"))
d.rect(424, 244, 142, 122, None, ink=0).line([rectangle(424, 244, 142, 122)], "#4a3a2c", 12)
d.line([[(495, 250), (495, 360)], [(430, 305), (560, 305)]], "#4a3a2c", 7)
d.shape("M424 366L566 366L300 860L-60 860Z", lit("#f6d8a0"), opacity=.07)
d.shape("M470 366L566 366L420 860L150 860Z", lit("#f6d8a0"), opacity=.06)
for k in range(14):
    d.line([[(0, 150 + k * 44), (110, 150 + k * 44 + 30)], [(0, 150 + k * 44 + 30), (110, 150 + k * 44)]],
           "#9a9a92", 1.2, .35)
d.rect(104, 140, 10, 640, satin("#5a4a38"), "wood", shadow=4)
# Hooks on the right: a feed scoop and a coil of twine.
d.circle(600, 470, 5, metal(IRON))
d.at(600, 470).wire("M0 0V20", IRON, 3).shape("M-22 20H22L18 70Q0 80-18 70Z", metal("#8a8e90"), ink=1.2, shadow=5)
d.circle(596, 600, 5, metal(IRON))
for k in range(4):
    d.line([oval(596, 640 + k * 2, 26 - k * 2, 34 - k)], "#b39a6c" if k % 2 else "#9a8258", 4)
# The nesting shelf: a box of straw under each hen.
d.rect(0, 0, 640, 20, "#2a2420")
d.rect(0, 80, 640, 60, satin("#5a4a38"), "wood wear", shadow=12, ink=1.6)
for x in (20, 175, 325, 475, 625):
    d.rect(x - 7, 18, 14, 70, satin("#4a3c2e"), "wood", ink=1.2)
for k, x in enumerate((100, 250, 400, 550)):
    straw(d, x, 84, 120, 26, rng=d.rng)
    hen(d, x, 60, 1.4)
    straw(d, x, 90, 110, 14, rng=d.rng)
straw(d, 320, 142, 600, 30, "#c8a860", d.rng)
# A feather or two, turning as it falls.
for x, y, turn in ((170, 320, 30), (540, 520, -40), (260, 610, 70)):
    f = d.at(x, y, 1, turn)
    f.blob("M0-16Q8-6 5 10Q0 16-5 10Q-8-6 0-16Z", "#e8dcc4", opacity=.85).line("M0-16V16", "#a89a80", 1)
# The floor: boards under straw, where the basket runs.
d.rect(0, 780, 640, 80, satin("#4a3e30"), "planks", shadow=4)
straw(d, 320, 784, 640, 70, rng=d.rng)
straw(d, 320, 830, 640, 40, "#b89a5c", d.rng)
d.glow(320, 860, 300, "#07070f", .3, ry=60)
d.glow(0, 860, 260, "#07070f", .4)
d.glow(640, 0, 260, "#07070f", .3)
d.place("drops", 320, 750, 10)
with d.part("basket", 320, 730, 160, 120) as p:
    p.wire("M-60 0Q-60-70 0-70Q60-70 60 0", "#a08050", 8)
    p.shape("M-70 0H70L56 50H-56Z", satin("#a08050"), "cloth", ink=1.6)
    p.line([[(-66, y), (66, y)] for y in (12, 24, 36)], "#6a5030", 2, .6)
    p.line([[(x, 2), (x * .8, 48)] for x in range(-56, 60, 14)], "#c8a870", 1.5, .5)
    straw(p, 0, 2, 110, 10, rng=d.rng)
with d.part("egg", 320, 200, 60, 70, hidden=True) as p:
    p.ellipse(0, 0, 22, 28, ball("#f2e6cc"), ink=1.4)
with d.part("clod", 320, 200, 60, 60, hidden=True) as p:
    p.blob("M-22-10Q-10-26 10-20Q26-8 18 12Q4 24-14 18Q-28 6-22-10Z", satin(SILT), "mud", ink=1.4)
with d.part("splat", 320, 600, 160, 120) as p:
    p.blob("M-60 0Q-40-40 0-30Q50-50 60 0Q40 40 0 30Q-40 50-60 0Z", "#6f6656", opacity=.8)
for name, x in (("left", 80), ("right", 220)):
    with d.part(name, x, 805, 130, 90) as p:
        p.rect(-60, -36, 120, 72, satin("#8a6a4c"), "wood wear", r=14, ink=1.6, shadow=4)
        p.emblem("arrow", 0, 0, 40, "#f4efe2", turn=-90 if name == "left" else 90)
with d.part("startBtn", 320, 430, 260, 100) as p:
    p.rect(-120, -40, 240, 80, satin("#c9a45a"), "wood wear", r=20, ink=1.8, shadow=6)
    p.circle(-100, -26, 5, metal(IRON)).circle(100, -26, 5, metal(IRON))
    p.ellipse(0, 0, 18, 24, ball("#f2e6cc"), ink=1.2)
# Beside the count and the clock: an egg, and an hourglass.
d.ellipse(62, 180, 16, 21, ball("#f2e6cc"), ink=1.2)
d.emblem("hourglass", 462, 180, 40, "#e8e0c8")
