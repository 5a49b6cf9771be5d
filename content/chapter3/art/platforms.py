"""The arrival platform of Weir Halt, its far end, and their close-ups."""

from _station import *

BRICK = "#8a6a5a"
# The billboard's stops, and the line from each to the next. Its thick parts draw 876; the thin ones only join them.
DOTS = ((190, 320), (192, 535), (78, 535), (270, 270), (380, 270), (300, 610), (548, 282), (500, 612), (446, 482))
LINES = (("M190 320C180 245 80 245 80 340C80 430 192 430 192 535", None),
         ("M192 535C192 635 78 635 78 535", None),
         ("M78 535C78 440 190 430 190 320", "M190 320L270 270"),
         ("M270 270H380", None),
         ("M380 270L300 610", None),
         (None, "M300 610C400 580 400 300 548 282"),
         ("M548 282C470 270 440 370 440 500C440 580 465 612 500 612", None),
         ("M500 612C585 612 585 420 505 430C475 432 455 455 446 482", None))
PRINTED = (0, 4, 8)
# The marble goes from the top left to the bottom right.
MAZE = ("+-+-+-+-+-+",
        "|   |     |",
        "+-+ + +-+ +",
        "|   | |   |",
        "+ +-+ + +-+",
        "|   |   | |",
        "+-+ + +-+ +",
        "|     |   |",
        "+ +-+-+ + +",
        "|       | |",
        "+-+-+-+-+-+")


def poster_land(p, w, h):
    """The billboard's painted valley, w by h about the pen."""
    p.rect(-w / 2, -h / 2, w, h, grad("#d9e2cf", "#eadfb9"), "paper")
    with p.clip(rectangle(-w / 2, -h / 2, w, h)):
        p.circle(w * .3, -h * .36, w * .07, "#e8b464", ink=0)
        for top, colour in ((-.3, "#b9cbb4"), (-.05, "#c9d2ac"), (.25, "#d6d2a4")):
            ridge = [(x, h * (top + p.rng.uniform(-.07, .07))) for x in spread(-w * .7, w * .7, 7)]
            p.blob([*ridge, (w, h), (-w, h)], colour, ink=0)
        for _ in range(14):
            p.emblem("tree", p.rng.uniform(-w, w) / 2, h * p.rng.uniform(.38, .48), w * .05, "#8fa884")


def billboard_line(p, thick, thin):
    if thin:
        p.line(thin, ENAMEL, 2, .45)
    if thick:
        p.line(thick, ENAMEL, 22).line(thick, "#f2cf74", 5)


def coin_post(signal):
    """The turnstile without its arms."""
    m = d.model(4.48, 6.4)
    m.box(0, 0, 0, .32, 1.25, .25, "#c9a23f", "brushed").front.circle(0, 1.08, .07, lit(signal)).rect(-.025, .7, .05, .2, BLACK)
    return m


d = room("ArrivalPlatform", eye=1.85, vanish=(186, 372), exposure=.66)
sky(d, stars=70)
moon(d, 170, 250, 13)
hills(d, 60)
ground(d, "#22302f", "dirt")
tram(d, -2.12, 10, length=8.6, colour=LIVERY, y=-.45)
d.floor.rect(-.9, .5, 9, 20, "#7d8688", "slabs").rect(-.9, .5, .16, 20, GOLD, "wear")
d.light(-.8, 1.7, 3.6, FLAME, .6, 2)
streetlamp(d, .2, 15, power=1)
d.wall(.95, 6.5, .95, 11, 4.2, BRICK, "brick")
front = d.wall(.95, 6.5, 6.5, 6.5, 4.2, BRICK, "brick")
front.rect(0, 0, 5.6, .75, "#356a72", "tile").rect(0, .75, 5.6, .07, CREAM)
pipe(front, [(.12, 0), (.12, 4.2)], colour=IRON)
sign(front, .88, 2.42, w=.62, h=.3, mark="key", colour=CREAM, on=False)
sign(front, 4.1, 2.42, w=.5, h=.3, mark="drop", colour="#8fd6e6")
door(front, 4.1, w=.9, h=2.2, style=None, colour=PETROL, beyond="#2f5c60")
ivy(front, 3.3, 4.1, 1.2, 1.1)
canopy = d.model(3.2, 6.5, y=4)
canopy.casts = False
canopy.box(0, 0, 0, 7.4, .1, 5, "#39494c", "planks")
for x in spread(-3.6, 2.4, 6):
    canopy.box(x, -.16, 0, .1, .16, 5, IRON, "rust")
