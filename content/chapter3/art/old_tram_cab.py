"""The old tram's cab, its controller, and the line down into the water."""

from _station import *

# The controller's rings, outer first: the angle of each one's piece of rail, clockwise from twelve, as drawn.
# A tap turns a ring an eighth clockwise; the rails line up after 0, 3 and 6 taps, or any number more on each.
SPOKES = (0, 225, 90)
RINGS = ((270, 200), (196, 128), (124, 60))
WATER = "#2f5a66"


def controller_ring(p, outer, inner, angle, colour):
    """One brass ring of the controller with its piece of rail, about the pen."""
    p.shape([oval(0, 0, outer, outer), oval(0, 0, inner, inner)], metal(colour), "brushed", shadow=4)
    p.line(arc(0, 0, outer - 6), darker(colour, .4), 3).line(arc(0, 0, inner + 6), darker(colour, .4), 3)
    for a in range(0, 360, 45):
        p.circle(*polar(0, 0, (outer + inner) / 2, a + 22.5), 5, ball(darker(colour, .2)))
    start, end = polar(0, 0, inner + 4, angle), polar(0, 0, outer - 4, angle)
    for side in (-14, 14):
        a, b = polar(*start, side, angle + 90), polar(*end, side, angle + 90)
        p.line([a, b], STEEL, 7, ink=1)
    for t in spread(.12, .88, 3):
        x, y = lerp(start, end, t)
        p.line([polar(x, y, 22, angle + 90), polar(x, y, 22, angle - 90)], WALNUT, 8, ink=1)


def line_into_water(p, w, h):
    """The view ahead: the rails running down into the reservoir and the mist, w by h about the pen."""
    with p.clip(rectangle(-w / 2, -h / 2, w, h)):
        p.rect(-w / 2, -h / 2, w, h, grad(lit("#0c1f29"), lit("#3c6670"), lit("#86aaa6")), ink=0)
        p.shape(f"M{-w / 2} {h * .05}Q0 {-h * .02} {w / 2} {h * .08}V{h / 2}H{-w / 2}Z", lit(WATER), "water", ink=0)
        p.shape(f"M-6 {h * .06}L{-w * .3} {h / 2}H{w * .3}L6 {h * .06}Z", lit("#3a3a30"), ink=0)
        p.line([[(-3, h * .06), (-w * .2, h / 2)], [(3, h * .06), (w * .2, h / 2)]], lit("#b9c4bc"), 3)
        p.glow(0, h * .02, w * .5, lit("#d9dccb"), .5, ry=h * .12)
        p.emblem("wave", -w * .3, h * .3, 30, lit("#5a8a9a")).emblem("wave", w * .28, h * .34, 26, lit("#5a8a9a"))


def tram_going(p):
    """The old tram from behind, 200 wide, with one lit window."""
    p.shape("M-100 60V-70Q-100-96-70-96H70Q100-96 100-70V60Z", satin("#4b5660"), "wear")
    p.rect(-80, -80, 70, 56, lit("#ffd98a"), r=6).rect(10, -80, 70, 56, lit("#1a2a30"), r=6)
    p.rect(-100, 40, 200, 20, IRON).circle(-60, 64, 14, ball("#3a3438")).circle(60, 64, 14, ball("#3a3438"))
    p.glow(-45, -52, 80, lit(FLAME), .35)


d = room("OldTramCab", eye=1.55, x=.12, vanish=(326, 384), exposure=.5, light="#bfe3d6", ambient="#2a3c44")
d.interior(w=2.6, depth=2.6, h=2.5, wall="#8a8a70", mat="wear moss", floor="#5a5040", floor_mat="planks wear", dado=.95, trim=WALNUT, dado_mat="planks", ceiling="#4a4a3c", ceiling_mat="planks", beams=2)
# The windscreen, three panes wide: the one light of the cab is the moon on the water ahead.
view = d.back.at(0, 1.66, .0042)
line_into_water(view, 500, 250)
for v in (1.1, 2.18):
    d.back.rect(-1.1, v - .03, 2.2, .08, WALNUT).bevel(-1.1, v - .03, 2.2, .08, .015)
for u in (-1.1, -.36, .36, 1.06):
    d.back.rect(u - .02, 1.1, .06, 1.1, WALNUT).bevel(u - .02, 1.1, .06, 1.1, .012)
d.back.line([(-.9, 1.2), (-.5, 1.75)], IRON, .015).circle(-.9, 1.2, .025, ball(IRON))
route_strip(d.back.at(0, 2.32, .0011), 300)
d.light(.1, 2.0, 2.9, "#bfe3d6", 1.5, 2.4)
d.shaft([[(-1.05, 2.15, 2.6), (-.4, 2.15, 2.6), (-.4, 1.15, 2.6), (-1.05, 1.15, 2.6)],
         [(-.32, 2.15, 2.6), (.32, 2.15, 2.6), (.32, 1.15, 2.6), (-.32, 1.15, 2.6)],
         [(.4, 2.15, 2.6), (1.02, 2.15, 2.6), (1.02, 1.15, 2.6), (.4, 1.15, 2.6)]], (.08, -.62, -1), "#bfe3d6", .7)
# The side windows, misted over; silt and a tide line where the water stood in the cab.
for face, z in ((d.left, 1.75), (d.right, 1.75)):
    window(face, z, 1.05, w=.75, h=.85, panes=(1, 2), view="#1a3a44")
for face in (d.left, d.right):
    face.rect(0, .55, 2.6, .035, "#4a5a48", "wear", opacity=.6)
