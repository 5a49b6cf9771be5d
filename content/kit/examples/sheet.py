"""Every stock item, the emblems and some portraits."""

import kit
from kit import *

s = Sheet("Items")
for name, draw in kit.public_functions(items).items():
    if name != "shine":
        with s.item(name, turn=-30 if name in ("key", "torch", "knife", "brush", "screwdriver") else 0) as p:
            draw(p)
with s.sprite("emblems", 900, 170) as p:
    for mark, (x, y) in zip([*EMBLEMS, *"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"], cells(0, 0, 20, 4, 45, 42)):
        p.emblem(mark, x, y, 36, PAPER)

s = Sheet("Portraits")
for name, look in {
    "pupil": dict(hair="bob", collar="cardigan", clothes="#c9982f", streak=WHITE),
    "twin": dict(hair="messy", collar="jumper", clothes="#5f7488", mood="smile"),
    "friend": dict(hair="buns", hair_colour="#6b4030", collar="scarf", mood="shock", clothes="#77705f"),
    "classmate": dict(hair="crop", glasses=True, jaw=.4, clothes=GREEN),
    "driver": dict(hair="bald", hair_colour=STEEL, moustache=STEEL, collar="coat", mood="sad", jaw=1, old=True),
    "elder": dict(hair="bun", hair_colour="#b9b6b4", collar="robe", old=True, accent=PAPER, headscarf="#39467e"),
}.items():
    with s.sprite(name, 300, 380) as p:
        bust(p, **look)
