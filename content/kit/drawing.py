"""Drawings, their layers, and the SVG that they become."""

import math
import random
from contextlib import contextmanager
from dataclasses import replace
from xml.sax.saxutils import quoteattr

from .colour import PALETTES, darker
from .geometry import bounds
from .pen import Pen

WIDTH, HEIGHT = 640, 860
SMALLEST_TAP = 60
ITEM_SIZE = 128
DRAWINGS = []

NOISE = ('<filter id="{}" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
         '<feTurbulence type="fractalNoise" baseFrequency="{}" numOctaves="{}" seed="{}"/>'
         '<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 {}"/></filter>')
OUTLINE = ('<filter id="{}" x="-.2" y="-.2" width="1.4" height="1.4" color-interpolation-filters="sRGB">'
           '<feGaussianBlur in="SourceAlpha" stdDeviation="1.1"/>'
           '<feColorMatrix values="0 0 0 0 .08 0 0 0 0 .07 0 0 0 0 .1 0 0 0 7 -.5" result="ink"/>'
           '<feGaussianBlur stdDeviation="2"/><feOffset dx="1.5" dy="3"/>'
           '<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 .45 0"/>'
           '<feMerge><feMergeNode/><feMergeNode in="ink"/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def render(nodes):
    return "\n".join(node if isinstance(node, str) else node() for node in nodes)


class Layer:
    """One top-level group, and so one sprite."""

    def __init__(self, name, warm=0, **attributes):
        self.name, self.warm, self.attributes = name, warm, attributes
        self.nodes, self.extent, self.has_halo, self.is_scenery = [], None, False, False

    def cover(self, low, high, solid):
        if solid:
            self.extent = bounds([low, high, *(self.extent or ())])
        else:
            self.has_halo = True

    def tap_rectangle(self, width, height, least):
        """The solid part on screen, without shadows and glows, grown to a finger's size. A thing by the edge grows
        inwards, since the screen ends there and the finger with it."""
        (left, top), (right, bottom) = self.extent
        left, top, right, bottom = max(0, left), max(0, top), min(width, right), min(height, bottom)
        w, h = min(width, max(least, right - left)), min(height, max(least, bottom - top))
        x = min(max(0, (left + right - w) / 2), width - w)
        y = min(max(0, (top + bottom - h) / 2), height - h)
        return round(x), round(y), round(w), round(h)

    def svg(self):
        text = ""
        for key, value in self.attributes.items():
            if value:
                text += f' data-{key}="{1 if value is True else " ".join(f"{n:g}" for n in value)}"'
        return (f'<g id={quoteattr(self.name)}{text} stroke-linejoin="round" stroke-linecap="round" '
                f'fill-rule="evenodd">\n{render(self.nodes)}\n</g>')


class Drawing(Pen):
    """A named picture: a pen in pixels, with layers."""

    is_sheet = False
    least_tap = 0

    def __init__(self, name, chapter=1, size=(WIDTH, HEIGHT), vignette=0, grain=0, **palette):
        super().__init__(self)
        if any(drawing.name == name for drawing in DRAWINGS):
            raise ValueError(f"two drawings are named {name!r}")
        self.name, self.pal = name, replace(PALETTES[chapter], **palette)
        self.width, self.height = size
        self.vignette, self.grain = vignette, grain
        self.random = random.Random(name)
        self.layers, self.warm = [], 0
        self._open, self._loose, self._scenery_count = None, None, 0
        self._finish, self._definitions = Layer("finish", finish=True), {}
        DRAWINGS.append(self)

    def current(self):
        if self._open:
            return self._open
        if not self._loose:
            self._scenery_count += 1
            self._loose = Layer("backdrop" if self._scenery_count == 1 else f"backdrop{self._scenery_count}")
            self._loose.is_scenery = True
            self.layers.append(self._loose)
        return self._loose

    def shows(self, points, margin=30):
        (left, top), (right, bottom) = bounds(points)
        return right > -margin and bottom > -margin and left < self.width + margin and top < self.height + margin

    def define(self, template):
        """Adds a definition, whose id is the template's {}, once; returns its URL."""
        return f"url(#{self._definitions.setdefault(template, f'_{len(self._definitions)}')})"

    def _stops(self, colours, opacities=None):
        return "".join(f'<stop offset="{i / max(1, len(colours) - 1):.3f}" stop-color="{colour}"'
                       + (f' stop-opacity="{opacities[i]:.3f}"/>' if opacities else "/>")
                       for i, colour in enumerate(colours))

    def gradient(self, paint, colours):
        if paint.focus:
            return self.define(f'<radialGradient id="{{}}" cx="{paint.focus[0]}" cy="{paint.focus[1]}" r=".8">'
                               f'{self._stops(colours)}</radialGradient>')
        dx, dy = math.cos(math.radians(paint.angle)) / 2, math.sin(math.radians(paint.angle)) / 2
        return self.define(f'<linearGradient id="{{}}" x1="{.5 - dx:.2f}" y1="{.5 - dy:.2f}" x2="{.5 + dx:.2f}" '
                           f'y2="{.5 + dy:.2f}">{self._stops(colours)}</linearGradient>')

    def ramp(self, start, end, colours, opacities=None):
        """A gradient between two points of the screen."""
        return self.define(f'<linearGradient id="{{}}" gradientUnits="userSpaceOnUse" x1="{start[0]:.1f}" '
                           f'y1="{start[1]:.1f}" x2="{end[0]:.1f}" y2="{end[1]:.1f}">'
                           f'{self._stops(colours, opacities)}</linearGradient>')

    def halo(self, low, high, colour, opacity):
        paint = self.define(f'<radialGradient id="{{}}">{self._stops([colour] * 6, (1, .74, .42, .19, .06, 0))}'
                            '</radialGradient>')
        return (f'<rect x="{low[0]:.1f}" y="{low[1]:.1f}" width="{high[0] - low[0]:.1f}" '
                f'height="{high[1] - low[1]:.1f}" fill="{paint}" fill-opacity="{opacity:.2f}"/>')

    def blur(self, radius, low, high):
        """The attribute that blurs something lying between two corners."""
        x, y = max(-20, low[0] - 3 * radius), max(-20, low[1] - 3 * radius)
        w, h = min(self.width + 20, high[0] + 3 * radius) - x, min(self.height + 20, high[1] + 3 * radius) - y
        return ' filter="%s"' % self.define(
            f'<filter id="{{}}" filterUnits="userSpaceOnUse" x="{x:.0f}" y="{y:.0f}" width="{max(1, w):.0f}" '
            f'height="{max(1, h):.0f}" color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="{radius}"/></filter>')

    def clip_path(self, data):
        return self.define(f'<clipPath id="{{}}"><path d="{data}" clip-rule="evenodd"/></clipPath>')

    @contextmanager
    def _inside(self, layer):
        outer, self._open = self._open, layer
        yield self
        self._open = outer

    def _add_layer(self, layer):
        if any(other.name == layer.name for other in self.layers):
            raise ValueError(f"{self.name} has two layers named {layer.name!r}")
        self.layers.append(layer)
        self._loose = None
        return layer

    @contextmanager
    def layer(self, name, hidden=False, spare=False, box=None, hit=None, slice=None, warm=0, seed=None):
        """`with d.layer("key"):` one sprite. warm (0-1) lights it more; layers of one seed wear alike."""
        layer = self._add_layer(Layer(name, warm, hidden=hidden, spare=spare, box=box, hit=hit, slice=slice))
        outer, self.random = self.random, random.Random(f"{self.name}/{name if seed is None else seed}")
        with self._inside(layer):
            yield self
        self.random = outer
        if not (hit or box or spare or self.is_sheet) and layer.extent and (layer.has_halo or self.least_tap):
            layer.attributes["hit"] = layer.tap_rectangle(self.width, self.height, self.least_tap)

    @contextmanager
    def part(self, name, x, y, w, h=None, **options):
        """`with d.part("dial", x, y, 200) as p:` a layer with a fixed box CENTRED on x, y, and a pen there."""
        h = h or w
        with self.layer(name, box=(round(x - w / 2), round(y - h / 2), round(w), round(h)), **options):
            yield self.at(x, y)

    def grid(self, name, x, y, columns, rows, w, h=None, gap=0, first=0, **options):
        """`for i, p in d.grid("key", x, y, 3, 4, 90):` parts key0, key1... in rows, the whole centred on x, y."""
        h = h or w
        for i, centre in enumerate(cells(x, y, columns, rows, w + gap, h + gap), first):
            with self.part(f"{name}{i}", *centre, w, h, **options) as pen:
                yield i, pen

    def variants(self, name, values, x, y, w, h=None):
        """`for v, p in d.variants("sym", range(10), x, y, 90):` equal spare sprites sym0, sym1..."""
        for i, value in enumerate(values):
            with self.part(f"{name}{i}", x, y, w, h, spare=True, seed=name) as pen:
                yield value, pen

    def place(self, name, x, y, w, h=None, hidden=False):
        """An invisible hotspot, slot or anchor CENTRED on x, y."""
        with self.part(name, x, y, w, h, hidden=hidden):
            pass

    def finish(self):
        """`with d.finish():` draws into the finish, which is baked over every layer."""
        return self._inside(self._finish)

    def _finish_svg(self):
        page = f'<rect width="{self.width}" height="{self.height}"'
        layer = Layer("finish", finish=True)
        layer.nodes = list(self._finish.nodes)
        if self.vignette:
            stops = self._stops([darker(self.pal.haze, .85)] * 6, [self.vignette * o for o in (0, 0, .03, .2, .55, .95)])
            paint = self.define(f'<radialGradient id="{{}}" r=".76">{stops}</radialGradient>')
            layer.nodes.append(f'{page} fill="{paint}"/>')
        if self.grain:
            stain = NOISE.format("{}", ".016 .008", 3, sum(self.name.encode()) % 97, f"{.36 * self.grain:.2f} -.16")
            grain = NOISE.format("{}", ".75", 1, 1, f"{.24 * self.grain:.2f} -.08")
            layer.nodes += [f'{page} filter="{self.define(noise)}"/>' for noise in (stain, grain)]
        return layer.svg() if layer.nodes else ""

    def document(self, body, width, height):
        definitions = "\n".join(template.replace("{}", name) for template, name in self._definitions.items())
        sheet = ' data-sheet="1"' * self.is_sheet
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" width="{width}" '
                f'height="{height}"{sheet}>\n<defs>\n{definitions}\n</defs>\n{body}\n</svg>\n')

    def layer_svg(self, layer):
        self.warm = layer.warm
        return layer.svg()

    def svg(self, layers=None):
        groups = []
        for layer in self.layers if layers is None else layers:
            group = self.layer_svg(layer)
            # Scenery that lies wholly off screen would be an empty sprite.
            if not layer.is_scenery or "<path" in group or "<rect" in group:
                groups.append(group)
        return self.document("\n".join([*groups, self._finish_svg()]), self.width, self.height)


