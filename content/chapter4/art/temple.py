"""Inside the temple: the many-armed figure, the row of globes, the bronze flower, the altar and the curtained bell
post; and the two films that end the story."""

import math

from kit import *
from kit.colour import Gradient

from _village import WEED, even_bow, weed

SILT, BLEACHED, MIST, LANTERN = "#23282b", "#6f7468", "#d9dccb", "#f2a65a"
STONE, BRONZE = "#8d8a7c", "#a8773e"
# The figure's four pairs of arms, from the top: raised (1) or lowered (0) in the old shadow on the wall.
SHADOW = (1, 0, 1, 1)
ARM_Y = (300, 380, 460, 540)
# The moons that its palms hold once its arms are right, and the phases a globe turns through.
PALMS = (1, 3, 0, 2)
# The worn marks on the flower's rim, counter-clockwise from the top.
MARKS = (45, 135, 225, 315)
# The petals as they start.
PETALS = (0, 100, 200, 280)


def moon_phase(p, x, y, r, phase, lit_colour="#efe6c4"):
    """0 new, 1 a crescent, 2 half, 3 full."""
    p.circle(x, y, r, "#3c414c", ink=1.2)
    p.line(arc(x, y, r * .92, steps=40), "#8a8f98", max(r * .05, 1), .6)
    if phase == 3:
        p.circle(x, y, r, lit(lit_colour), ink=1.2)
    elif phase == 2:
        p.shape([*arc(x, y, r, 0, 180, 24)], lit(lit_colour))
    elif phase == 1:
        outer = arc(x, y, r, 0, 180, 24)
        inner = [(x + (px - x) * .5, py) for px, py in arc(x, y, r, 180, 0, 24)]
        p.shape([*outer, *inner], lit(lit_colour))


def arm(p, x, y, side, up, length=110):
    """An arm from the shoulder at x, y, raised or lowered, to the right (side 1) or left (-1)."""
    angle = (-40 if up else 40) * side
    end = (x + side * length * math.cos(math.radians(abs(angle))), y + (-1 if up else 1) * length * math.sin(math.radians(abs(angle))))
    p.line([(x, y), end], BRONZE, 22, ink=1.4)
    p.circle(*end, 15, ball(BRONZE), ink=1.2)


def ring(d, x, z, y, r):
    """The front half of a ring round an upright at x, z, at height y: where a thread is wound round it."""
    return [d.px(x + r * math.cos(t), y + .012 * math.sin(3 * t), z - r * math.sin(t)) for t in spread(0, math.pi, 14)]


def tied_column(d, x, z, h, r, colour, knots):
    """A lacquered pillar, peeled and silted to its tide lines, with the village's threads wound round it low down."""
    column(d, x, z, h=h, r=r, colour=colour)
    m = d.model(x, z)
    m.casts = False
    for y0, y1, tone, opacity in ((0, 1.05, "#2a2620", .45), (1.05, 1.12, "#c8c0a0", .35), (2.3, 2.36, "#c8c0a0", .25)):
        d.shape(ring(d, x, z, y0, r * 1.02)[::-1] + ring(d, x, z, y1, r * 1.02), tone, opacity=opacity)
    top = d.px(x - r * .55, h - .3, z - r * .8)
    bottom = d.px(x - r * .55, .3, z - r * .8)
    d.line([top, bottom], "#e8b088", 520 / z * r * .18, .18)
    for k, y in enumerate(knots):
        for dy in (0, .025, .05):
            thread(d, ring(d, x, z, y + dy, r * 1.06), 2.2 * 3 / z)
        bx, by = d.px(x - r * .3 * (1 if k % 2 else -1), y + .03, z - r)
        if k == 0:
            even_bow(d, bx, by, 60 / z)
            thread(d, [(bx, by), (bx - 2, by + 40 / z), (bx + 1, by + 75 / z)], 2.2 * 3 / z)


d = Room("Temple", chapter=4, x=0, eye=1.5, vanish=(320, 400), exposure=.5, wall="#5a4638", light="#ffb466",
         ambient="#3c4658", sight=16)
d.interior(w=5, depth=6.5, h=3.6, wall="#5a4638", mat="plaster wear", floor="#3e3a32", floor_mat="slabs", dado=.9,
           trim="#5e2a22", dado_mat="wear", ceiling="#2a221c", ceiling_mat="boards", beams=0)
# The altar's candles: the hall's one strong light, low and warm; the grey of the mist comes in at one small window.
d.light(0, 1.15, 3.55, "#ffb060", 1.6, 1.7)
d.light(0, 2.0, 5.7, "#ff9a50", .45, 1.6)
# The ceiling: coffers between painted beams, each with a lotus gone pale, and the water's stains.
for z in spread(1.8, 6.5, 6):
    d.ceiling.rect(-2.5, z - .07, 5, .14, "#3a2a20", "wood", ink=.6)
for x in spread(-2.5, 2.5, 6):
    d.ceiling.rect(x - .07, 1.8, .14, 4.7, "#3a2a20", "wood", ink=.6)
for i, x in enumerate(spread(-2, 2, 5)):
    for j, z in enumerate(spread(2.27, 6.03, 5)):
        d.ceiling.rect(x - .36, z - .32, .72, .64, "#4a2620", "wear", opacity=.55)
        d.ceiling.circle(x, z, .2, "#8a6a48", opacity=.18)
        for a in spread(0, 360, 9)[:-1]:
            px, pz = polar(x, z, .14, a)
            d.ceiling.circle(px, pz, .06, "#b08a5a", opacity=.12)
        d.ceiling.glow(x + .2, z, .3, "#0a0806", .4)
