"""Every stock item, the emblems and some portraits."""

import kit
from kit import *

s = Sheet("Items")
for name, draw in kit.public_functions(items).items():
    if name != "shine":
        with s.item(name, turn=-30 if name in ("key", "torch", "knife", "brush", "screwdriver") else 0) as p:
            draw(p)
with s.sprite("emblems", 900, 130) as p:
    for mark, (x, y) in zip([*EMBLEMS, *"0123456789"], cells(0, 0, 17, 3, 52, 42)):
        p.emblem(mark, x, y, 36, PAPER)

s = Sheet("Portraits")
for name, look in {
    "pupil": dict(hair="bob", collar="sailor"),
    "friend": dict(hair="long", hair_colour="#6b4030", collar="scarf", mood="sad", clothes="#77705f"),
    "boy": dict(mood="smile", glasses=True, jaw=.4),
    "guard": dict(hair="parted", hat=BLUE, collar="coat", mood="stern", jaw=1, beard=True, skin="#c8966e"),
    "elder": dict(hair="bun", hair_colour="#b9b6b4", collar="robe", old=True, accent=PAPER),
    "sister": dict(hair="ponytail", mood="shock", clothes=GREEN),
}.items():
    with s.sprite(name, 300, 380) as p:
        bust(p, **look)
