"""Silhouettes and portraits."""

from .colour import BLACK, INK, RED, WHITE, darker, grad, lighter, lit, mix, satin
from .geometry import arc, mirrored, oval
from .space import prop

# Hair as (behind the head, in front of it). The head is 124 wide, with its eyes at y = 4 and its chin at 78.
HAIR = {
    "short": ("M-62 14C-92-50-52-104 4-102C60-104 90-48 62 14Z",
              "M-63 6C-84-60-44-100 4-98C54-100 82-56 63 6L55-26 46-18 38-44 24-20 14-46-4-18-10-44-32-20-36-42-52-20Z"),
    "bob": ("M-74 70C-98-10-78-102 0-102C78-102 98-10 74 70Q0 92-74 70",
            "M-56 66C-96 0-74-98 0-98C74-98 96 0 56 66Q62 20 50-22L26-20 22-40 17-19-14-19-19-42-24-20-50-22Q-62 20-56 66"),
    "long": ("M-88 170C-80 60-112-102 0-102C112-102 80 60 88 170Z",
             "M-66 160C-70 60-104-98 0-98C104-98 70 60 66 160C44 110 68 30 48-18Q24-30 12-62Q-8-22-50-10C-66 30-44 110-66 160"),
    "bun": ("M-62 20C-88-40-64-84-26-94C-46-146 46-146 26-94C64-84 88-40 62 20Z",
            "M-62 14C-80-56-46-96 0-96C46-96 80-56 62 14Q54-34 0-60Q-54-34-62 14"),
    "ponytail": ("M-62 20C-90-50-56-102 0-102Q34-102 50-84C120-110 110 10 96 110Q70 60 70-10L62 20Z",
                 "M-58 44C-90-40-56-98 0-98C56-98 86-40 58 44Q60-6 42-36Q20-14-8-14Q4-28 4-42Q-18-16-50-14Q-58 10-58 44"),
    "parted": ("M-62 14C-86-50-54-100 4-100C58-100 86-48 62 14Z",
               "M-62 8C-80-60-44-98 4-98C54-98 78-56 62 8L54-8Q52-40 32-56Q-6-30-46-38L-55-8Z"),
    "messy": ("M-62 24L-76 14-70-8C-98-56-52-100-10-100L0-114 8-101 30-108 30-98C70-92 88-46 72-10L78 16 62 24Z",
              "M-60 26C-88-60-44-100 4-98C54-100 86-56 60 26L52-22 44-2 36-40Q30-14 16-4L14-44Q6-16-8 0L-12-42Q-20-16-34-6L-36-40Q-50-20-52-6Z"),
    "crop": ("M-61 4C-80-50-50-96 0-96C50-96 80-50 61 4Z", "M-61 4C-76-60-44-94 0-94C44-94 76-60 61 4L52-20 48-48Q0-58-48-48L-52-20Z"),
    "buns": ("M-62 20Q-76-20-68-50C-120-70-76-134-40-92Q0-108 40-92C76-134 120-70 68-50Q76-20 62 20Z",
             "M-58 40C-90-40-56-98 0-98C56-98 90-40 58 40Q58-6 46-28Q20-22 4-50Q-14-22-46-28Q-58-6-58 40"),
    "bald": ("M-60 22Q-78-14-58-48H58Q78-14 60 22Z", None),
}
# Brow tilt, eye opening and mouth.
MOODS = {
    "calm": (0, 1, "M-11 50Q0 52 11 50"), "smile": (-1, .85, "M-15 47Q0 59 15 47"), "sad": (-7, .8, "M-11 53Q0 47 11 53"),
    "stern": (7, .72, "M-12 52Q0 49 12 52"), "shock": (-5, 1.3, None), "shut": (-2, 0, "M-10 50Q0 54 10 50"),
}
BODIES = {
    "coat": "M0-84H3L4-82Q11-81 12-76L15-48 13-43 11-46 13-26H8L7-3 10 0H2L1.5-26H0",
    "dress": "M0-84H2.5L3-82Q9-81 10-76L13-48 11.5-44 9.5-49 8-66 6.5-60 15-28H6L5-3 7 0H2L1.5-28H0",
    "suit": "M0-84H3L4-82Q12-81 12.5-76L15-47 13-42 11-47 9.5-68 9-46 7.5-3 10.5 0H2.5L1-42H0",
    "robe": "M0-85H4Q11-82 12-75L18-46 11-42 15 0H0",
}