d.ceiling.glow(0, 4.6, 1.6, "#ffb060", .1)
d.ceiling.rect(-2.5, 1.7, 5, 4.8, "#0a0806", opacity=.35)
for z in (2.25, 4.4):
    beam = d.model(0, z)
    beam.casts = False
    beam.box(0, 3.28, 0, 5, .32, .26, "#4a2a20", "wood wear")
    beam.level(3.28).rect(-2.5, 0, 5, .26, "#1a120c", opacity=.4)
# The back wall: the figure's niche, the old painted cloud band, and the tide lines the water left as it went.
d.back.rect(-1.05, 0, 2.1, 3.1, "#2a1e18", "plaster wear", r=.4, opacity=.85)
d.back.rect(-1.05, 0, 2.1, 3.1, None, r=.4, ink=1.4)
d.back.glow(0, 1.6, 1.3, "#ffb060", .25)
with d.back.faded(.35):
    for u in (-2.05, -1.5, 1.5, 2.05):
        d.back.emblem("cloud", u, 3.05, .26, "#8a7a5a")
for face, start, length in ((d.back, -2.5, 5), (d.left, 1.7, 4.8), (d.right, 1.7, 4.8)):
    face.rect(start, 0, length, 1.05, "#1a1612", opacity=.35)
    face.rect(start, 1.02, length, .05, "#c8c0a0", opacity=.3)
    face.rect(start, 2.3, length, .04, "#c8c0a0", opacity=.2)
    for k in range(7):
        u = start + length * (k + d.rng.uniform(.2, .8)) / 7
        face.glow(u, 2.0, .12, "#100c0a", .35, ry=1.1)
for u in spread(-2.2, 2.2, 8):
    weed(d.back, u, 3.48, .42, 5)
for z in spread(2.2, 6.2, 6):
    weed(d.left, z, 3.48, .4, 4)
    weed(d.right, z, 3.48, .4, 4)
# The rail above the niche where the village hung its threads, one for each thing it must not lose.
rail = d.model(0, 6.44)
rail.casts = False
rail.rod([(-2.3, 2.55, 0), (2.3, 2.55, 0)], .025, "#3a2418")
for u in spread(-2.2, 2.2, 46):
    if abs(u) < 1.15:
        continue
    drop = .45 + d.rng.uniform(0, .5)
    top, end = d.px(u, 2.55, 6.42), d.px(u + d.rng.uniform(-.04, .04), 2.55 - drop, 6.42)
    d.line([top, lerp(top, end, .5), end], mix(THREAD, "#5a3a30", d.rng.uniform(.1, .6)), 1.3, .9)
    d.circle(*end, 1.8, ball(THREAD))
# The small window on the left, and the grey it lets in.
window(d.left, 4.8, 1.5, w=.7, h=1.0, panes=(1, 2), view=MIST, sun=.3, slant=(.4, .5))
# A scroll on the right wall, bleached blank by the water, and a stone basin below it.
sc = d.right.at(4.75, 2.6, .0015)
sc.rect(-120, 0, 240, 520, "#b8ae90", "paper", opacity=.55, ink=1)
sc.rect(-130, -10, 260, 16, "#3a2418", ink=1).rect(-130, 510, 260, 16, "#3a2418", ink=1)
sc.glow(0, 330, 140, "#3a3020", .35, ry=220)
thread(sc, [(-110, 0), (-60, -80), (0, -100), (60, -80), (110, 0)], 4)
# The pillars: a far pair at the niche, a near pair framing the hall, all wound with thread at a child's height.
for x in (-1.05, 1.05):
    tied_column(d, x, 5.8, 3.28, .13, "#7a2e24", (.72, .95))
# A floor of old slabs under silt: drifts along the walls, a dark pool where the water stood longest.
d.floor.rect(-2.5, 1.7, 5, 4.8, "#5a5240", "mud", opacity=.35)
for x, z, rx, rz in ((-2.1, 4.5, .6, 1.8), (2.1, 3.2, .5, 1.6), (-1.4, 6.1, .9, .35), (0, 2.2, 1.5, .5)):
    d.floor.blob(lump(d.rng, x, z, rx, rz, .35), "#6a604a", "mud", opacity=.5)
d.floor.blob(lump(d.rng, -.9, 2.6, .55, .32), grad("#1a2026", lit("#3a4448")), "water", opacity=.45)
# The thread that Lina tied, ten years ago, running in under the door and across the floor to the curtained post.
thread(d, [d.px(x, .012, z) for x, z in ((.35, 1.75), (.55, 2.3), (1.05, 3.0), (1.45, 3.7), (1.75, 4.6), (2.1, 5.4),
                                          (2.28, 5.95))], 3)
with d.layer("curtain", warm=.3):
    c = d.card(2.1, 0, 6)
    for i in range(6):
        c.rect(-.5 + i * .167, 0, .167, 3.4, "#7a2a26" if i % 2 else "#8e3630", "cloth", ink=.6)
    for i in range(6):
        c.rect(-.5 + i * .167 + .02, 0, .05, 3.4, "#000000", opacity=.18)
        c.rect(-.5 + i * .167 + .11, .2, .03, 3.1, "#ffb080", opacity=.12)
    # Ten years under water: faded above, dark below its tide line, the hem silted and torn.
    c.rect(-.5, 2.4, 1, 1, "#c8b8a0", opacity=.18)
    c.rect(-.5, 0, 1, 1.05, "#1a1410", opacity=.45)
    c.rect(-.5, 1.02, 1, .04, "#c8c0a0", opacity=.35)
    c.shape([(-.5, 0), (-.5, .14), (-.3, .1), (-.1, .16), (.12, .08), (.3, .15), (.5, .1), (.5, 0)], "#4a4236",
            "mud", opacity=.8)
    c.rect(-.55, 3.3, 1.1, .1, "#4a3a2a", "wood", ink=1)
    weed(c, 0, 3.3, .9, 6)
