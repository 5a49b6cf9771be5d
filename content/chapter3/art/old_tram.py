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
# Once it has given, the suitcase stands open, its lid swung back on the left, drawn over the shut one.
with d.layer("suitcaseOpen", hidden=True, warm=.6):
    case = d.model(.35, 2.6, turn=-8)
    inside = case.box(0, 0, 0, .66, .46, .2, SUITCASE, "wear").front
    inside.rect(-.3, .03, .6, .4, darker(SUITCASE, .6), "cloth").rect(-.26, .07, .52, .32, "#2c3d38", "cloth")
    lid = case.hinged(-.33, .2, -105)
    lid_front = lid.box(.33, 0, 0, .66, .46, .02, SUITCASE, "wear").front
    for x in (-.2, .2):
        lid_front.rect(x - .02, 0, .04, .46, darker(SUITCASE, .45))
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

# The rack, row by row: the bundle in each cell, 0 for none and -1 for a broken shelf. They slide into the gap.
RACK_START = (3, 1, -1, 2, 5, 0, -1, 4, -1)
RACK_SIGNS = {0: "moth", 1: "fish", 3: "bell", 4: "lantern", 5: "moon"}
BUNDLE_SIGNS = ("moth", "fish", "bell", "lantern", "moon")
BUNDLE_COLOURS = ("#8a7a5c", "#6f6a58", "#7d6a4c", "#8a6a4a", "#6a6a5a")


def bundle(p, sign, colour, w=130):
    """A cloth bundle with a house tag, w across about the pen."""
    h = w * .8
    p.blob(lump(p.rng, 0, 6, w * .48, h * .42, .18, 12), satin(colour), "cloth", shadow=4)
    p.line([[(-w * .3, -h * .1), (w * .3, h * .2)], [(-w * .3, h * .2), (w * .3, -h * .1)]], darker(colour, .4), 3)
    p.blob(lump(p.rng, 0, -h * .4, w * .16, h * .14, .2), satin(colour), "cloth")
    p.rect(-w * .16, h * .05, w * .32, w * .32, PAPER, "paper", r=4, shadow=2).emblem(sign, 0, h * .05 + w * .16, w * .24, "#2b1c18")


def knot_pole(p, h):
    """The pole by the wet seat, h high from the pen down, with the knot low on it and its thread going away."""
    p.rect(-9, 0, 18, h, tube(GOLD), "wear", shadow=6)
    bow(p, 0, h * .8, 56)
    thread(p, f"M0 {h * .8}Q-80 {h * .86}-200 {h * .98}")


d = room("OldTramMiddle", eye=1.45, x=-.05, vanish=(310, 372), exposure=.5, light="#bfe3d6")
carriage(d, depth=5.2, seats="#6a3a2c", power=0, view="#18303a", wall="#8a8a70", mat="wear moss")
d.light(0, 2.1, 3, "#bfe3d6", .9, 3)
d.floor.shape(smooth([(-1.3, 1.6), (1.3, 1.8), (1.3, 5.2), (-1.3, 5.2)]), SILT, "mud", ink=0, opacity=.6)
with d.layer("rack", warm=.5):
    cage = d.back.at(0, 1.05, .0032)
    cage.rect(-240, -240, 480, 480, satin(WALNUT), "wood wear", shadow=8)
    for (x, y), cell in zip(cells(0, 0, 3, 3, 150), RACK_START):
        if cell == -1:
            cage.rect(x - 70, y - 70, 140, 140, "#2a1c14", "wood").line([(x - 60, y - 50), (x + 50, y + 40)], "#5a4030", 8)
        elif cell:
            bundle(cage.at(x, y), BUNDLE_SIGNS[cell - 1], BUNDLE_COLOURS[cell - 1], 120)
