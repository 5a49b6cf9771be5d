"""The hill's items, their large pictures and the pictures of its clues."""

from kit import *

SILT, BLEACHED, MIST, LANTERN = "#23282b", "#6f7468", "#d9dccb", "#f2a65a"
STONE = "#8d8a7c"
# The card's pairs: a blinking pattern (dots and dashes) and the sign it stands for.
CODES = (("lantern", ".-."), ("fish", "."), ("moon", "-."), ("bell", "-.."))


def morse(p, x, y, code, unit=16, colour="#2a2620"):
    """Dots and dashes centred on x, y."""
    widths = [unit if c == "." else unit * 3 for c in code]
    left = x - (sum(widths) + unit * (len(code) - 1)) / 2
    for w in widths:
        p.rect(left, y - unit / 2, w, unit, colour, r=unit / 2)
        left += w + unit


def signal_card(p, w, h):
    p.rect(-w / 2, -h / 2, w, h, "#e6dcc2", "paper wear", r=w * .02, ink=2)
    for i, (sign, code) in enumerate(CODES):
        y = -h / 2 + h * (i + .6) / (len(CODES) + .2)
        morse(p, -w * .2, y, code, w * .04)
        p.line([(w * .06, y), (w * .13, y)], "#6a5a48", w * .006)
        p.emblem(sign, w * .3, y, h * .12, "#3a3028")


def stone_sign(p, sign):
    p.circle(0, 0, 44, ball(STONE), "stone", ink=1.6)
    p.emblem(sign, 0, 0, 52, "#3a3028", carved=True)


s = Sheet("HillItems", chapter=4)
with s.item("M4_Matches", turn=-20) as p:
    items.matches(p, "#5a7a8a")
with s.item("M4_Spade", turn=-35) as p:
    items.shovel(p, OAK)
with s.item("M4_SignalCard", turn=-8) as p:
    signal_card(p, 76, 96)
with s.item("M4_StoneLantern") as p:
    stone_sign(p, "lantern")
with s.item("M4_StoneFish") as p:
    stone_sign(p, "fish")
with s.item("M4_StoneMoth") as p:
    stone_sign(p, "moth")
with s.item("M4_Crowbar", turn=-40) as p:
    items.crowbar(p, RUST)
with s.item("M4_Bread") as p:
    p.ellipse(0, 6, 46, 30, ball("#c88a48"), ink=1.6)
    for x in (-20, 0, 20):
        p.line([(x - 8, -8), (x + 8, 14)], "#7a4a22", 3)
with s.item("M4_Paper", turn=6) as p:
    items.paper(p, "#e6dcc2", rows=3)

with s.sprite("M4_SignalCard_big", 560, 720) as p:
    signal_card(p, 540, 700)

# The paper from the blank stone: six lamps (lit, dark, lit, lit, dark, lit), the guardian's eyes, and a cross.
with s.sprite("M4_Paper_big", 560, 720) as p:
    p.rect(-270, -350, 540, 700, "#e6dcc2", "paper wear", r=8, ink=2)
    for i, on in enumerate((1, 0, 1, 1, 0, 1)):
        x = -200 + i * 80
        p.circle(x, -240, 26, "#e8b04a" if on else "#3a3430", ink=1.6)
        if on:
            for a in range(0, 360, 45):
                p.line([polar(x, -240, 34, a), polar(x, -240, 44, a)], "#b8862a", 3)
    face = p.at(0, -20)
    face.ellipse(0, 0, 150, 110, None, ink=2.2)
    for side in (-1, 1):
        face.ellipse(side * 60, -10, 36, 22, "#f3ead2", ink=1.6)
        face.circle(side * 60 + side * 20, -10, 11, "#2a2620")
    face.line([(-40, 60), (40, 60)], "#2a2620", 4)
    p.rect(-150, 180, 120, 60, None, ink=1.8)
    p.line([[(40, 170), (100, 250)], [(100, 170), (40, 250)]], "#c8322b", 6)

with s.sprite("clue_4_4", 400, 300) as p:
    p.rect(-200, -150, 400, 300, grad("#4a555a", "#a9aea0"))
    p.shape("M-200 80L-60 40L80 70L200 50V150H-200Z", "#5a5b52", "rock moss")
    p.shape("M-70 30Q-40-40 0-50Q40-40 60 30L70 60H-80Z", "#c8a03a", "cloth", ink=1.6)
    p.rect(100, -40, 40, 56, "#3a3430", "rust", ink=1.4)
    p.glow(120, -12, 40, LANTERN, .6)
with s.sprite("clue_4_5", 400, 300) as p:
    p.rect(-200, -150, 400, 300, "#26363a", "water")
    p.ellipse(0, 0, 90, 110, "#6a7a78", opacity=.6)
    p.shape("M-90-20Q-80-110 0-115Q80-110 90-20L80 30Q40-60 0-60Q-40-60-80 30Z", "#1f2328", ink=1.2)
    for i in range(11):
        p.line([(-70 + i * 4, -100 + i), (-60 + i * 4, 10)], "#e8e6dc" if i < 10 else "#a8a69c", 2)
with s.sprite("clue_4_7", 400, 300) as p:
    p.rect(-200, -150, 400, 300, "#3a3730", "stone")
    note(p, 0, 0, 230, 270, turn=-4, rows=7, colour="#e6dcc2")
    p.line([(-120, 110), (120, 118)], "#c8322b", 3)
with s.sprite("clue_4_6", 400, 300) as p:
    p.rect(-200, -150, 400, 300, grad("#4a3e34", "#2a241e"))
    p.rect(-20, -150, 40, 300, "#5a4a3a", "wood", ink=1.4)
    bow(p, 0, 60, 90)
    thread(p, [(0, 60), (40, 100), (90, 150)], w=3)
    p.line([(-120, 140), (-120, 40)], "#d8cfb8", 2, .6)
    p.line([(-130, 40), (-110, 40)], "#d8cfb8", 2, .6)