with d.layer("post", hidden=True, warm=.5):
    p = d.card(2.1, 0, 6)
    p.rect(-.08, 0, .16, 3.4, "#5a4a3a", "wood", ink=1.2)
    p.rect(-.5, 0, .3, .3, "#7a2a26", "cloth", ink=1)
    bow(p, .02, .95, .3)
    items.bell(p.at(0, 3.1, .005), "#a8773e")
    thread(p, [(.02, .95), (.1, .6), (.3, .2), (.2, 0)], w=.012)
with d.layer("figure", warm=.45):
    halo = d.card(0, 2.35, 6.35)
    halo.circle(0, 0, .58, "#000000", opacity=.35, blur=4)
    halo.circle(0, 0, .55, metal("#b08a48"), "wear", ink=1.2)
    halo.circle(0, 0, .45, "#3a2618", ink=.8, opacity=.8)
    for a in spread(0, 360, 25)[:-1]:
        halo.line([polar(0, 0, .46, a), polar(0, 0, .53, a)], "#5a3a18", .012, .7)
    f = d.model(0, 6.3)
    f.box(0, 0, -.25, 1.5, .55, .55, STONE, "stone moss")
    lotus = d.card(0, .55, 6.02)
    for k in range(7):
        x = -.54 + k * .18
        lotus.shape([(x - .11, 0), (x - .09, .1), (x, .26 - abs(k - 3) * .03), (x + .09, .1), (x + .11, 0)],
                    metal("#7a5430", 60), "wear", ink=.8)
        lotus.line([(x, .03), (x, .2 - abs(k - 3) * .03)], "#3a2410", .01, .6)
    f.lathe(0, .6, 0, [(.38, 0), (.33, .5), (.26, 1.1), (.32, 1.32), (.2, 1.48), (.0, 1.6)], "#8e6434")
    robe = d.card(0, .6, 6.0)
    for x0, x1 in ((-.14, -.1), (0, 0), (.14, .12)):
        robe.line(smooth([(x0, 1.2), (x0 * .9 + .02, .7), (x1 * 1.4, .05)], closed=False), "#5a3a1c", .014, .6)
    robe.line([(-.24, 1.1), (-.3, .1)], "#ffe0a8", .02, .35)
    head = d.card(0, 2.35, 6.2)
    head.circle(0, 0, .2, ball(BRONZE), ink=1.2)
    head.circle(0, .21, .05, ball("#c89a5e"), ink=.8)
    for side in (-1, 1):
        head.line([(side * .035, .0), (side * .1, .005)], "#2a2018", .014)
    head.line([(-.03, -.09), (.03, -.09)], "#3a2818", .01)
    head.glow(.1, -.02, .16, "#1a0e06", .4)
    body = d.card(0, 1.4, 6.2)
    for i, y in enumerate((.62, .4, .18, -.04)):
        for side in (-1, 1):
            start, end = (side * .2, y), (side * .66, y + (.26 if i % 2 == 0 else -.2))
            dx, dy = end[0] - start[0], end[1] - start[1]
            n = math.hypot(dx, dy)
            nx, ny = -dy / n, dx / n
            body.shape([(start[0] + nx * .045, start[1] + ny * .045), (end[0] + nx * .026, end[1] + ny * .026),
                        (end[0] - nx * .026, end[1] - ny * .026), (start[0] - nx * .045, start[1] - ny * .045)],
                       metal(BRONZE, 90), "wear", ink=1)
            cuff = lerp(start, end, .82)
            body.line([(cuff[0] + nx * .032, cuff[1] + ny * .032), (cuff[0] - nx * .032, cuff[1] - ny * .032)],
                      "#e0b070", .018, ink=.4)
            body.line([lerp(start, end, .1), lerp(start, end, .75)], "#ffe0a8", .01, .35)
            body.ellipse(*end, .05, .056, ball("#c89a5e"), ink=.8)
    shade = d.card(0, .6, 5.95)
    shade.glow(.22, .8, .3, "#1a0e06", .45, ry=.8)
    shade.glow(-.15, .5, .25, "#ffc080", .18, ry=.5)
with d.layer("globes", warm=.45):
    shelf = d.card(-1.6, .9, 5.2)
    shelf.rect(-.6, -.9, .08, .9, "#3a2418", "wood", ink=1).rect(.52, -.9, .08, .9, "#3a2418", "wood", ink=1)
    shelf.rect(-.62, -.1, 1.24, .1, satin("#6a2e22"), "wood wear", ink=1)
    shelf.rect(-.55, -.88, 1.1, .78, "#1a100c", ink=.8, opacity=.7)
    for i in range(4):
        x = -.4 + i * .27
        shelf.ellipse(x, .01, .1, .03, metal("#a8773e", 0), ink=.6)
        shelf.circle(x, .12, .11, Gradient(("#2a3a44", "#162028", "#0a1016", "#24343c"), focus=(.4, .4)), ink=1)
        shelf.ellipse(x - .04, .17, .03, .02, lit("#fff2d0"), opacity=.8)
        shelf.shape(arc(x, .12, .1, 150, 250, 10) + arc(x, .12, .085, 250, 150, 10), lit("#ffb56b"), opacity=.4)
with d.layer("flower", warm=.45):
    stand = d.card(1.2, .9, 4.6)
    stand.rect(-.07, -.9, .14, .9, "#4a4038", "stone wear", ink=1)
    stand.rect(-.16, -.9, .32, .08, "#5a5048", "stone", ink=1)
    stand.circle(0, .15, .27, "#3a342e", ink=1)
    stand.circle(0, .15, .24, metal(BRONZE), ink=1.4)
    stand.circle(0, .15, .24, None, "rust")
    for a in PETALS:
        tip = polar(0, 0, .3, -a)
        stand.shape([(0, .15), (tip[0] - .06, .15 - tip[1]), (tip[0] + .06, .15 - tip[1])], metal(BRONZE), ink=.8)
    stand.circle(0, .15, .05, ball("#c89a5e"), ink=.8)