def _eye(q, opening, iris, skin):
    if not opening:
        q.line("M13 5Q26 13 40 4", INK, 2.6)
        return
    eye = q.at(26, 5, squash=opening)
    white = "M-13 2Q-8-10 3-9Q11-8 14 0Q9 8 0 8Q-8 8-13 2"
    eye.shape(white, "#efe8df", ink=0)
    with eye.clip(white):
        eye.circle(0, -1, 8, grad(darker(iris, .6), lighter(iris, .2)), ink=.6).circle(0, -1, 3.8, BLACK, ink=0)
        eye.rect(-14, -11, 30, 6, INK, opacity=.25)
    eye.shape("M-14 3Q-9-12 3-11Q12-10 18 0Q10-7 3-7.5Q-7-8-14 3", INK, ink=0).line("M-9-13Q3-17 13-10", darker(skin, .45), 1)


def bust(p, hair="short", hair_colour="#2f2630", skin="#e8c3a2", clothes="#3f5670", collar="shirt", mood="calm",
         eyes="#5a4030", glasses=False, old=False, beard=False, hat=None, accent=RED, jaw=0,
         streak=None, moustache=None, headscarf=None):
    """A portrait filling 300 x 380 about the pen. hair: short messy crop bob long bun buns ponytail parted bald.
    collar: shirt sailor scarf coat robe jumper cardigan. mood: calm smile sad stern shock shut. hat, streak,
    moustache and headscarf are colours. jaw: 0 fine to 1 square. Returns a pen on the head (eyes at y = 4, chin 78)."""
    p, shade = p.at(0, -38), mix(skin, "#7a3f48", .38)
    (behind, fringe), (tilt, opening, mouth) = HAIR[hair], MOODS[mood]
    if headscarf:
        p.shape(mirrored("M0-108C70-108 96-30 76 40Q66 90 20 110H0"), satin(darker(headscarf)), ink=1.8)
    else:
        p.shape(behind, grad(darker(hair_colour, .15), darker(hair_colour, .5)), ink=1.8)
    torso = mirrored("M0 100H30Q52 116 96 128C128 138 134 180 140 228H0")
    p.shape(torso, satin(clothes), ink=1.8).shape("M96 128C128 138 134 180 140 228H70Q104 190 96 128", INK, opacity=.25)
    p.line("M-92 178Q-98 204-94 228M92 178Q98 204 94 228M-60 200L-70 226", darker(clothes, .6), 2)
    p.shape(mirrored("M0 50H23Q22 96 30 106L0 146"), skin, ink=1.4).shape("M-23 56H23L25 94Q0 104-23 78Z", shade, ink=0)
    if collar in ("shirt", "sailor"):
        p.shape("M-8 140H8L6 154 15 214 0 228-15 214-6 154Z" if collar == "shirt" else "M0 166L-30 216-8 208 0 180 8 208 30 216Z", satin(accent))
    if collar == "jumper":
        p.shape("M-30 100L0 134 30 100 46 110 0 168-46 110Z", darker(clothes, .25))
    if collar == "cardigan":
        p.shape("M-30 104L0 136 30 104 0 204Z", satin(WHITE)).line("M-36 106L0 204V228M36 106L0 204", darker(clothes, .2), 11, ink=1)
        p.circle(0, 214, 4, "#5a3826")
    for mirror in (True, False):
        q = p.at(0, 0, mirror=mirror)
        if collar in ("shirt", "jumper", "cardigan"):
            q.shape("M26 94L42 112 28 154 0 136Q22 118 26 94", satin(WHITE), shadow=2)
        elif collar == "sailor":
            q.shape("M28 102L86 126Q56 160 0 178V144Q22 126 28 102", satin(WHITE), shadow=2).line("M74 126Q48 154 6 168", clothes, 3)
        elif collar == "coat":
            q.shape("M27 88L56 104 66 140 50 146 58 162 0 226V146Q26 120 27 88", satin(lighter(clothes, .1)), shadow=3)
        elif collar == "robe":
            q.shape("M27 96L46 112Q20 170-40 228H-66Q12 150 27 96", satin(accent), shadow=2)
        q.ellipse(61, 14, 9, 16, skin if mirror else shade)
    if collar == "scarf":
        p.shape("M14 130L48 126 58 222 22 226Z", satin(accent), "cloth", shadow=3)
        p.shape("M-34 86Q0 106 34 86Q58 104 50 128Q0 162-50 128Q-58 104-34 86", satin(accent), shadow=3)
        p.line("M-42 108Q0 136 44 106M-30 130Q4 144 36 126", darker(accent, .5), 1.6)
    face = mirrored(f"M0-84C44-84 62-56 60-6C60 22 {54 + jaw * 6} {42 + jaw * 12} {34 + jaw * 10} {61 + jaw * 6}Q{14 + jaw * 10} 79 0 79")
    p.shape(face, grad(lighter(skin, .18), skin, angle=20), ink=1.6)
    with p.clip(face):
        p.shape("M40-90Q56-10 44 26Q38 58 4 82H70V-90Z", shade, opacity=.6)
        if fringe:
            p.at(2, 9).shape(fringe, shade, opacity=.75)
        p.glow(-34, 32, 22, "#d8605c", .28).glow(34, 32, 22, "#d8605c", .28)
    if beard:
        p.shape(mirrored("M0 38Q18 34 28 48Q50 46 58 18Q62 84 0 104"), satin(hair_colour)).ellipse(0, 52, 14, 6, skin, ink=0)
    for mirror in (True, False):
        q = p.at(0, 0, mirror=mirror)
        _eye(q, opening * (.8 if old else 1), eyes, skin)
        q.shape(f"M12 {tilt - 17}Q28 -25 44 {-16 - tilt / 2}Q28 -20 12 {tilt - 13}Z", darker(hair_colour), ink=.6)
        if old:
            q.line("M15 18Q27 23 39 16M14 33Q24 42 24 56M44 6L51 10M0-36Q16-38 30-33", darker(skin, .5), 1.2, .6)
        if glasses:
            q.circle(27, 6, 20, "#cfe6ee", opacity=.15).line([arc(27, 6, 20), [(0, 1), (7, 3)], [(47, 2), (60, -2)]], "#3a2c26", 2.4)
    for x in (-29, 23) if opening else ():
        p.circle(x, 2, 2.1, "#ffffff", ink=0)
    p.shape("M3 10Q5 24 9 31L0 35Q5 28 3 10", shade, ink=0).line("M-5 33Q0 36 6 33", darker(skin, .55), 1.4)
    if mouth:
        p.ellipse(0, 56, 7, 2.6, "#c0605c", opacity=.4).line(mouth, "#74383a", 2)
    else:
        p.ellipse(0, 54, 7, 9, "#4a2228")
    if moustache:
        p.shape(mirrored("M0 37Q20 32 31 55Q12 53 0 46"), satin(moustache))
    if fringe:
        p.shape(fringe, grad(lighter(hair_colour, .14), hair_colour, darker(hair_colour, .3), angle=60), ink=1.6)
        with p.clip(fringe):
            if streak:
                p.shape("M-6-97Q-52-76-52-20L-58 70-70 60Q-80-70-14-99Z", grad(streak, darker(streak, .2)), ink=.6)
            p.marks([oval(x, -66 + x * x / 150, 2.4, p.rng.uniform(6, 13), 8) for x in range(-54, 40, 6)], lighter(hair_colour, .5), .4)
            for x in range(-75, 80, 15):
                p.line(f"M{x * .15} -96Q{x * 1.1} -76 {x} {abs(x) * 2 - 40}", darker(hair_colour, .5), 1.1, .55)
    if headscarf:
        p.shape(mirrored("M0-106C66-106 92-30 70 34Q58 76 8 92L40 72Q72 10 52-36Q34-62 0-64"), satin(headscarf), ink=1.6)
        p.shape("M0 90L-26 128-6 122 0 102 10 126 28 122Z", satin(headscarf)).circle(0, 92, 9, satin(headscarf))
    if hat:
        p.shape("M-66-44L-84-84Q0-136 84-84L66-44Z", satin(hat), ink=1.6).rect(-67, -58, 134, 16, darker(hat, .45))
        p.shape("M-68-44H68Q56-16 0-16Q-56-16-68-44", satin(BLACK)).emblem("star", 0, -80, 24, "#d9b054", ink=.8)
    return p


