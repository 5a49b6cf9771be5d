"""The plan of Quenby, as Lina draws it from memory, and the film that opens the chapter."""

from _village import *

def plan(d, left, top):
    sheet = d.at(left, top)
    plan_base(sheet)
    for number, mark, x, y in PLACES:
        with d.layer(f"room{number}"):
            plan_marker(sheet, number, mark, x, y)


d = Drawing("M4VillagePlan", chapter=4, size=(560, 760))
plan(d, 0, 0)
with d.part("here", 280, 380, 90) as p:
    bow(p, 4, -6, 60)

d = Drawing("M4VillageQuickPlan", chapter=4)
plan(d, 40, 70)
for number, _, x, y in PLACES:
    d.place(f"place{number}", 40 + x, 70 + y, 64)


# The opening film: the tram comes out of the mist, roofs rise from the silt, and one thread runs up the street.
d = dawn("M4LowWater", vanish=(320, 420), sight=18, exposure=.9)
moon(d, 470, 150, 20, "#e7e6d4", craters=False)
silt(d)
with d.layer("roofs"):
    for x, z, w, turn in ((-6.5, 16, 4.5, 80), (6, 15, 5, -80), (-3.2, 22, 4, 20), (3.4, 24, 4, -15), (.2, 30, 6, 0)):
        h = house(d, x, z, w=w, h=2.8, depth=3.5, turn=turn, colour=BLEACHED, mat="plaster", roof="#5d625f",
                  windows=(2, 1), lit_share=0)
        tideline(h.front, w, 2.2)
    house(d, .3, 42, w=7, h=4, swept=True, rise=2.6, timber="#84483a", windows=(3, 1), lit_share=0)
trail(d, [(0, 1), (.1, 6), (-.2, 14), (.3, 26)], 2.2, MUD, "mud")
rails(d, .2, near=1, far=24)
with d.layer("tram"):
    tram(d, .2, 24, length=8, on=True, number="7")
with d.layer("mist"):
    mist(d, 8, 3, .8)
    mist(d, 14, 4, .7)
with d.layer("thread"):
    thread(d, "M300 860Q280 760 312 690T318 560Q326 500 320 470", 4)