for x, z, power in ((1.5, 5.3, 1.1), (3.9, 5.2, 1)):
    striplight(d, x, z, y=3.85, drop=.3, power=power)
footprints(d.floor, (-.6, 3.4), (.1, 8), 9)
puddle(d, .9, 3.3, .35)
litter(d, 2, 5.2, n=26, r=1.3, colour="#b9772f", leaves=True)
bench(d, 3.2, 6.45, w=1.4)
with d.layer("hallDoor", warm=.35):
    door(front, .88, w=1.1, h=2.25, style="glass", double=True, open=22, beyond="#c9a05c")
with d.layer("billboard", warm=.45):
    frame = picture(front, 2.5, 1.25, w=1.75, h=1.6, kind="blank", colour=WALNUT)
    face = frame.front.at(0, .8, .0029)
    poster_land(face, 560, 500)
    for (x, y), name in zip(DOTS, STOPS):
        stop_mark(face, (x - 320) * .95, y - 440, 36, name, WHITE)
# Once joined, the billboard on the wall shows the line as its close-up does.
with d.layer("billboardJoined", hidden=True, warm=.45):
    billboard_line(face.at(-304, -417, .95), "".join(thick for thick, _ in LINES if thick), None)
with d.layer("turnstile", warm=.8):
    m = coin_post("#f0583a")
    for tip in ((.95, .95, .15), (.7, .45, .3), (.7, 1.35, .05)):
        m.rod([(.16, .92, .15), tip], .035, GOLD)
with d.layer("turnstileOpen", hidden=True, warm=.8):
    coin_post("#6fe39a")
    front.glow(4.1, 1.1, .7, TUBE, .4, ry=1.2)
d.place("washroom", 592, 430, 88, 190, hidden=True)
with d.layer("clock"):
    d.model(1.55, 4.4).rod([(0, 3.4, 0), (0, 4, 0)], .02, IRON)
    clockface(d.at(*d.px(1.55, 3.16, 4.38), .4), 0, 0, 100, (9, 51), IRON)
column(d, .55, 4.3, h=4.1, r=.075, colour="#356a72")
with d.layer("route", warm=.6):
    plaque = d.model(.55, 4.2, y=1.6).box(0, 0, 0, .48, .56, .03, ENAMEL).front
    plaque.rect(-.2, .04, .4, .48, CREAM).line("M-.12 .42H.12V.28H-.12V.14H.12", ENAMEL, .02)
    for x, y in cells(0, .28, 3, 3, .12, .14):
        plaque.circle(x, y, .04, WHITE)
d.model(.55, 4.18, y=.72).box(0, 0, 0, .44, .4, .03, WALNUT, "wood")
with d.layer("plan", warm=.9):
    leaflet = d.card(.55, 1, 4.1).at(0, 0, .0042, -5)
    leaflet.shape("M-42-48L-14-40 14-48 42-40V48L14 40-14 48-42 40Z", PAPER, "paper").line("M-14-40V48M14-48V40", INK, 1, .4)
    leaflet.line("M-30 28L-8-6 10 10 30-26", RED, 4)
    sparkle(leaflet, 36, -42, 16)
with d.layer("suitcase"):
    suitcase(d, 2.3, 2.9, colour="#5a4a44", turn=-25)
with d.layer("machine", warm=.6):
    m = d.model(1.36, 2.95, turn=-12, scale=.9)
    m.box(0, 0, .02, .42, .45, .3, IRON, "rust")
    face = m.box(0, .45, 0, .62, .82, .34, "#a8503f", "wear").front
    face.rect(-.24, .74, .48, .46, lit("#d9bf84"), "glass").circle(0, .58, .07, GOLD).rect(.14, .5, .12, .09, BLACK)
    face.line("M-.16 1.12H0V1.02H-.14V.92H.06V1.12H.16V.82H-.16", WALNUT, .022)

