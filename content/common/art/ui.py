"""The parts that every window is built from: worn paper, dark wood, brass and red thread."""

from kit import *

SHEET = "#e6d8b8"
DARK_WOOD = "#3a2820"
ICON = "#ffffff"  # Icons are white, to be tinted.

s = Sheet("ui")


def deckle(p, w, h, rough=1.6, step=13):
    """The outline of a sheet with hand-cut edges."""
    corners = [(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)]
    points = []
    for a, b in zip(corners, corners[1:] + corners[:1]):
        steps = int((abs(a[0] - b[0]) + abs(a[1] - b[1])) / step)
        points += [tuple(c + p.rng.uniform(-rough, rough) for c in lerp(a, b, i / steps)) for i in range(steps)]
    return points


def paper(p, w, h):
    outline = deckle(p, w, h)
    p.shape(outline, grad(lighter(SHEET, .2), SHEET, darker(SHEET, .07), angle=70), ink=1, shadow=4)
    with p.clip(outline):
        for width in range(6, 70, 5):
            p.line(outline + outline[:1], "#8a5f2c", width, .022)
        spots = [(p.rng.uniform(-w / 2, w / 2), p.rng.uniform(-h / 2, h / 2)) for _ in range(700)]
        p.line([[(x, y), polar(x, y, p.rng.uniform(2, 8), p.rng.uniform(0, 360))] for x, y in spots], "#7a5a30", .6, .13)
        p.glow(w * .36, h * .3, 70, "#9a7440", .14).glow(-w * .38, -h * .32, 50, "#9a7440", .12)


def board(p, w, h):
    p.rect(-w / 2, -h / 2, w, h, satin(DARK_WOOD), "wood", r=8, ink=1.5, shadow=5).bevel(-w / 2 + 1, -h / 2 + 1, w - 2, h - 2, 4)
    p.rect(-w / 2, -h / 2, w, h, "#140c0a", r=8, opacity=.3)
    for mirror in (False, True):
        for squash in (1, -1):
            q = p.at(0, 0, mirror=mirror, squash=squash).at(-w / 2, -h / 2)
            q.shape("M-1 6Q-1-1 6-1H42Q40 10 30 12H17L12 17V30Q10 40-1 42Z", metal(BRASS), ink=1)
            q.circle(7, 7, 2.8, ball(darker(BRASS, .3)), ink=.6)


def rim(p, w, h, r, colour=BRASS, weight=1.6, opacity=1):
    outline = rectangle(-w / 2, -h / 2, w, h, r)
    p.line([*outline, outline[0]], colour, weight, opacity)


with s.sprite("ui_paper", 560, 460, slice=(56, 56, 56, 56)) as p:
    paper(p, 540, 440)
with s.sprite("ui_wood", 580, 480, slice=(60, 60, 60, 60)) as p:
    board(p, 560, 460)
    rim(p, 524, 424, 4, opacity=.45)
with s.sprite("ui_panel", 580, 480, slice=(80, 80, 80, 80)) as p:
    board(p, 560, 460)
    paper(p, 520, 420)

with s.sprite("ui_button", 232, 80, slice=(30, 26, 30, 26)) as p:
    p.rect(-110, -34, 220, 66, grad(lighter(DARK_WOOD, .1), darker(DARK_WOOD, .25)), "wood", r=9, ink=1.4, shadow=3)
    rim(p.at(0, -1), 208, 54, 5)
with s.sprite("ui_button_brass", 232, 80, slice=(30, 26, 30, 26)) as p:
    p.rect(-110, -34, 220, 66, grad(lighter(BRASS, .45), lighter(BRASS, .15), darker(BRASS, .1)), r=9, ink=1.4, shadow=3)
    rim(p.at(0, -1), 208, 54, 5, darker(BRASS, .55), 1.3)
with s.sprite("ui_round", 80) as p:
    p.circle(0, -1, 34, metal(BRASS), ink=1.4, shadow=3).circle(0, -1, 29, grad(darker(DARK_WOOD, .35), lighter(DARK_WOOD, .06)), ink=1)
with s.sprite("ui_plate", 200, 56, slice=(26, 20, 26, 20)) as p:
    p.rect(-96, -24, 192, 46, grad(lighter(BRASS, .45), lighter(BRASS, .15), darker(BRASS, .1)), r=5, ink=1.3, shadow=2)
    screw(p, -83, -1, 4.5)
    screw(p, 83, -1, 4.5)
with s.sprite("ui_slot", 104, slice=(22, 22, 22, 22)) as p:
    recess(p, 0, 0, 98, 98, "#1f1613")
with s.sprite("ui_frame", 160, slice=(16, 16, 16, 16)) as p:
    rim(p, 152, 152, 4, INK, 7)
    rim(p, 152, 152, 4, BRASS, 4.5)
    rim(p.at(-.8, -.8), 152, 152, 4, lighter(BRASS, .5), 1.2)
with s.sprite("ui_strip", 320, 64, slice=(24, 24, 24, 24)) as p:
    p.rect(-158, -30, 316, 60, "#14100f", r=14, opacity=.82)
    rim(p, 308, 52, 11, weight=1, opacity=.5)

with s.sprite("ui_bow", 96, 72) as p:
    bow(p, 0, -6, 76)
with s.sprite("ui_rule", 360, 44) as p:
    thread(p, "M-174 0Q-130-8-90-2T0-4Q50 4 96-3T174-1", 2.2)
    bow(p, 0, -4, 46, w=2.2)
with s.sprite("ui_glow", 128) as p:
    p.glow(0, 0, 63, "#ffffff", 1)

STROKED_ICONS = {
    "close": "M-11-11L11 11M11-11L-11 11",
    "back": "M14 0H-13M-3-11L-14 0-3 11",
    "next": "M-14 0H13M3-11L14 0 3 11",
    "down": "M-12-6L0 7 12-6",
    "tick": "M-13 1L-4 10 13-10",
    "plus": "M-12 0H12M0-12V12",
    "undo": "M-7-15L-15-7-7 1M-14-7H4C19-7 19 13 4 13H-8",
    "home": "M-16 0L0-14 16 0M-11-3V14H11V-3M0 14V6",
}
for name, strokes in STROKED_ICONS.items():
    with s.sprite(f"ui_icon_{name}", 44) as p:
        p.line(strokes, ICON, 4)
with s.sprite("ui_icon_play", 44) as p:
    p.shape("M-9-13L14 0-9 13Z", ICON, ink=0)

with s.sprite("ui_star", 84) as p:
    p.shape(star(0, 2, 38, 18), metal("#e8b640"), ink=1.4, shadow=2)
with s.sprite("ui_star_empty", 84) as p:
    p.shape(star(0, 2, 38, 18), "#c4b18a", ink=1.2)
with s.sprite("ui_padlock", 72, 96) as p:
    padlock(p, 0, 14, 52)
