"""What the pictures of the hill share: the grass that the wind off the valley bends, and the mill's sacks."""

from kit import darker, lighter, lit, mix, satin, smooth

# The dawn on the edge of a sack that faces the window.
RIM = "#ffe2b0"


def grass(p, x, y, n, h, lean=1, colour="#6a7a48"):
    """A tuft of n blades rising from x, y (pixels) to about h, leaning right (lean > 0) or left."""
    rng = p.rng
    for k in range(n):
        bx, tall = x + (k - n / 2) * 7, h * rng.uniform(.55, 1)
        tip = (bx + lean * tall * rng.uniform(.35, .7), y - tall)
        mid = (bx + lean * tall * .12, y - tall * .55)
        p.shape(smooth([(bx - 4, y), (mid[0] - 2, mid[1]), tip, (mid[0] + 3, mid[1]), (bx + 4, y)]),
                mix(colour, "#c8b878", rng.random() * .4), ink=.6)


def grain_sack(d, x, z, colour="#a38f66", h=.62, w=.5, lying=False):
    """A filled sack of sacking, slumped, its neck tied off with twine; or one laid on its side. Stands on x, z."""
    c = d.card(x, 0, z)
    d.floor.glow(x, z, w * .75, "#000000", .45, ry=w * .3)
    if lying:
        # Fallen over towards the eye: a low heap, its tied neck sticking up out of the top.
        c.shape(smooth([(-w * .85, .02), (w * .8, 0), (w * .9, h * .18), (w * .6, h * .42), (w * .1, h * .5),
                        (-w * .5, h * .46), (-w * .9, h * .24)]), satin(colour), "cloth", ink=1.6)
        c.shape(smooth([(w * .02, h * .44), (-w * .12, h * .66), (w * .08, h * .6), (w * .18, h * .7),
                        (w * .3, h * .6), (w * .2, h * .44)]), satin(darker(colour, .1)), "cloth", ink=1.2)
        c.line([[(w * .02, h * .48), (w * .22, h * .48)]], "#c8a870", .02, ink=.6)
        c.line([[(-w * .5, h * .05), (-w * .2, h * .42)], [(w * .5, h * .04), (w * .35, h * .38)]], darker(colour, .4),
               .012, .5)
        c.line([[(-w * .82, h * .12), (-w * .78, h * .3), (-w * .45, h * .44), (0, h * .48)]], lit(RIM), .018, .6)
        return c
    c.shape(smooth([(-w / 2, 0), (w / 2, 0), (w / 2 + .04, h * .38), (w * .36, h * .72), (w * .12, h * .84),
                    (-w * .14, h * .84), (-w * .42, h * .7), (-w / 2 - .05, h * .34)]), satin(colour), "cloth", ink=1.6)
    c.shape(smooth([(-w * .14, h * .8), (-w * .28, h * 1.0), (-w * .05, h * .94), (w * .04, h * 1.02),
                    (w * .26, h * .98), (w * .14, h * .8)]), satin(darker(colour, .1)), "cloth", ink=1.2)
    c.line([[(-w * .16, h * .84), (w * .16, h * .84)]], "#c8a870", .02, ink=.6)
    c.line([[(-w * .1, h * .8), (-w * .3, h * .2)], [(w * .08, h * .8), (w * .22, h * .3)]], darker(colour, .4), .012, .5)
    c.line([[(-w * .44, h * .1), (-w * .5, h * .36), (-w * .38, h * .66), (-w * .16, h * .8)]], lit(RIM), .018, .6)
    c.rect(-w * .44, h * .36, w * .88, h * .07, lighter(colour, .3), opacity=.2)
    return c