with d.layer("altar", warm=.45):
    box(d, 0, 4.2, w=1.8, h=.8, depth=.7, colour=STONE, mat="stone wear")
    front = d.card(0, 0, 3.49)
    front.rect(-.72, .16, 1.44, .6, satin("#6e2620"), "cloth", ink=1)
    front.rect(-.72, .68, 1.44, .06, "#b08a48", opacity=.7)
    for x in spread(-.66, .66, 12):
        front.line([(x, .16), (x, .08)], "#8e3630", .02, .8)
    front.rect(-.72, .16, 1.44, .3, "#1a1410", opacity=.35)
    front.rect(-.62, .26, 1.24, .4, None, ink=.8)
    front.rect(-.6, .28, 1.2, .02, "#b08a48", opacity=.5)
    top = d.card(0, .82, 3.9)
    for i, sign in enumerate(SIGNS):
        top.emblem(sign, -.75 + i * .3, -.2, .13, "#3a3028", carved=True)
for x in (-.75, .75):
    candle(d, x, 3.75, y=.8, power=.5)
with d.layer("stones", hidden=True):
    top = d.card(0, .82, 3.9)
    for x in (-.75, -.45, .15):
        top.circle(x, .05, .09, ball(STONE), ink=1)
with d.layer("ren", hidden=True):
    person(d, 1.75, 5.7, h=1.25, body="coat", hair="messy", ghost=True)
# Threads strung from beam to beam across the hall, with a short end knotted on for each name.
for z, y, sag in ((3.1, 3.2, .45), (5.0, 3.2, .35)):
    cable(d, (-2.45, y, z), (2.45, y, z), sag=sag, colour=THREAD, r=.007)
    for t in spread(.08, .92, 13):
        x = -2.45 + 4.9 * t
        top = d.px(x, y - sag * 4 * t * (1 - t), z)
        end = d.px(x, y - sag * 4 * t * (1 - t) - .14 - .08 * (k := int(t * 100) % 3), z)
        thread(d, [top, end], 1.4 * 3 / z, mix(THREAD, "#7a4a3a", .2 * k))
# The hall's lanterns, dark for ten years, their paper gone to rags; each still has its thread.
for x, z, drop, scale in ((-.62, 4.4, .28, 1), (.62, 4.4, .36, 1), (-.98, 2.25, .32, 1.3), (1.05, 2.25, .22, 1.3)):
    lantern(d, x, z, y=3.28, colour="#7a3024", power=0, drop=drop, scale=scale)
    low = d.px(x, 3.28 - drop - .42 * scale, z)
    thread(d, [low, (low[0] + 2, low[1] + 80 / z), (low[0] - 1, low[1] + 150 / z)], 2.4 * 3 / z)
    even_bow(d, low[0], low[1] + 22 / z, 45 / z)
    weed(d.card(x, 3.28 - drop - .05, z - .15), -.1, 0, .28, 4)
# The near pair of pillars, framing the hall, and a fallen beam half sunk in the silt.
for x in (-1.5, 1.5):
    tied_column(d, x, 2.5, 3.28, .19, "#7e3026", (.6, .85, 1.0))
# The incense burner before the altar: bronze on three legs, full of wet ash, its sticks burnt long ago.
urn = d.model(-1.0, 2.95)
for a in (0, 120, 240):
    px, pz = polar(0, 0, .2, a)
    urn.rod([(px, 0, pz), (px * .8, .2, pz * .8)], .025, "#5a4024")
urn.lathe(0, .16, 0, [(.12, 0), (.26, .06), (.3, .2), (.28, .32), (.31, .36)], "#7a5a30", inside="#3a3632")
for k in range(9):
    px = d.rng.uniform(-.18, .18)
    urn.rod([(px, .5, d.rng.uniform(-.1, .1)), (px + d.rng.uniform(-.06, .06), .5 + d.rng.uniform(.08, .3), 0)], .005,
            "#6a3a2a")
for y in (.3, .34):
    thread(d, ring(d, -1.0, 2.95, y, .3), 2)
bx, by = d.px(-1.06, .32, 2.65)
even_bow(d, bx, by, 26)
# A kneeling cushion, rotten and silted over, and the ends of a broken beam in the silt near the eye.
for x, z, rx, rz in ((1.35, 2.2, .7, .35), (-1.45, 1.95, .8, .3)):
    d.floor.blob(lump(d.rng, x, z, rx, rz, .4), "#5e5644", "mud", ink=.5, opacity=.9)
    d.floor.blob(lump(d.rng, x - .1, z + .05, rx * .6, rz * .5, .4), "#6e6650", "mud", opacity=.6)
    for k in range(5):
        tuft(d, x + d.rng.uniform(-rx, rx) * .6, z + d.rng.uniform(-.1, .1), h=.16 + .08 * (k % 2), colour=WEED)
for x, z, turn in ((1.05, 2.1, 20), (1.6, 2.35, -35), (-1.2, 1.9, 60)):
    tile = d.model(x, z, turn=turn)
    tile.casts = False
    tile.sheet((-.13, .01, 0), (.26, 0, 0), (0, .04, -.2), "#34322c", "rooftiles")
    tile.level(.03).blob(lump(d.rng, 0, -.08, .12, .07), "#5e5644", "mud", opacity=.8)
