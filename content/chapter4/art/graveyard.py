"""The graveyard on the hill: the blank stone, the offering box with its lamps, the soft ground and the stone chest."""

from kit import *

from _hill import grass

SILT, BLEACHED, MIST, LANTERN = "#23282b", "#6f7468", "#d9dccb", "#f2a65a"
STONE = "#8d8a7c"


d = Room("Graveyard", chapter=4, x=-.1, eye=1.55, vanish=(330, 410), sight=14, exposure=.7, light=MIST, ambient="#5d6a70",
         stone=STONE)
d.light(-3, 5, 3, MIST, .8, 12)
sky(d, [SILT, "#434c50", "#8a8a86", "#e8c8a0"], clouds=5)
hills(d, 170, ranges=2)
ground(d, "#4f4c42", mat="mud", far=25)
tree(d, -4.5, 12, h=6, kind="bare")
tree(d, 5, 14, h=5, kind="bare")
fog(d, 12, h=2.5, opacity=.45)
# The same dawn as on the cliff, low on the left behind the trees.
for r, ry, colour, opacity in ((600, 110, "#ffb070", .6), (360, 50, "#ffc890", .8), (180, 22, "#fff0c8", .9)):
    d.glow(60, 428, r, lit(colour), opacity, ry=ry)
for x, z, turn, sign in ((-3.2, 8.5, 12, "fish"), (-1.6, 9.2, -8, "bell"), (.4, 9.6, 5, "wheat"), (2.3, 9.0, -14, "moon"),
                         (3.8, 8.2, 20, None), (-.75, 7.0, -18, "lantern")):
    grave(d, x, z, turn=turn, emblem=sign, w=.55, h=.9)
# A stone lantern behind the offering box, its candle lit: the one warm light in the grey.
stonelantern(d, -2.3, 5.0, power=1.4)
d.glow(*d.px(-2.3, 1.05, 5.0)[:2], 200, lit(LANTERN), .55)
d.floor.glow(-2.1, 4.4, 1.2, lit(LANTERN), .3)
with d.layer("blank", warm=.5):
    grave(d, .45, 4.5, w=.75, h=1.2, colour="#a19d8e")
with d.layer("name", hidden=True):
    face = d.card(.45, 0, 4.45)
    face.emblem("wheat", 0, .86, .16, "#4a463c", carved=True)
    face.scribble(-.22, .6, .44, .14, 2, "#3a362c")
    face.rect(-.24, .2, .48, .3, "#b2ae9f", opacity=.5, ink=.5)
with d.layer("bread", hidden=True, warm=.3):
    d.card(.2, 0, 4.1).ellipse(0, .08, .13, .07, ball("#c88a48"), ink=1)
with d.layer("paper", hidden=True, warm=.6, hit=[394, 524, 70, 70]):
    note(d.card(.72, .32, 4.3), 0, 0, .2, .14, turn=-12, rows=2, colour="#e6dcc2")
with d.layer("offering", warm=.5):
    box(d, -1.75, 4.2, w=.7, h=.5, depth=.4, colour="#6b5a44", mat="planks wear")
    lamps = d.card(-1.75, .52, 3.85)
    for i in range(6):
        lamps.ellipse(-.27 + i * .108, 0, .04, .018, "#4a4038", ink=.6)
with d.layer("ground", warm=.35):
    d.floor.shape(smooth([(-.4, 2.6), (.9, 2.4), (1.5, 3.0), (.8, 3.6), (-.3, 3.4)]), "#3e3529", "dirt", ink=.8)
# Once dug: a black hole where the paper's cross was, and the turned earth heaped beside it.
with d.layer("dug", hidden=True):
    d.floor.shape(lump(d.rng, .55, 3.0, .32, .2, .15, 12), "#0e0b08", ink=1.4)
    d.floor.shape(lump(d.rng, .55, 3.07, .26, .12, .15, 10), "#1e1812", "dirt", opacity=.8)
    d.floor.blob(lump(d.rng, 1.1, 2.8, .3, .18, .35), "#5a4a38", "dirt", ink=.8)
    d.floor.blob(lump(d.rng, 1.0, 3.2, .22, .14, .35), "#4e4030", "dirt", ink=.6)
