"""The frame around the room, the bag's tray, and the marks and icons of the HUD."""

from kit import *

DARK_WOOD = "#3a2820"
EBONY = "#171113"
CREAM = "#f1e4c3"
GOLD = "#e8b640"
SHEET = "#e6d8b8"

s = Sheet("hud")


def rail(p, y):
    """A brass strip across the screen."""
    p.rect(-322, y - 2, 644, 4, grad(lighter(BRASS, .25), darker(BRASS, .45)), ink=0)


with s.sprite("hud_top", 640, 76) as p:
    p.rect(-324, -42, 648, 84, EBONY, "wood", ink=0).rect(-324, -42, 648, 84, "#000000", ink=0, opacity=.35)
    rail(p, 36)
with s.sprite("hud_bottom", 640, 200) as p:
    p.rect(-324, -104, 648, 208, EBONY, "wood", ink=0).rect(-324, -104, 648, 208, "#000000", ink=0, opacity=.35)
    rail(p, -98)
with s.sprite("hud_tray", 640, 124) as p:
    p.rect(-330, -60, 660, 130, satin(DARK_WOOD), "wood wear", ink=1.5).bevel(-330, -59, 660, 130, 4)
    p.rect(-330, -60, 660, 130, "#140c0a", ink=0, opacity=.25)

with s.sprite("hud_slot", 96) as p:
    recess(p, 0, 0, 88, 88, "#54463e")
    p.glow(0, 0, 44, "#d9c39a", .2)
with s.sprite("hud_slot_selected", 100) as p:
    p.glow(0, 0, 48, "#ffd98a", .6)
    outline = rectangle(-45, -45, 90, 90, 8)
    p.line([*outline, outline[0]], "#ffe2a0", 4, ink=1)
with s.sprite("hud_slot_taken", 96) as p:
    p.rect(-45, -45, 90, 90, "#0c0a0c", r=8, ink=0, opacity=.68)
    p.line("M-18 1L-6 14 19-14", CREAM, 5)
with s.sprite("hud_tag", 92, 28, slice=(10, 8, 10, 8)) as p:
    p.rect(-44, -12, 88, 24, grad(lighter(BRASS, .55), lighter(BRASS, .15)), r=5, ink=1)
with s.sprite("hud_badge_combine", 32) as p:
    p.circle(0, 0, 13, ball(THREAD), ink=1.2).line("M-7 0H7M0-7V7", CREAM, 3)
with s.sprite("hud_badge_remove", 44) as p:
    p.circle(0, 0, 18, ball(DARK_WOOD), ink=1.2, shadow=2).line("M-7-7L7 7M7-7L-7 7", CREAM, 3)
with s.sprite("hud_dot", 36) as p:
    p.glow(0, 0, 17, "#ff4a3a", .7).circle(0, 0, 9, ball("#f0402e"), ink=1.2)
with s.sprite("hud_close", 80) as p:
    p.circle(0, -1, 34, metal(BRASS), ink=1.4, shadow=3).circle(0, -1, 29, satin(DARK_WOOD), ink=1)
    p.line("M-10-11L10 9M10-11L-10 9", CREAM, 3.6)

with s.sprite("hud_phone", 40, 48) as p:
    p.rect(-12, -20, 24, 40, satin("#c9c2b4"), r=5, ink=1.2).rect(-9, -15, 18, 27, grad("#bfe3d6", "#4f8a8c"), r=1.5, ink=.6)
    p.circle(0, 16, 1.8, INK, ink=0).rect(-6, -11, 10, 5, WHITE, r=2, ink=0).rect(-3, -3, 9, 5, THREAD, r=2, ink=0)
for name, glass in (("hud_bulb", "#a8a08a"), ("hud_bulb_lit", "#ffe28a")):
    with s.sprite(name, 64) as p:
        if name.endswith("lit"):
            p.glow(0, -5, 31, "#ffd060", .85)
        p.shape("M-6 10C-6 3-13 1-13-8A13 13 0 0 1 13-8C13 1 6 3 6 10Z", ball(glass), ink=1.2)
        p.line("M-3 9L-4-5-1-2 1-6 4-3 3 9", "#7a4a20", 1.1).rect(-6, 10, 12, 9, metal(BRASS), r=2.5, ink=1)