def silhouette(p, body="coat", hair="short", colour="#12131c", rim="#ffcf87", hat=False, opacity=1):
    """A standing figure, 100 units tall with its feet at the origin. body: coat dress suit robe."""
    with p.faded(opacity):
        for pen, tone in [(p.at(-.55, -.3), rim)] * bool(rim) + [(p, colour)]:
            head, tone = pen.at(0, -91, .082), lit(tone)
            pen.shape(mirrored(BODIES[body]), tone, ink=0)
            head.ellipse(0, 0, 60, 84, tone, ink=0).shape(HAIR[hair][0], tone, ink=0)
            if hat:
                head.shape("M-130-40Q-70-60-62-70L-52-130H52L62-70Q70-60 130-40Z", tone, ink=0)


@prop
def person(m, h=1.7, body="coat", hair="short", colour="#12131c", rim="#ffcf87", hat=False, ghost=False):
    """A rim-lit silhouette standing in a room, or a pale ghost."""
    p = m.d.card(*m.origin).at(0, 0, h * m.scale / 100)
    if ghost:
        p.glow(0, -55, 45, "#bfe6e0", .35, ry=75)
        silhouette(p, body, hair, "#cfeee8", None, hat, .55)
    else:
        m.level().glow(0, 0, .5, "#05070a", .7)
        silhouette(p, body, hair, colour, rim, hat)