with d.layer("coffin", warm=.5):
    box(d, 2.35, 4.9, w=1.5, h=.55, depth=.8, colour="#7d7a6c", mat="stone moss", turn=-25)
    box(d, 2.35, 4.86, w=1.6, h=.12, depth=.86, colour="#8d8a7c", mat="stone wear", turn=-25, y=.55)
with d.layer("coffinOpen", hidden=True, warm=.5):
    box(d, 2.35, 4.9, w=1.5, h=.55, depth=.8, colour="#7d7a6c", mat="stone moss", turn=-25)
    d.card(2.35, .56, 4.5).rect(-.66, -.02, 1.32, .05, "#17130f")
    box(d, 2.7, 4.5, w=1.6, h=.12, depth=.86, colour="#8d8a7c", mat="stone wear", turn=-10)
with d.layer("thread"):
    thread(d, [d.px(x, .04, z) for x, z in ((-.9, 1.8), (-.6, 3.0), (0, 4.2), (.3, 5.1))], w=3)
tuft(d, -2.4, 3.1)
tuft(d, 1.2, 2.3, h=.4)
motes(d, 40, 280, 560, 300, n=12, colour=MIST)
# Near the eye: long grass at both corners, wet and bent.
for x, y, n, lean in ((30, 870, 12, .8), (130, 880, 7, 1), (610, 870, 12, -.9), (520, 880, 6, -1)):
    grass(d, x, y, n, 140, lean)
d.glow(640, 860, 320, "#05080a", .4)

# The offering box, close: a little roofed box of old wood on a stone step among the graves, six clay lamps along
# its ledge. A stone lantern by it, near the eye, gives the picture its one warm light; the rest is fog.
d = Closeup("OfferingBox", chapter=4, colour="#4a5256", mat="wear", vignette=.3, light="#ffd0a0", ambient="#4a5866")
BOXWOOD = "#5e4a38"
# Behind it, in the fog: the graves further up the hill, and a bare branch.
d.rect(-2, -2, 644, 560, grad("#6a7274", "#8a908a", "#5a6058", angle=90), opacity=.85, ink=0)
for x, y, w, h in ((40, 260, 90, 150), (520, 230, 80, 130), (600, 300, 70, 120), (170, 300, 60, 100)):
    d.shape(f"M{x} {y + h}V{y + w / 2}A{w / 2} {w / 2} 0 0 1 {x + w} {y + w / 2}V{y + h}Z", "#4e5654", "stone wear",
            opacity=.8)
d.line([(640, 40), (560, 90), (500, 100), (450, 150)], "#3a3a38", 6, opacity=.5)
d.line([(560, 90), (540, 40)], "#3a3a38", 3, opacity=.5)
d.rect(-2, 380, 644, 200, grad("#8a908a00", "#8a908aaa", "#5a605800", angle=90), ink=0)
# The ground: wet grass, and the stone step the box stands on.
d.rect(-2, 560, 644, 304, satin("#3e4632"), "grass", ink=0)
d.shape("M20 860L60 700H580L620 860Z", "#000000", opacity=.35, blur=12)
d.shape("M40 800L70 690H570L600 800Z", satin("#8d8a7c"), "wear", ink=2)
d.rect(40, 796, 560, 70, satin("#6f6c62"), "wear", ink=2)
for x, y, r in ((90, 790, 40), (560, 720, 30), (300, 840, 50)):
    d.glow(x, y, r, "#6a8a4a", .5)
