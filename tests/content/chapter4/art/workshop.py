from kit import *

s = Sheet("workshop_things")
for name, draw in (("T4_key", items.key), ("T4_coin", items.coin), ("T4_paper", items.paper)):
    with s.item(name) as p:
        draw(p)
with s.sprite("T4_letter", 440, 560) as p:
    note(p, 0, 0, 400, 520)