# Rubble and silt at the foot of the left pillar, and the little water that is always where Ren has been.
for x, z in ((-1.2, 2.2), (-1.05, 2.35), (1.7, 2.9), (1.45, 2.2)):
    d.floor.blob(lump(d.rng, x, z, .12, .07), "#4a4a40", "stone", ink=.6)
drips(d, 420, 780, 50)
motes(d, 170, 280, 300, 280, n=30, colour=LANTERN)
d.glow(320, 520, 300, lit("#ffa050"), .08)
d.glow(-40, 860, 280, "#050508", .5)
d.glow(680, 860, 280, "#050508", .45)

# The figure, close: its arms move in pairs; its old shadow is bleached into the wall behind it.
d = Closeup("TempleFigure", chapter=4, colour="#5a4e42", mat="plaster wear", vignette=.95, light=LANTERN, ambient="#3a3440")
# The wall is dark with a hundred years of candle smoke, except where the figure stood in front of it: there its
# shadow, arms and all, has stayed pale.
d.rect(-2, -2, 644, 864, "#1a1410", opacity=.45)
d.glow(320, 440, 380, lit("#ffb060"), .3)
for x in (160, 250, 400, 480):
    d.glow(x, 100, 70, "#0a0806", .4, ry=220)
with d.faded(.75):
    for y, up in zip(ARM_Y, SHADOW):
        for side in (-1, 1):
            angle = (-40 if up else 40) * side
            end = (320 + side * 50 + side * 150 * math.cos(math.radians(40)), y + (-1 if up else 1) * 150 * math.sin(math.radians(40)))
            d.line([(320 + side * 50, y), end], "#b8a88a", 26)
            d.circle(*end, 18, "#b8a88a")
    d.ellipse(320, 250, 76, 86, "#b8a88a")
    d.rect(254, 300, 132, 340, "#b8a88a", r=44)
# A gilt halo behind the head, and the lotus that it sits on.
d.circle(320, 240, 104, "#000000", opacity=.3, blur=8)
d.circle(320, 240, 98, metal("#c8a060", 45), "wear", ink=1.8)
d.circle(320, 240, 86, None, ink=1)
for a in spread(0, 360, 25)[:-1]:
    d.line([polar(320, 240, 88, a), polar(320, 240, 96, a)], "#6a4a20", 2, opacity=.7)
for k in range(7):
    x = 200 + k * 40
    d.shape(smooth([(x - 30, 700), (x - 22, 660), (x, 630 + abs(k - 3) * 8), (x + 22, 660), (x + 30, 700)]),
            metal("#a8773e", 60), "wear", ink=1.4, shadow=3)
d.rect(180, 690, 280, 50, metal("#7a5a36", 90), "wear", r=8, ink=1.8, shadow=6)
# The body: a robe of bronze, its folds worn bright where hands have touched it.
d.rect(260, 300, 120, 330, metal(BRONZE), "wear", r=40, ink=2, shadow=8)
for x0, x1 in ((292, 284), (320, 318), (348, 356)):
    d.line(smooth([(x0, 330), (x0 + (x1 - x0) * .5 + 4, 480), (x1, 620)], closed=False), "#5a3a1c", 3, opacity=.6)
d.line([(272, 340), (278, 600)], "#ffe0a8", 4, opacity=.35)
d.shape(smooth([(262, 330), (320, 380), (378, 330), (370, 310), (320, 350), (270, 310)]), metal("#c89a5e"), ink=1.4)
# The face: eyes closed, a small smile.
d.circle(320, 240, 62, metal(BRONZE), "wear", ink=2)
for side in (-1, 1):
    d.line(arc(320 + side * 22, 232, 10, 100, 260, 8), "#2a2018", 3)
d.line(arc(320, 262, 14, 110, 250, 8), "#3a2818", 2.4)
d.line([(320, 240), (316, 254)], "#5a3a1c", 2, opacity=.7)
d.circle(320, 196, 8, ball("#c89a5e"), ink=1)
for i, y in enumerate(ARM_Y):
    for side, name in ((-1, "L"), (1, "R")):
        with d.layer(f"arm{name}{i}", box=(320 + side * 50 - (150 if side < 0 else 0) - 20, y - 20, 170, 40)):
            x0, x1 = 320 + side * 50, 320 + side * 190
            d.shape([(x0, y - 12), (x1 - side * 14, y - 8), (x1 - side * 14, y + 8), (x0, y + 12)], metal(BRONZE, 90),
                    "wear", ink=1.4)
            d.line([(x0 + side * 70, y - 10), (x0 + side * 70, y + 10)], "#c89a5e", 5, ink=.6)
            # An open hand, its palm towards you.
            d.ellipse(x1, y, 16, 15, ball("#c89a5e"), ink=1.2)
            for k in (-8, -3, 2, 7):
                d.line([(x1 + side * 10, y + k), (x1 + side * 17, y + k * 1.1)], "#c89a5e", 4, ink=.5)
    d.place(f"pair{i}", 320, y, 440, 60)
with d.layer("palms", hidden=True):
    for i, phase in enumerate(PALMS):
        x = 200 + i * 80
        d.ellipse(x, 600, 34, 24, ball("#c89a5e"), ink=1.2)
        moon_phase(d, x, 596, 16, phase)
# Two candles on the ledge below: the light it is seen by.
for x in (90, 550):
    d.glow(x, 700, 160, lit("#ffb56b"), .45)
    d.ellipse(x, 836, 46, 12, metal(BRASS, 0), ink=1.4)
    d.rect(x - 16, 760, 32, 74, satin("#e8dcc0"), ink=1.4)
    d.ellipse(x, 762, 16, 4, "#f8f0dc", ink=.8)
    flame(d, x, 760, 48)