d.line([(70, 690), (570, 690)], lit("#f0e0c0"), 2, opacity=.4)
# The box: boards with a darker frame, and the wheat carved in its door.
d.rect(96, 372, 448, 330, "#000000", opacity=.4, blur=10)
d.rect(100, 370, 440, 326, satin(BOXWOOD), "planks wear", r=4, ink=2.2)
d.rect(100, 370, 440, 326, grad("#00000000", "#00000066", angle=0))
recess(d, 320, 550, 420, 260, "#4a3a2c", r=4, mat="planks wear")
d.bevel(110, 420, 420, 260, 6)
d.emblem("wheat", 320, 520, 90, "#2a2014", carved=True)
d.scribble(200, 600, 240, 40, 2, "#2a2014", opacity=.5)
for x in (118, 522):
    d.rect(x - 12, 370, 24, 326, satin("#4a3a2c"), "wood wear", ink=1.4)
    for y in (400, 660):
        d.circle(x, y, 5, ball("#6a6a60"), ink=.6)
# The ledge, a slab of stone, and the roof that keeps the rain off the lamps.
d.shape("M60 250L320 120L580 250L560 262L320 146L80 262Z", "#000000", opacity=.35, blur=8)
d.shape("M50 240L320 104L590 240L570 256L320 130L70 256Z", satin("#3e3a36"), "rooftiles", ink=2)
d.line([(52, 240), (320, 104), (588, 240)], lit("#d8d0c0"), 2, opacity=.3)
d.shape("M110 256L320 150L530 256Z", "#1a1612", ink=1.4)
for x in (110, 530):
    d.rect(x - 10, 250, 20, 124, satin(BOXWOOD), "wood wear", ink=1.4)
d.rect(70, 275, 500, 110, satin("#7a776a"), "wear", r=6, ink=2, shadow=8)
d.bevel(70, 275, 500, 110, 6)
d.line([(76, 280), (564, 280)], lit("#f0e0c0"), 2, opacity=.4)
# Moss along the roof's ridge, and a folded paper streamer hanging from each end of the eaves.
for x, y in ((200, 170), (320, 112), (450, 180), (90, 236), (560, 232)):
    d.glow(x, y, 34, "#6a8a4a", .6)
for x in (60, 580):
    d.line([(x, 246), (x, 262)], "#d8d0b8", 1.4)
    d.shape([(x - 8, 262), (x + 8, 262), (x + 8, 280), (x - 6, 280), (x - 6, 298), (x + 8, 298), (x + 8, 316), (x - 8, 316)],
            None)
    for k in range(3):
        y = 262 + k * 18
        d.shape([(x - 8 + (k % 2) * 4, y), (x + 8 + (k % 2) * 4, y), (x + 4 + (k % 2) * 4, y + 20),
                 (x - 12 + (k % 2) * 4, y + 20)], satin("#ece4cc"), ink=.8)
# Small offerings: a coin on the ledge, dried flowers at the box's foot.
d.circle(96, 360, 8, metal(BRASS), ink=.8)
for k, (x, y) in enumerate(((170, 700), (190, 690), (450, 700), (470, 694))):
    d.line([(x, y), (x + (k % 2 * 2 - 1) * 18, y - 50)], "#5a5a38", 2.4)
    d.circle(x + (k % 2 * 2 - 1) * 18, y - 52, 7, mix("#c8a070", "#a86a5a", k / 3), ink=.6)
for i, p in d.grid("cup", 320, 330, 6, 1, 72, gap=8):
    p.ellipse(0, 18, 28, 8, "#1a1410", opacity=.5)
    p.ellipse(0, 14, 30, 14, satin("#8a5a3a"), "wear", ink=1.4)
    p.ellipse(0, 8, 24, 8, "#1c1814", ink=.8)
    p.line([(0, 8), (2, -2)], "#2a2420", 2.4)
for i, p in d.grid("flame", 320, 300, 6, 1, 72, 90, gap=8):
    p.glow(0, 10, 34, LANTERN, .7)
    flame(p, 0, 36, 44)
for x, y in ((10, 560), (680, 760), (640, 870), (340, 880)):
    grass(d, x, y, 10, 90, .4 if x < 320 else -.4)
