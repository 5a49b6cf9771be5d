"""Interiors: a classroom at dusk, a lamplit sitting room, a tram and a cave."""

from kit import *

d = Room("Classroom", chapter=1, x=.25)
d.interior(w=4.2, depth=6.4, h=3.1, floor_mat="slabs", beams=3)
for z in (5.3, 3.7):
    window(d.left, z, 1.1, w=1.3, h=1.6, panes=(2, 3), sun=.8)
radiator(d.left, 5.3)
board(d.back, -.75, 1.15, w=2.1)
clock(d.back, -.75, 2.42)
sign(d.back, 1.2, 2.3)
pipe(d.right, [(6.3, 0), (6.3, 2.7), (1, 2.7)], colour=COPPER)
board(d.right, 5.5, 1.25, w=1.1, h=.8, kind="cork")
with d.layer("door"):
    door(d.back, 1.2, style="glass")
with d.layer("doorOpen", hidden=True):
    door(d.back, 1.2, style="glass", open=60)
plant(d, -1.7, 6, h=1)
lockers(d.right, 3.9, columns=4)
for z in (5, 3.4):
    striplight(d, 0, z, y=3.1)
litter(d, .5, 4.2, n=4)
desk(d, -.8, 5.1, w=.8, depth=.5, school=True)
chair(d, -.8, 4.2, turn=170, legs=IRON)
near = desk(d, -.65, 3.1, w=.9, depth=.55, school=True, turn=8)
vessel(near, -.28, .15, "bottle", GREEN)
with d.layer("book", warm=.4):
    books(near, .12, .3, colour=RED, turn=20)
with d.layer("key", warm=.8):
    items.key(d.floor.fit(.75, 2.8, .3, turn=-20))

d = Room("SittingRoom", chapter=2, exposure=.8)
d.interior(w=4.4, depth=5, h=2.9, mat="wallpaper plaster", dado=.85, dado_mat="planks", beams=2)
window(d.back, .5, 1, w=1.2, h=1.4, curtains=RED, view="trees")
picture(d.left, 3.9, 1.4, w=.8, h=.6)
picture(d.right, 4.3, 1.5, kind="portrait")
rug(d, 0, 3.2, w=2.4, depth=1.6)
shelf(d.back, -1.4, w=1.2, h=2.2)
longcase(d.back, 1.8)
lamp(d, -.55, 4.6, h=1.6)
sofa(d, .5, 4.8, colour=TEAL)
chest_of_drawers = cabinet(d.right, 3.4, w=1.1, h=.95, doors=0, drawers=3)
vessel(chest_of_drawers, -.3, .2, "vase", BLUE)
sofa(d, -1.7, 3.6, seats=1, turn=55)
low = table(d, .1, 3.2, w=1.1, depth=.6, h=.45, cloth=PAPER)
books(low, -.3, .3, n=3)
candle(low, .3, .3)
cat(d, .75, 2.3)
pendant(d, 0, 3.2, y=2.9, power=.9)

d = Room("Carriage", chapter=3)
carriage(d)
door(d.back, 0, w=.8, h=2, style="glass")
suitcase(d, .35, 3.6, colour=GREEN, turn=-25)
drips(d.floor, -.2, 2.6, .35)

d = Room("Cave", chapter=4, exposure=.6, haze="#101618")
cave(d, beyond="#b9c4b8")
thread(d.floor, "M.2 1.6Q-.6 3 .1 4T0 8", .015)
boulder(d, -.9, 3.4, w=.8, h=.5)
candle(d, .5, 3.2, power=1.6)
bow(d.card(-.85, .3, 3.3), 0, 0, .25)