@prop
def cat(m, colour="#7d8088", eyes="#e9d45a", paw=WHITE):
    """Sitting, watching you; as it comes, Miso."""
    m.level().glow(0, 0, .25, "#05070a", .6)
    p = m.d.card(*m.origin).at(0, 0, m.scale * .004)
    p.line("M20-5Q56-2 48-30Q42-46 52-54", colour, 9, ink=.8)
    p.shape(mirrored("M0-92H8L21-106 23-82Q27-68 17-60C30-46 42-20 29 0H0"), satin(colour))
    p.line("M-9-30V-1M9-30V-1M0-22V0", darker(colour, .6))
    p.ellipse(-8, -4, 8, 5, paw or colour).ellipse(9, -4, 8, 5, colour).ellipse(0, -48, 9, 13, lighter(colour, .25), ink=0)
    p.line("M-5-91V-85M0-92V-84M5-91V-85M20-40L27-37M22-30L30-26M-20-40L-27-37M-22-30L-30-26", darker(colour, .45), 2)
    p.shape("M-2.5-72H2.5L0-69Z", "#c98a8a", ink=0).line("M8-69L30-72M8-67L29-64M-8-69L-30-72M-8-67L-29-64", WHITE, .6, .6)
    for x in (-10, 10):
        p.ellipse(x, -78, 5, 3.6, lit(eyes), ink=0).ellipse(x, -78, 1.2, 3.4, lit(BLACK), ink=0)
