"""The end of the chapter: the cut thread slides out of the window and along the tram wires."""

from _house import *
from kit import *

d = Room("M2OpenWindow", chapter=2, eye=1.4, exposure=.9, ambient="#525a90", light=MOONLIGHT)
d.interior(w=3.4, depth=2.6, h=2.9, wall="#7f9cb4", mat="stripes plaster", dado=0)
window(d.back, .1, 1, w=1.3, h=1.5, view="city", sun=.9, slant=(-.2, .8), curtains="#46608a", open=60)
bed(d, -1.1, 2.58, w=.9, length=1.1, blanket="#4f6f9c")
items.scissors(d.floor.fit(.55, 2.05, .34, 30), BRASS)
with d.layer("thread"):
    thread(d, "M215 800Q330 830 350 740T320 600Q306 520 340 470T352 380", 5)

d = Room("M2TramWires", chapter=2, eye=4.2, vanish=(400, 430), sight=30)
sky(d, stars=90)
moon(d, 170, 130, 34)
hills(d, 90, 2)
ground(d, mat="cobbles")
rails(d, .4, far=60)
for z in (38, 29, 21, 13):
    house(d, -8.5, z, w=7, h=d.rng.uniform(5, 7), turn=90, windows=(3, 2), colour="#a5705a", mat="brick")
    house(d, 8, z, w=7, h=d.rng.uniform(5, 7), turn=-90, windows=(3, 2), gable=True)
    streetlamp(d, -2.6, z - 3, power=1.3)
    cable(d, (-4.5, 5.6, z - 3), (4, 5.6, z - 3), .25, r=.015)
tram(d, .4, 34, length=8)
for x in (0, .8):
    cable(d, (x, 5.3, 50), (x, 5.3, 1), .1, r=.012)
with d.layer("thread"):
    thread(d, "M-10 20Q120 190 250 150T392 250Q384 300 402 330T402 412", 4)
