"""What several pictures of Lina's house show: the dolls, the tram, the photograph, the newspaper and the tools."""

from kit import *

HAIR = "#2f2630"
SKIN = "#e8c3a2"
MUSTARD = "#d3a53c"
JUMPER = "#66809a"
RAINCOAT = "#e6b62e"
PLUM = "#6d4f6e"
LIVERY = "#3f7d6c"
CREAM = "#eadbb4"
CARTON = "#b58a58"
BIRO = "#2f4f8f"
CRAYON = "#b5482f"
MOONLIGHT = "#8fa6e8"
GILT = "#f3cf72"
# The four notes of the bicycle bell and the music box. Each colour has a shape too.
NOTES = (("circle", "#4fc47f"), ("triangle", "#f5c545"), ("square", "#ee7a52"), ("diamond", "#5aa9f5"))
SWATCHES = ("#b9534a", "#d3b04c", "#5a9468", "#557fb0")


def glint(d, x, y, r=12):
    d.glow(x, y, r * 2.4, FLAME, .4)
    sparkle(d, x, y, r)


def around(pixel, w, h):
    """A rectangle to tap, centred on a pixel."""
    return round(pixel[0] - w / 2), round(pixel[1] - h / 2), w, h


def papered(d, colour="#a88f84", mat="wallpaper plaster"):
    """The whole of a close-up's wall."""
    d.rect(-4, -4, 648, 868, darker(colour, .25), mat, ink=0).glow(260, 300, 480, d.pal.light, .22)


def tabletop(d, y, colour=WALNUT):
    """A board from y to the foot of a close-up."""
    d.rect(-4, y, 648, 870 - y, grad(darker(colour, .3), colour, lighter(colour, .08)), "wood wear", shadow=-6)


def doll(p, boy=False, arms=(25, -25)):
    """A seated rag doll, 100 tall. `arms` are the turns of its left and right arm, as seen."""
    cloth = JUMPER if boy else MUSTARD
    for x, turn in ((-13, arms[0]), (13, arms[1])):
        p.at(x, -6, turn=turn).circle(0, 29, 5.5, SKIN).rect(-5, -3, 10, 29, satin(cloth), "cloth", r=5, size=.3)
    for x, turn in ((-9, 14), (9, -14)):
        p.at(x, 22, turn=turn).rect(-5.5, 0, 11, 22, satin(CREAM), r=5).ellipse(0, 23, 8, 6.5, satin(WALNUT))
    p.shape("M-13-12H13L17 28H-17Z" if boy else "M-12-12H12L24 30Q0 36-24 30Z", satin(cloth), "cloth", size=.3)
    p.emblem("lantern" if boy else "moth", 0, 10, 16, darker(cloth, .55))
    if not boy:
        p.rect(-21, -49, 42, 40, HAIR, r=16)
    p.circle(0, -28, 17.5, ball(SKIN))
    p.shape("M-19-27L-22-39-15-41-12-50-3-47 4-53 10-46 19-45 19-27 12-37 6-33 0-39-7-33-12-37Z" if boy
            else "M-19-26Q-21-49 0-48T19-26Q14-37 3-38-12-34-19-26Z", HAIR)
    for x in (-6.5, 6.5):
        p.circle(x, -26, 2.8, BLACK).circle(x * 1.7, -20, 3, PINK, ink=0, opacity=.6)
    p.line("M-5-18Q0-14 5-18", "#7a3a34", 1.2)
    if not boy:
        bow(p, 13, -44, 20, 24, 2.2)


def tram_side(p, body=LIVERY, trim=CREAM, glass="#ffd98a", line=INK):
    """480 long and 300 high with its pole, facing right."""
    p.line("M-40-84L70-170", line, 6).line("M-250-176H250", line, 3).circle(70, -172, 7, trim)
    for x in (-135, -65, 65, 135):
        p.circle(x, 98, 28, darker(body, .6)).circle(x, 98, 11, trim)
    p.shape("M-226-58Q-214-90-160-90H160Q214-90 226-58Z", darker(body, .3))
    p.shape("M-228-60H228L240 20H-236Z", trim).shape("M-236 14H240L232 88H-232Z", body)
    for x in spread(-182, 182, 7):
        p.rect(x - 22, -46, 44, 50, glass, r=7)
    p.line("M-232 76H234", trim, 3).circle(232, 40, 11, glass).line("M232 88L250 110H205", line, 5)


