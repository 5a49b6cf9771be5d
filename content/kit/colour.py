"""Colours, paints and the chapters' palettes."""

from dataclasses import dataclass
from functools import lru_cache

INK = "#14131a"
BRASS, COPPER, STEEL, IRON, RUST = "#c99a45", "#b5683f", "#9aa6ab", "#434850", "#8a4526"
WOOD, OAK, WALNUT = "#94623c", "#b98a55", "#5a3826"
PAPER, WHITE, BLACK = "#e6d8b8", "#ece9df", "#1d1c22"
RED, ORANGE, YELLOW, GREEN = "#b23a32", "#dc7d35", "#e3bb4a", "#4f8a56"
TEAL, BLUE, PURPLE, PINK = "#3f8580", "#3f65a0", "#76518f", "#d98a94"
FLAME, THREAD = "#ffcf87", "#c8322b"


@lru_cache(maxsize=None)
def to_rgb(colour):
    digits = colour[1:]
    if not colour.startswith("#") or len(digits) not in (3, 6):
        raise ValueError(f"a colour is '#rgb' or '#rrggbb', not {colour!r}")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    return tuple(int(digits[i:i + 2], 16) / 255 for i in (0, 2, 4))


def to_hex(rgb):
    return "#%02x%02x%02x" % tuple(round(255 * min(1, max(0, part))) for part in rgb)


class lit(str):
    """A colour that gives its own light: never shaded."""

    def __new__(cls, colour):
        return super().__new__(cls, colour)


def mix(a, b, t=.5):
    """The colour `t` of the way from a to b."""
    mixed = to_hex(p + (q - p) * t for p, q in zip(to_rgb(a), to_rgb(b)))
    return lit(mixed) if isinstance(a, lit) else mixed


def lighter(colour, t=.25):
    """Towards a warm white."""
    return mix(colour, "#fff4dc", t)


def darker(colour, t=.3):
    """Towards a cool black."""
    return mix(colour, "#0c0b16", t)


@dataclass(frozen=True)
class Gradient:
    """Evenly spaced colours over a shape's bounds; radial when it has a focus."""

    colours: tuple
    angle: float = 90
    focus: tuple = None


def grad(*colours, angle=90):
    """A linear gradient; angle 90 runs top to bottom, 0 left to right."""
    return Gradient(colours, angle)


def satin(colour):
    """A gentle fall of light from the upper left."""
    return Gradient((lighter(colour, .16), colour, darker(colour, .3)), 60)


def metal(colour, angle=55):
    """Polished metal."""
    return Gradient((lighter(colour, .55), colour, darker(colour, .25), lighter(colour, .12), darker(colour, .5)), angle)


def ball(colour):
    """A dome lit from the upper left."""
    return Gradient((lighter(colour, .55), colour, darker(colour, .25), darker(colour, .6)), focus=(.36, .3))


def tube(colour, angle=0):
    """An upright cylinder; angle 90 for a lying one."""
    return Gradient((darker(colour, .4), lighter(colour, .35), colour, darker(colour, .25), darker(colour, .6)), angle)


@dataclass(frozen=True)
class Palette:
    """The light and the stock colours of a chapter."""

    ambient: str
    light: str
    haze: str
    sky: tuple
    wall: str
    trim: str
    floor: str
    wood: str
    metal: str
    cloth: str
    leaf: str
    stone: str


PALETTES = {
    1: Palette("#56718a", "#ffbd78", "#26323f", ("#2c3060", "#73527f", "#dd8468", "#ffd79a"),
               "#b4b7a8", "#44847a", "#8d8378", "#a26c40", "#5b948a", "#a8483c", "#4c7a55", "#979992"),
    2: Palette("#665884", "#ffc274", "#2c2342", ("#100d22", "#241b40", "#4a3560", "#86566a"),
               "#c4ad98", "#6d4f6e", "#9a6f4c", "#96603a", "#6f7f86", "#9a5060", "#627f4c", "#a0958e"),
    3: Palette("#41666f", "#c8eddf", "#12282e", ("#050d12", "#0d1f27", "#1d3d47", "#44707a"),
               "#b4bdb4", "#356a72", "#7d8688", "#96633c", "#7b8f96", "#a8503f", "#3a6455", "#8e9898"),
    4: Palette("#76828a", "#ffb56b", "#7f8a84", ("#1b2229", "#39454b", "#7a8580", "#d0d3c0"),
               "#b5ad96", "#84483a", "#85775f", "#94795c", "#5d625f", "#3f5680", "#66754f", "#92978a"),
}
