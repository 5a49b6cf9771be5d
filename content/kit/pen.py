"""Two-dimensional drawing, the same on a page, a wall or the top of a desk."""

import math
from contextlib import contextmanager

from .colour import INK, Gradient, darker, lighter, lit
from .geometry import bounds, outlines, oval, path_data, rectangle, smooth
from .glyphs import DIGITS, EMBLEMS
from .materials import MATERIALS

DIGIT_ADVANCE = 15


def _opacity(value):
    return "" if value >= 1 else f' opacity="{value:.3f}"'


class Pen:
    """Draws in its own units; subclasses say where those land and how they are lit.

    Marks are queued as functions and become SVG only when the drawing is written, so that a lamp
    added late still lights everything drawn before it.
    """

    unit = 700  # Units in a metre: sets the size of bricks and grain.
    flip = (1, 1)  # The signs that make x run right and y down, as seen.

    def __init__(self, drawing):
        self.d = drawing

    @property
    def rng(self):
        return self.d.random

    def _emit(self, node):
        self.d.current().nodes.append(node)

    def _project(self, points, closed=True):
        return points

    def _pixels(self, x, y):
        """Pixels in a unit at this point."""
        return 1

    def _shade(self, colour, x, y):
        return colour

    def _ink(self, x, y):
        return INK

    def _solid(self, colour, lines, screen):
        """The fill that stands for a plain colour, and any SVG to lay over it."""
        return self._shade(colour, *self._centre(lines)), ""

    def _centre(self, lines):
        low, high = bounds([p for line in lines for p in line])
        return (low[0] + high[0]) / 2, (low[1] + high[1]) / 2

    def _screen(self, lines, closed=True):
        projected = (self._project(line, closed) for line in lines)
        return [line for line in projected if line and self.d.shows(line)]

    def shape(self, outline, fill, mat=None, ink=None, opacity=1, blur=0, size=1, shadow=0):
        """Fills a path string or a list of points; `fill` may be None."""
        lines = outlines(outline)
        screen = self._screen(lines)
        if not screen:
            return self
        data, centre = path_data(screen), self._centre(lines)
        low, high = bounds([p for line in screen for p in line])
        if ink is None:
            ink = min(1.3, .3 + math.dist(low, high) / 70) if opacity >= 1 and not blur else 0
        if shadow:
            self._drop_shadow(data, shadow * self._pixels(*centre))
        self.d.current().cover(low, high, solid=opacity >= 1 and not blur)

        def body():
            paint, overlay = "none", ""
            if isinstance(fill, Gradient):
                paint = self.d.gradient(fill, [self._shade(colour, *centre) for colour in fill.colours])
            elif isinstance(fill, lit) or (fill and (blur or opacity < 1)):
                paint = self._shade(fill, *centre)
            elif fill:
                paint, overlay = self._solid(fill, lines, screen)
            soft = self.d.blur(blur, low, high) if blur else ""
            return f'<path d="{data}" fill="{paint}"{_opacity(opacity)}{soft}/>{overlay}'

        self._emit(body)
        if mat and fill:
            self._texture(lines, fill, mat, size)
        if ink:
            self._emit(lambda: f'<path d="{data}" fill="none" stroke="{self._ink(*centre)}" '
                               f'stroke-width="{ink:.2f}" stroke-opacity="{.85 * opacity:.2f}"/>')
        return self

    def _drop_shadow(self, data, reach):
        self.d.current().has_halo = True
        for spread in (1.8, 1.3, .85, .45, .1):
            self._emit(f'<path d="{data}" transform="translate({reach * .45:.1f} {reach * .8:.1f})" fill="#07060c" '
                       f'fill-opacity=".11" stroke="#07060c" stroke-opacity=".06" stroke-width="{reach * spread:.1f}"/>')

    def _texture(self, lines, fill, names, size):
        colour = fill.colours[len(fill.colours) // 2] if isinstance(fill, Gradient) else fill
        (x, y), (right, top) = bounds([p for line in lines for p in line])
        with self.clip(lines):
            for name in names.split():
                if name not in MATERIALS:
                    raise ValueError(f"no material {name!r}; there are: {' '.join(MATERIALS)}")
                metre = self.unit * size
                pen = self.at(0, 0, metre, keep_axes=True)
                MATERIALS[name](pen, x / metre, y / metre, (right - x) / metre, (top - y) / metre, colour)

    def rect(self, x, y, w, h, fill, mat=None, r=0, **style):
        """From its lowest corner; r rounds the corners."""
        return self.shape(rectangle(x, y, w, h, r), fill, mat, **style)

    def circle(self, x, y, r, fill, mat=None, **style):
        """A disc."""
        return self.shape(oval(x, y, r, r, 48), fill, mat, **style)

    def ellipse(self, x, y, rx, ry, fill, mat=None, **style):
        """An oval."""
        return self.shape(oval(x, y, rx, ry), fill, mat, **style)

    def blob(self, outline, fill, mat=None, **style):
        """A shape with its corners rounded away."""
        return self.shape([smooth(line) for line in outlines(outline)], fill, mat, **style)

    def line(self, outline, colour=INK, w=None, opacity=1, ink=0):
        """Strokes a path, points or a list of polylines; w in pen units (None: hairline); ink outlines it."""
        lines = outlines(outline)
        screen = self._screen(lines, closed=False)
        if not screen:
            return self
        data, centre = path_data(screen, closed=False), self._centre(lines)
        width = .9 if w is None else w * self._pixels(*centre)
        low, high = bounds([p for line in screen for p in line])
        self.d.current().cover(low, high, solid=opacity >= 1)
        stroke = f'<path d="{data}" fill="none"{_opacity(opacity)} stroke-width='
        if ink:
            self._emit(lambda: f'{stroke}"{width + 2 * ink:.2f}" stroke="{self._ink(*centre)}"/>')
        self._emit(lambda: f'{stroke}"{width:.2f}" stroke="{self._shade(colour, *centre)}"/>')
        return self

    def wire(self, outline, colour, w):
        """A round, inked, shining line: cable, handle, pipe."""
        self.line(outline, darker(colour, .3), w, ink=.8)
        self.at(-w * .1 * self.flip[0], -w * .1 * self.flip[1], keep_axes=True).line(outline, colour, w * .6)
        self.at(-w * .2 * self.flip[0], -w * .2 * self.flip[1], keep_axes=True).line(outline, lighter(colour, .5), w * .18)
        return self

    def marks(self, shapes, colour, opacity=1):
        """Many small un-inked shapes of one colour, cheaply."""
        screen = self._screen(shapes)
        if screen:
            data, centre = path_data(screen), self._centre(shapes)
            self._emit(lambda: f'<path d="{data}" fill="{self._shade(colour, *centre)}" fill-rule="nonzero" '
                               f'fill-opacity="{opacity:.3f}"/>')
        return self

    def glow(self, x, y, r, colour="#ffcf87", opacity=.6, ry=None):
        """A soft spot that fades to nothing: light, or with a dark colour, shade and stains."""
        screen = self._screen([oval(x, y, r, ry or r, 16)])
        if screen:
            self.d.current().has_halo = True
            self._emit(self.d.halo(*bounds(screen[0]), colour, opacity))
        return self

    @contextmanager
    def clip(self, outline):
        """`with p.clip(outline):` keeps what this pen draws inside the outline."""
        layer = self.d.current()
        before, layer.extent = layer.extent, None
        screen = self._screen(outlines(outline))
        self._emit(f'<g clip-path="{self.d.clip_path(path_data(screen))}">')
        yield self
        self._emit("</g>")
        # What shows of it is what was drawn inside the outline: that much of it counts as the layer's solid part.
        inside, layer.extent = layer.extent, before
        points = [point for shape in screen for point in shape]
        if inside and points:
            (left, top), (right, bottom) = bounds(points)
            low = max(inside[0][0], left), max(inside[0][1], top)
            high = min(inside[1][0], right), min(inside[1][1], bottom)
            if low[0] < high[0] and low[1] < high[1]:
                layer.cover(low, high, solid=True)

    @contextmanager
    def faded(self, opacity):
        """`with p.faded(.5):` makes all that this pen draws translucent as one."""
        self._emit(f"<g{_opacity(opacity)}>")
        yield self
        self._emit("</g>")

    def at(self, x, y, scale=1, turn=0, mirror=False, squash=1, keep_axes=False):
        """A pen with its origin here, x right and y DOWN as seen, turned clockwise; squash scales its height;
        keep_axes leaves y running as it does here."""
        sx, sy = (1, 1) if keep_axes else self.flip
        sx, sy = sx * scale * (-1 if mirror else 1), sy * scale * squash
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        pen = Placed(self, (x, y), (cos * sx, sin * sy), (-sin * sx, cos * sy))
        if keep_axes:
            pen.flip = self.flip
        return pen

    def fit(self, x, y, size, turn=0):
        """A pen on which an item (100 units across) comes out `size` across."""
        return self.at(x, y, size / 100, turn)

    def digits(self, text, x, y, h, colour=INK, weight=2.4, turn=0, carved=False):
        """Centred, h high: 0-9 + - = x : . / < > ? ! # * space, and A-Z (as shapes to copy, never as words)."""
        text, pen = str(text), self.at(x, y, h / 20, turn)
        if not set(text) <= set(DIGITS):
            raise ValueError(f"{text!r} is neither an emblem's name nor a string of digits and capitals")
        lines = [[(px + (i - (len(text) - 1) / 2) * DIGIT_ADVANCE, py) for px, py in line]
                 for i, character in enumerate(text) for line in outlines(DIGITS[character])]
        if carved:
            pen.at(.5, .7).line(lines, "#fff4dc", weight, .45)
        pen.line(lines, colour, weight)
        return self

    def emblem(self, name, x, y, h, colour=INK, turn=0, carved=False, ink=0):
        """A centred symbol, h high, by its name; a number or a string of digits draws that."""
        if name not in EMBLEMS:
            return self.digits(name, x, y, h, colour, turn=turn, carved=carved)
        pen = self.at(x, y, h / 20, turn)
        if carved:
            pen.at(.45, .6).shape(EMBLEMS[name], "#fff4dc", opacity=.45)
        pen.shape(EMBLEMS[name], colour, ink=ink)
        return self

    def scribble(self, x, y, w, h, rows=5, colour="#3a3340", opacity=.75):
        """Rows of unreadable handwriting in a rectangle."""
        pitch, words = h / rows, []
        for row in range(rows):
            left, end = x, x + w * self.rng.uniform(.72, 1)
            while left < end - pitch * .4:
                right = min(end, left + pitch * self.rng.uniform(.9, 2.6))
                steps = max(3, int((right - left) / pitch * 7))
                words.append(smooth([(left + (right - left) * (i + self.rng.uniform(-.9, .9)) / steps,
                                      y + pitch * (row + .5 + (-1) ** i * self.rng.choice((.1, .14, .18, .42))))
                                     for i in range(steps)], closed=False))
                left = right + pitch * .45
        return self.line(words, colour, pitch * .065, opacity)

    def bevel(self, x, y, w, h, edge, sunk=False, strength=1):
        """Lights and shades the rim of a rectangle, so that it stands out or sinks in."""
        pen = self.at(x + w / 2, y + h / 2)
        outer, inner = rectangle(-w / 2, -h / 2, w, h), rectangle(edge - w / 2, edge - h / 2, w - 2 * edge, h - 2 * edge)
        tones = [("#fff4dc", .3), ("#07060c", .3), ("#07060c", .45), ("#fff4dc", .14)]
        for i in range(4):
            colour, opacity = tones[(i + 2 * sunk) % 4]
            pen.marks([[outer[i], outer[(i + 1) % 4], inner[(i + 1) % 4], inner[i]]], colour, opacity * strength)
        return self


class Placed(Pen):
    """Another pen, moved, scaled and turned."""

    def __init__(self, parent, origin, x_axis, y_axis):
        super().__init__(parent.d)
        self.parent, self.origin, self.x_axis, self.y_axis = parent, origin, x_axis, y_axis
        self.scale = math.hypot(*x_axis)
        self.unit = parent.unit / self.scale

    def _outer(self, x, y):
        return (self.origin[0] + x * self.x_axis[0] + y * self.y_axis[0],
                self.origin[1] + x * self.x_axis[1] + y * self.y_axis[1])

    def _emit(self, node):
        self.parent._emit(node)

    def _project(self, points, closed=True):
        return self.parent._project([self._outer(*p) for p in points], closed)

    def _pixels(self, x, y):
        return self.scale * self.parent._pixels(*self._outer(x, y))

    def _shade(self, colour, x, y):
        return self.parent._shade(colour, *self._outer(x, y))

    def _ink(self, x, y):
        return self.parent._ink(*self._outer(x, y))

    def _solid(self, colour, lines, screen):
        return self.parent._solid(colour, [[self._outer(*p) for p in line] for line in lines], screen)