def tram_mark(p, x, y, h, colour=INK):
    """The tram company's badge."""
    q = p.at(x, y, h / 100)
    q.shape([rectangle(-34, -32, 68, 70, 14), rectangle(-24, -20, 48, 26, 4), oval(0, 22, 7, 7)], colour, ink=0)
    q.line("M0-32L14-50M-14-50H30M-20 38L-30 52M20 38L30 52", colour, 6)


def tram_front(p, body=LIVERY):
    """220 wide and 330 high, with Otto at the controls."""
    p.line("M0-140L40-215", INK, 5).shape("M-108-112Q0-168 108-112Z", darker(body, .35))
    p.rect(-108, -116, 216, 140, CREAM, r=10).rect(-112, 16, 224, 112, satin(body), r=10)
    pane = rectangle(-90, -96, 180, 102, 8)
    p.shape(pane, "#f5cf86")
    with p.clip(pane):
        bust(p.at(0, -32, .4), "crop", "#6f6a66", clothes="#2c3448", collar="coat", moustache="#8f8a86", jaw=1, hat="#2c3448",
             mood="sad")
    p.circle(0, -128, 17, WHITE).digits("7", 0, -128, 20)
    p.glow(0, 66, 80, "#fff2c0", .7).circle(0, 66, 21, "#fff6dc").rect(-120, 122, 240, 14, IRON, r=5)


def child(p, x, y, coat, boy):
    q = p.at(x, y)
    q.line("M-11 70V108M11 70V108", SKIN, 11, ink=.7)
    for side in (-1, 1):
        q.rect(side * 12 - 9, 96, 18, 22, RED if boy else WALNUT, r=4)
    q.shape("M-18 14H18L38 62 29 66 26 80H-26L-29 66-38 62Z", satin(coat), ink=.9)
    if not boy:
        q.rect(-26, -30, 52, 48, HAIR, r=20)
    q.circle(0, -4, 21, SKIN, ink=.9).shape("M-23-2Q-27-32 0-30T23-2L15-14 6-10-2-17-12-10Z", HAIR, ink=.7)
    q.circle(-7, -1, 2.2, INK, ink=0).circle(7, -1, 2.2, INK, ink=0).line("M-7 7Q0 14 7 7", INK, 1.4)
    if boy:
        q.glow(40, 80, 34, FLAME, .8).emblem("lantern", 40, 80, 36, "#7a4a20")
    else:
        bow(q, -18, -24, 26, -20, 3)


def family_photo(p):
    """440 by 300: the twins at seven, with Gran at the temple."""
    p.rect(-220, -150, 440, 300, WHITE, ink=0)
    inside = rectangle(-210, -140, 420, 280)
    with p.clip(inside):
        p.shape(inside, grad("#8fc0d4", "#e9e6c4")).circle(-165, -100, 22, "#fff4c8", ink=0)
        p.shape("M-220-10L-150-70-90-30 20-90 130-60 175-105 220-50V150H-220Z", "#7fa283", ink=.6)
        p.rect(-130, -52, 260, 120, "#c9b48c", "boards", size=.6).rect(-38, -36, 76, 104, "#4a302c")
        for x in (-122, -62, 62, 122):
            p.rect(x - 7, -52, 14, 120, "#9c4a38")
        p.shape("M-178-62Q-120-66-92-118H92Q120-66 178-62Q150-42 120-44H-120Q-150-42-178-62Z", "#59626c", "rooftiles", size=.5)
        p.rect(-220, 62, 440, 90, "#b9a678", "dirt", ink=.6).line("M178 90V-8H204", WALNUT, 7).emblem("bell", 196, 12, 30, BRASS, ink=.7)
        foliage(p.at(-196, 44, squash=-1), 0, 0, 40, 40, "#5d8a4c", 9)
        p.shape("M-24 8H24L44 126H-44Z", satin("#55504f")).shape("M-18 40H18L26 112H-26Z", CREAM, ink=.7)
        p.line("M-22 18L-62 36M22 18L62 36", "#55504f", 14, ink=.7)
        p.ellipse(0, -14, 27, 30, "#39467e").ellipse(0, -9, 18, 20, "#dcb696", ink=.8)
        p.line("M-11-12Q-7-16-3-12M3-12Q7-16 11-12M-6 0Q0 5 6 0", INK, 1.4)
        child(p, -80, 14, "#7fa08a", False)
        child(p, 80, 14, RAINCOAT, True)


