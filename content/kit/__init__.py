"""The drawing kit: `from kit import *`. See docs/drawing.md."""

from . import buildings, colour, fixtures, furniture, hardware, items, nature, people, setpieces, smallprops
from .drawing import Closeup, Drawing, Sheet, cells
from .geometry import arc, lerp, lump, mirrored, oval, polar, rectangle, smooth, spread, star
from .glyphs import EMBLEMS, SIGNS
from .room import Room
from .space import prop

LIBRARIES = (colour, fixtures, furniture, smallprops, nature, buildings, setpieces, hardware, people)


def public_functions(module):
    """The functions that a module itself defines for artists."""
    return {name: value for name, value in vars(module).items()
            if callable(value) and not name.startswith("_") and value.__module__ == module.__name__}


_exported = {name: value for name, value in vars(colour).items() if name.isupper()}
for _module in LIBRARIES:
    _exported.update(public_functions(_module))
globals().update(_exported)

__all__ = [*_exported, "Closeup", "Drawing", "EMBLEMS", "Room", "SIGNS", "Sheet", "arc", "cells", "items", "lerp", "lump",
           "mirrored", "oval", "polar", "prop", "rectangle", "smooth", "spread", "star"]
