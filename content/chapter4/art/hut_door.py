"""Room 3: Gran's hut from outside, lit; its dial door, the woodshed and the hanging sign. With their close-ups."""

from _village import *


def hut_front(d, door_open):
    hut = house(d, -.6, 8.2, w=5.2, h=2.7, depth=3.4, timber=WALNUT, roof="#8a7a52", roof_mat="thatch", rise=2,
                windows=(0, 1), lit_share=1)
    tideline(hut.front, 5.2, 1.5)
    weed(hut.front, -1.6, 2.6, .9)
    weed(hut.front, 1.7, 2.6, .7)
    window(hut.front, -1.55, .95, w=.9, h=.8, panes=(2, 2), view=LANTERN, sun=.6)
    return hut


d = dawn("M4HutDoor", hill=False, vanish=(300, 380), sight=16, exposure=.72)
hills(d, 120, 2, .3)
d.glow(640, 290, 320, lit("#f3d3a0"), .45, ry=120)
d.light(-.4, 1.6, 4.2, LANTERN, 1.4, 2.6)
silt(d)
mist(d, 14, 1.6, .35)
for x, z, r in ((-1.2, 5.2, .5), (1.3, 3.4, .4), (-2.4, 9, .8)):
    puddle(d, x, z, r)
for _ in range(30):
    x, z = d.rng.uniform(-3, 3), d.rng.uniform(2, 6)
    d.floor.ellipse(x, z, .03, .02, lit("#d8d2c0"), opacity=.7)
for x, z in ((-.1, 2.3), (.1, 3.1), (-.15, 3.9)):
    d.floor.ellipse(x, z, .24, .12, lit("#a09a88"), "stone", shadow=.02)
# A washing line from the hut's corner to a pole, with Gran's cloths on it.
line_pole = d.model(-3.4, 6.2)
line_pole.cylinder(0, 0, 0, .05, 2.3, "#6a5a48")
hut = hut_front(d, False)
cable(d, (-3.4, 2.25, 6.2), (-3.1, 2.3, 8.0), sag=.18, colour="#b39a6c", r=.01)
for t, colour in ((.3, "#d9cfb4"), (.55, INDIGO), (.78, "#c8503c")):
    x, y, z = -3.4 + .3 * t, 2.2 - .12 * 4 * t * (1 - t), 6.2 + 1.8 * t
    d.card(x, y, z).at(0, 0, .004).shape("M-40 0H40L44 100Q0 110-44 100Z", satin(colour), "cloth", ink=1.2)
chimney = d.model(1.1, 8.9)
chimney.box(0, 3.6, 0, .45, 1.1, .45, "#8a7a6a", "brick")
for i, (x, y, r) in enumerate(((395, 90, 26), (385, 60, 34), (400, 24, 44))):
    d.glow(x, y, r, PEARL, .35 - i * .06)
# The window's warmth on the silt in front of the hut.
d.floor.glow(-1.6, 7.4, 1.3, lit(LANTERN), .25, ry=.7)
d.floor.glow(.6, 7.2, 1.1, lit(LANTERN), .22, ry=.6)
with d.layer("door", warm=.8):
    door(hut.front, .25, w=1, h=2, style="plank", colour="#7a6248")
    p = hut.front.at(.25, 1.35, .0016)
    for i, x in enumerate((-150, 0, 150)):
        sign_dial(p.at(x, 0), 62, DIAL_START[i])
# Lamplight under the door: somebody is at home.
hut.front.rect(-.22, .0, .94, .025, lit(LANTERN), opacity=.9)
hut.front.glow(.25, .02, .6, lit(LANTERN), .35, ry=.08)
with d.layer("doorOpen", hidden=True):
    door(hut.front, .25, w=1, h=2, style="plank", colour="#7a6248", open=70, beyond="#6a4424")
    hut.front.at(.25, 1, .002).glow(0, 0, 260, LANTERN, .6)
with d.layer("sign", warm=.9):
    bracket = hut.front
    bracket.wire([(-.75, 2.35), (-1.45, 2.35)], IRON, .035)
    for u in (-.85, -1.35):
        bracket.line([(u, 2.35), (u, 2.15)], IRON, .012)
    bracket.rect(-1.45, 1.7, .7, .45, satin("#a58a62"), "wood wear", shadow=.02)
    bracket.at(-1.1, 1.925, .0035).emblem("house", 0, 0, 70, "#5a4a38", carved=True)
