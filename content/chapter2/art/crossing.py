"""The tram crossing by the school wall: its signal, the box that works the barrier, and the poster."""

from _outdoors import *

STOP, GO = "#ff6a55", "#6fe8a4"
# How far each limb is turned from its rest, counter-clockwise: left arm, right arm, left leg, right leg.
POSES = {"red": ((-55, 55, 0, 0), (-55, 0, 0, 60), (0, 0, 0, 60)),
         "green": ((0, -55, -60, 0), (-55, -55, -60, 0), (-55, 55, 0, 0))}
# Each limb's joint, its bearing at rest (clockwise from up) and its length.
LIMBS = (((-18, -55), 270, 92), ((18, -55), 90, 92), ((-11, 28), 205, 108), ((11, 28), 155, 108))


def limb(p, index, turn, colour, ink=0):
    joint, bearing, length = LIMBS[index]
    p.line([joint, polar(*joint, length, bearing - turn)], colour, 24, ink=ink)


def trunk(p, colour, ink=0):
    p.rect(-25, -70, 50, 110, colour, r=16, ink=ink).circle(0, -100, 25, colour, ink=ink)


def figure(p, pose, colour):
    for index, turn in enumerate(pose):
        limb(p, index, turn, lit(colour))
    trunk(p, lit(colour))


def lens(p, x, y, r):
    p.circle(x, y, r * 1.12, metal(IRON), shadow=r / 14).circle(x, y, r, ball("#1e1c2a"), "glass")


def signal_faces(d, centres, r):
    """The glow, the figure and the spare poses of both lenses. A pose carries its number in pips."""
    for (name, poses), colour, (x, y) in zip(POSES.items(), (STOP, GO), centres):
        # The lit glass as well as its halo: the lens looks lit between poses too, as the signal does in the street.
        with d.part(f"{name}Glow", x, y, r * 3) as p:
            p.circle(0, 0, r, ball(darker(colour, .4)), "glass", opacity=.8, ink=0)
            p.glow(0, 0, r * .9, colour, .35).glow(0, 0, r * 1.5, colour, .4)
        for i, pose in enumerate(poses):
            with d.part(f"{name}Pose{i}", x, y, r * 2, spare=i > 0) as p:
                figure(p.at(0, -r * .06, r / 175), pose, colour)
                p.marks([oval((k - i / 2) * r * .2, r * .83, r * .065, r * .065) for k in range(i + 1)], lit(CHALK))


def lost_cat(p):
    p.rect(-190, -270, 380, 540, "#f1e3c2", "paper wear", shadow=6).digits("? ? ?", 0, -220, 56, "#a8403a", 3.4)
    flat_cat(p.at(-6, -50, 2.3))
    p.emblem("fish", -92, 132, 92, "#3f78b0").emblem("heart", 0, 132, 40, "#a8403a").emblem("bell", 92, 132, 74, "#b98a2c")
    p.scribble(-150, 182, 300, 26, 1).line([[(x, 216), (x, 270)] for x in spread(-127, 127, 5)], INK, 1.5, .6)
    for x in spread(-158, 158, 6):
        p.digits("41", x, 244, 20, INK, turn=-90)


d = night("M2Crossing", (400, 110), town=170, vanish=(330, 440), exposure=.85)
ground(d, "#5c5568", "wear")
house(d, -.6, 24, w=7, h=8, colour=PINK, windows=(4, 3), gable=True)
house(d, 7, 18, w=7, h=7.5, turn=-25, colour=BRICK, mat="brick", windows=(4, 3), lit_share=.5)
d.floor.rect(-20, 10, 40, 4, MASONRY, "slabs").rect(-9, 1, 18, 4, MASONRY, "slabs")
kerb(d, 10)
for z in spread(5.5, 9.2, 5):
    d.floor.rect(-1.1, z, 2.2, .42, PAPER, "wear", ink=0, opacity=.75)