# The globes, close: four glass spheres in bronze cups on the temple's lacquered shelf, lit by one candle.
d = Closeup("TempleGlobes", chapter=4, colour="#4a3a2c", mat="plaster wear", vignette=.95, light=LANTERN,
            ambient="#3a3440")
# The wall behind: old plaster over a painted night of waves, half washed away by the water.
d.rect(-2, -2, 644, 560, "#2a2a34", opacity=.35)
for row in range(5):
    y = 150 + row * 60
    d.line([(x, y + 10 * math.sin(x / 40 + row)) for x in range(-10, 660, 20)], "#6a7890", 4, opacity=.18)
with d.faded(.45):
    for x, y in ((90, 120), (200, 90), (470, 130), (560, 80), (380, 70), (290, 140)):
        d.emblem("star", x, y, 16, "#c8b888")
    moon(d, 150, 200, 22, "#d8ccaa", craters=False)
d.glow(320, 120, 260, "#0c0b10", .5)
# The tide line, ten years high, and the dark below it.
d.line([(-10, 330), (200, 326), (420, 334), (650, 328)], "#c8c0a0", 2.4, opacity=.4)
d.rect(-2, 334, 644, 200, "#1c1a18", opacity=.3)
# The candle at the end of the shelf: the room's one light, close.
d.glow(80, 420, 340, lit("#ffb56b"), .55)
d.glow(320, 470, 420, lit("#ff9f50"), .25)
# The shelf: a thick board of red lacquer worn to the wood, on carved brackets.
# Below the shelf, the doors of the cabinet it crowns: lattice panels, black inside.
d.rect(40, 560, 560, 320, satin("#3e2418"), "wood wear", ink=2)
for x in (60, 330):
    d.rect(x, 590, 250, 280, "#0e0a08", ink=1.6)
    for k in spread(x + 20, x + 230, 8):
        d.line([(k, 590), (k, 870)], "#6a3e2a", 7, ink=.8)
    for k in spread(610, 850, 7):
        d.line([(x, k), (x + 250, k)], "#6a3e2a", 7, ink=.8)
    d.bevel(x, 590, 250, 280, 8, sunk=True)
d.circle(318, 720, 10, ball(BRASS), ink=1).circle(342, 720, 10, ball(BRASS), ink=1)
with d.clip([(40, 560), (600, 560), (600, 880), (40, 880)]):
    d.glow(320, 900, 420, "#000000", .6)
d.rect(30, 516, 580, 48, satin("#6a2e22"), "wood wear", r=4, ink=2, shadow=10)
d.rect(30, 516, 580, 6, "#e0a070", opacity=.45)
d.line([(34, 562), (606, 562)], "#1a0c08", 3)
d.glow(60, 540, 90, lit("#ffc070"), .5, ry=20)
# The candle itself, on a brass dish, wax run down its side.
d.ellipse(60, 512, 34, 9, metal(BRASS, 0), ink=1.4)
d.rect(46, 420, 28, 90, satin("#e8dcc0"), ink=1.4)
d.blob([(46, 426), (40, 470), (44, 476), (50, 440)], "#f4ead0", ink=.8)
flame(d, 60, 420, 52)
for i, p in d.grid("glass", 320, 440, 4, 1, 120, gap=10):
    # A bronze lotus cup under each sphere.
    p.ellipse(0, 70, 44, 12, "#000000", opacity=.4, blur=4)
    p.shape(smooth([(-40, 50), (40, 50), (30, 72), (-30, 72)]), metal("#a8773e", 0), "wear", ink=1.4)
    for k in range(-2, 3):
        p.shape(smooth([(k * 16 - 9, 62), (k * 16, 44), (k * 16 + 9, 62)]), satin("#c89a5e"), ink=.8)
    # The sphere: dark glass, the candle's flame mirrored in it, a cool rim from the window.
    p.circle(0, 0, 56, Gradient(("#2a3a44", "#162028", "#0a1016", "#24343c"), focus=(.4, .4)), ink=1.8)
    p.shape([oval(0, 0, 55, 55), oval(3, 3, 50, 50)], lit("#a8c8d0"), opacity=.35)
    p.ellipse(-26 + i * 4, -34, 12, 7, lit("#fff2d0"), opacity=.85)
    p.circle(-36 + i * 3, -20, 3, lit("#fff6e0"), opacity=.8)
    p.shape(arc(0, 0, 54, 150, 250, 14) + arc(0, 0, 46, 250, 150, 14), lit("#ffb56b"), opacity=.45)
for phase, p in d.variants("phase", range(4), 320, 440, 90):
    p.glow(0, 0, 44, lit("#fff0c8"), .18)
    moon_phase(p, 0, 0, 38, phase)
for i in range(4):
    d.place(f"globe{i}", 320 + (i - 1.5) * 130, 440, 90)
motes(d, 20, 300, 300, 260, n=10, colour=LANTERN)

# The bronze flower, close: four petals round a pivot in a cast dish, and the worn marks on its rim.
d = Closeup("TempleFlower", chapter=4, colour="#3a3430", mat="rock wear", vignette=.95, light=LANTERN, ambient="#3a3440")
# The stone stand it is set in, carved with a ring of waves, warm on the side of the altar's candles.
d.glow(120, 700, 460, lit("#ff9f50"), .5)
d.circle(320, 430, 300, "#1a1614", opacity=.6, blur=14)
d.circle(320, 430, 292, satin("#6a625a"), "rock wear", ink=2.2)
for a in spread(0, 360, 33)[:-1]:
    d.line(arc(320, 430, 278, a, a + 9, 5), "#2a2622", 3, opacity=.55)