d = closeup("TokenMachine", BRICK, "brick")
plate(d, 320, 430, 590, 880, "#a8503f", "wear rust", r=40, screws=False, shadow=18)
plate(d, 320, 268, 470, 470, GOLD, r=16)
recess(d, 320, 268, 410, 410, "#d9bf84", 4, "wood")
walls = [[(120 + 40 * (x - (mark == "-")), 68 + 40 * (y - (mark == "|"))), (120 + 40 * (x + (mark == "-")), 68 + 40 * (y + (mark == "|")))]
         for y, row in enumerate(MAZE) for x, mark in enumerate(row) if mark in "-|"]
d.at(3, 5).line(walls, BLACK, 10, .3)
d.line(walls, WALNUT, 9, ink=1)
recess(d, 480, 428, 56, 56, "#120f12", 28)
d.line(arc(480, 428, 30), "#3f9a6a", 5)
d.circle(220, 646, 128, satin(darker("#a8503f", .35)), "wear")
plate(d, 484, 650, 170, 170, GOLD, r=20)
recess(d, 484, 660, 124, 110, "#15120f", 40)
with d.part("cup", 160, 108, 76) as p:
    p.circle(0, 0, 27, grad(darker(GOLD, .5), lighter(GOLD))).line(arc(0, 0, 29), GOLD, 5)
with d.part("ball", 160, 108, 64) as p:
    marble(p.at(0, 0, .84))
for i, (dx, dy, turn) in enumerate(((0, -1, 0), (0, 1, 180), (-1, 0, 270), (1, 0, 90))):
    with d.part(f"arrow{i}", 220 + dx * 80, 646 + dy * 80, 80) as p:
        button(p, 0, 0, 72, r=20)
        p.at(0, 0, 1, turn).shape("M0-19L19 12H-19Z", "#3a2c28", ink=0)
with d.layer("token", hidden=True):
    token(d.at(484, 668, 1.15))
    sparkle(d, 514, 636)

d = closeup("LineBillboard", BRICK, "brick")
panel(d, 320, 415, 632, 660, WALNUT, border=20, corners=None)
poster_land(d.at(320, 415), 592, 620)
old_tram(d.at(130, 180, .36))
d.scribble(240, 140, 220, 56, 2, ENAMEL)
d.shape("M616 725H540Q580 700 616 640Z", "#b9a780", shadow=3)
for i, (thick, thin) in enumerate(LINES):
    with d.layer(f"line{i}", hidden=True):
        billboard_line(d, thick, thin)
with d.layer("printed"):
    for i in PRINTED:
        x, y = DOTS[i]
        stop_mark(d, x, y, 33, STOPS[i], "#c9cbb4")
        d.circle(x + 25, y - 28, 16, ENAMEL).digits(str(i + 1), x + 25, y - 28, 18, WHITE)
for n, i in enumerate(i for i in range(len(DOTS)) if i not in PRINTED):
    with d.part(f"stop{n}", *DOTS[i], 92) as p:
        stop_mark(p, 0, 0, 35, STOPS[i], "#ffe9b0")
        p.circle(25, -28, 16, WHITE)
with d.layer("joined", hidden=True):
    billboard_line(d, "".join(thick for thick, _ in LINES if thick), None)


def terminal(p):
    """The terminal from afar, 100 wide."""
    p.rect(-50, -44, 100, 80, satin("#c9c2a4"), r=8).rect(-41, -36, 82, 58, lit("#10211f"), "glass", r=8)
    p.shape("M-48 40H48L58 56H-58Z", "#b3ac90").line([[(-44, y), (44, y)] for y in (45, 51)], INK, 2, .6)


d = room("PlatformEnd", eye=1.6, vanish=(226, 420), exposure=.7, sight=30)
sky(d, stars=110)
moon(d, 150, 130, 30)
hills(d, 230)
dam = d.wall(-30, 40, 22, 34, 11, "#b4bdb4", "stone")
for u in spread(4, 48, 9):
    dam.rect(u, 0, 1.1, 11.6, "#a3adab", "wear").rect(u + 2.2, 5, 2, 4.4, lit("#14242a"), r=.9).circle(u + .5, 12.2, .22, lit(FLAME), ink=0)
ground(d, "#263433", "grass", 34)
fog(d, 24, 3)
rails(d, -2.5, 1, 30)
d.floor.rect(-1.1, .5, 7, 13, "#7d8688", "slabs moss").rect(-1.1, .5, .16, 13, GOLD, "wear")
d.light(-8, 14, 28, TUBE, 1.3, 18)
d.light(-4, 8, 12, "#a8d0d8", .7, 14)
for x, z, h in ((5, 14, 10), (3.2, 16, 8), (-7.5, 15, 9)):
    tree(d, x, z, h=h, kind="pine")