def cells(x, y, columns, rows, step_x, step_y=None):
    """The centres of a grid centred on x, y, row by row."""
    step_y = step_y or step_x
    return [(x + (column - (columns - 1) / 2) * step_x, y + (row - (rows - 1) / 2) * step_y)
            for row in range(rows) for column in range(columns)]


class Closeup(Drawing):
    """A flat 640 x 860 picture lit from the upper left. With a colour it starts with a full surface of `mat`."""

    least_tap = SMALLEST_TAP

    def __init__(self, name, chapter=1, colour=None, mat="planks", size=(WIDTH, HEIGHT), vignette=.75, grain=1, **palette):
        super().__init__(name, chapter, size, vignette, grain, **palette)
        if colour:
            self.rect(-2, -2, self.width + 4, self.height + 4, darker(colour, .3), mat, ink=0)
            self.glow(self.width * .4, self.height * .36, 480, self.pal.light, .2)
        with self.finish():
            self.glow(self.width * .3, self.height * .25, 460, self.pal.light, .1)
            self.glow(self.width, self.height * .9, 600, darker(self.pal.ambient, .8), .3)


class Sheet(Drawing):
    """Loose sprites with global names: items, portraits, parts of the interface."""

    is_sheet = True

    def __init__(self, name, chapter=1, size=(WIDTH, HEIGHT), **palette):
        super().__init__(name, chapter, size, **palette)

    @contextmanager
    def sprite(self, name, w, h=None, slice=None, outline=False):
        """`with s.sprite("name", w, h) as p:` a pen at the sprite's centre; outline adds ink and a shadow."""
        h = h or w
        self.width, self.height = max(self.width, w), max(self.height, h)
        with self.part(name, w / 2, h / 2, w, h, slice=slice) as pen:
            self._emit(f'<g filter="{self.define(OUTLINE)}">' if outline else "<g>")
            yield pen
            self._emit("</g>")

    @contextmanager
    def item(self, name, turn=0, scale=1):
        """`with s.item("Key", turn=-35) as p:` 128 x 128, outlined and shadowed; draw within -50..50."""
        with self.sprite(name, ITEM_SIZE, outline=True) as pen:
            yield pen.at(0, 0, scale * 1.08, turn)