for z in (6.1, 7.05):
    d.floor.rect(-12, z, 24, .09, lit("#c9b4a8"))
kerb(d, 5.1)
streetlamp(d, 2.4, 10.6, h=4.2)
tree(d, -5.4, 9, h=8, colour="#6d7040")
school = d.wall(-2.7, 2, -2.7, 5, 2.3, BRICK, "brick moss")
school.rect(0, 2.3, 3, .14, MASONRY, "wear")
ivy(school, 2.4, 2.3)
for y in (5.6, 5.9):
    cable(d, (-7, y, 6.6), (7, y, 6.6), .35)
d.light(-.3, 3.4, 2.6, SODIUM, 1.25, 3.4)
d.floor.glow(0, 3.4, 2.4, SODIUM, .28)
for x, z in cells(0, 4.55, 12, 3, .17, .16):
    d.floor.circle(x, z, .035, "#d9b65c", ink=.3)
wet_steps(d, (.3, 2.1), (1, 4), 5)
litter(d, -.7, 2.7, n=22, r=1.2, colour=ORANGE, leaves=True)
box(d, -1.2, 5, .26, 1.15, .26, PAPER, "wear rust")


def barrier(turn):
    arm = d.card(-1.2, 1, 4.7).at(0, 0, .01, turn)
    arm.rect(-30, -6, 275, 12, PAPER, "wear", r=4).rect(-42, -11, 26, 22, IRON).circle(0, 0, 8, ball(STEEL))
    arm.marks([rectangle(x, -6, 24, 12) for x in range(24, 240, 48)], "#b8483e")


with d.layer("barrier", warm=.2):
    barrier(0)
with d.layer("barrierUp", hidden=True):
    barrier(-76)
with d.layer("column", warm=.25):
    m = d.model(-1.72, 3.75)
    m.lathe(0, 0, 0, [(.52, 0), (.5, .3), (.44, .36)], PARK_GREEN)
    m.cylinder(0, .36, 0, .44, 2, "#a8957c")
    m.lathe(0, 2.36, 0, [(.46, 0), (.6, .08), (.56, .16), (.3, .42), (.05, .56), (.02, .8)], PARK_GREEN)
    bills = d.card(-1.5, 0, 3.3)
    for x, y, colour, mark in ((-.2, 2.02, "#7fa8b5", "note"), (.16, 1.98, "#d9a85c", "boat"), (-.08, .66, "#b5808f", "star")):
        note(bills.at(x, y, .001), 0, 0, 330, 380, x * 30, 0, colour, torn=True).emblem(mark, 0, 0, 190, INK)
    lost_cat(bills.at(0, 1.32, .0016, -3))
d.model(1.55, 4.3).lathe(0, 0, 0, [(.11, 0), (.1, .5), (.05, .6), (.05, 2.6)], "#c9a23c")
with d.layer("signal", warm=.3):
    head = d.card(1.52, 2.85, 4.2).at(0, 0, .0025)
    plate(head, 0, 0, 250, 470, "#30303c", "wear rust", r=40, screws=False)
    for y, name, colour in ((-110, "red", STOP), (110, "green", GO)):
        lens(head, 0, y, 90)
        head.glow(0, y, 230, colour, .4)
        figure(head.at(0, y, .55), POSES[name][0], colour)


def control_box(is_open):
    case = d.card(1.5, 1.25, 4.15).at(0, 0, .0025)
    plate(case, 0, 0, 220, 270, "#e0b53f", "wear rust", r=14)
    if is_open:
        recess(case, 0, 0, 180, 230)
        for x, colour in ((-44, STOP), (44, GO)):
            figure(case.at(x, 0, .36), (0, 0, 0, 0), colour)
        case.shape("M110-135L190-160V160L110 135Z", satin("#c99c30"), "wear")
    else:
        case.emblem("bolt", 0, -20, 120, INK).circle(70, 70, 12, ball(STEEL))


with d.layer("boxShut", warm=.4):
    control_box(False)