with s.sprite("hud_coin", 48) as p:
    disc(p, 0, 0, 19, GOLD, mark="moon", shadow=2)
with s.sprite("hud_map", 48) as p:
    for fold, colour in (("M-18-11L-6-15V11L-18 15Z", SHEET), ("M-6-15L6-11V15L-6 11Z", darker(SHEET, .2)), ("M6-11L18-15V11L6 15Z", SHEET)):
        p.shape(fold, colour, ink=1)
    p.line("M-13 7Q-8-6 0 1T12-6", THREAD, 2).circle(12, -6, 2.6, THREAD, ink=0)
with s.sprite("hud_question", 44) as p:
    p.line("M-8-7C-8-18 9-18 9-8C9-1 0-2 0 6", "#ffffff", 4).circle(0, 14, 2.7, "#ffffff", ink=0)

with s.sprite("hud_click", 72) as p:
    p.glow(0, 0, 22, "#ffe9b8", .4)
    p.line([arc(0, 0, 26, start, start + 80) for start in (0, 120, 240)], "#ffe9b8", 2.6, .9)
with s.sprite("hud_rays", 320) as p:
    for reach in range(70, 160, 8):
        p.marks([star(0, 0, reach, 30, 14)], "#ffd98a", .08)
    p.glow(0, 0, 130, "#ffe9b8", .85)
with s.sprite("hud_parcel", 220, 200) as p:
    p.rect(-82, -58, 164, 124, satin("#c9a56c"), "paper", r=6, ink=1.6, shadow=6)
    p.line("M-82-56L-52 4-82 64M82-56L52 4 82 64", "#7a5a30", 1.4, .6)
    thread(p, "M-83 2H83", 3.4)
    thread(p, "M0-59V67", 3.4)
    bow(p, 0, 0, 104)
with s.sprite("hud_hint_cover", 480, 150) as p:
    p.rect(-236, -70, 472, 140, satin("#c9b385"), r=4, ink=1, shadow=2)
    thread(p, "M-236 4Q-120-6 0 0T236-3", 2.4)
with s.sprite("hud_banner", 560, 84) as p:
    for inset in range(0, 200, 8):
        p.rect(inset - 280, -34, 560 - 2 * inset, 68, "#0c0a0c", ink=0, opacity=.075)
        p.line([[(inset - 280, y), (280 - inset, y)] for y in (-34, 34)], BRASS, 1.4, .08)

# Ways out of a room, all pointing up: the templates turn them.
with s.sprite("exit_arrow", 88) as p:
    p.glow(0, 0, 43, "#000000", .6).circle(0, 0, 31, "#14100f", ink=0, opacity=.62)
    p.line(arc(0, 0, 31), lighter(BRASS, .2), 2.4, ink=1)
    p.shape("M0-18L17 3H7V16H-7V3H-17Z", grad("#fff3d0", "#e8c15a"), ink=1.2)

# Marks on a chapter's map. The first two point at their own centre.
with s.sprite("map_player", 64, 140) as p:
    p.shape("M0-4C-8-20-22-28-22-44A22 22 0 0 1 22-44C22-28 8-20 0-4Z", ball(THREAD), ink=1.4, shadow=2)
    p.circle(0, -44, 15, SHEET, ink=.8)
    bow(p, 0, -46, 24, w=1.8)
with s.sprite("map_cursor", 64, 140) as p:
    p.shape("M0-8L21-36H9V-60H-9V-36H-21Z", metal(GOLD), ink=1.4, shadow=2)
with s.sprite("map_place", 64) as p:
    disc(p, 0, 0, 17, BRASS, shadow=3)
with s.sprite("map_forbidden", 64) as p:
    p.circle(0, 0, 26, ball("#b8322a"), ink=1.4, shadow=2).rect(-17, -5, 34, 10, CREAM, r=2, ink=0)