for x, z in ((-.7, 8), (1.2, 9), (.8, 7)):
    tuft(d, x, z)
footprints(d.floor, (-.2, 2), (.1, 8), 11)
with d.layer("child", hidden=True):
    small = d.card(.2, 0, 6.5).at(0, 0, .0115)
    small.glow(0, -50, 70, FLAME, .35).marks([rectangle(-10, -18, 8, 18), rectangle(3, -18, 8, 18)], BLACK)
    small.shape("M-11-76H11L25-16H-25Z", lit("#e8c15a")).ellipse(0, -86, 15, 17, lit("#e8c15a")).ellipse(0, -84, 9, 10, BLACK)
    small.glow(30, -30, 26, FLAME, .9).rect(26, -37, 8, 13, lit("#fff2c4"))
for x, w in ((-1.6, 1.5), (2.4, 3)):
    fence(d, x, 5.6, w=w, h=2.1, kind="iron")
for x in (-.75, .8):
    post = d.model(x, 5.65)
    post.box(0, 0, 0, .26, 2.35, .26, BRICK, "brick")
    post.box(0, 2.35, -.04, .34, .09, .34, "#8e9898")
with d.layer("gate", warm=.4):
    fence(d, .02, 5.5, w=1.28, h=2.1, kind="iron", colour="#8a7a58")
    d.card(-.44, 1.25, 5.4).rect(-.15, -.16, .3, .32, GOLD, "wear rust").circle(0, 0, .06, lit("#f0583a")).glow(0, 0, .22, "#f0583a", .6)
with d.layer("gateOpen", hidden=True):
    fence(d, .58, 6.2, w=1.28, h=2.1, kind="iron", colour="#8a7a58", turn=78)
    d.card(.8, 1.5, 5.35).circle(0, 0, .05, lit("#6fe39a")).glow(0, 0, .25, "#6fe39a", .6)
kiosk = house(d, 2.25, 5.3, w=2.1, h=2.5, depth=1.4, colour="#3f7078", mat="planks wear", rise=.55, turn=-14)
kiosk.front.rect(-.85, .95, 1.15, 1.1, lit("#1a2626")).bevel(-.85, .95, 1.15, 1.1, .05, True).glow(-.3, 1.7, .7, GOLD, .3)
ledge(kiosk.front, -.28, .88, w=1.35, depth=.25)
sconce(kiosk.front, -.28, 2.15, FLAME, 1.3)
kiosk.front.wire([(.62, 1.5), (.62, 1.95), (.3, 1.95)], IRON, .025)
with d.layer("notice"):
    poster(kiosk.front, -.4, .2, .5, .55, emblem="wave", accent=BLUE)
with d.layer("terminal", warm=.6):
    terminal(kiosk.front.at(-.28, 1.36, .0075))
with d.layer("screenGlow", hidden=True):
    kiosk.front.at(-.28, 1.36, .0075).rect(-41, -36, 82, 58, lit("#2c9a6c"), r=8).scribble(-32, -28, 60, 40, 3, PHOSPHOR).glow(0, -8, 90, PHOSPHOR, .3)
holder = kiosk.front.at(.62, 1.25, .0045)
with d.layer("fuseBox", warm=.8):
    plate(holder, 0, 0, 104, 130, "#c9a23f", "wear rust", screws=False)
    holder.emblem("bolt", 0, -36, 38, BLACK).rect(-42, -4, 84, 48, BLACK).marks([rectangle(x, 4, 12, 32) for x in (-38, 26)], COPPER)
with d.layer("fuse", hidden=True, warm=.8):
    cartridge(holder.at(0, 20, .8))
barrel(d, 2, 2.75, r=.26, h=.7, colour="#4d5f62", inside="#10161a")
signpost(d, -1, 3.3, h=1.5, mark="wave", colour=CREAM)
tuft(d, -1.1, 2.2, .6)
litter(d, .7, 3, n=18, r=.8, colour="#b9772f", leaves=True)
motes(d, 20, 380, 300, 160, 10)