def torn_quarter(index):
    """The outline of a quarter of the photograph, about the photograph's centre."""
    across, down = (-1, 1)[index % 2], (-1, 1)[index // 2]
    wobble = (0, 7, -6, 9, -4, 5, -8, 3, 0)
    upright = [(w * down, down * 150 * i / 8) for i, w in enumerate(wobble)]
    level = [(across * 220 * i / 8, w * across) for i, w in enumerate(wobble)]
    return upright + [(across * 220, down * 150)] + level[:0:-1]


def photo_piece(p, index):
    """A quarter, about its own centre."""
    q = p.at(110 - index % 2 * 220, 75 - index // 2 * 150)
    with q.clip(torn_quarter(index)):
        family_photo(q)
    q.shape(torn_quarter(index), None, ink=.6)


def swatches(p, x, y, w, h):
    for i, colour in enumerate(SWATCHES):
        p.rect(x + (i - 2) * w / 4, y - h / 2, w / 4, h, colour, ink=.6)


def newspaper(p):
    """400 by 440: the front page of the morning after."""
    p.rect(-200, -220, 400, 440, "#e4d9bc", "paper", ink=0).line("M-180-172H180M-180-166H180", INK, 2)
    tram_mark(p, -158, -194, 34)
    p.scribble(-120, -210, 240, 32, 1, INK, 1).digits("9/1", 156, -194, 20)
    for x, w in ((-180, 96), (-72, 140), (80, 100)):
        p.rect(x, -152, w, 20, INK, r=3, ink=0)
    view = rectangle(-180, -118, 360, 200)
    with p.clip(view):
        p.shape(view, grad("#5b6f8f", "#c9a98a")).shape("M-190-20L-120-84-50-40 40-96 190-30V90H-190Z", "#4f7358", ink=.6)
        p.shape("M-168 6Q-135 0-122-32H-58Q-45 0-12 6Z", "#9c4a38").rect(-190, 4, 380, 90, "#4f7f9c", "water", ink=.6, size=.5)
        p.shape("M-10 90L50 30H190V90Z", "#8a7654", "dirt")
        tram_front(p.at(100, 0, .5))
    p.shape(view, None)
    p.digits("42", -142, 128, 54, INK, 3.4).scribble(-96, 98, 120, 70, 5, INK).scribble(40, 98, 140, 70, 5, INK)
    swatches(p, 0, 194, 200, 26)


def height_marks(p):
    """200 by 760, about its centre: Lina's marks on the left and Ren's on the right."""
    for age, y in ((3, 320), (5, 235), (7, 150), (9, 65), (11, -20), (13, -105), (15, -190), (17, -262)):
        p.line(f"M-92 {y}H-14", BIRO, 4).digits(str(age), -54, y - 22, 28, BIRO)
        if age <= 7:
            p.line(f"M14 {y - 4}H92", BIRO, 4).digits(str(age), 54, y - 26, 28, BIRO)
        else:
            p.line(f"M14 {y - 4}Q50 {y - 12} 92 {y - 3}", CRAYON, 5, .9).digits(str(age), 54, y - 32, 28, CRAYON, 3, turn=-9)
    p.emblem("moth", -52, -340, 54, BIRO).emblem("lantern", 52, -344, 54, BIRO)


def aerial(p):
    p.wire("M-4 26L-40-44M4 26L38-46", STEEL, 4).circle(-40, -44, 5, ball(STEEL)).circle(38, -46, 5, ball(STEEL))
    p.shape("M-26 46Q-26 18 0 18T26 46Z", ball("#7a4a38"))


def minute_hand(p):
    p.shape("M-4 36L-3-14-9-24 0-54 9-24 3-14 4 36Z", metal(BRASS)).shape([oval(0, 36, 11, 11), oval(0, 36, 4, 4)], metal(BRASS))


def winder(p):
    p.rect(-6, -4, 12, 48, tube(BRASS), r=2)
    for side in (-1, 1):
        p.shape([oval(side * 22, -20, 23, 20), oval(side * 24, -20, 9, 9)], metal(BRASS))
    p.circle(0, -14, 9, ball(BRASS))


def main_fuse(p):
    p.rect(-19, -32, 38, 64, tube(WHITE), r=5).emblem("bolt", 0, 0, 34, ORANGE, ink=.6)
    for y in (-48, 28):
        p.rect(-22, y, 44, 20, tube(COPPER), r=4)


def petrol_can(p):
    p.at(-27, -36, turn=-35).rect(-8, -14, 16, 22, tube(BRASS), r=3)
    p.shape("M-36-20L-18-42H30Q38-42 38-34V40Q38 48 30 48H-28Q-36 48-36 40ZM-8-35H28V-25H-8Z",
            satin("#c9582f"), "wear", size=.4)
    p.line("M-24-10L26 38M26-10L-24 38", darker("#c9582f"), 4).circle(1, 14, 15, CREAM).emblem("flame", 1, 14, 20, INK)


def starter_cord(p):
    rope(p, "M20-30C-10-20-50-10-38 22S30 48 30 18-22-6-16 18 10 40 44 44", 7, "#e2d2a8")
    p.at(22, -34, turn=25).rect(-25, -8, 50, 16, tube(ORANGE, 90), r=8)


def watch(p):
    chain(p, "M0-36Q30-58 44-26", 5, BRASS)
    p.rect(-6, -38, 12, 14, tube(BRASS), r=3)
    clockface(p, 0, 10, 38, (9, 51))


def clapper(p):
    p.wire(arc(0, -36, 10), BRASS, 5).rect(-4, -27, 8, 50, tube(BRASS)).circle(0, 30, 18, ball(BRASS))


def film_reel(p):
    p.shape("M0 26H50V42H0Z", "#6a4428").line([[(x, 29), (x, 39)] for x in (22, 32, 42)], FLAME, 3)
    p.circle(-4, 0, 38, "#3c2a20").shape([oval(-4, 0, 43, 43)] + [oval(*polar(-4, 0, 25, a), 11, 11) for a in range(0, 360, 72)],
                                         metal(STEEL)).circle(-4, 0, 6, BLACK)


def spool(p):
    p.rect(-24, -32, 48, 64, tube(THREAD)).line([[(-24, y), (24, y + 4)] for y in range(-28, 28, 6)], darker(THREAD), 1)
    for y in (-44, 30):
        p.rect(-34, y, 68, 14, tube(OAK), r=5)


@prop
def carton(m, w=.6, h=.45, depth=.45, mark=None, colour=CARTON):
    """A taped box with a label."""
    part = m.box(0, 0, 0, w, h, depth, colour, "wear")
    part.top.rect(-.035, 0, .07, depth, PAPER, opacity=.55)
    part.front.rect(-.035, h * .78, .07, h * .22, PAPER, opacity=.55)
    label = part.front.at(0, h * .42, h / 160)
    if mark:
        label.rect(-52, -44, 104, 88, CREAM, r=4)
        mark(label.at(0, 0, .72))
    else:
        label.scribble(-55, -20, 110, 44, 2, INK)


def boot(p):
    p.shape("M-30-46H8V8Q44 14 44 36V44H-30Z", satin("#c0503c")).rect(-32, 38, 78, 9, BLACK, r=3).rect(-32, -48, 42, 10, CREAM, r=3)


def mug(p):
    p.wire("M22-20C56-24 56 24 22 20", TEAL, 9).rect(-36, -36, 62, 76, tube(TEAL), r=9).emblem("lantern", -5, 2, 38, CREAM)


def satchel(p):
    p.wire("M-20-26Q0-62 20-26", WALNUT, 6).rect(-46, -28, 92, 70, satin("#9a5f38"), r=9)
    p.shape("M-46-24H46V8Q0 20-46 8Z", satin("#b0723f")).rect(-28, 2, 11, 22, BRASS, r=2).rect(17, 2, 11, 22, BRASS, r=2)