# Her bench under the window, a pail, and pots of herbs by the step.
bench(hut.front, -1.55, 0, w=1.1, back=False, colour="#7a6248", turn=180)
for x, colour in ((-.55, "#a85f3f"), (-.33, "#8a5a3a")):
    plant(d, x, 4.65, h=.4, pot=colour)
with d.layer("woodshed", warm=.3):
    m = d.model(3.2, 6.6, turn=-28)
    shed = m.box(0, 0, 0, 2.2, 2.1, 1.6, "#6a5a48", "planks")
    m.box(0, 2.1, -.1, 2.4, .12, 1.9, "#5d625f", "rooftiles")
    door(shed.front, -.2, w=.9, h=1.75, style=None, beyond="#1a1612")
    logs(d, 2.75, 5.3, w=1, rows=3, depth=.4, turn=-62)
vessel(d, -1.7, 3.6, kind="bucket", colour=STEEL)
thread(d, "M300 860Q320 780 296 700T300 640", 3)
drips(d, 300, 650, 40, 5)
# The near ground lies in the hut's shadow, still grey before the sun.
for k in range(8):
    d.rect(0, 600 + k * 34, 640, 260 - k * 34, "#101216", opacity=.07)
# Near the eye: an old barrel with weed dried on it, a broken fence along the right, and tall grass.
barrel(d, -1.3, 2.7, r=.28, h=.8, colour="#6a5644", inside="#2a2420")
weed(d.card(-1.3, .78, 2.45), 0, 0, .45, 6)
fence(d, 2.15, 3.0, w=1.6, h=.9, colour="#8a7a62", turn=90)
tuft(d, -2.6, 2.6, .6, "#8a8a62")
tuft(d, -1.05, 2.0, .5, "#8a8a62")
tuft(d, 1.45, 2.2, .55, "#7a7a58")
d.glow(0, 860, 300, "#07070f", .45)
d.glow(640, 860, 260, "#07070f", .4)


def strap(d, y, x0=0, x1=640):
    """An iron band across the door's planks, nailed, in pixels."""
    d.rect(x0, y - 16, x1 - x0, 32, metal(IRON), "rust", shadow=6, ink=1.4)
    for x in range(x0 + 30, x1, 70):
        d.circle(x, y, 6, ball("#5a5450"), ink=.8)


# The door up close: three dials, a notch above each.
d = Closeup("M4HutLock", chapter=4, colour="#7a6248", mat="planks")
d.glow(0, 520, 700, LANTERN, .7)
d.glow(0, 860, 420, "#07070f", .5)
for x in (90, 550):
    d.rect(x - 22, 0, 44, 860, satin("#5a4634"), "wood wear")
# Ten years of water left their mark low on the door, and moss in the cracks.
d.rect(0, 600, 640, 260, "#3a3a30", opacity=.25)
d.rect(0, 597, 640, 5, lighter(BLEACHED, .2), opacity=.22)
for x in range(20, 640, 46):
    d.blob(lump(d.rng, x, 850, 26, 12), WEED, opacity=.7)
strap(d, 150)
strap(d, 720)
plate(d, 320, 430, 600, 290, IRON, "rust wear", r=16, shadow=14)
for i, x in enumerate((135, 320, 505)):
    recess(d, x, 440, 182, 182, "#2a2420", r=91)
    d.shape(f"M{x - 16} 306H{x + 16}L{x} 334Z", metal(BRASS), shadow=3)
for i, p in d.grid("dial", 320, 440, 3, 1, 180, gap=5):
    sign_dial(p, 84, DIAL_START[i])
# A ring to pull it by, and the keyhole nobody has the key to.
d.circle(320, 640, 20, metal(IRON), shadow=5, ink=1.2)
d.wire("M290 650Q280 720 320 730Q360 720 350 650", IRON, 10)
keyhole(d, 470, 650, 70, IRON)
drips(d, 200, 820, 60, 6)
d.glow(560, 160, 200, "#fff1d0", .18)


