"""The cast: portraits for dialogue (`<who>_<face>`, and `<who>_` for a line that names none) and avatars for the phone."""

from kit import *

HAIR = "#2f2630"
FACES = {"": "calm", "calm": "calm", "startled": "shock", "sad": "sad", "smiling": "smile"}


def lina(p, mood="calm"):
    head = bust(p, "bob", HAIR, clothes="#c9982f", collar="cardigan", streak=WHITE, mood=mood)
    bow(head, 52, -70, 62, turn=24, w=6)


def ren(p, mood="calm"):
    head = bust(p, "messy", HAIR, skin="#e2c6ae", clothes="#5f7488", collar="jumper", mood=mood, jaw=.15)
    for x, y in ((-34, 0), (44, 6), (-70, 24), (74, 28)):
        head.emblem("drop", x, y, 8, "#cfe6ee")
    # His outline does not quite close.
    for gap in ("M-62 120Q-80 124-96 128", "M127 160Q134 180 137 204", "M47 46L36 60"):
        head.line(gap, "#b9ccd6", 3.2, .85)


def little_ren(p, mood="calm"):
    coat = "#e6b62e"
    small = p.at(0, 30, .85)
    small.shape(mirrored("M0-20C70-30 104 30 84 84H0"), satin(darker(coat, .2)), ink=1.8)
    bust(small, "messy", HAIR, clothes=coat, collar="coat", mood=mood, jaw=-.3)
    q = p.at(84, 132)
    q.glow(0, 6, 62, FLAME, .7).wire("M-18-26C-24-70 24-70 18-26", IRON, 3.5)
    q.blob([(-19, -22), (19, -22), (27, 8), (19, 36), (-19, 36), (-27, 8)], grad("#fff3c8", "#f5b04e"))
    flame(q, 0, 28, 34)
    q.shape("M-12-36H12L23-19H-23Z", metal(IRON)).rect(-25, 32, 50, 15, metal(IRON), r=4)


def otto(p, mood="calm"):
    head = bust(p, "bald", STEEL, clothes="#4f4036", collar="cardigan", moustache="#b9bcc0", jaw=1, old=True, mood=mood)
    chain(head, "M4 210Q40 232 72 196", 6, BRASS)


def gran(p, mood="calm"):
    head = bust(p.at(0, 16, .92), "bun", "#b9b6b4", clothes="#55504f", collar="robe", old=True, accent=PAPER,
                headscarf="#39467e", mood=mood)
    spindle = head.at(-84, 176, turn=14)
    spindle.wire("M0-70V54", OAK, 6).ellipse(0, 4, 15, 32, satin(THREAD)).ellipse(0, 36, 25, 6, satin(WALNUT))
    spindle.line([[(-13, y), (13, y - 7)] for y in range(-12, 28, 6)], darker(THREAD), 1)


def vera(p, mood=None):
    p.rect(-124, -160, 248, 352, satin(WALNUT), "wood", ink=1.8).rect(-108, -144, 216, 336, grad("#ffdf9a", "#eaa64e"))
    shade = "#6a3f30"
    with p.faded(.8):
        p.ellipse(0, 0, 50, 62, shade, ink=0).shape(mirrored("M0 50H22Q24 84 70 96Q102 110 104 192H0"), shade, ink=0)
        p.shape("M46-8L64 16 46 24Z", shade, ink=0)
        for angle in (-100, -66, -32, 2, 36):
            p.at(*polar(0, -8, 66, angle), turn=angle).rect(-16, -11, 32, 22, shade, r=9, ink=0)
    p.line([[(-108, y), (108, y)] for y in range(-124, 190, 22)], "#8a5a2c", 1.2, .4)
    p.line("M88-144V-40", INK, 1.2).circle(88, -34, 6, None, ink=1.6)


def loudspeaker(p, mood=None):
    horn = "#8f9a94"
    p.rect(-92, -40, 24, 232, tube(IRON), "rust", ink=1.6).wire("M-80 70Q-40 80-30 20", IRON, 12)
    q = p.at(0, -14, turn=8)
    q.rect(-104, -30, 52, 60, tube(horn, 90), "wear", r=14, ink=1.6)
    q.shape("M-56-24Q20-30 76-100V100Q20 30-56 24Z", tube(horn, 90), "rust", ink=1.8, size=.6)
    q.shape("M76-100C118-96 124-30 120 4L110 26 117 46Q106 98 76 100C32 96 32-96 76-100", satin(horn), ink=1.8)
    q.ellipse(76, 0, 27, 84, grad("#14181c", "#3d4644", angle=0)).ellipse(68, 0, 11, 22, ball(horn))


def mum(p):
    bust(p, "bun", "#4a3630", clothes="#5f8fb8", collar="robe", accent=WHITE, mood="smile", jaw=.2)


def theo(p):
    bust(p, "crop", "#3a2c26", glasses=True, jaw=.4, clothes=GREEN, collar="jumper")


def yuna(p):
    head = bust(p, "buns", "#6b4030", collar="scarf", mood="smile", clothes="#77705f", accent=ORANGE)
    head.line("M28 34L44 29", "#4f9ad0", 5)


s = Sheet("Cast")
for draw in (lina, ren, little_ren, otto, gran, vera, loudspeaker):
    for face, mood in FACES.items():
        with s.sprite(f"{draw.__name__}_{face}", 300, 380) as p:
            draw(p, mood)

AVATARS = {
    1001: (ren, "#a9bcc4"), 1002: (lina, "#7f9c94"), 1003: (theo, "#c9c2a0"), 1004: (yuna, "#d9a9a0"),
    1005: (mum, "#c4b8cf"), 1006: (otto, "#a89878"), 1007: (gran, "#b9b49c"), 1008: (vera, "#eaa64e"),
    1009: (None, "#0b0c12"), 1010: (loudspeaker, "#4f6a6c"), 1011: (little_ren, "#5a6f84"),
}
for role, (draw, backdrop) in AVATARS.items():
    with s.sprite(f"mRole{role}icon", 128) as p:
        p.circle(0, 0, 62, satin(backdrop), ink=0)
        with p.clip(oval(0, 0, 62, 62, 64)):
            if draw:
                draw(p.at(0, 16, .5))
            else:
                p.glow(0, 4, 58, FLAME, .5).emblem("lantern", 0, 0, 68, "#ffd98a")
        p.circle(0, 0, 62, None, ink=1.6)