with d.finish():
    # Near the eye at the bottom left, a stone lantern with its candle lit: the warm light on the box and the step.
    d.glow(60, 640, 560, lit(LANTERN), .5)
    d.glow(60, 640, 260, lit("#ffc27a"), .4)
    d.glow(640, 120, 520, "#05080a", .45)
    d.glow(640, 860, 360, "#05080a", .45)
    # Its post, its fire box with the candle seen through a square window, and its wide cap.
    d.rect(-10, 760, 90, 110, satin("#7a776a"), "stone wear", ink=2)
    d.rect(-20, 740, 110, 28, satin("#8d8a7c"), "stone wear", ink=2)
    d.rect(-6, 620, 82, 122, satin("#8d8a7c"), "stone wear", ink=2)
    d.rect(10, 646, 50, 66, lit("#ffcf80"), ink=1.4)
    d.glow(35, 680, 70, lit("#fffbe8"), .9)
    flame(d, 35, 704, 40)
    d.shape("M-40 628L35 570L120 628L110 640H-30Z", satin("#7a776a"), "stone wear", ink=2)
    d.line([(-30, 628), (35, 576), (112, 628)], lit("#ffe0b0"), 2, opacity=.5)
    d.glow(20, 610, 30, "#6a8a4a", .6)
with d.layer("open", hidden=True):
    d.rect(110, 420, 420, 260, "#1d1712", "planks", ink=1.6)
    d.shape("M110 420H530L500 450H140Z", "#2e241a", ink=1)
    d.glow(320, 550, 160, LANTERN, .15)
with d.layer("fish", hidden=True, warm=.6):
    d.ellipse(326, 616, 60, 12, "#000000", opacity=.5, blur=5)
    d.circle(320, 560, 64, ball(STONE), "stone", ink=1.6)
    d.emblem("fish", 320, 560, 74, "#3a3028", carved=True)

# The soft ground, close: a grave-sized patch of earth turned not long ago, among the wet grass and the leaves,
# by the foot of an old stone. The offering box's lamps light it from the left; the rest is the grey of the dawn.
d = Closeup("SoftGround", chapter=4, colour="#49503c", mat="grass", vignette=.5, light="#ffd0a0", ambient="#4a5866")
EARTH, CLAY = "#3a2c20", "#8a6a48"
# The plinth of a leaning stone at the top left, mossed, and its shadow on the grass.
d.shape([(-10, -10), (250, -10), (230, 150), (-10, 190)], "#000000", opacity=.35, blur=14)
d.shape([(-10, -10), (230, -10), (210, 128), (-10, 160)], satin("#8d8a7c"), "stone moss", ink=2)
d.line([(-10, 160), (210, 128), (230, -10)], lit("#f0e0c0"), 2.4, opacity=.35)
d.emblem("fish", 110, 70, 70, "#4a463c", carved=True)
# The last leaves of the bare trees, on the grass.
for k in range(26):
    x, y = d.rng.uniform(0, 640), d.rng.uniform(160, 860)
    if 80 < x < 590 and 250 < y < 770:
        continue
    leaf = d.at(x, y, 1, d.rng.uniform(0, 360))
    leaf.shape(smooth([(-14, 0), (0, -7), (14, 0), (0, 7)]), mix("#a8703a", "#6a5030", d.rng.random()), ink=.6)
    leaf.line([(-14, 0), (14, 0)], "#4a3420", 1)
# The turned earth: darker than the ground round it, heaped a little, broken into clods.
outline = smooth([(92, 300), (200, 270), (320, 266), (450, 262), (540, 290), (586, 420), (574, 560), (520, 700),
                  (420, 760), (300, 772), (170, 730), (96, 640), (74, 470)])
