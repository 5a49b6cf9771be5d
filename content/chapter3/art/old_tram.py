"""The old tram that stayed at the end of the line, and its close-ups."""

from _station import *

# Each sticker has lost one corner: 0 upper left, 1 upper right, 2 lower left, 3 lower right.
TORN = (2, 0, 3, 1)
STICKERS = (("wave", "#5a8a9a"), ("sun", "#e8c15a"), ("fish", "#c9503c"), ("bird", "#e8dcc0"))
SUITCASE = "#4f7a4c"
SILT = "#5a5040"


def sticker(p, w, emblem, colour, torn):
    """A square label w across about the pen, with one corner gone."""
    h = w / 2
    corners = [(-h, -h), (h, -h), (h, h), (-h, h)]
    gone = {0: 0, 1: 1, 2: 3, 3: 2}[torn]
    outline = []
    for i, (x, y) in enumerate(corners):
        if i == gone:
            before, after = corners[i - 1], corners[(i + 1) % 4]
            outline += [lerp((x, y), before, .42), lerp((x, y), (0, 0), .3), lerp((x, y), after, .42)]
        else:
            outline.append((x, y))
    p.shape(outline, satin(colour), "paper", shadow=2)
    p.emblem(emblem, 0, 0, w * .5, "#2b1c18")
    x, y = corners[gone]
    p.shape([lerp((x, y), corners[gone - 1], .42), lerp((x, y), (0, 0), .3), lerp((x, y), corners[(gone + 1) % 4], .42), (x, y)], darker(SUITCASE, .2))


def crank(p):
    p.wire("M-40 30H0V-30", IRON, 14)
    p.circle(0, -34, 12, ball(GOLD)).rect(-52, 22, 24, 16, satin(WALNUT), r=4)


def old_ticket(p):
    p.rect(-46, -30, 92, 60, "#d9a85c", "paper", r=4, shadow=3)
    p.digits("42", -6, -2, 30, "#2b1c18", 3).circle(30, 0, 8, None).line(arc(30, 0, 8), "#2b1c18", 1.5)
    p.line([(-40, 18), (40, 18)], "#2b1c18", 1.5, .5)


d = room("OldTramRear", eye=1.45, x=.05, vanish=(326, 372), exposure=.52, light="#bfe3d6")
carriage(d, depth=6.5, seats="#6a3a2c", power=0, view="#18303a", wall="#8a8a70", mat="wear moss")
d.light(0, 2.1, 3.5, "#bfe3d6", .9, 3)
d.light(.4, 1.2, 6, "#8fb8c0", .6, 3)
d.floor.shape(smooth([(-1.3, 1.6), (1.3, 1.8), (1.3, 6.5), (-1.3, 6.5)]), SILT, "mud", ink=0, opacity=.7)
for x, z in ((-.5, 3), (.4, 4.2), (-.2, 5.4)):
    puddle(d, x, z, .3)
for x, z, colour in ((-1.05, 4.6, "#8a7a5c"), (1.0, 5.2, "#6f6a58"), (-1.0, 5.6, "#7d6a4c")):
    sack(d, x, z, colour=colour, y=.45)
with d.layer("ghosts", hidden=True):
    for x, z in ((-1, 3.2), (-1, 4.4), (1, 3.6), (1, 4.9), (-.2, 5.6), (.35, 5.9)):
        person(d, x, z, h=1.55 if abs(x) > .5 else 1.7, ghost=True)
with d.layer("rain", hidden=True):
    for side in (-1, 1):
        for z in spread(5.75, 1.5, 5):
            face = d.left if side < 0 else d.right
            streaks = [[(z + d.rng.uniform(-.35, .35), y), (z + d.rng.uniform(-.35, .35) - .05, y - .25)] for y in spread(1.95, 1.25, 5)]
            face.line(streaks, lit("#cfeee8"), .012, .7)
with d.layer("suitcase", warm=.6):
    case = d.model(.35, 2.6, turn=-8)
    front = case.box(0, 0, 0, .66, .46, .2, SUITCASE, "wear").front
    for x in (-.2, .2):
        front.rect(x - .02, 0, .04, .46, darker(SUITCASE, .45))
    for (emblem, colour), (x, y), torn in zip(STICKERS, ((-.2, .33), (.12, .32), (-.08, .13), (.22, .14)), TORN):
        sticker(front.at(x, y, .0011), 100, emblem, colour, torn)
    case.rod([(-.08, .46, .1), (-.06, .53, .1), (.06, .53, .1), (.08, .46, .1)], .013, GOLD)
footprints(d.floor, (.1, 1.9), (-.3, 5), 8)
drips(d.floor.at(.8, 2.3, .004), 0, 0, 50)

d = closeup("GreenSuitcase", SUITCASE, "wear")
d.rect(-5, 700, 650, 170, SILT, "mud")
plate(d, 320, 400, 600, 560, SUITCASE, "cloth wear", r=26, edge=10, screws=False, shadow=20)
for x in (120, 520):
    d.rect(x - 16, 120, 32, 560, satin(darker(SUITCASE, .45)), "wear").rect(x - 22, 380, 44, 34, metal(GOLD), r=4)
d.wire("M250 122Q250 60 320 60Q390 60 390 122", GOLD, 16)
with d.layer("inside", hidden=True):
    d.rect(40, 130, 560, 540, "#2c3a2a", "cloth", r=20)
    note(d, 200, 330, 170, 200, -6, 0, PAPER)
    bow(d, 200, 330, 90)
with d.layer("crank", hidden=True):
    crank(d.at(440, 300, 1.5, -10))
    sparkle(d, 470, 250)
with d.layer("ticket", hidden=True):
    old_ticket(d.at(420, 540, 1.5, 6))
    sparkle(d, 470, 510)
with d.layer("lid"):
    plate(d, 320, 400, 580, 540, SUITCASE, "cloth wear", r=22, edge=8, screws=False, shadow=4)
for i, ((emblem, colour), (x, y)) in enumerate(zip(STICKERS, ((220, 300), (420, 300), (220, 500), (420, 500)))):
    with d.part(f"sticker{i}", x, y, 180) as p:
        sticker(p, 170, emblem, colour, TORN[i])

s = Sheet("OldTramItems", chapter=3)
with s.item("M3_Crank", turn=0) as p:
    crank(p)
with s.item("M3_Ticket", turn=-12) as p:
    old_ticket(p)
with s.sprite("m3_corner", 85, 85) as p:
    p.rect(-40, -40, 80, 80, lit("#ffd98a"), r=6, opacity=.35).line(rectangle(-40, -40, 80, 80, 6), GOLD, 4)
