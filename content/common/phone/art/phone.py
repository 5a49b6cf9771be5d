"""Lina's phone, the hint window's pictures and the tutorial's finger. White sprites are tinted by their templates."""

from kit import *

CASE = "#2b3440"
CORK = "#c9a877"
TINT = "#ffffff"

s = Sheet("phone")

with s.sprite("phone_body", 640, 1136) as p:
    p.rect(297, -330, 11, 120, metal(STEEL), r=4, ink=1.2).rect(-308, -380, 11, 70, metal(STEEL), r=4, ink=1.2)
    p.rect(-308, -296, 11, 70, metal(STEEL), r=4, ink=1.2)
    p.rect(-302, -540, 604, 1084, metal("#7c8792"), r=62, ink=2, shadow=10)
    p.rect(-297, -535, 594, 1074, grad(lighter(CASE, .1), CASE, darker(CASE, .35), angle=65), "wear", r=58, ink=1)
    p.rect(-280, -476, 560, 928, "#0a0c10", r=7, ink=1)
    p.rect(-52, -510, 104, 11, "#0d1015", r=5.5, ink=1).marks([oval(x, -504.5, 1.3, 1.3) for x in range(-44, 45, 8)], "#59626c")
    p.circle(-92, -505, 9, ball("#1b2c44"), ink=1.2).circle(-94.5, -507.5, 2.2, "#b9d4ee", ink=0)
    p.line([[(296, 500), (262, 486), (238, 492), (214, 470)], [(262, 486), (250, 520)], [(238, 492), (196, 508)]], "#c9d3dc", .9, .45)
    sticker = p.at(-206, 496, turn=-14)
    sticker.circle(0, 0, 27, satin("#e6d8b8"), "paper", ink=1).emblem("moth", 0, 0, 38, "#5a2a1e")
    p.circle(250, -508, 6, "#0a0c10", ink=1)
    thread(p, "M250-508Q262-536 286-538", 3)
    bow(p, 284, -536, 54, turn=18)
with s.sprite("phone_home", 84) as p:
    p.circle(0, 0, 35, metal("#7c8792"), ink=1.2).circle(0, 0, 31, grad(darker(CASE, .45), lighter(CASE, .05)), ink=.8)
    p.line("M-12-5L0 8 12-5", "#d5dbe0", 4)

with s.sprite("phone_status", 480, 30) as p:
    for bar in range(4):
        p.rect(-226 + bar * 7, 2 - bar * 3.5, 4.5, 6 + bar * 3.5, TINT, ink=0, opacity=1 if bar < 3 else .3)
    p.emblem("moon", 0, 1, 16, TINT).emblem("drop", 174, 1, 15, TINT)
    battery = rectangle(194, -6, 28, 14, 3)
    p.line([*battery, battery[0]], TINT, 1.5).rect(197, -3, 15, 8, TINT, ink=0).rect(223.5, -2, 2.5, 6, TINT, ink=0)

with s.sprite("phone_round", 64, slice=(20, 20, 20, 20)) as p:
    p.rect(-32, -32, 64, 64, TINT, r=17, ink=0)
with s.sprite("phone_pill", 32, 14, slice=(7, 6, 7, 6)) as p:
    p.rect(-16, -7, 32, 14, TINT, r=6.5, ink=0)
with s.sprite("phone_tail", 16, 18) as p:
    p.shape("M8-9V9Q-2 4-8-7Q0-4 8-9Z", TINT, ink=0)
with s.sprite("phone_dot", 26) as p:
    p.circle(0, 0, 12, "#fffaf0", ink=0).circle(0, 0, 9.5, ball("#e0392f"), ink=0)
with s.sprite("phone_unticked", 44) as p:
    p.line(arc(0, 0, 18), "#2f5550", 2.6).line("M-8 0H8M0-8V8", "#2f5550", 3)
with s.sprite("phone_ticked", 44) as p:
    p.circle(0, 0, 19.5, "#2f5550", ink=0).line("M-9 1L-3 7 9-7", "#fffaf0", 3.6)

for name, track in (("On", "#4f9a7d"), ("Off", "#b5ab98")):
    with s.sprite(f"开关按钮{name}", 92, 44) as p:
        p.rect(-45, -21, 90, 42, track, r=21, ink=0)
with s.sprite("phone_knob", 44) as p:
    p.circle(0, 0, 17, "#fffaf0", ink=0, shadow=2)

