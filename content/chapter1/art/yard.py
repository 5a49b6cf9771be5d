"""The yard and its close-ups."""

from _downstairs import *

EARTH = "#8a7456"
LAMPS = (*LIGHTS, ("star", "#d48ae8"))
# The censer's sliders, as the lock lists them: where each starts, and its step. Then the answer, with the ring's last.
TRACKS = (((-51, 226), (34, 0)), ((0, -88), (0, -34)), ((76, 44), (29.4, 17)), ((-76, 44), (-29.4, 17)))
ANSWER, RING_STEPS = (2, 3, 1, 2, 4), 6


def track_point(track, value):
    (x, y), (dx, dy) = track
    return x + dx * value, y + dy * value


def magpie(p, tangled=True):
    """Facing left, about 100 long, with its feet at the origin."""
    p.line("M-4-14L-7 0H-14M6-14L5 0H-2", IRON, 2).shape("M14-32L72-20 70-12 12-18Z", satin("#28505e"))
    p.blob("M-32-48L-12-58 26-36 22-14-10-8-30-26Z", satin("#1d2029")).blob("M-20-28L6-28 14-16-8-9Z", WHITE, ink=0)
    p.blob("M-12-46L14-42 42-22 4-22Z", satin("#2f5f9a")).blob("M-12-45L8-42 12-35-6-35Z", WHITE, ink=0)
    p.shape("M-36-58L-52-52-36-49Z", IRON).circle(-27, -54, 12, ball("#1d2029")).circle(-31, -56, 2.4, WHITE).circle(-31.5, -56, 1.2, BLACK)
    if tangled:
        thread(p, "M-20-42Q-4-20 6-10M0-48Q14-30-12-12M18-38Q6-16-6-6Q10 6 34 2", 1.6)
        knob(p, -54, -48, 6, BRASS)


def moth_lamp(p, shape, colour, on):
    """About 130 high."""
    if on:
        p.glow(0, 0, 100, colour, .6)
    p.blob("M-34-54H34L56-20V20L34 54H-34L-56 20V-20Z", ball(lit(lighter(colour, .55)) if on else "#8c8370"), "paper")
    p.line([[(-47, y), (47, y)] for y in (-28, 28)], INK, 1, .3)
    p.emblem(shape, 0, 0, 52, colour, ink=1)
    for y in (-62, 50):
        p.rect(-26, y, 52, 12, tube(WALNUT), r=3)


def moth(p, spread_by=1, mark=None):
    """About 270 across."""
    for side in (False, True):
        q = p.at(0, 0, mirror=side)
        for outline in (((6, 4), (84, 14), (100, 60), (56, 98), (14, 56)), ((4, -6), (44, -78), (140, -92), (132, -10), (70, 22))):
            q.blob([(x * spread_by, y) for x, y in outline], satin("#e6d9b8"), "paper", shadow=5)
        q.line([(10 * spread_by, 16), (66 * spread_by, 68)], "#8a7456", 2).line("M3-44Q10-76 32-88", "#5a4630", 3)
        if mark:
            q.circle(82, -38, 37, "#2a2430").emblem(mark[0], 82, -38, 46, mark[1])
    p.ellipse(0, 14, 13, 48, tube("#8a7456")).circle(0, -36, 14, ball("#8a7456"))


def dry_ground(d):
    for _ in range(9):
        x, y = d.rng.uniform(0, 640), d.rng.uniform(0, 860)
        d.at(x, y, d.rng.uniform(.8, 1.3), d.rng.uniform(0, 360)).emblem("leaf", 0, 0, 44, d.rng.choice(("#a8763c", "#8a5a30")), ink=.7)


def clock_tower(p):
    """100 wide, with its foot at the origin and 420 high."""
    p.rect(-50, -320, 100, 320, satin("#8a6458"), "brick", size=.12).shape("M-62-320L0-420 62-320Z", satin("#46505c"))
    p.rect(-58, -326, 116, 10, "#b9a48a").rect(-56, -226, 112, 8, "#b9a48a")
    clockface(p, 0, -272, 36, (9, 40))


d = Room("Yard", exposure=.8, vanish=(320, 400), sight=30)
sky(d, stars=25)
hills(d, 110)
clock_tower(d.at(572, 402, .44))
skyline(d, 50, 1)
ground(d, EARTH, "dirt")
d.light(-7, 3.5, 6, power=1.5, reach=11)
d.wall(-12, 13, 12, 13, 1.5, "#a9705a", "brick")
tree(d, -4.6, 9.5, h=7, colour="#6f7440")
bush(d, 4, 10, w=2, h=1.1, colour="#77703e")
d.floor.blob(lump(d.rng, 0, 4.6, 1.55, 1.9, .12, 12), darker(EARTH, .25), "mud")
for x, z in ((-2.3, 6), (2.2, 6.4), (-1.9, 7.2), (2.7, 5.2), (-1.1, 2.1), (1.25, 2)):
    tuft(d, x, z, h=.45, colour="#a8955a")
