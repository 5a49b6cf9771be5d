"""The night tram, front and rear, with its close-ups."""

from _station import *

d = room("NightTramFront", x=-.22, vanish=(276, 380), exposure=.68)
night_tram(d, 4.7, ((4, 2.85, 1.7), (4.15,)), ((3.7, 1.1), (2.1, .5)))
d.back.rect(-1.12, .98, 2.24, 1.02, "#1c2226", r=.1)
ahead = d.back.at(0, 1.49, .005)
pinewood(ahead, 428, 186)
with ahead.clip(rectangle(-214, -93, 428, 186)):
    ahead.shape("M-30-93H-8L-14 20H-26Z", lit("#3a6870"), ink=0, opacity=.35)
    ahead.shape("M-26 20H-14L130 93H-170Z", grad(lit("#3a5a5c"), lit("#c9d9b8")), ink=0).glow(-20, 80, 170, "#f2f0c4", .45, ry=60)
    ahead.line([[(-20 - t * 110, 20 + t * 73), (-20 + t * 110, 20 + t * 73)] for t in (.12, .22, .38, .6, .88)], lit("#33403f"), 3)
    ahead.line([[(-22, 20), (-96, 93)], [(-18, 20), (56, 93)]], lit("#f1f6e6"), 3)
    ahead.line("M70 93L150 10M150 10L118-40", BLACK, 4)
console(d, -.3, 4.7, w=1.7, colour="#47585a")
tram_seat(d, -.5, 3.55, w=.5, colour="#4d3f3a", turn=180)
cap = d.card(-.5, 1.02, 3.5).at(0, 0, .0028)
cap.shape("M-44 0L-54-30Q0-58 54-30L44 0Z", "#27384f").shape("M-48 0H48Q30 20 0 20T-48 0Z", BLACK).circle(0, -24, 8, GOLD)
footprints(d.floor, (.9, 2.9), (0, 1.8), 5)
d.floor.rect(.95, 2.45, .35, 1.05, GOLD, "stripes wear", opacity=.7)
with d.layer("tickets"):
    litter(d, .2, 3.3, n=2, r=.3, scale=.6)
for x in (-.75, .75):
    handrail(d, x, 3.4, 2.2, 4, STEEL, y=2.2)
with d.layer("route", warm=.5):
    route_strip(d.back.at(-.1, 2.2, .005), 380)
with d.layer("doors", warm=.15):
    door(d.right, 2.98, w=1.05, h=2.05, colour=LIVERY, style="glass", double=True)
with d.layer("doorway", hidden=True):
    door(d.right, 2.98, w=1.05, h=2.05, colour=LIVERY, style=None, beyond="#9cc9bd")
    d.right.rect(2.46, 0, 1.04, .5, lit("#5d7a78"), "slabs")
    d.floor.glow(.9, 2.9, .9, TUBE, .4)
with d.layer("monitor"):
    m = d.model(.48, 2.72, y=1.98)
    m.rod([(0, .36, .1), (0, .47, .1)], .025, IRON)
    m.box(0, 0, 0, .5, .36, .22, "#3a4146", "wear")
with d.layer("snow"):
    d.card(.48, 2.02, 2.5).rect(-.21, 0, .42, .28, lit("#8fa8a8"), r=.03)
tram_seat(d, -.92, 2.1, w=.7, turn=180)
pole(d, -.62, 2.28, 2.5)
with d.layer("buttons", warm=.7):
    box_front = d.model(-.62, 2.24, y=1.05).box(0, 0, 0, .22, .56, .07, GOLD, "brushed").front
    for y, sign_name in zip(spread(.48, .08, 5), SIGNS):
        box_front.circle(0, y, .043, "#c9553f").emblem(sign_name, 0, y, .055, CREAM)

d = closeup("StopButtons", "#b3b8a6", "wear")
d.rect(-10, 30, 660, 470, "#22282c", r=40)
pinewood(d.at(320, 265), 660, 430)
d.rect(-10, 50, 660, 430, TUBE, "glass", opacity=.08).rect(-10, 640, 660, 230, LIVERY, "wear").rect(-10, 626, 660, 18, tube(STEEL, 90), shadow=5)
d.rect(292, -10, 56, 880, tube(GOLD), shadow=16)
plate(d, 320, 430, 470, 580, GOLD, r=46, edge=9, shadow=20)
recess(d, 320, 228, 280, 92, "#3a1f1c", 14, "glass")
d.emblem("hexagon", 320, 228, 64, "#6a3028")
BUTTONS = ((180, 400), (320, 400), (460, 400), (250, 570), (390, 570))
for x, y in BUTTONS:
    recess(d, x, y, 130, 130, r=65)