d.shape(outline, "#000000", opacity=.45, blur=12)
d.shape(outline, satin(EARTH), "mud", ink=1.4)
with d.clip(outline):
    d.glow(260, 420, 260, "#6a5038", .5)
    for k in range(90):
        x, y = d.rng.uniform(80, 590), d.rng.uniform(260, 780)
        r = d.rng.uniform(7, 20)
        d.shape(smooth(lump(d.rng, x, y, r, r * .7, .35)), satin(mix(EARTH, "#6a5238", d.rng.random() * .8)), ink=.6)
    d.glow(580, 700, 300, "#0a0806", .5)
# Grass all round, bent and beaded with rain, some of it leaning over the edge of the earth.
for x, y, lean in ((40, 300, .6), (600, 250, -.5), (30, 720, .8), (610, 640, -.7), (560, 850, -.4), (120, 860, .5),
                   (300, 200, .3), (420, 860, -.2), (640, 420, -.6), (96, 330, .9), (580, 560, -.8), (260, 800, .3)):
    grass(d, x, y, 10, 110, lean)
# A worm's cast, a stone or two, and the marks of old rain.
for x, y, r in ((470, 330, 10), (180, 620, 14), (410, 690, 8)):
    d.circle(x, y, r, ball("#9a968a"), ink=.8)
drips(d, 520, 480, 40, 5)
with d.finish():
    # The lamps of the offering box, off to the left: warm on the nearer clods, and cool grey light beyond.
    d.glow(-40, 480, 520, lit(LANTERN), .45)
    d.glow(-40, 480, 220, lit("#ffc27a"), .35)
    d.glow(640, 860, 520, "#05080a", .5)
with d.layer("cross", hidden=True):
    # The spot that the paper marks: a cross scored deep into the soil, down to the pale clay.
    for a, b in (((290, 452), (392, 548)), ((392, 452), (290, 548))):
        d.line([(a[0] + 3, a[1] + 4), (b[0] + 3, b[1] + 4)], "#100c08", 20, opacity=.6)
        d.line([a, b], CLAY, 14, ink=1.2)
        d.line([(a[0] - 2, a[1] - 3), (b[0] - 2, b[1] - 3)], "#c8a070", 4, opacity=.8)
    d.glow(340, 500, 90, lit("#c8322b"), .25)
with d.layer("hole", hidden=True):
    # Dug out: the spoil heaped beside it, the pit's walls, and the dark at its bottom.
    for x, y, r in ((470, 400, 46), (520, 440, 54), (500, 490, 44), (450, 440, 40)):
        d.shape(smooth(lump(d.rng, x, y, r, r * .75, .25)), satin("#6a4e34"), ink=1.2)
        for k in range(5):
            cx, cy = x + d.rng.uniform(-r * .6, r * .6), y + d.rng.uniform(-r * .4, r * .4)
            d.shape(smooth(lump(d.rng, cx, cy, 8, 6, .3)), satin("#4a3624"), ink=.5)
        d.line(arc(x, y, r * .7, 290, 380, 6), lit("#f0d0a8"), 1.4, opacity=.35)
    d.ellipse(340, 504, 126, 76, "#000000", opacity=.5, blur=6)
    d.ellipse(340, 500, 120, 70, grad("#5a4430", "#2a1e14", angle=90), "dirt", ink=1.8)
    d.ellipse(344, 512, 98, 52, grad("#0c0906", "#1e150e", angle=90), ink=1)
with d.layer("crowbar", hidden=True, warm=.6):
    items.crowbar(d.fit(340, 505, 190, turn=70), RUST)
    sparkle(d, 300, 470, 12)

# Inside the stone chest, from above: no bones, only a child's school things, and a letter. The lid has been levered
# aside, and the grey daylight falls in through the gap across them.
d = Closeup("CoffinInside", chapter=4, colour="#5a5a50", mat="stone moss", vignette=.4, light="#e8e4d4", ambient="#3a4450")
# The rim: thick carved stone, mossed and wet.
d.rect(40, 140, 560, 640, "#000000", opacity=.45, blur=14)
d.rect(50, 140, 540, 630, satin("#8d8a7c"), "wear moss", r=10, ink=2.2)
d.rect(72, 162, 496, 586, None, ink=1, opacity=.5)
d.line([(60, 146), (584, 146)], lit("#f0ecd8"), 2.4, opacity=.5)
for x, y, r in ((80, 180, 50), (560, 720, 60), (90, 700, 40), (300, 760, 40)):
    d.glow(x, y, r, "#6a8a4a", .55)