def password_hint(p, colour):
    """Three figures from the billboard and three from the locker; 400 wide."""
    billboard_mark(p.at(-105, -26), colour)
    locker_mark(p.at(105, -22), colour)
    p.digits("+", 8, -24, 40, colour).line([[(x + c - 16, 62), (x + c + 16, 62)] for c in (-105, 105) for x in (-46, 0, 46)], colour, 5)


def monitor(name):
    d = closeup(name, "#33565c", "planks wear")
    d.rect(-5, 490, 650, 380, satin(WALNUT), "wood wear")
    plate(d, 320, 250, 610, 470, "#c9c2a4", "wear", r=36, edge=9, screws=False, shadow=18)
    recess(d, 320, 236, 540, 380, "#10211f", 36, "glass")
    plate(d, 320, 624, 590, 238, "#b3ac90", "wear", r=18, screws=False, shadow=12)
    recess(d, 320, 624, 556, 208, "#3a3a36", 10)
    return d


def page(d, mark, field=True):
    """A lit page of the terminal."""
    d.rect(54, 50, 532, 372, grad("#0f3a2c", "#0a261e"), r=32).glow(320, 230, 300, PHOSPHOR, .16, ry=210)
    d.line([[(62, y), (578, y)] for y in range(72, 410, 6)], BLACK, 1, .22)
    d.emblem(mark, 320, 116, 64, PHOSPHOR)
    if field:
        d.line(rectangle(100, 250, 440, 84) + [(100, 250)], PHOSPHOR, 3, .8)
    bulb(d, 560, 454, 7, "#6fe39a")


KEYS = {0: 1, 1: 2, 2: 3, 3: 4, 4: 5, 6: 6, 7: 7, 8: 8, 9: 9, 10: 0}


def key_label(i):
    """What key i of the pad shows: its digit, the clearing key's cross, or None for the page's own last key."""
    return str(KEYS[i]) if i in KEYS else "x" if i == 5 else None


def keys(d):
    """Ten digits, a key that clears, and one more, whose pen is yielded."""
    for i, (x, y) in enumerate(cells(320, 624, 6, 2, 90, 98)):
        name = f"key{KEYS[i]}" if i in KEYS else "erase" if i == 5 else "extra"
        with d.part(name, x, y, 88, 96) as p:
            if key_label(i) is None:
                yield p
            else:
                button(p, 0, 0, 80, 86, key_label(i), "#c9654a" if i == 5 else "#e3dcc6")


# The terminal's own pad is the pad of its pages, labelled the same, so that a key works from the first look: it
# opens the page that the screen shows and presses itself there. Its last key is the page's own.
d = monitor("StaffTerminal")
for i, (x, y) in enumerate(cells(320, 624, 6, 2, 90, 98)):
    button(d, x, y, 80, 86, key_label(i), "#c9654a" if i == 5 else "#e3dcc6" if key_label(i) else "#b9b49c")
d.glow(220, 150, 170, TUBE, .1)
d.place("dead", 320, 400, 600, 760)
LAST_KEY = cells(320, 624, 6, 2, 90, 98)[11]
for name, mark, last in (("login", "key", ("?", GOLD)), ("staff", "crown", (">", "#6fb08a")), ("welcome", "sun", None)):
    with d.layer(name, hidden=True):
        page(d, mark, name != "welcome")
        if name == "welcome":
            old_tram(d.at(320, 320, .6))
        if last:
            button(d, *LAST_KEY, 80, 86, *last)
with d.layer("memo"):
    password_hint(note(d, 200, 484, 250, 130, -4, 0, "#ecd679", tape=True).at(0, 0, .66), "#3a3340")

d = monitor("PasswordPage")
page(d, "key")
for p in keys(d):
    button(p, 0, 0, 80, 86, "?", GOLD)
with d.layer("reminder", hidden=True):
    d.rect(74, 66, 492, 176, "#0c2c22", r=16).line(rectangle(80, 72, 480, 164, 12), PHOSPHOR, 2)
    password_hint(d.at(320, 150, .98), PHOSPHOR)

d = monitor("StaffNumberPage")
page(d, "crown")
for p in keys(d):
    button(p, 0, 0, 80, 86, ">", "#6fb08a")

s = Sheet("PlatformItems", chapter=3)
with s.item("M3_Token") as p:
    token(p)