drips(d, 440, 672, 24, 3)
with d.layer("lit", hidden=True):
    d.rect(184, 186, 272, 84, "#f06a48", r=12, ink=0).glow(320, 228, 190, "#ffb070", .6, ry=90).emblem("hexagon", 320, 228, 64, "#fff2d0")
for i, (x, y) in enumerate(BUTTONS):
    with d.part(f"button{i}", x, y, 128) as p:
        p.circle(0, 0, 56, ball("#b9503c"), shadow=4).emblem(SIGNS[i], 0, 0, 70, "#fff0d0")

d = closeup("RouteStrip", "#8fa39e", "tile")
plate(d, 320, 420, 570, 700, ENAMEL, "wear rust", r=24, shadow=16)
d.rect(66, 104, 508, 632, CREAM, "wear", r=12)
d.blob(lump(d.rng, 410, 640, 150, 80, .15), "#9cc4c9", ink=0, opacity=.7)
old_tram(d.at(320, 182, .33))
d.line("M150 300H490C570 300 570 465 490 465H150C70 465 70 630 150 630H490", ENAMEL, 15)
PLACES = [(x, y) for y, xs in ((300, (150, 320, 490)), (465, (490, 320, 150)), (630, (150, 320, 490))) for x in xs]
for i, ((x, y), name) in enumerate(zip(PLACES, STOPS)):
    stop_mark(d, x, y, 48, name, WHITE)
    d.circle(x + 38, y - 42, 17, GOLD).digits(str(i + 1), x + 38, y - 42, 20)
d.glow(520, 700, 130, RUST, .3)
d.place("stops", 320, 465, 500, 460)

d = room("NightTramRear", x=.1, eye=1.42, vanish=(334, 360), exposure=.55)
night_tram(d, 5, ((4.3, 3.15, 2), (4.3, 3.15, 2)), ((4.1, .55), (2.5, 1.15)))
d.back.rect(-.92, .98, 1.84, 1.14, "#1c2226", r=.14)
behind = d.back.at(0, 1.55, .005)
pinewood(behind, 344, 206)
behind.glow(0, 30, 120, "#f0b04e", .6, ry=50)
behind.marks([rectangle(d.rng.uniform(-50, 50), d.rng.uniform(18, 44), 3, 3) for _ in range(26)], lit("#ffe2a0"))
tram_seat(d, 0, 5, w=1.5)
for z in (4.1, 3.3, 2.5):
    tram_seat(d.left, z, w=.78)
    tram_seat(d.right, z, w=.78)
for x in (-.72, .72):
    handrail(d, x, 4.8, 3.6, 6, STEEL, y=2.2)
    pole(d, x, 3.7)
footprints(d.floor, (.1, 1.6), (.55, 2.4), 3)
with d.layer("timetable"):
    d.model(-1.02, 2.55, y=.49).level().at(0, 0, .001, 20).rect(-130, -170, 260, 340, PAPER, "paper").scribble(-105, -140, 210, 280, 9)
d.model(-.74, 3.2).rod([(0, 0, .1), (-.06, .78, 0), (-.06, .86, .05), (-.06, .8, .1)], .014, "#2c3a55")
with d.layer("reflection"):
    silhouette(behind.at(-50, 104, 1.25), "coat", "bob", "#9fbcb6", TUBE, opacity=.5)
    silhouette(behind.at(20, 104, 1.32), "suit", "short", "#9fbcb6", TUBE, opacity=.3)
with d.layer("wetSeat"):
    d.model(1.0, 2.5, y=.485).level().blob(lump(d.rng, 0, 0, .15, .26, .2), "#2c4650", ink=0, opacity=.75).glow(0, 0, .12, TUBE, .5)
    drips(d.floor, .66, 2.5, .16)
with d.layer("trunk", hidden=True, warm=.55):
    case = chest(d, -.05, 3.2, w=.92, h=.52, depth=.5, colour="#3f5a48", turn=-8)
    for x in (-.2, 0, .2):
        case.front.circle(x, .17, .07, GOLD).circle(x, .17, .03, darker(GOLD))
# Once its dials have given, the trunk stands open, lid up: drawn over the shut one, whose dials it covers.
with d.layer("trunkOpen", hidden=True, warm=.55):
    chest(d, -.05, 3.2, w=.92, h=.52, depth=.5, colour="#3f5a48", turn=-8, open=True)