# The hollow, dark and dry, its walls falling away from the light.
d.rect(96, 186, 448, 540, "#201e1a", "stone", ink=1.6)
d.shape("M96 186H544L520 210H120Z", "#3a3830", ink=.8)
d.shape("M96 186L120 210V702L96 726Z", "#2e2c26", ink=.8)
d.rect(120, 210, 400, 492, grad("#2a2822", "#1a1814", angle=90))
# An old blanket he was laid on, folded over: only it was never him.
d.shape(smooth([(124, 600), (300, 588), (516, 610), (520, 704), (124, 704)]), satin("#4a4e5e"), "cloth", ink=1.2)
for x in (180, 260, 350, 440):
    d.line([(x, 596), (x + 14, 650), (x + 4, 700)], "#2a2c36", 2.4, opacity=.6)
    d.line([(x + 4, 596), (x + 18, 650)], lit("#c8ccd8"), 1.4, opacity=.25)
# His satchel, buckled, at the foot.
d.rect(140, 560, 150, 120, satin("#7a4a2a"), "wear", r=14, ink=1.6, shadow=6)
d.shape("M140 574Q215 540 290 574V620H140Z", satin("#8a5a36"), "wear", ink=1.4)
d.rect(204, 604, 22, 30, metal(BRASS), r=3, ink=1)
# An exercise book, open, his handwriting; a pencil and a spinning top beside it.
openbook(d, 232, 360, 230, 168, "#3f5670", rows=(4, 4))
d.line([(150, 470), (300, 452)], "#c8a03a", 8, ink=1.2)
d.shape([(300, 452), (316, 450), (302, 458)], "#e8d0a0", ink=.8)
d.circle(440, 640, 26, satin("#b04a3a"), ink=1.2).circle(440, 640, 8, satin("#e0c070"), ink=.8)
d.line([(440, 614), (446, 596)], "#5a3a22", 4)
with d.finish():
    # The light through the gap where the lid was pushed back, and the lid itself across the top right.
    d.shape([(380, 150), (590, 150), (590, 320), (330, 770), (110, 770)], lit("#eef0f0"), opacity=.16, blur=24)
    d.glow(330, 420, 330, lit("#e8e4d4"), .25)
    d.glow(80, 820, 320, "#05080a", .55)
    d.glow(560, 760, 200, "#05080a", .4)
    d.shape([(430, -20), (660, -20), (660, 300), (600, 330)], "#000000", opacity=.45, blur=12)
    d.shape([(420, -20), (660, -20), (660, 280), (590, 310)], satin("#9a968a"), "wear moss", ink=2.2)
    d.line([(420, -20), (590, 310)], lit("#f0ecd8"), 2.4, opacity=.45)
    motes(d, 200, 250, 300, 400, n=14, colour="#e8ecf0")
with d.layer("letter", warm=.6):
    note(d, 420, 380, 170, 220, turn=8, rows=6, colour="#e6dcc2")
with d.layer("card", warm=.6):
    d.rect(304, 566, 120, 150, "#000000", opacity=.4, blur=4)
    d.rect(300, 560, 120, 150, satin("#e6dcc2"), "paper wear", r=6, ink=1.4)
    # The blinks, and the sign beside each: the card that the signal chest asks for.
    for (sign, code), y in zip((("lantern", ".-."), ("fish", "."), ("moon", "-."), ("bell", "-..")), (590, 625, 660, 695)):
        left = 312
        for c in code:
            w = 6 if c == "." else 16
            d.rect(left, y - 3, w, 6, "#2a2620", r=3)
            left += w + 4
        d.emblem(sign, 398, y, 22, "#3a3028")
