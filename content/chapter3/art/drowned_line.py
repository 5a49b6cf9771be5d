"""The chapter's end: the old tram rolls down the drowned line into the reservoir's mist."""

from _station import *

WATER = "#2f5a66"

d = room("M3DrownedLine", eye=2.1, x=.4, vanish=(320, 360), exposure=.55, sight=18, light="#bfe3d6",
         ambient="#31505a", sky=("#08151b", "#1c3a44", "#47757c", "#86aaa6"))
sky(d, stars=80, clouds=3)
moon(d, 470, 120, 26)
hills(d, 120, 3, .3)
ground(d, "#26302c", "grass", 40)
rails(d, 0, 1, 40)
# The reservoir: it has covered the line from the embankment's foot on.
d.floor.rect(-40, 11, 80, 60, grad(lit("#3c6670"), lit(WATER), angle=90), "water", ink=0)
d.floor.line([(-40, 11), (40, 11)], lit("#86aaa6"), .05)
for z in (12, 15, 19, 25):
    d.floor.line([(-z * .5, z), (z * .5, z)], lit("#5a8a9a"), .03, opacity=.6)
d.light(-1.5, 6, 10, "#d9dccb", .7, 14)
for x, z in ((-2.6, 2.4), (2.8, 3.1), (-2, 5), (2.5, 6.6), (-3.2, 8.4)):
    tuft(d, x, z, .6)
pole(d, -2.2, 4.2, 4.2, IRON)
pole(d, 2.3, 7.4, 4.2, IRON)
cable(d, (-2.2, 4.1, 4.2), (-.2, 4.4, 16), .2)
# The old tram: a sprite of its own, so that it can roll away.
# It throws no shadow of its own, which would stay behind as it goes; a dark patch under it stands in.
with d.layer("tram", warm=.3, box=(170, 150, 230, 390)):
    d.floor.glow(0, 5.9, 1.5, "#0c1418", .7, ry=.5)
    body = d.model(0, 6)
    body.casts = False
    tram.__wrapped__(body, length=.1, colour="#a8503f", on=False, number="3")
    d.card(0, 2.1, 5.9).glow(-.55, 0, .5, lit("#ffd98a"), .45).glow(.55, 0, .5, lit("#ffd98a"), .35)
# What the film moves over it: the water's edge, and banks of mist.
with d.layer("shore"):
    d.floor.rect(-40, 16, 80, 30, grad(lit("#47757c"), lit(WATER), angle=90), "water", ink=0)
    for z in (19, 25):
        d.floor.line([(-z * .5, z), (z * .5, z)], lit("#5a8a9a"), .03, opacity=.6)
with d.layer("mist"):
    fog(d, 14, 2.6, .75, "#c9d6d0")
    fog(d, 8, 1.6, .35, "#b9c8c4")
footprints(d.floor, (-.3, 1.6), (-.1, 3), 4)
