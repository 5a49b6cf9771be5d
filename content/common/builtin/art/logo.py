"""The makers' mark: a moth and a lantern, on a ring tied with red thread."""

from kit import *

s = Sheet("Logo")


def mark(p, colour):
    p.glow(0, 0, 170, FLAME, .16)
    p.line([arc(0, 0, 128, 0, 360, 96)], colour, 5).line([arc(0, 0, 117, 0, 360, 96)], colour, 1.4)
    p.glow(-8, 14, 84, FLAME, .5).emblem("lantern", -8, 8, 140, colour).emblem("moth", 62, -50, 50, lighter(colour, .4), turn=-28)
    bow(p, 0, 128, 96, w=5)


with s.sprite("logo_inland", 360, 380) as p:
    mark(p, "#e0bd72")
with s.sprite("logo_overseas", 360, 380) as p:
    mark(p, "#e6dcc4")
with s.sprite("logo_badge", 160, 48) as p:
    for x, h in ((-48, 24), (0, 36), (48, 24)):
        p.emblem("star", x, 0, h, "#e0bd72")
