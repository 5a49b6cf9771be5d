"""The village's items: icons for the bag, and their large pictures."""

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
