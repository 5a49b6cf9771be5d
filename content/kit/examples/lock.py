"""Two close-ups: a casket with a wheel lock, and a control panel."""

from kit import *

d = Closeup("Casket", colour=WALNUT)
note(d, 470, 130, 220, 190, turn=9, rows=5, pin=RED)
panel(d, 320, 480, 560, 480)
plate(d, 320, 430, 440, 210)
recess(d, 320, 430, 372, 142)
for i, p in d.grid("wheel", 320, 430, 4, 1, 84, 130, gap=6):
    wheel(p, 0, 0, 84, 130, SIGNS[i])
for symbol, p in d.variants("symbol", SIGNS, 320, 430, 84, 130):
    wheel(p, 0, 0, 84, 130, symbol)
thread(d, "M-5 790Q120 830 200 770T420 790T645 760")
bow(d, 200, 770, 110)
drips(d, 130, 130)
with d.layer("keyhole"):
    keyhole(d, 320, 612, 120)

d = Closeup("Panel", chapter=3, colour=TEAL, mat="tile plaster")
rope(d, "M-10 60Q320 130 650 40")
chain(d, "M-10 790Q320 860 650 780")
plate(d, 320, 440, 560, 620, "#66757c", "brushed rust")
display(d, 190, 210, 220, 70, "0427")
for i, p in d.grid("key", 190, 400, 3, 3, 80, first=1):
    button(p, 0, 0, 68, mark=str(i))
gauge(d, 400, 220, 56)
bulb(d, 520, 220, 20)
with d.part("dial", 455, 410, 220) as p:
    dial(p, 0, 0, 106)
gear(d, 130, 630, 62)
pipework(d, 255, 630, 100, "NE")
lever(d, 365, 630)
padlock(d, 495, 660, 110)