def trunk_side(p, y, h):
    """The trunk's canvas and slats, from y down."""
    p.rect(14, y, 612, h, satin("#3f5a48"), "cloth wear", r=14, shadow=16)
    for x in (14, 590):
        p.rect(x, y, 36, h, tube(WALNUT), "wood", r=6)
        for at in spread(y + 24, y + h - 24, 5):
            p.circle(x + 18, at, 6, ball(GOLD))


d = closeup("OttosTrunk", "#39464a", "stripes wear")
trunk_side(d, 470, 320)
plate(d, 320, 640, 534, 228, IRON, "brushed rust", r=18)
for x in (146, 320, 494):
    recess(d, x, 650, 168, 168, r=84)
    d.shape([(x - 15, 538), (x + 15, 538), (x, 564)], "#ffd98a")
for i, p in d.grid("dial", 320, 650, 3, 1, 164, gap=10):
    dial(p, 0, 0, 80, colour="#ecc873")
with d.layer("lid"):
    trunk_side(d, 60, 420)
    d.rect(14, 446, 612, 38, tube(WALNUT, 90), "wood", r=6, shadow=8)
    chain(d, "M320 122C240 60 130 130 110 260", 13, GOLD)
    d.wire(arc(320, 134, 18), GOLD, 7)
    clockface(d, 320, 280, 128, None, GOLD)
    d.digits("?", 320, 280, 84, "#7a3a30")
    note(d, 522, 350, 104, 130, 9, 4, "#d9b77c")
    plate(d, 320, 478, 90, 70, GOLD, r=12)
with d.layer("inside", hidden=True):
    trunk_side(d, 20, 270)
    d.rect(56, 44, 528, 226, "#d9c9a0", "stripes paper").rect(68, 92, 504, 140, CREAM, "paper", shadow=4)
    d.emblem("hexagon", 100, 68, 30, "#b9503c").emblem("arrow", 140, 68, 30, "#3a3340", 90)
    for x, index in zip(spread(122, 518, 5), (3, 0, 4, 1, 2)):
        d.emblem(SIGNS[index], x, 162, 78, "#2c3f66")
    d.shape("M50 290H590L626 476H14Z", "#1c1a1c", "cloth")
    d.blob("M70 310L400 300 580 320 600 470H44Z", satin("#2c3d58"), "cloth").line("M300 306L340 400 300 470", INK, 2)
    for y in (350, 396, 442):
        d.circle(318, y, 9, ball(GOLD))
    d.rect(14, 462, 612, 24, tube(WALNUT, 90), "wood", r=6, shadow=6)
with d.layer("wallet", hidden=True):
    wallet(d.at(180, 388, 1.6, -10))
with d.layer("marble", hidden=True, hit=(420, 340, 100, 100)):
    marble(d.at(470, 392, 1.1))
    sparkle(d, 492, 368)

d = closeup("StaffCard", size=(640, 620), vignette=0, grain=.5)
d.rect(14, 14, 612, 590, satin(LEATHER), "wear", r=30, shadow=10).line(rectangle(30, 30, 580, 558, 22), CREAM, 1.5, .5)
d.rect(14, 404, 612, 16, darker(LEATHER, .5), ink=0)
for x, turn in ((190, -6), (420, 5)):
    items.ticket(d.at(x, 470, 2, turn), mark="7")
d.shape("M30 490Q320 530 610 490V588H30Z", satin(lighter(LEATHER, .08)), "wear", shadow=3)
d.rect(50, 52, 540, 332, CREAM, "paper", r=14, shadow=4).rect(50, 52, 540, 54, ENAMEL, "wear", r=14)
old_tram(d.at(520, 84, .2))
d.rect(74, 120, 124, 146, "#a89878")
with d.clip(rectangle(74, 120, 124, 146)):
    bust(d.at(136, 204, .48), "parted", "#6a625c", clothes="#27384f", jaw=.7, moustache="#8a847c", hat="#27384f")
d.scribble(220, 126, 340, 80, 3)
d.digits("5128", 150, 322, 50, weight=3).digits("-07", 516, 322, 50, weight=3)
d.blob(lump(d.rng, 346, 322, 104, 40, .12), "#b9a780", ink=0, blur=3)
d.line([[(x, 348), (x + 32, 348)] for x in (258, 304, 350, 396)], INK, 3)
date_stamp(d.at(344, 290, .95, -6), "#5a3f8a")
d.place("number", 320, 310, 520, 130)

s = Sheet("NightTramItems", chapter=3)
with s.item("M3_Wallet", turn=-10) as p:
    wallet(p)
with s.item("M3_Marble", scale=1.2) as p:
    marble(p)