d.back.rect(-1.3, .55, 2.6, .035, "#4a5a48", "wear", opacity=.6)
cobweb(d.back, -1.3, 2.5, r=.45, start=90)
cobweb(d.back, 1.3, 2.5, r=.35, start=180)
ivy(d.right, 2.4, 2.5, w=.4, h=.8)
dash = d.model(0, 2.55)
panel_face = dash.box(0, 0, 0, 2.4, .95, .35, "#4a3a2c", "wood wear").front
for u in (-.9, -.3, .3, .9):
    panel_face.rect(u - .26, .12, .52, .62, "#3a2c20", "wood wear").bevel(u - .26, .12, .52, .62, .02, True)
    for x in (u - .22, u + .22):
        panel_face.circle(x, .8, .012, ball(GOLD))
dash.box(0, .95, -.02, 2.44, .04, .39, "#5a4634", "wood")
dash.rod([(-1.15, .9, .37), (1.15, .9, .37)], .018, GOLD)
for u in (-.15, .55):
    gauge(panel_face.at(u, .84, .0016), 0, 0, 46, .15)
handwheel(panel_face.at(.95, .6, .0018), 0, 0, 70, "#a8503f")
lever(panel_face.at(-.25, .5, .0016), 0, 0, 120, True, "#a8503f")
top = dash.level(.99)
with d.layer("routeCard"):
    top.rect(.55, .08, .34, .24, "#d9cba8", "paper wear").scribble(.58, .12, .28, .16, rows=3)
d.model(0, 2.4, y=2.15).lathe(0, 0, 0, [(.14, 0), (.16, .04), (.12, .24), (.02, .3)], GOLD)
with d.layer("controller", warm=.6):
    c = d.model(-.65, 2.15)
    body = c.box(0, 0, -.1, .34, .98, .3, "#3a3438", "brushed wear")
    body.front.rect(-.12, .55, .24, .12, metal(GOLD), r=.01).digits("3", 0, .61, .07, "#2b1c18")
    body.front.bevel(-.15, .05, .3, .88, .012)
    for y in (.12, .45, .85):
        for x in (-.13, .13):
            body.front.circle(x, y, .01, ball(IRON))
    c.box(0, .92, -.12, .38, .06, .34, "#2a2428", "brushed")
    top = c.level(.98)
    for r, colour in ((.15, GOLD), (.11, "#c9a23f"), (.07, "#e0bc58")):
        top.circle(0, .05, r, metal(colour))
    top.circle(0, .05, .03, "#1c1410")
    d.floor.glow(-.65, 2.05, .35, "#0c1418", .55, ry=.12)
with d.layer("crankSet", hidden=True, warm=.6):
    d.model(-.65, 2.25).rod([(0, 1.04, 0), (.14, 1.12, 0), (.14, 1.22, .02)], .02, IRON)
with d.layer("hum", hidden=True):
    for x in (-.3, .3):
        d.card(x, 1.02, 2.5).circle(0, 0, .04, lit("#8dffc0")).glow(0, 0, .15, lit("#8dffc0"), .6)
with d.layer("clip", warm=.7):
    d.card(.25, .97, 2.5).rect(-.12, -.05, .24, .1, metal(GOLD), r=.01).rect(-.1, .0, .2, .03, IRON)
with d.layer("clipTicket", hidden=True):
    old = d.card(.25, 1.0, 2.48).at(0, 0, .0022)
    old.rect(-46, -30, 92, 60, "#d9a85c", "paper", r=4, shadow=3).digits("42", -6, -2, 30, "#2b1c18", 3).circle(30, 0, 8, "#1c1410")
with d.layer("cordLoose"):
    d.card(.85, 0, 2.3).at(0, 0, .0045).wire("M0-560Q10-470 0-380", "#c2a26a", 6)
with d.layer("thread", hidden=True):
    d.card(.5, 0, 2.4).at(0, 0, .0045).line("M-55-210Q60-260 76-400", THREAD, 3)
with d.layer("cord", hidden=True, warm=.8):
    cord = d.card(.85, 0, 2.3).at(0, 0, .0045)
    cord.wire("M0-560Q4-470 0-380", "#c2a26a", 6).circle(0, -372, 12, ball(WALNUT))
    bow(cord, 0, -400, 44)
# Silt on the boards, and the driver's stool near the eye.
for x, z, r in ((.6, 1.9, .45), (-.3, 2.3, .35), (1.0, 2.4, .3)):
    d.floor.blob(lump(d.rng, x, z, r, r * .5), "#4a4a38", "dirt", opacity=.55)
puddle(d, .15, 1.95, .35)
litter(d, .3, 2.1, n=6, r=.6, colour="#b9772f", leaves=True)
footprints(d.floor, (-.2, 1.7), (.3, 2.3), 4)
stool(d, .75, 1.95, h=.62, r=.19, colour=WALNUT)

d = closeup("TramController", "#3a3438", "brushed wear")
plate(d, 320, 430, 600, 600, "#4a3a2c", "wood wear", r=30, edge=10, screws=False, shadow=18)
d.circle(320, 430, 286, "#1c1a1c", shadow=6)
for i, ((outer, inner), angle) in enumerate(zip(RINGS, SPOKES)):
    with d.part(f"ring{i}", 320, 430, 2 * outer + 14) as p:
        controller_ring(p, outer, inner, angle, (GOLD, "#c9a23f", "#e0bc58")[i])
d.circle(320, 430, 56, metal(IRON), shadow=6).circle(320, 430, 22, "#1c1410")
with d.layer("crank", hidden=True):
    d.wire("M320 430L320 330L400 300", IRON, 16)
    d.circle(400, 300, 18, ball(GOLD))


s = Sheet("OldTramCabItems", chapter=3)
with s.sprite("m3_train_view", 640, 860) as p:
    line_into_water(p, 640, 860)
with s.sprite("m3_train_tram", 200, 170) as p:
    tram_going(p)
