"""The village's items: icons for the bag, their large pictures, and the pictures of the village's clues."""

from _village import *

s = Sheet("M4VillageItems", chapter=4)

# The four quarters of the map, each a torn corner of the plan: the square, the far side, the cliff and the temple.
QUARTER = {1: 2, 2: 3, 3: 1, 4: 0}
for number, quarter in QUARTER.items():
    with s.item(f"M4_Map{number}", turn=(-8, 6, -4, 10)[number - 1]) as p:
        outline = [(-44, -50), (46, -48), (44, 50), (-46, 48)]
        with p.clip(outline):
            sheet = p.at(-46 - quarter % 2 * 92, -62 - quarter // 2 * 125, 92 / 280)
            sheet.rect(0, 0, 560, 760, "#ddd4b4", "paper")
            plan_base(sheet)
            for place in PLACES:
                plan_marker(sheet, *place)
        p.line([outline + outline[:1]], "#5a5040", 2, .7)

with s.item("M4_Rubbing", turn=-6) as p:
    rubbing(p.at(0, 0, .16))
with s.sprite("M4_RubbingBig", 520, 680) as p:
    rubbing(p, 480, 640)

with s.item("M4_Spindle", turn=30) as p:
    p.wire("M0-48V46", OAK, 7).ellipse(0, 0, 16, 30, satin(THREAD)).ellipse(0, 34, 26, 7, satin(WALNUT))
    p.line([[(-14, y), (14, y - 7)] for y in range(-16, 26, 6)], darker(THREAD), 1.2)
    p.line("M10 -30L18 -36M-6 40L-12 46", INK, 2)

with s.item("M4_Batter") as p:
    vessel_pen = p.at(0, 8)
    vessel_pen.ellipse(0, 0, 46, 30, satin("#c9b48a"), shadow=4).ellipse(0, -10, 40, 14, "#e9d39a")
    vessel_pen.blob("M-22-14Q0-30 24-14Q6-6-22-14Z", "#f2e2b0")

with s.item("M4_Dough") as p:
    p.ellipse(0, 6, 44, 30, satin("#ecdcb0"), shadow=4, ink=1.6)
    p.line("M-20-4Q0 4 20-4M-14 12Q0 18 14 12", darker("#ecdcb0", .7), 2)

with s.item("M4_Egg") as p:
    p.ellipse(0, 0, 30, 40, ball("#f2e6cc"), ink=1.6, shadow=4)

with s.item("M4_Flour") as p:
    p.blob("M-34 46L-40-10Q-30-40-10-44H14Q32-40 38-10L34 46Z", satin("#e9e2cf"), "cloth", ink=1.6, shadow=4)
    p.wire("M-20-36Q0-24 20-36", "#8a6a4c", 4)
    p.emblem("wheat", 0, 12, 40, "#b89a5c")

with s.item("M4_Wheel", turn=-10) as p:
    p.circle(0, 0, 38, satin(OAK), "wood", ink=1.8, shadow=4).circle(0, 0, 26, None, ink=1.2).circle(0, 0, 9, metal(IRON))
    p.line([[(0, -26), (0, 26)], [(-26, 0), (26, 0)]], darker(OAK, .6), 4)
with s.item("M4_Marbles") as p:
    p.blob("M-30 44Q-44 0-22-26H22Q44 0 30 44Z", satin("#8a6a4c"), "cloth", ink=1.6, shadow=4)
    p.wire("M-20-24Q0-12 20-24", THREAD, 3).emblem("moth", 0, 14, 30, "#e8d8b0")
    for x, y, c in ((-26, -36, RED), (-8, -44, YELLOW), (12, -40, BLUE), (28, -30, GREEN)):
        p.circle(x, y, 10, ball(c), ink=1)

with s.item("M4_Ball") as p:
    p.circle(0, 0, 34, ball(OAK), "wood", ink=1.8, shadow=4)
with s.item("M4_ToyLamp", turn=-8) as p:
    p.wire("M-16-26C-20-60 20-60 16-26", BRASS, 4)
    p.rect(-24, -28, 48, 52, grad("#fff3c8", "#f5b04e"), r=6, ink=1.6)
    p.rect(-28, 24, 56, 14, metal(BRASS), r=4).wire("M28 30H44M44 22V38", BRASS, 4)

def log_card(p, scale=1):
    q = p.at(0, 0, scale)
    q.rect(-120, -150, 240, 300, PAPER, "paper", shadow=6, ink=1.4)
    for i in range(9):
        x, y = -70 + i % 3 * 70, -110 + i // 3 * 70
        q.rect(x - 30, y - 30, 60, 60, "#e2c04a" if i in (1, 3, 4, 5, 7) else "#d8d0bc", ink=1)
    q.circle(-20, 110, 22, satin(OAK), ink=1.2).rect(-20, 88, 80, 44, satin(OAK), ink=1.2)
    q.circle(-20, 110, 14, None, ink=.8)


with s.item("M4_LogCard", turn=6) as p:
    log_card(p, .32)
with s.sprite("M4_LogCardBig", 300, 360) as p:
    log_card(p, 1.1)

with s.item("M4_Pliers", turn=30) as p:
    p.wire("M-30 44L10-4", "#c8503c", 10).wire("M30 44L-10-4", "#4f7ab0", 10)
    p.shape("M-10-4L-6-46L4-44L10-4Z", metal(STEEL), ink=1.4).shape("M10-4L6-46L-4-44L-10-4Z", metal(STEEL), ink=1.4)
    p.circle(0, -4, 6, metal(IRON))
with s.item("M4_Wire", turn=-20) as p:
    p.wire("M-40 40L20-20Q40-40 30-50Q18-56 14-40", STEEL, 5)

# The clue cards.
with s.sprite("M4_ClueHook", 400, 300) as p:
    p.rect(-200, -150, 400, 300, "#b5a688", "plaster")
    p.glow(0, 40, 150, "#2a2420", .35)
    p.wire("M-10-90V-30Q-10 0 20 0Q44 0 44-24", IRON, 12)
    p.circle(-10, -96, 14, metal(IRON))
    with p.faded(.3):
        p.shape("M-40 20H60L70 120H-50Z", "#2a2420", ink=0)
with s.sprite("M4_ClueThread", 400, 300) as p:
    p.rect(-200, -150, 400, 300, "#3a3430", "cloth")
    spindle = p.at(-90, 0, 1.6, 20)
    spindle.wire("M0-48V46", OAK, 7).ellipse(0, 0, 16, 30, satin(THREAD)).ellipse(0, 34, 26, 7, satin(WALNUT))
    for k in range(10):
        p.line(f"M{40 + k * 12} -120Q{60 + k * 10} 0 {30 + k * 14} 130", "#eeeae0", 3, .9)
    p.line("M172 -120Q180 0 168 130", "#c9c6ba", 3, .6)
with s.sprite("M4_ClueBoard", 400, 300) as p:
    p.rect(-200, -150, 400, 300, "#4a3a2c", "wood")
    practice_board(p.at(0, 0, 1.05))

# The loom's threads: free, and caught on another.
with s.sprite("M4_LoomFree", 25, 120) as p:
    p.rect(-5, -60, 10, 120, tube(THREAD))
with s.sprite("M4_LoomCross", 25, 120) as p:
    p.rect(-5, -60, 10, 120, tube("#7a5a52"))
    p.line([[(-9, y), (9, y + 6)] for y in range(-56, 56, 14)], "#4a3a32", 2)
with s.item("M4_Cloth", turn=-10) as p:
    p.blob("M-44-30L40-40L46 30L-40 40Z", satin(THREAD), "cloth", ink=1.6, shadow=4)
    p.line([[(-40, y), (44, y - 8)] for y in range(-26, 36, 10)], darker(THREAD, .7), 1.5)
with s.item("M4_Basket") as p:
    p.wire("M-34 0Q-34-46 0-46Q34-46 34 0", "#a08050", 6)
    p.shape("M-44 0H44L34 40H-34Z", satin("#a08050"), "cloth", ink=1.6, shadow=4)
