"""The sofa end of the flat, and its television."""

from _house import *
from kit import *

SNOW = "#b4c8e6"

d = Room("M2Lounge", chapter=2, eye=1.4, x=-.1, vanish=(290, 370), focal=650, exposure=.85)
d.interior(w=4.3, depth=4.8, h=2.95, wall="#c9ab94", mat="wallpaper plaster", dado=.9, dado_mat="boards wear", beams=0)
rug(d, .1, 2.9, w=2.7, depth=1.9, colour="#45607a", emblem="moon")
shelf(d.left, 4.2, w=1, h=2.1)
picture(d.right, 4.1, 1.5, w=.8, h=.55)
picture(d.back, -1.35, 1.75, w=.36, h=.46, kind="portrait")
picture(d.back, -.9, 1.75, w=.36, h=.46, kind="blank")
radiator(d.back, .75, w=1.1)
pendant(d, 0, 3.3, y=2.95, drop=.25, power=0, beam=0)
with d.layer("window"):
    window(d.back, .7, 1.05, w=1.35, h=1.5, curtains="#8a4a5c", sun=.4, slant=(-.3, .55))
    d.back.line("M.2 2.2Q.7 2.08 1.2 2.15M.2 2.3Q.7 2.19 1.2 2.25", BLACK, .012)
with d.layer("sofa"):
    lamp(d, -1.45, 4.35, h=1.6, power=.95)
    couch = sofa(d, -.78, 4.15, colour="#4f8a84", turn=24, scale=1.12)
    for x in (-.31, .31):
        couch.top.glow(x, .56, .27, BLACK, .7, .24).line(arc(x, .56, .17, 60, 300), darker("#4f8a84", .6), .012)
    drips(couch.top, .33, .56, .12, 4)
with d.layer("crack", warm=.9):
    tip = d.at(*couch.px(0, .46, .6))
    tip.wire("M0 0L16-44", STEEL, 3.5).circle(16, -44, 4, ball(STEEL)).shape("M-22 2L-16-20 4-14 2 3Z", WHITE)
    glint(tip, 18, -46, 8)
stand = cabinet(d, 1.15, 3.7, w=.95, h=.55, depth=.5, colour=WALNUT, turn=-28)
with d.layer("television", warm=.25):
    telly = screen(stand, 0, .02, w=.78, h=.58, colour="#8a5c3c", glow=SNOW)
    telly.front.marks([rectangle(d.rng.uniform(-.33, .16), d.rng.uniform(.08, .5), .03, .008) for _ in range(220)], lit("#3c465c"), .6)
with d.layer("aerial", hidden=True):
    aerial(d.at(*telly.px(0, .58, .25)).at(0, -36, .8))
with d.layer("cocoa"):
    low = table(d, -.3, 2.65, w=1, depth=.5, h=.4, turn=8)
    books(low, -.3, .22, n=2, turn=15)
    vessel(low, .05, .3, "cup", MUSTARD, inside=WALNUT)
    vessel(low, .28, .22, "cup", TEAL, inside=WALNUT)
plant(d, .95, 2.2, h=.7)


def listing(p, x, y, step):
    """A dial as the television guide prints it."""
    p.circle(x, y, 27, WHITE)
    ticks(p, x, y, 27, 8, 6, every=1)
    p.line([(x, y), polar(x, y, 22, step * 45)], INK, 5).digits(str(step), x + 44, y, 32, INK, 3)


def news(p):
    """The last tram at the terminus, under the station clock."""
    p.rect(-190, -150, 380, 300, grad("#2c3a54", "#6f8296"), ink=0).rect(-190, 84, 380, 70, "#3c4654", "water", size=.5)
    tram_front(p.at(-72, 0, .88))
    p.rect(104, 0, 12, 120, IRON).glow(110, -48, 110, WHITE, .35)
    clockface(p, 110, -48, 70, None, IRON)
    hand(p, 110, -48, 34, 270)
    hand(p, 110, -48, 54, 240)
    p.line([[(x, y), (x - 6, y + 26)] for x, y in ((p.rng.uniform(-190, 40), p.rng.uniform(-150, 120)) for _ in range(60))], WHITE, 1, .4)
    p.rect(44, 92, 130, 46, "#16202e", r=4).digits("9:40", 109, 115, 30, WHITE)


# Once the old news has been found, the set in the room goes on showing it instead of snow.
with d.layer("newsOn", hidden=True):
    with telly.front.clip(rectangle(-.343, .058, .546, .464, .04)) as glass:
        news(glass.at(-.07, .29, .00144))

d = Closeup("M2Television", chapter=2)
papered(d, "#8a7f94")
tabletop(d, 600)
plate(d, 320, 405, 604, 420, "#8a5c3c", "wood wear", r=26, screws=False, edge=9, shadow=18)
recess(d, 240, 385, 408, 328, "#1c1a20", 34)
d.line([[(70, y), (410, y)] for y in (568, 580, 592)], darker(WALNUT), 5)
plate(d, 536, 400, 152, 372, "#d9cba8", "wear", screws=False)
for y in (312, 486):
    for step in range(8):
        d.digits(str(step), *polar(536, y, 61, step * 45), 17, INK, 2.8)
recess(d, 240, 196, 70, 16, r=8)
guide = note(d, 262, 716, 480, 170, -3, 0)
for x, y, steps in ((-212, -40, (5, 1)), (22, -40, (3, 6)), (-212, 42, (7, 2)), (22, 42, (2, 4))):
    for k, step in enumerate(steps):
        listing(guide.at(x + 18, y, .9), k * 112, 0, step)
guide.line(oval(110, -40, 122, 43) + [(230, -50)], CRAYON, 5)
with d.part("screen", 240, 385, 380, 300) as p:
    p.rect(-190, -150, 380, 300, "#5a6678", ink=0)
with d.part("news", 240, 385, 380, 300, spare=True) as p:
    news(p)
with d.layer("bezel"):
    d.shape([rectangle(40, 225, 400, 320, 30), rectangle(52, 237, 376, 296, 44)], "#1c1a20", ink=0)
    d.line("M80 330Q78 262 150 258", WHITE, 7, .2)
for i, y in enumerate((312, 486)):
    with d.part(f"dial{i}", 536, y, 120) as p:
        knob(p, 0, 0, 45, "#4a3a38")
with d.layer("aerial", hidden=True):
    aerial(d.at(240, 112, 1.9))
with d.layer("hand"):
    minute_hand(d.at(560, 696, 1.5, 25))
    glint(d, 584, 650)

s = Sheet("M2LoungeItems", chapter=2)
with s.item("M2_Aerial") as p:
    aerial(p)
with s.item("M2_Hand", turn=40, scale=1.1) as p:
    minute_hand(p)