# Cleared, the rack gives onto the cab door's frame and the lit cab beyond it.
with d.layer("rackOpen", hidden=True):
    door(d.back, 0, w=1.1, h=2.05, colour=WALNUT, style=None, beyond="#2c4a50")
    d.back.glow(0, 1.2, .6, lit("#bfe3d6"), .3)
with d.layer("seat", warm=.5):
    d.right.rect(2.5, .44, .66, .13, "#9a5240", "cloth").glow(2.83, .5, .32, lit("#9fd6e0"), .5)
    drips(d.floor.at(.95, 2.75, .004), 0, 0, 50)
# The glint that draws the eye goes once the seat has been looked at.
with d.layer("seatGlint"):
    sparkle(d, *d.px(1.05, .55, 2.8), 10)
d.card(1.02, 0, 2.9).at(0, 0, .0045).rect(-8, -520, 16, 520, tube(GOLD), "wear")
for x, z in ((-.4, 2.6), (.3, 3.6)):
    puddle(d, x, z, .25)
litter(d, -.2, 3, n=8, r=.6, colour="#b9772f", leaves=True)

d = closeup("LuggageRack", WALNUT, "wood wear")
plate(d, 320, 430, 560, 560, WALNUT, "wood wear", r=8, edge=10, screws=False, shadow=14)
for (x, y), cell in zip(cells(320, 430, 3, 3, 160), range(9)):
    if cell in RACK_SIGNS:
        recess(d, x, y, 146, 146, "#2a1c14", 4, "wood")
        d.rect(x - 30, y - 78, 60, 26, CREAM, "paper", r=3).emblem(RACK_SIGNS[cell], x, y - 65, 20, "#2b1c18")
    elif cell != 7:
        d.rect(x - 73, y - 73, 146, 146, "#2a1c14", "wood").line([(x - 60, y - 50), (x + 50, y + 40)], "#5a4030", 10)
        d.line([(x - 50, y + 50), (x + 40, y - 30)], "#5a4030", 8)
    else:
        recess(d, x, y, 146, 146, "#2a1c14", 4, "wood")
with d.layer("pole", hidden=True):
    knot_pole(d.at(560, 160), 560)
for i, (x, y) in enumerate(cells(320, 430, 3, 3, 160)):
    d.place(f"cell{i}", x, y, 150)
for n in range(1, 6):
    start = RACK_START.index(n)
    x, y = cells(320, 430, 3, 3, 160)[start]
    with d.part(f"piece{n}", x, y, 150) as p:
        bundle(p, BUNDLE_SIGNS[n - 1], BUNDLE_COLOURS[n - 1], 130)
d.place("knot", 560, 610, 120, 160, hidden=True)

s = Sheet("OldTramItems", chapter=3)
with s.item("M3_Crank", turn=0) as p:
    crank(p)
with s.item("M3_Ticket", turn=-12) as p:
    old_ticket(p)
with s.sprite("clue_3_5", 400, 300) as p:
    p.rect(-200, -150, 400, 300, satin("#6a3a2c"), "cloth wear")
    p.rect(-150, -40, 300, 60, "#8a4a3a", "cloth").glow(0, -10, 120, lit("#9fd6e0"), .35, ry=40)
    drips(p, 0, 60, 60)
with s.sprite("clue_3_6", 400, 300) as p:
    p.rect(-200, -150, 400, 300, satin("#3a3a30"), "wear")
    knot_pole(p.at(60, -150), 300)
with s.sprite("clue_3_53", 400, 300) as p:
    p.rect(-200, -150, 400, 300, satin("#3a3a30"), "wear")
    p.rect(-180, 10, 250, 50, "#9a5240", "cloth").glow(-55, 30, 100, lit("#9fd6e0"), .4, ry=30)
    knot_pole(p.at(110, -150), 300)
with s.sprite("m3_corner", 85, 85) as p:
    p.rect(-40, -40, 80, 80, lit("#ffd98a"), r=6, opacity=.35).line(rectangle(-40, -40, 80, 80, 6), GOLD, 4)