# The hanging sign, both faces. Lina's moth is carved on the back, between the moon and Ren's lantern.
d = Closeup("M4HutSign", chapter=4, colour="#b8ab8c", mat="plaster")
# The hut's front wall behind it: plaster, a timber, the thatch's edge, and the lit window's glow from below.
d.glow(110, 800, 620, LANTERN, .8)
d.glow(0, 860, 460, "#07070f", .5)
for k in range(6):
    d.rect(0, 60, 640, 40 + k * 40, "#101216", opacity=.08)
d.rect(0, 0, 640, 70, satin("#8a7a52"), "thatch", shadow=14)
d.line([[(x, 60), (x + d.rng.uniform(-8, 8), 96 + d.rng.uniform(0, 20))] for x in range(0, 640, 9)], "#6a5a3a", 2, .8)
d.rect(0, 170, 640, 40, satin(WALNUT), "wood wear", shadow=8, ink=1.4)
d.rect(480, 210, 40, 650, satin(WALNUT), "wood wear", shadow=8, ink=1.4)
d.rect(0, 700, 640, 160, darker(BLEACHED, .6), opacity=.35)
d.rect(0, 696, 640, 8, lighter(BLEACHED, .3), opacity=.4)
for u in (60, 300, 560):
    d.line([(u, 210), (u + 4, 240), (u - 2, 280)], WEED, 3, .8)
d.wire([(90, 120), (550, 120)], IRON, 14)
d.circle(90, 120, 14, metal(IRON), ink=1.2).circle(550, 120, 14, metal(IRON), ink=1.2)
for x in (200, 440):
    chain(d, f"M{x} 126V250", 10, IRON)
d.rect(60, 250, 520, 380, "#07070f", r=14, opacity=.35, blur=10)
with d.part("front", 320, 430, 520, 380) as p:
    p.rect(-240, -170, 480, 340, satin("#a58a62"), "wood wear", r=14, shadow=14, ink=2)
    p.rect(-222, -152, 444, 304, None, r=10, ink=1).bevel(-240, -170, 480, 340, 10)
    for x in (-40, 40):
        p.circle(x * 5, -150, 7, metal(IRON))
    p.emblem("house", 0, -20, 170, "#5a4a38", carved=True)
    p.scribble(-120, 90, 240, 40, 1, "#5a4a38")
    p.glow(180, -120, 200, "#fff1d0", .2)
with d.part("back", 320, 430, 520, 380, hidden=True) as p:
    p.rect(-240, -170, 480, 340, satin("#9a8058"), "wood wear", r=14, shadow=14, ink=2)
    p.rect(-222, -152, 444, 304, None, r=10, ink=1).bevel(-240, -170, 480, 340, 10)
    for x in (-40, 40):
        p.circle(x * 5, -150, 7, metal(IRON))
    for k, sign in enumerate(("moon", "moth", "lantern")):
        p.circle(-150 + k * 150, 0, 62, lit("#b69c74"), ink=1.2)
        p.emblem(sign, -150 + k * 150, 0, 86, "#3f3428", carved=True)
    p.line([[(-210, 110), (210, 110)]], "#5a4a38", 3, .5)
    p.digits("1", -150, 128, 26, "#5a4a38")
    p.digits("2", 0, 128, 26, "#5a4a38")
    p.digits("3", 150, 128, 26, "#5a4a38")
    p.glow(180, -120, 200, "#fff1d0", .2)
# Near the eye, at the foot of the wall: her pots of herbs on the bench.
d.rect(0, 790, 640, 22, satin("#7a6248"), "wood wear", shadow=8, ink=1.4)
for x, colour in ((110, "#a85f3f"), (520, "#8a5a3a")):
    pot = d.at(x, 790)
    for k in range(9):
        pot.shape(f"M0 0Q{-40 + k * 10} -60 {-50 + k * 12} -{90 + k % 3 * 20}Q{-30 + k * 8} -50 6 0Z",
                  darker("#6f8a4a", k % 3 * .15), ink=.6)
    pot.shape("M-40 0H40L32 60H-32Z", satin(colour), "wear", ink=1.4, shadow=6)