# The dish: aged bronze, gone green in its hollows, a raised rim of small beads.
d.circle(320, 430, 262, metal("#7a5a36", 45), "wear", ink=2.4)
d.circle(320, 430, 262, None, "rust")
for a in spread(0, 360, 61)[:-1]:
    d.circle(*polar(320, 430, 254, a), 3.4, ball("#b08850"), ink=.4)
d.circle(320, 430, 232, Gradient(("#4a3622", "#2e2216", "#1a140e"), focus=(.45, .45)), "wear", ink=1.6)
# Rays engraved in the bowl, and its verdigris.
for a in spread(0, 360, 25)[:-1]:
    d.line([polar(320, 430, 60, a), polar(320, 430, 222, a)], "#0e0a06", 1.4, opacity=.5)
    d.line([polar(321, 431, 60, a), polar(321, 431, 222, a)], "#c89a5e", .8, opacity=.25)
for a, r in ((70, 120), (200, 170), (300, 140), (150, 90)):
    d.glow(*polar(320, 430, r, a), 60, "#4f7a68", .35)
# The worn marks: bright notches where the petals have rested a thousand times.
for a in MARKS:
    x, y = polar(320, 430, 245, -a)
    d.circle(x, y, 13, "#1a120a", opacity=.6)
    d.circle(x, y, 10, metal("#f0d8a0", -a), ink=1)
    d.glow(x, y, 30, lit("#ffe0a0"), .35)
d.glow(150, 620, 260, lit("#ffb060"), .3)
d.glow(560, 160, 300, "#000000", .4)
# An altar candle close by, burnt low: the light that all of this is seen by.
d.glow(70, 720, 200, lit("#ffb56b"), .6)
d.ellipse(70, 850, 70, 16, metal(BRASS, 0), ink=1.6)
d.rect(44, 760, 52, 90, satin("#e8dcc0"), ink=1.6)
d.blob([(44, 766), (38, 820), (46, 826), (54, 780)], "#f4ead0", ink=.8)
d.ellipse(70, 762, 26, 6, "#f8f0dc", ink=1)
flame(d, 70, 760, 70)
for i, a in enumerate(PETALS):
    with d.layer(f"petal{i}", box=(320 - 46, 430 - 215, 92, 220)):
        outline = smooth([(320, 430), (282, 340), (288, 270), (306, 236), (320, 222), (334, 236), (352, 270), (358, 340)])
        d.shape(outline, metal(BRONZE), "wear", ink=1.8)
        with d.clip(outline):
            d.shape(smooth([(320, 430), (282, 340), (288, 270), (306, 236), (320, 222), (320, 430)]), "#000000",
                    opacity=.18)
            d.line([(336, 244), (352, 300), (350, 360)], "#ffe6b0", 2.4, opacity=.6)
        d.line([(320, 420), (320, 236)], "#5a3a1c", 3.4)
        d.line([(321, 420), (321, 240)], "#e8c080", 1, opacity=.5)
        for k, y in enumerate((390, 350, 310, 272)):
            w = (26, 32, 30, 20)[k]
            d.line([(320, y), (320 - w, y - 22)], "#5a3a1c", 1.6, opacity=.8)
            d.line([(320, y), (320 + w, y - 22)], "#5a3a1c", 1.6, opacity=.8)
# The pivot: a seed head of bronze, polished by hands.
d.circle(320, 430, 40, "#000000", opacity=.4, blur=5)
d.circle(320, 430, 36, ball("#c89a5e"), ink=1.8)
for a in spread(0, 360, 9)[:-1]:
    d.circle(*polar(320, 430, 20, a), 5, ball("#8a6232"), ink=.6)
d.circle(320, 430, 7, ball("#8a6232"), ink=.6)
with d.layer("bloom", hidden=True):
    d.glow(320, 430, 240, lit(LANTERN), .4)
    d.glow(320, 430, 110, lit("#fff0c8"), .35)

# The altar, close: the six signs inlaid along its far edge, and three hollows under three of them.
d = Closeup("TempleAltar", chapter=4, colour="#4a4038", mat="boards wear", vignette=.95, light=LANTERN, ambient="#3a3440")
d.glow(80, 700, 460, lit("#ff9f50"), .4)
# The altar's top: one slab of granite, its edge carved in a rope, its face worn hollow in the middle by hands.
d.rect(40, 190, 560, 520, "#000000", r=16, opacity=.5, blur=12)
d.rect(46, 196, 548, 500, satin("#6e695e"), "rock wear", r=14, ink=2.4)
d.rect(66, 216, 508, 460, satin("#625d52"), "wear", r=10, ink=1.4)
d.bevel(66, 216, 508, 460, 8, strength=1.2)
with d.clip(rectangle(46, 196, 548, 500, 14)):
    d.glow(110, 660, 420, lit("#ffb060"), .35)
    d.glow(580, 220, 320, "#000000", .35)
for x in spread(76, 564, 40):
    for y in (206, 686):
        d.line(arc(x, y, 6, 200, 340, 6), "#3a3630", 2, opacity=.6)
d.glow(320, 440, 220, "#2a2620", .25)
# The signs, each inlaid in bronze in a sunk cartouche.
for i, sign in enumerate(SIGNS):
    x = 110 + i * 84
    d.rect(x - 36, 244, 72, 72, "#3a342c", r=12, ink=1.4)
    d.bevel(x - 36, 244, 72, 72, 5, sunk=True)
    d.emblem(sign, x + 1.5, 281.5, 50, "#14100a")
    d.emblem(sign, x, 280, 50, metal("#c89a5e"), ink=1)
# Moss in the cracks, old wax, and the tide line ten years of water left.
d.line([(520, 216), (500, 300), (530, 380), (512, 470)], "#1e1c18", 1.8)
d.marks([lump(d.rng, d.rng.gauss(x, 24), d.rng.gauss(y, 8), q, q * .7, .5, 7)
         for x, y in ((540, 230), (80, 660), (560, 640)) for q in (d.rng.uniform(3, 8) for _ in range(26))], "#5f7c42", .85)