litter(d, 0, 3, n=16, r=1.8, colour="#a8763c", leaves=True)
gazebo = pavilion(d, 0, 9.9, w=2.7, h=2.7, colour="#8a4a3c")
with d.layer("censer", warm=.5):
    bowl = d.model(0, 7.6, y=.25)
    bowl.lathe(0, 0, 0, [(.26, 0), (.14, .12), (.12, .5), (.3, .62), (.36, .82), (.3, .92), (.1, 1.08), (.04, 1.2)], BRASS)
with d.layer("lamps", warm=.4):
    for x, lamp_mark in zip(spread(-1, 1, 5), LAMPS):
        moth_lamp(d.card(x, 2.15, 7.1).line([(0, .2), (0, .38)]).at(0, 0, .0033), *lamp_mark, False)
with d.layer("lampsLit", hidden=True):
    d.glow(*d.px(0, 1.8, 7.1), 170, FLAME, .4)
    for x, lamp_mark in zip(spread(-1, 1, 5), LAMPS):
        moth_lamp(d.card(x, 2.15, 7.1).at(0, 0, .0033), *lamp_mark, True)
with d.layer("stones", warm=.4):
    for x, z in ((.1, 6), (-.5, 5.1), (.5, 4.6), (-.3, 3.9), (.25, 3.2)):
        d.model(x, z).lathe(0, 0, 0, [(.3, 0), (.31, .07), (.26, .12)], "#a9a596")
with d.layer("bath", warm=.4):
    d.model(-1.5, 3.4).lathe(0, 0, 0, [(.24, 0), (.22, .07), (.08, .16), (.07, .62), (.3, .76), (.38, .86)], "#b4ae9c", inside="#6a5f4e")
with d.layer("scope", warm=.45):
    scope = d.model(1.5, 3.4)
    scope.lathe(0, 0, 0, [(.22, 0), (.2, .06), (.06, .12), (.05, 1.05)], PAINT)
    barrel_of = d.card(1.5, 1.2, 3.35).at(0, 0, .006, -16)
    barrel_of.rect(-56, -9, 24, 18, tube(BRASS, 90)).shape("M-36-17L46-24V24L-36 17Z", tube("#b9452f", 90), "wear")
    barrel_of.rect(44, -27, 12, 54, tube(BRASS, 90), r=3).circle(0, 12, 15, ball(BRASS))
motes(d, 60, 330, 520, 240, 12)

d = Closeup("SteppingStones", colour=EARTH, mat="mud")
dry_ground(d)
d.rect(60, -20, 520, 96, satin("#a9a596"), "stone", shadow=14)
STONES = ((320, 690), (140, 500), (490, 500), (190, 230), (440, 240))
for i, (x, y) in enumerate(STONES):
    outline = lump(d.rng, 0, 0, 104, 92, .14, 10)
    with d.part(f"halo{i}", x, y, 290) as p:
        p.glow(0, 0, 144, "#8fd3f0", .9)
    with d.part(f"stone{i}", x, y, 230, 210) as p:
        p.at(2, 9).blob(outline, darker("#a9a596", .5), shadow=4)
        p.blob(outline, ball("#b4b0a0"), "rock").emblem(SIGNS[i], 0, 0, 70, "#6a665c", carved=True)
    with d.part(f"wet{i}", x, y, 230, 210) as p:
        p.blob(outline, ball("#5f8aa5")).emblem(SIGNS[i], 0, 0, 70, lit("#dff4ff"))
with d.part("first", 380, 716, 70, 90) as p:
    footprint(p.at(0, 0, .7, -10), WATER, .8)

d = Closeup("MothLamps", colour="#4a3a38", mat="planks")
d.rect(-10, 40, 660, 46, satin("#8a4a3c"), "wood", shadow=14)
PLACES = ((104, 380), (170, 190), (320, 160), (470, 190), (536, 380))
d.line([[(x, 86), (x, y - 60)] for x, y in PLACES], IRON, 3)
d.rect(270, 560, 100, 310, tube("#8a4a3c"), "wood", shadow=14)
d.circle(320, 600, 168, satin(WALNUT), "wood", shadow=16).line(arc(320, 600, 154, steps=60), BRASS, 3)
for i, ((x, y), lamp_mark) in enumerate(zip(PLACES, LAMPS)):
    with d.part(f"lamp{i}", x, y, 124, 136) as p:
        moth_lamp(p, *lamp_mark, False)
    with d.part(f"glow{i}", x, y, 204) as p:
        moth_lamp(p, *lamp_mark, True)
