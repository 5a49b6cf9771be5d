"""The graveyard on the hill: the blank stone, the offering box with its lamps, the soft ground and the stone chest."""

from kit import *

SILT, BLEACHED, MIST, LANTERN = "#23282b", "#6f7468", "#d9dccb", "#f2a65a"
STONE = "#8d8a7c"

d = Room("Graveyard", chapter=4, x=-.1, eye=1.55, vanish=(330, 410), sight=14, exposure=.7, light=MIST, ambient="#5d6a70",
         stone=STONE)
d.light(-3, 5, 3, MIST, .8, 12)
sky(d, [SILT, "#434c50", "#8a928b", MIST], clouds=5)
hills(d, 170, ranges=2)
ground(d, "#4f4c42", mat="mud", far=25)
tree(d, -4.5, 12, h=6, kind="bare")
tree(d, 5, 14, h=5, kind="bare")
fog(d, 12, h=2.5, opacity=.45)
for x, z, turn, sign in ((-3.2, 8.5, 12, "fish"), (-1.6, 9.2, -8, "bell"), (.4, 9.6, 5, "wheat"), (2.3, 9.0, -14, "moon"),
                         (3.8, 8.2, 20, None), (-2.6, 6.6, -18, "lantern")):
    grave(d, x, z, turn=turn, emblem=sign, w=.55, h=.9)
with d.layer("blank", warm=.5):
    grave(d, .45, 4.5, w=.75, h=1.2, colour="#a19d8e")
with d.layer("name", hidden=True):
    face = d.card(.45, 0, 4.45)
    face.emblem("wheat", 0, .86, .16, "#4a463c", carved=True)
    face.scribble(-.22, .6, .44, .14, 2, "#3a362c")
    face.rect(-.24, .2, .48, .3, "#b2ae9f", opacity=.5, ink=.5)
with d.layer("bread", hidden=True, warm=.3):
    d.card(.2, 0, 4.1).ellipse(0, .08, .13, .07, ball("#c88a48"), ink=1)
with d.layer("paper", hidden=True, warm=.6, hit=[330, 470, 110, 110]):
    note(d.card(.72, .32, 4.3), 0, 0, .2, .14, turn=-12, rows=2, colour="#e6dcc2")
with d.layer("offering", warm=.5):
    box(d, -1.75, 4.2, w=.7, h=.5, depth=.4, colour="#6b5a44", mat="planks wear")
    lamps = d.card(-1.75, .52, 3.85)
    for i in range(6):
        lamps.ellipse(-.27 + i * .108, 0, .04, .018, "#4a4038", ink=.6)
with d.layer("ground", warm=.35):
    d.floor.shape(smooth([(-.4, 2.6), (.9, 2.4), (1.5, 3.0), (.8, 3.6), (-.3, 3.4)]), "#3e3529", "dirt", ink=.8)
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

# The offering box: six little lamps along its lid.
d = Closeup("OfferingBox", chapter=4, colour="#5a5043", mat="planks wear")
panel(d, 320, 470, 560, 520, "#6b5a44", border=30)
plate(d, 320, 330, 500, 110, "#8d8a7c", "stone wear", r=8, screws=False)
for i, p in d.grid("cup", 320, 330, 6, 1, 72, gap=8):
    p.ellipse(0, 14, 30, 14, "#4a4038", "wear", ink=1.4)
    p.ellipse(0, 8, 24, 8, "#1c1814", ink=.8)
for i, p in d.grid("flame", 320, 300, 6, 1, 72, 90, gap=8):
    p.glow(0, 10, 34, LANTERN, .7)
    flame(p, 0, 36, 44)
d.emblem("wheat", 320, 520, 90, "#3a2c1c", carved=True)
with d.layer("open", hidden=True):
    d.rect(110, 420, 420, 260, "#1d1712", "planks", ink=1.6)
    d.glow(320, 550, 160, LANTERN, .15)
with d.layer("fish", hidden=True, warm=.6):
    d.circle(320, 560, 64, ball(STONE), "stone", ink=1.6)
    d.emblem("fish", 320, 560, 74, "#3a3028", carved=True)

# The soft ground, close.
d = Closeup("SoftGround", chapter=4, colour="#4a4136", mat="dirt")
d.shape(smooth([(90, 300), (520, 260), (580, 560), (410, 760), (120, 700)]), "#3b3127", "dirt", ink=1)
for x, y in ((150, 250), (500, 720), (560, 330), (110, 640)):
    for k in range(7):
        d.line([(x + k * 5 - 15, y), (x + k * 7 - 22 + d.rng.uniform(-6, 6), y - d.rng.uniform(40, 80))], "#5b6a45", 3)
with d.layer("cross", hidden=True):
    d.line([[(300, 460), (380, 540)], [(380, 460), (300, 540)]], "#c8322b", 9)
with d.layer("hole", hidden=True):
    d.ellipse(340, 500, 120, 70, "#17120d", "dirt", ink=1.6)
with d.layer("crowbar", hidden=True, warm=.6):
    items.crowbar(d.fit(340, 495, 200, turn=70), RUST)

# Inside the stone chest: no bones, only a child's school things, and a letter.
d = Closeup("CoffinInside", chapter=4, colour="#6f6c60", mat="stone moss")
d.rect(60, 160, 520, 600, "#3a3730", "stone", ink=2)
d.rect(90, 190, 460, 540, "#2a2722", ink=1)
openbook(d, 230, 360, 240, 170, "#3f5670", rows=(4, 4))
d.rect(380, 560, 150, 30, "#c8a03a", r=8, ink=1.4)
d.circle(200, 620, 30, "#7d8088", ink=1.2)
with d.layer("letter", warm=.6):
    note(d, 420, 380, 170, 220, turn=8, rows=6, colour="#e6dcc2")
with d.layer("card", warm=.6):
    d.rect(300, 560, 120, 150, "#e6dcc2", "paper", r=6, ink=1.4)
    for i, y in enumerate((590, 625, 660, 695)):
        d.line([(320, y), (360, y)], "#2a2620", 5)
        d.circle(395, y, 9, "#2a2620")