with d.layer("boxOpen", hidden=True, warm=.7):
    control_box(True)

d = Closeup("M2Poster", chapter=2, colour="#8f7c68", mat="paper wear")
for x, y, colour, mark in ((70, 110, "#7fa8b5", "note"), (560, 150, "#d9a85c", "boat"), (60, 700, "#b5808f", "star"),
                           (590, 690, "#8fae84", "umbrella"), (330, 900, "#c9a98a", "sun")):
    note(d, x, y, 330, 460, d.rng.uniform(-7, 7), 0, colour, torn=True).emblem(mark, 0, -50, 160, darker(colour, .55)).scribble(-120, 70, 240, 120)
for x in (0, 640):
    d.glow(x, 430, 150, SHADE, .8, ry=900)
with d.layer("bill"):
    lost_cat(d.at(320, 420, 1.2, -2))
    for x in (110, 510):
        d.at(x, 104, 1, (x - 320) / 7).rect(-36, -13, 72, 26, "#e8dca0", opacity=.7, ink=.4)

d = Closeup("M2Signal", chapter=2)
d.rect(0, 0, 640, 860, grad(*map(lit, d.pal.sky)), ink=0)
d.marks([oval(d.rng.uniform(0, 640), d.rng.uniform(0, 700), 1.2, 1.2) for _ in range(90)], CHALK, .7)
moon(d, 570, 90, 26)
d.line("M0 190Q320 250 640 200M0 230Q320 290 640 236", BLACK, 3).rect(280, 700, 80, 170, tube("#c9a23c"), "wear rust")
plate(d, 320, 400, 440, 750, "#d8d2c0", "wear rust", r=60, screws=False)
plate(d, 320, 400, 400, 712, "#34343f", "wear rust", r=46)
for y in (228, 572):
    lens(d, 320, y, 146)
    d.line(arc(320, y, 166, -75, 75), "#1b1a24", 18, ink=1)
signal_faces(d, ((320, 228), (320, 572)), 146)

d = Closeup("M2CrossingBox", chapter=2, colour="#2a2238", mat="wear")
plate(d, 320, 420, 636, 836, "#c99c30", "wear rust", r=18, edge=9)
recess(d, 320, 138, 580, 220, "#34343f", 14, "wear")
for x in (178, 462):
    lens(d, x, 138, 90)
    recess(d, x, 425, 276, 320, "#232130", 14, "brushed")
    d.wire(f"M{x} 242V268", COPPER, 7)
for i, x in enumerate((90, 170, 250)):
    bulb(d, x, 650, 22, on=False)
    d.marks([oval(x + (k - i / 2) * 15, 696, 5, 5) for k in range(i + 1)], INK)
signal_faces(d, ((178, 138), (462, 138)), 90)
for name, x, colour in (("red", 178, "#e0604e"), ("green", 462, "#5fc58c")):
    puppet = d.at(x, 420)
    for i, hit in enumerate(((x - 128, 333, 110, 64), (x + 18, 333, 110, 64), (x - 72, 455, 72, 108), (x, 455, 72, 108))):
        with d.layer(f"{name}Limb{i}", hit=hit):
            limb(puppet, i, 0, colour, ink=1.2)
            joint, bearing, length = LIMBS[i]
            puppet.circle(*polar(*joint, length, bearing), 15, ball(BRASS))
    with d.layer(f"{name}Trunk"):
        trunk(puppet, satin(colour), None)
        for joint, _, _ in LIMBS:
            screw(puppet, *joint, 6)
for i, x in enumerate((90, 170, 250)):
    with d.part(f"lamp{i}", x, 650, 120) as p:
        bulb(p, 0, 0, 22)
with d.part("confirm", 462, 662, 230, 110) as p:
    button(p, 0, 0, 220, 100, colour="#efe6d0", r=24)
    p.line("M-28 0L-8 20 30-22", PARK_GREEN, 13)