d.place("wings", 320, 600, 310, 230)
for pose, p in d.variants("pose", [(1, mark) for mark in LAMPS] + [(1, None), (.35, None)], 320, 600, 310, 230):
    moth(p, *pose)

d = Closeup("Censer", colour="#3a3034", mat="planks")
d.glow(320, 150, 260, FLAME, .4, ry=170)
pattern = d.at(320, 130, .54)
pattern.line(arc(0, 0, 62, steps=40), "#ffe2a8", 5, .8)
pattern.circle(*polar(0, 0, 40, 360 / RING_STEPS * ANSWER[4]), 19, lit("#fff6dc"), ink=0)
for track, value in zip(TRACKS, ANSWER):
    for step in range(4):
        pattern.circle(*track_point(track, step), 7, lit("#ffd28a"), ink=0, opacity=.8)
    pattern.glow(*track_point(track, value), 44, FLAME, .9).circle(*track_point(track, value), 19, lit("#fff6dc"), ink=0)
lid = d.at(320, 540)
plate(lid, 0, 222, 220, 84, darker(BRASS, .15), r=20, screws=False)
disc(lid, 0, -18, 226, darker(BRASS, .15), shadow=18)
ticks(lid, 0, -18, 212, 72, 8, darker(BRASS, .7))
for angle, name in ((60, "moth"), (300, "lantern"), (180, "cloud")):
    lid.emblem(name, *polar(0, -6, 140, angle), 64, darker(BRASS, .55), carved=True)
for track in TRACKS:
    lid.line([track_point(track, 0), track_point(track, 3)], "#23181a", 24, ink=1)
    for step in range(4):
        lid.circle(*track_point(track, step), 5, BRASS)
with d.part("ring", 320, 540, 130) as p:
    disc(p, 0, 0, 60, COPPER, shadow=0)
    for step in range(RING_STEPS):
        p.circle(*polar(0, 0, 40, 60 * step), 4 if step else 15, darker(COPPER, .6) if step else ball("#f3ead0"))
for i, track in enumerate(TRACKS):
    x, y = track_point(track, 0)
    with d.part(f"bead{i}", 320 + x, 540 + y, 50) as p:
        p.circle(0, 0, 18, ball("#f3ead0"), shadow=3)
for i, track in enumerate(TRACKS):
    x, y = track_point(track, 1.5)
    d.place(f"track{i}", 320 + x, 540 + y, *((170, 90), (100, 150), (140, 120), (140, 120))[i])
d.place("hub", 320, 540, 120)
with d.layer("open", hidden=True):
    disc(lid, 0, -18, 226, darker(BRASS, .15), shadow=0)
    lid.circle(0, -18, 200, grad("#2a2426", "#8a8580"), "dirt")
    for x, turn in ((-110, -25), (-80, -12), (110, 20)):
        lid.at(x, 40, 1, turn).line("M0 0V-130", "#7a3a2c", 5)
with d.layer("coin", hidden=True):
    items.coin(d.at(325, 530, 1.5), mark="eye")
    glint(d, 375, 480)

d = Closeup("CoinScope", colour="#6a4a6a", mat=None)
d.rect(-5, -5, 650, 870, grad("#3a3466", "#b0607a", "#f0a070"), ink=0).shape("M-5 620Q160 520 330 600T645 560V865H-5Z", "#3c3448", ink=0)
d.rect(270, 600, 100, 270, tube(PAINT), "rust")
d.blob("M320 60L600 150 600 520 440 720H200L40 520 40 150Z", ball("#b9452f"), "wear rust", shadow=14)
disc(d, 320, 300, 140, BRASS, shadow=10)
d.circle(320, 300, 100, ball("#14181e"), "glass").line([[polar(320, 300, 24, a), polar(320, 300, 98, a + 60)] for a in range(0, 360, 45)], STEEL, 2, .5)
with d.layer("slot"):
    plate(d, 320, 560, 220, 130, r=16)
    recess(d, 356, 560, 16, 78, r=6)
    d.emblem("eye", 288, 560, 56, darker(BRASS, .65), carved=True)

d = Closeup("ScopeView", size=(1240, 1000), vignette=0)
d.rect(0, 0, 1240, 1000, grad("#3a3466", "#b0607a", "#f0a070", "#f0a070"), ink=0)
for top, colour in ((330, "#8a6480"), (390, "#62506c")):
    d.shape([(0, 1000), *((x, top + d.rng.uniform(-45, 30)) for x in spread(0, 1240, 14)), (1240, 1000)], colour, ink=0)
