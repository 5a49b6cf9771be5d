"""One card for each chapter, for the review window and the chapters' first and last pages."""

from kit import *

SIZE = (340, 400)


class Card(Room):
    """A small room that is one sprite."""

    is_sheet = True

    def __init__(self, chapter, horizon=190, **options):
        super().__init__(f"ReviewCard{chapter}", chapter, size=SIZE, vanish=(170, horizon), focal=330, **options)
        self.picture = self.layer(f"Review_Pic{chapter}", box=(0, 0, *SIZE))


d = Card(1, horizon=150, eye=1.35)
with d.picture:
    d.interior(w=4.4, depth=4, h=3)
    window(d.back, -.15, 1, w=1.9, h=1.6, panes=(3, 2), view="sky", sun=1.1, slant=(.1, .6))
    bow(desk(d, 0, 2.6, w=.8, school=True, turn=-12).front, .3, .45, .2)
    chair(d, -.15, 1.8, turn=165)

d = Card(2, horizon=240)
with d.picture:
    sky(d, stars=40, clouds=2)
    skyline(d, 90)
    ground(d, mat="cobbles")
    swing(d, -.2, 4.2, push=.35, turn=8)
    streetlamp(d, 1.55, 3.9, h=3.3, power=1.8)

d = Card(3, horizon=250)
with d.picture:
    sky(d, stars=60, clouds=2)
    moon(d, 278, 62, 17)
    hills(d, 80)
    ground(d, mat="slabs")
    rails(d, -.7)
    tram(d, -.7, 13, length=7.5)

d = Card(4, horizon=250)
with d.picture:
    d.light(-5, 8, 4, "#d9dccb", .6, 16)
    sky(d, clouds=3)
    hills(d, 150)
    ground(d, mat="mud")
    house(d, 0, 15, w=6, h=3.4, timber=d.pal.trim, swept=True, rise=2.4, windows=(3, 1), lit_share=.4)
    fog(d, 10)
    gateway(d, 0, 6.4, w=2.7)
    stonelantern(d, 1.3, 3.9)
    thread(d, "M60 400C120 370 90 350 140 338S180 316 170 296", 3)

with Sheet("ReviewBlank").sprite("Review_Blank", *SIZE) as p:
    p.rect(-170, -200, 340, 400, satin("#4a4f58"), "wear", ink=0)