ICONS = {
    "clues": [arc(-4, -4, 12), "M5 5L16 16"],
    "chats": ["M-11-14H11Q17-14 17-8V3Q17 9 11 9H-2L-10 16V9H-11Q-17 9-17 3V-8Q-17-14-11-14", "M-8-5H8M-8 1H2"],
    "mail": ["M-17-12H17V13H-17V-12L0 3 17-12"],
    "mail_open": ["M-17-5L0-17 17-5V16H-17V-5L0 7 17-5"],
    "settings": ["M-16-10H16M-16 0H16M-16 10H16", arc(-6, -10, 2.2), arc(8, 0, 2.2), arc(-2, 10, 2.2)],
    "back": ["M5-12L-7 0 5 12"],
    "on": ["M-4-10L6 0-4 10"],
    "send": ["M-15-13L16 0-15 13-10 0-15-13M-10 0H4"],
    "sound": ["M-15-5H-9L0-13V13L-9 5H-15V-5", "M6-6Q10 0 6 6M11-11Q19 0 11 11"],
    "language": [arc(0, 0, 15), "M-15 0H15M0-15Q-13 0 0 15Q13 0 0-15"],
    "games": ["M-14-14H-3V-3H-14V-14M3-14H14V-3H3V-14M-14 3H-3V14H-14V3M3 8.5H14M8.5 3V14"],
    "rate": [[*star(0, 1, 16, 7.5), star(0, 1, 16, 7.5)[0]]],
    "title": ["M2-14H-14V14H2M-4 0H16M9-7L16 0 9 7"],
}
for name, strokes in ICONS.items():
    with s.sprite(f"phone_icon_{name}", 44) as p:
        for stroke in strokes:
            p.line(stroke, TINT, 3)
for name, emblem in (("heart", "heart"), ("sense", "gear"), ("inference", "lantern")):
    with s.sprite(f"phone_icon_{name}", 44) as p:
        p.emblem(emblem, 0, 0, 36, TINT)

with s.sprite("phone_wallpaper", 480, 770) as p:
    p.rect(-240, -385, 480, 770, "#e6dcc6", ink=0)
    with p.faded(.07):
        for i, (x, y) in enumerate(cells(0, 0, 5, 9, 104, 92)):
            p.emblem(SIGNS[i % 6], x + (26 if i // 5 % 2 else -26), y, 36, "#2f5550", turn=p.rng.uniform(-20, 20))


def pin(p, x, y):
    p.circle(x, y, 6.5, ball(BRASS), ink=.8, shadow=2)


# The board's sheets lie where phone.yaml puts their words.
with s.sprite("phone_board", 480, 622) as p:
    p.rect(-240, -311, 480, 622, CORK, "dirt", ink=0).rect(-240, -311, 480, 622, CORK, ink=0, opacity=.55)
    p.at(0, -212, turn=-.6).rect(-224, -86, 448, 172, satin("#f4ecd8"), "paper", ink=.8, shadow=4)
    for x, turn in ((-116, -1.2), (116, 1)):
        p.at(x, -42, turn=turn).rect(-106, -64, 212, 128, satin("#fbf5e6"), "paper", ink=.8, shadow=4)
    p.rect(-170, 48, 340, 254, "#fbf5e6", ink=.8, shadow=5).rect(-160, 58, 320, 234, grad("#1d2b2c", "#2c403f"), ink=.6)
    p.glow(0, 150, 110, "#bfe3d6", .12)
    thread(p, "M-116-102Q0-84 116-102M116-102Q20-70 6-10T0 50", 2.2)
    for x, y in ((-208, -286), (208, -290), (-116, -102), (116, -102), (0, 50)):
        pin(p, x, y)

with s.sprite("tips_blank", 480, 400) as p:
    p.rect(-240, -200, 480, 400, grad("#161b26", "#27343a"), ink=0)
    p.glow(0, 10, 190, FLAME, .45).emblem("lantern", 0, 10, 190, "#ffd98a").emblem("moth", 120, -90, 56, "#e6d8b8", turn=-25)
with s.sprite("tips_cover", 480, 400) as p:
    p.rect(-240, -200, 480, 400, satin("#c8ab7c"), "paper", ink=0)
    p.line("M-240 200L-50-10M240 200L50-10", darker("#c8ab7c", .25), 1.4)
    p.shape("M-240-200H240L24 30Q0 50-24 30Z", satin("#d6bb8d"), "paper", ink=1, shadow=5)
    thread(p, "M-240 34Q-120 28 0 34T240 32M2-200Q-3-80 0 34T1 200", 3.4)
    bow(p, 0, 32, 130)
for name, strokes in (("next", "M-5-12L8 0-5 12"), ("back", "M5-12L-8 0 5 12")):
    with s.sprite(f"tips_{name}", 84) as p:
        p.circle(0, -1, 35, metal(BRASS), ink=1.4, shadow=3).circle(0, -1, 30, "#33231c", ink=1).line(strokes, "#f1e4c3", 4.5)

# Its tip is at (14, 8) from the top left.
with s.sprite("guide_finger", 110, 120) as p:
    hand = p.at(-38, -48, turn=-28)
    hand.shape("M-10 6Q-10-5 0-5T10 6V36Q18 29 26 38Q35 33 41 43Q52 39 54 52V72Q54 88 44 98H0Q-10 88-26 64Q-31 54-23 51"
               "Q-17 49-10 60Z", satin("#f3dcc0"), ink=2, shadow=4)
    hand.line("M10 36V52M26 38V54M41 43V56", INK, 1.6).rect(-4, 94, 52, 16, satin("#d9a441"), r=4, ink=2)