d.shape([(0, 1000), *((x, 440 + d.rng.uniform(-14, 14)) for x in spread(0, 1240, 18)), (1240, 1000)], grad("#5e5460", "#4a4438"), ink=0)
for _ in range(90):
    d.emblem("tree", d.rng.uniform(0, 1240), d.rng.uniform(440, 780), d.rng.uniform(22, 40), "#33383a")
for k, colour in enumerate(("#9a8468", "#7d6a54", "#66584a")):
    d.blob(lump(d.rng, 440, 600, 450 - k * 56, 156 - k * 22, .16, 14), colour, "mud", ink=.5, size=.25)
d.blob(lump(d.rng, 440, 600, 270, 84, .18, 14), grad("#f0b088", "#6a6c96"), "water", ink=.5)
d.shape("M380 600V574H520V600Z", "#3a2e34").shape("M340 568Q410 566 426 524H474Q490 566 560 568L548 580H352Z", "#2a2e3a")
d.shape("M380 602H520L548 628H352Z", "#2a2e3a", ink=0, opacity=.3).glow(640, 430, 26, FLAME, .9).circle(640, 430, 3, lit("#fff6dc"), ink=0)
d.line("M30 760Q200 700 300 640M44 770Q212 708 308 644", "#2a2426", 2)
clock_tower(d.at(960, 1010, 2.2))
screen_mark(d, 960, 585, 76, CHALK)
d.digits("2140", 960, 668, 56, CHALK, 3.2)
for x in range(-20, 1240, 130):
    top = d.rng.uniform(770, 830)
    d.shape(f"M{x} 1000V{top}L{x + 70} {top - 44}L{x + 140} {top}V1000Z", "#2c2838").rect(x + 56, top + 16, 20, 26, lit("#f0b04e"))

d = Drawing("ScopeRim")
d.shape([rectangle(-5, -5, 650, 870), oval(320, 430, 300, 300, 90)], "#07080d", ink=0)
d.line(arc(320, 430, 292, steps=90), "#07080d", 22, .45).line(arc(320, 430, 304, steps=90), darker(BRASS, .4), 8)
# Two brass push buttons under the eyepiece, which swing the telescope left and right.
for name, x, way in (("panLeft", 250, -1), ("panRight", 390, 1)):
    with d.layer(name):
        button(d, x, 790, 76, 76, colour=darker(BRASS, .2), r=38)
        d.line(f"M{x - way * 9} 770L{x + way * 11} 790 {x - way * 9} 810", "#2b1c18", 8)

d = Closeup("BirdBath", colour="#b9805f", mat="brick")
d.rect(-5, -5, 650, 170, grad("#6a4a7a", "#f0a070"), ink=0).rect(-5, 150, 650, 26, satin("#a9a596"), "stone", shadow=10)
d.rect(-5, 590, 650, 280, satin(EARTH), "dirt", size=.4)
for x, y in cells(320, 60, 9, 2, 80, 70):
    d.emblem("leaf", x + d.rng.uniform(-25, 25), y - x * .14 + d.rng.uniform(-20, 20), 96, d.rng.choice(("#6f7440", "#8a8a48")), d.rng.uniform(120, 240), ink=.8)
d.rect(240, 600, 160, 270, tube("#a9a596"), "rock", shadow=16)
d.shape("M40 500Q70 690 320 700T600 500Z", tube("#a9a596"), "rock moss", shadow=16).ellipse(320, 500, 282, 120, satin("#c4bfae"), "rock")
with d.layer("basin"):
    d.ellipse(320, 504, 244, 92, grad("#4e463a", "#8a7e68"), "mud", size=.4)
with d.layer("water", hidden=True):
    d.ellipse(320, 510, 232, 84, grad("#6a6c96", "#f0b088")).line([oval(270, 520, r, r * .33) for r in (40, 80, 125)], WHITE, 1.5, .4)
with d.layer("dialKnob", hidden=True):
    knob(d, 300, 604, 38, BRASS)
    glint(d, 330, 574)
with d.part("bird", 400, 300, 520, 270, hidden=True, hit=(190, 170, 400, 260)) as p:
    magpie(p.at(-30, 110, 3.5))
with d.part("freeBird", 400, 300, 520, 270, hidden=True) as p:
    magpie(p.at(-30, 110, 3.5), tangled=False)
    p.blob("M-70-40L-20-134 120-130 40-10Z", satin("#2f5f9a"))

s = Sheet("YardItems")
with s.item("M1_Coin") as p:
    items.coin(p, mark="eye")
with s.item("M1_Knob") as p:
    knob(p, 0, 0, 42, BRASS)
