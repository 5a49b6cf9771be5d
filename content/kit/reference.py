"""Writes the reference part of the kit's guide from its signatures and docstrings."""

import inspect

import kit

from . import colour, geometry
from .drawing import Closeup, Drawing, Sheet, cells
from .materials import MATERIALS
from .pen import Pen
from .room import Room
from .space import Face, Model

MARKER = "<!-- From here on: python3 -m kit reference docs/drawing.md -->"
COLOUR_NAMES = {value: name for name, value in vars(colour).items() if name.isupper() and isinstance(value, str)}
PLUMBING = {"gradient", "halo", "define", "ramp", "blur", "shadow_svg", "point_on", "Gradient", "Palette"}


def _call(name, function):
    """`name(arguments)`; a prop's shared arguments are shown as @."""
    is_prop = hasattr(function, "own_parameters")
    parameters = function.own_parameters if is_prop else inspect.signature(function).parameters.values()
    words = ["@"] * is_prop
    for parameter in parameters:
        default = parameter.default
        if default is not parameter.empty:
            words.append(f"{parameter.name}={COLOUR_NAMES.get(default) or repr(default).replace(' ', '')}")
        elif parameter.name != "self":
            words.append(str(parameter))
    return f"`{name}({', '.join(words)})`"


def _entries(functions):
    return [f"- {_call(name, function)} {' '.join(function.__doc__.split())}" for name, function in functions.items()
            if function.__doc__ and name not in PLUMBING and not name.startswith("_")]


def _methods(owner, prefix):
    return _entries({prefix + name: value for name, value in vars(owner).items()
                     if inspect.isfunction(value) and not name.startswith("_") and name not in PLUMBING})


def _sections():
    yield "Drawings", _entries({c.__name__: c for c in (Room, Closeup, Sheet, Drawing)}) + _methods(Drawing, "d.") + _methods(Sheet, "s.")
    yield "Pens", _methods(Pen, "p.") + _methods(Face, "face.")
    yield "Rooms", _methods(Room, "d.")
    yield "Models", _methods(Model, "m.")
    yield "Outlines", _entries({**{name: getattr(geometry, name) for name in kit.__all__ if hasattr(geometry, name)}, "cells": cells})
    for module in kit.LIBRARIES:
        yield f"{module.__name__[4:].capitalize()}", [module.__doc__, "", *_entries(kit.public_functions(module))]
    yield "Items", [kit.items.__doc__, "", ", ".join(_call(*item) for item in kit.public_functions(kit.items).items())]
    yield "Names", [f"- Colours: {' '.join(COLOUR_NAMES.values())}", f"- Materials: {' '.join(MATERIALS)}",
                    f"- Emblems: {' '.join(kit.EMBLEMS)}", f"- `SIGNS`, the story's six in their order: {' '.join(kit.SIGNS)}"]


def rewrite(document):
    guide = document.read_text(encoding="utf-8").split(MARKER)[0]
    reference = "".join(f"\n## {title}\n\n" + "\n".join(lines) + "\n" for title, lines in _sections())
    document.write_text(f"{guide}{MARKER}\n{reference}", encoding="utf-8")
