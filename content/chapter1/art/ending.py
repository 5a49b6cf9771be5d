"""The end film, and the cards of the last clues."""

from _downstairs import class_photo
from _upstairs import *

# The spark's way in the clip M1_EndFilm.
FUSE = [(320, 840), (390, 760), (350, 680), (270, 600), (290, 520), (370, 440), (400, 360)]

d = Room("m1_fuse", eye=9, vanish=(320, 300), exposure=1.7, sight=70, sky=("#141a38", "#3a3660", "#8a5a70", "#e0906a"))
sky(d, stars=50)
moon(d, 130, 110, 24)
hills(d, 70)
ground(d, "#6a7080", "dirt", 400)
trail(d, [(0, 6), (0, 40), (0, 120)], w=5, colour="#9a948c")
skyline(d, 50)
d.light(-20, 14, 40, power=.7, reach=40)
for z in (90, 70, 54, 42, 33, 26, 20, 14):
    for side in (-1, 1):
        for row in range(3):
            house(d, side * (5.5 + row * 8) + d.rng.uniform(-1, 1), z + d.rng.uniform(-1, 1), w=5.5, h=d.rng.uniform(2.8, 4.4),
                  colour=d.rng.choice(("#a8907c", "#8f8a9a", "#9a7468")), windows=(2, 1), lit_share=.6, gable=row == 1,
                  roof="#8a7f88")
    streetlamp(d, 2.2 if z % 4 else -2.2, z - 5, power=1.2)
with d.layer("home"):
    d.glow(400, 356, 60, FLAME, .9).rect(394, 348, 12, 15, lit("#fff0c0"))
with d.part("thread", 330, 600, 150, 480):
    thread(d, smooth(FUSE, closed=False), 4)
d.shape([rectangle(-5, -5, 650, 870), rectangle(34, 30, 572, 800)], satin("#2c1f1c"), "wood wear")
with d.part("spark", *FUSE[0], 120) as p:
    p.glow(0, 0, 58, "#ff9a40", .8)
    sparkle(p, 0, 0, 22)

d = Closeup("m1_fading", colour=WALNUT)
class_photo(d.at(250, 350, 1.7, -3))
with d.layer("boy"):
    with d.clip(rectangle(245, 370, 150, 250)):
        class_photo(d.at(250, 350, 1.7, -3), .8)
drips(d, 480, 770, 50)

s = Sheet("m1_last_clues")
CARD = rectangle(-150, -150, 300, 300)


def pegged_bow(p, y, size):
    p.rect(-26, y - 96, 52, 52, PAPER).emblem("lantern", 0, y - 70, 40, WALNUT).circle(0, y - 6, 13, ball(BRASS), shadow=4)
    thread(p, f"M0 {y}Q-70 {y + 90}-160 {y + 10}", 5)
    bow(p, 0, y, size, w=8)


with s.sprite("M1_ClueLetter", 300) as p, p.clip(CARD):
    p.shape(CARD, "#3a2622", "cloth")
    q = note(p, 0, 0, 220, 260, -5, 6).emblem("lantern", 78, 104, 34, NAVY)
    drips(q, -60, 96, 22)
with s.sprite("M1_ClueKnot", 300) as p, p.clip(CARD):
    p.shape(CARD, satin("#4f7a6e"), "planks").glow(0, 0, 170, FLAME, .35)
    pegged_bow(p, 10, 190)
with s.sprite("M1_ClueTrail", 300) as p, p.clip(CARD):
    p.shape(CARD, satin("#a89a84"), "planks")
    footprints(p, [(-100 + 34 * i, 115 - 42 * i) for i in range(5)], 50)
    thread(p, "M-150 20Q-40-10 10-70T85-95", 4)
    bow(p, 85, -95, 90)
with s.sprite("M1_ResultRen", 300) as p, p.clip(CARD):
    p.shape(CARD, grad("#3a3660", "#dd8468"))
    with p.faded(.8):
        bust(p.at(0, 0, .8), "messy", "#2f2630", "#e2c6ae", "#5f7488", "jumper", "smile", jaw=.15)
    p.rect(-150, 105, 300, 50, OAK, "wood").digits("24", 0, 128, 30, WALNUT, carved=True)
    bow(p, 100, 108, 60)
