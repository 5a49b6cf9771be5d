"""What the pictures of the hill share: the grass that the wind off the valley bends."""

from kit import mix, smooth


def grass(p, x, y, n, h, lean=1, colour="#6a7a48"):
    """A tuft of n blades rising from x, y (pixels) to about h, leaning right (lean > 0) or left."""
    rng = p.rng
    for k in range(n):
        bx, tall = x + (k - n / 2) * 7, h * rng.uniform(.55, 1)
        tip = (bx + lean * tall * rng.uniform(.35, .7), y - tall)
        mid = (bx + lean * tall * .12, y - tall * .55)
        p.shape(smooth([(bx - 4, y), (mid[0] - 2, mid[1]), tip, (mid[0] + 3, mid[1]), (bx + 4, y)]),
                mix(colour, "#c8b878", rng.random() * .4), ink=.6)