for x, y in ((140, 520), (470, 560), (300, 600)):
    d.blob(lump(d.rng, x, y, 9, 6), "#e8dcc0", ink=.6, opacity=.7)
for i, x in enumerate((110, 194, 362)):
    d.circle(x, 400, 46, "#000000", opacity=.35, blur=5)
    d.circle(x, 400, 44, satin("#6a655a"), "wear", ink=1.4)
    recess(d, x, 400, 74, 74, "#1a1814", r=37)
    d.place(f"hollow{i}", x, 400, 76)
# A faded red runner along its near edge, and a candle at the corner: the room's one light.
d.shape([(40, 700), (600, 700), (610, 870), (30, 870)], satin("#7a2a26"), "cloth", ink=2)
d.line([(40, 716), (600, 716)], "#c8a060", 3, opacity=.6)
d.glow(520, 820, 260, "#000000", .4)
d.glow(90, 700, 300, lit("#ffb56b"), .5)
d.ellipse(92, 842, 66, 16, "#000000", opacity=.4, blur=5)
d.ellipse(90, 836, 60, 14, metal(BRASS, 0), ink=1.6)
d.rect(66, 730, 48, 104, satin("#e8dcc0"), ink=1.6)
d.blob([(66, 740), (60, 790), (68, 796), (76, 750)], "#f4ead0", ink=.8)
d.ellipse(90, 732, 24, 6, "#f8f0dc", ink=1)
flame(d, 90, 730, 64)
with d.layer("cover", hidden=False):
    d.rect(64, 354, 512, 132, "#000000", r=12, opacity=.45, blur=8)
    d.rect(70, 360, 500, 120, satin("#7a7468"), "rock wear", r=10, ink=1.8)
    d.bevel(70, 360, 500, 120, 6)
    with d.clip(rectangle(70, 360, 500, 120, 10)):
        d.glow(120, 480, 260, lit("#ffb060"), .3)
    d.ellipse(320, 420, 44, 22, ball("#a39c8c"), "wear", ink=1.4)
    d.emblem("flower", 320, 420, 30, "#4a463c", carved=True)
with d.layer("knot", hidden=True):
    d.glow(320, 600, 140, lit(LANTERN), .35)

# The films that end it.
d = Room("RainOverTemple", chapter=4, vanish=(320, 480), sight=20)
sky(d, [SILT, "#3a4348", "#5a6468", "#7d878a"], clouds=8)
hills(d, 120, ranges=2)
ground(d, "#2f3c40", mat="water", far=40)
d.rect(0, 480, 640, 380, grad("#3b4a50", "#1c2428"), "water", opacity=.6)
d.shape("M230 482Q320 430 410 482Z", "#2a302e", ink=1.2, opacity=.85)
with d.layer("rings"):
    for i in range(26):
        x, y = d.rng.uniform(20, 620), d.rng.uniform(500, 840)
        d.ellipse(x, y, 18 + i % 4 * 6, 5 + i % 3, None, ink=.8)
# The tram at the village gate, far across the water, and its lamp, which comes on as the rain begins.
d.rect(66, 462, 66, 18, "#2a2c2a", ink=.8, opacity=.95)
d.line([[(90, 462), (100, 448)]], "#2a2c2a", 1.6)
with d.layer("tramLamp"):
    d.glow(70, 471, 46, LANTERN, 1)
    d.glow(70, 530, 16, LANTERN, .6, ry=50)
    for k in range(5):
        d.rect(80 + k * 10, 466, 6, 6, lit("#f0c878"), ink=0)
    d.circle(70, 471, 4, lit("#fff0c8"))
# The rain as it falls: three sheets of streaks that the films show by turns.
for k in range(3):
    with d.layer(f"fall{k}"):
        for length, opacity in ((18, .3), (42, .42)):
            starts = [(d.rng.uniform(0, 660), d.rng.uniform(-40, 860)) for _ in range(90)]
            d.line([[(x, y), (x - length * .18, y + length)] for x, y in starts], "#d8e4f4", opacity=opacity)
rain(d, drops=320)

d = Drawing("TwoPhotographs", chapter=4)
d.rect(0, 0, 640, 860, grad("#3a3028", "#1e1814"))
d.rect(40, 560, 560, 30, "#5a4632", "wood", ink=1.6)
for x, turn in ((220, -4), (420, 5)):
    with d.layer(f"photo{'AB'[x > 300]}"):
        q = photo(d, x, 450, 170, 210, turn=turn)
        bust(q.at(0, 0, .4), hair="bob", streak="#e8e6dc", clothes="#c8a03a", collar="cardigan") if x < 300 else \
            bust(q.at(0, 0, .4), hair="messy", clothes="#6d7f94", collar="jumper")
d.glow(320, 300, 260, LANTERN, .2)

d = Room("SummerNight", chapter=4, vanish=(320, 500), sight=30)
sky(d, ["#0c1428", "#1c2a44", "#2c3a52", "#3a4658"], clouds=2, stars=120)
moon(d, 500, 120, 26)
hills(d, 120, ranges=2)
ground(d, "#1a2a3a", mat="water", far=50)
d.rect(0, 500, 640, 360, grad("#1a2a3a", "#0a1018"), "water", opacity=.6)
with d.layer("near"):
    d.glow(150, 560, 30, LANTERN, .9)
    d.circle(150, 560, 6, lit("#ffd79a"))
with d.layer("far"):
    d.glow(470, 520, 22, LANTERN, .9)
    d.circle(470, 520, 4, lit("#ffd79a"))
