"""Flat faces and solid models in a room. World axes, in metres: x right, y up, z away from the eye."""

import functools
import inspect
import math

from .colour import Gradient, darker, lighter, lit
from .drawing import render
from .geometry import add, bounds, cross, dot, hull, lerp, normalised, oval, path_data, rectangle, spread
from .pen import Pen

UP = (0, 1, 0)
TOUCHING = .004
STRIP = 6
FAR = 1e3


class Face(Pen):
    """A lit plane, drawn on in metres. A face turned away from the eye draws nothing."""

    unit = 1

    def __init__(self, room, origin, u, v, normal=None, nodes=None):
        super().__init__(room)
        self.origin, self.u, self.v = origin, u, v
        natural = normalised(cross(v, u))
        self.normal = normal or natural
        backwards = dot(natural, self.normal) < 0
        upright = abs(self.normal[1]) < .99
        self.flip = (1, -1) if not backwards else (-1, -1) if upright else (1, 1)
        self.visible = dot(self.normal, add(room.eye, origin, -1)) > 0
        self._nodes, self._layer = nodes, room.current() if nodes is not None else None

    def world(self, u, v):
        o, a, b = self.origin, self.u, self.v
        return o[0] + a[0] * u + b[0] * v, o[1] + a[1] * u + b[1] * v, o[2] + a[2] * u + b[2] * v

    def px(self, u, v):
        """Where a point of the face is on the screen."""
        return self.d.px(*self.world(u, v))

    def _emit(self, node):
        if self.visible:
            (self._nodes if self._layer is self.d.current() else self.d.current().nodes).append(node)

    def _project(self, points, closed=True):
        return self.d.project([self.world(*p) for p in points], closed) if self.visible else []

    def _pixels(self, x, y):
        return self.d.focal / max(1, self.world(x, y)[2]) * math.hypot(*self.u)

    def _shade(self, colour, x, y):
        return self.d.shade(colour, self.world(x, y), self.normal)

    def _ink(self, x, y):
        return self.d.ink_at(self.world(x, y))

    def _seen_at(self, colour, pixel):
        return self.d.shade(colour, self.d.point_on(pixel, self.origin, self.normal), self.normal)

    def _solid(self, colour, lines, screen):
        """Small shapes take one tone, larger ones a gradient, and walls a gradient for each strip of the screen."""
        low, high = bounds([p for line in screen for p in line])
        left, top = max(0, low[0]), max(0, low[1])
        right, bottom = min(self.d.width, high[0]), min(self.d.height, high[1])
        w, h = right - left, bottom - top
        plain = self._shade(colour, *self._centre(lines))
        if max(w, h) < 24 or min(w, h) <= 0:
            return plain, ""
        if min(w, h) < 110:
            corners = sorted((p for line in screen for p in line), key=lambda p: p[w < h])
            ends = lerp(corners[0], corners[1], .5), lerp(corners[-2], corners[-1], .5)
            return self.d.ramp(*ends, [self._seen_at(colour, lerp(*ends, t)) for t in spread(0, 1, 5)]), ""
        strips = []
        for y in range(int(top), int(bottom) + 1, STRIP):
            tones = [self._seen_at(colour, (x, y + STRIP / 2)) for x in spread(left, right, 3 + int(w / 45))]
            strips.append(f'<rect x="{left - 1:.0f}" y="{y}" width="{w + 2:.0f}" height="{STRIP + 1}" '
                          f'fill="{self.d.ramp((left, 0), (right, 0), tones)}"/>')
        return plain, f'<g clip-path="{self.d.clip_path(path_data(screen))}">{"".join(strips)}</g>'

    def _mount(self, u, v, turn, lift, scale):
        origin = add(self.world(u, v), UP, lift)
        if abs(self.normal[1]) < .99:
            turn += math.degrees(math.atan2(self.normal[0], -self.normal[2]))
        else:
            turn += math.degrees(math.atan2(self.u[2], self.u[0]))
        return Model(self.d, origin, turn, scale)


class Part:
    """A solid of a model: its SVG and its bounds in the model's axes."""

    def __init__(self, corners, casts=True):
        self.corners, self.casts, self.nodes = corners, casts, []
        self.low, self.high = bounds(corners)

    def is_behind(self, other, eye):
        """None when no plane lies between the two."""
        verdicts = set()
        for axis in range(3):
            if self.high[axis] <= other.low[axis] + TOUCHING:
                verdicts.add(eye[axis] > self.high[axis])
            elif other.high[axis] <= self.low[axis] + TOUCHING:
                verdicts.add(eye[axis] < self.low[axis])
        return verdicts == {True} if verdicts else None


class Model:
    """Solids that sort themselves and cast one shadow. Its axes: x right, y up, z OUT of its front."""

    def __init__(self, room, origin, turn=0, scale=1, nodes=None):
        self.d, self.pal, self.rng = room, room.pal, room.random
        self.origin, self.turn, self.scale = origin, turn, scale
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        self.axes = (cos, 0, sin), UP, (sin, 0, -cos)
        self.parts, self.casts = [], nodes is None
        self.top = self.front = self.left = self.right = None
        self._layer = room.current()
        (self._layer.nodes if nodes is None else nodes).append(self._svg)

    def _direction(self, vector, scale=1):
        return tuple(scale * sum(axis[i] * amount for axis, amount in zip(self.axes, vector)) for i in range(3))

    def world(self, x, y, z):
        return add(self.origin, self._direction((x, y, z), self.scale))

    def px(self, x=0, y=0, z=0):
        """Where a point of the model is on the screen."""
        return self.d.px(*self.world(x, y, z))

    def _part(self, corners, casts=True):
        self.parts.append(Part(corners, casts))
        return self.parts[-1]

    def _face(self, part, origin, u, v, normal=None):
        return Face(self.d, self.world(*origin), self._direction(u, self.scale), self._direction(v, self.scale),
                    normal and self._direction(normal), part.nodes)

    def _mount(self, x, z, turn, lift, scale):
        if self.top:
            return self.top._mount(x, z, turn, lift, scale * self.scale)
        return Model(self.d, self.world(x, lift, z), self.turn + turn, scale * self.scale)

    def main(self, part):
        """Makes a box's faces the model's own .top, .front, .left and .right."""
        self.top, self.front, self.left, self.right = part.top, part.front, part.left, part.right
        return part

    def box(self, x, y, z, w, h, depth, colour, mat=None, ink=None):
        """x is its middle, y its bottom, z its back. Has pens .front (x, y), .top (x, z), .left, .right (z, y)."""
        x0, x1, y1, z1 = x - w / 2, x + w / 2, y + h, z + depth
        part = self._part([(a, b, c) for a in (x0, x1) for b in (y, y1) for c in (z, z1)])
        across, out = (1, 0, 0), (0, 0, 1)
        for name, origin, u, v, normal, area in (
                ("back", (0, 0, z), across, UP, (0, 0, -1), (x0, y, w, h)),
                ("bottom", (0, y, 0), across, out, (0, -1, 0), (x0, z, w, depth)),
                ("left", (x0, 0, 0), out, UP, (-1, 0, 0), (z, y, depth, h)),
                ("right", (x1, 0, 0), out, UP, across, (z, y, depth, h)),
                ("top", (0, y1, 0), across, out, UP, (x0, z, w, depth)),
                ("front", (0, 0, z1), across, UP, out, (x0, y, w, h))):
            face = self._face(part, origin, u, v, normal)
            setattr(part, name, face)
            if face.visible:
                thin = min(area[2:]) * face._pixels(*area[:2]) < 5
                face.rect(*area, colour, None if thin else mat, ink=.6 if thin and ink is None else ink)
                if not thin and not isinstance(colour, (lit, Gradient)):
                    face.bevel(*area, min(.012, min(area[2:]) * .15), strength=.7)
        if not self.front:
            self.main(part)
        return part

    def soft(self, x, y, z, w, h, depth, colour):
        """A box with rounded edges: cushion, mattress, sack."""
        part = self._part([(a, b, c) for a in (x - w / 2, x + w / 2) for b in (y, y + h) for c in (z, z + depth)])
        r = min(w, h, depth) * .4
        rings = [(level, rectangle(x - w / 2 + inset, z + inset, w - 2 * inset, depth - 2 * inset, r))
                 for level, inset in ((y, r * .6), (y + r * .3, r * .15), (y + r, 0), (y + h - r, 0),
                                      (y + h - r * .3, r * .15), (y + h, r * .6))]
        outline = hull(self.d.project([self.world(a, level, c) for level, ring in rings for a, c in ring], False))
        centre = self.world(x, y + h / 2, z + depth)
        self._skin(part, outline, lambda: self.d.gradient(Gradient(()), [
            self.d.shade(tone, centre, normalised(self._direction(normal)))
            for tone, normal in ((colour, (0, 1, 1)), (colour, (0, 0, 1)), (darker(colour), (0, -.3, 1)))]), centre)
        part.top = self._face(part, (0, y + h, 0), (1, 0, 0), (0, 0, 1), UP)
        part.front = self._face(part, (0, 0, z + depth), (1, 0, 0), UP, (0, 0, 1))
        part.left = part.right = None
        part.top.shape(rings[-1][1], lighter(colour, .06), ink=0)
        return part

    def _skin(self, part, outline, paint, centre, ink=1):
        if len(outline) > 2 and self.d.shows(outline):
            self._layer.cover(*bounds(outline), solid=True)
            part.nodes.append(lambda: f'<path d="{path_data([outline])}" fill="{paint()}" '
                                      f'stroke="{self.d.ink_at(centre)}" stroke-width="{ink}"/>')

    def lathe(self, x, y, z, profile, colour, inside=None):
        """An upright round solid from (radius, height) pairs, bottom first; `inside` colours its mouth. Has .top, .front."""
        part = self._part([(a, y + h, c) for r, h in profile for a, c in oval(x, z, r, r, 8)])
        rings = [self.d.project([self.world(a, y + h, c) for a, c in oval(x, z, r, r, 24)], False) for r, h in profile]
        centre = self.world(x, y + profile[-1][1] / 2, z)
        bands = sorted(range(len(profile) - 1),
                       key=lambda i: -abs(self.world(0, y + (profile[i][1] + profile[i + 1][1]) / 2, 0)[1] - self.d.eye[1]))
        for i in bands:
            self._skin(part, hull(rings[i] + rings[i + 1]), lambda: "none", centre, 1.7)
        for i in bands:
            (r0, h0), (r1, h1) = profile[i:i + 2]
            slope = normalised((abs(h1 - h0), r0 - r1))
            tones = [(darker(colour, .25), -1.3), (lighter(colour, .14), -.6), (colour, 0), (darker(colour, .15), .6),
                     (darker(colour, .4), 1.3)]
            self._skin(part, hull(rings[i] + rings[i + 1]), lambda slope=slope, tones=tones: self.d.gradient(
                Gradient((), 0), [self.d.shade(tone, centre, (math.sin(a) * slope[0], slope[1], -math.cos(a) * slope[0]))
                                  for tone, a in tones]), centre, 0)
        (r0, h0), (r1, h1) = profile[0], profile[-1]
        self._face(part, (0, y + h0, 0), (1, 0, 0), (0, 0, 1), (0, -1, 0)).circle(x, z, r0, inside or darker(colour))
        part.top = self._face(part, (0, y + h1, 0), (1, 0, 0), (0, 0, 1), UP).circle(x, z, r1, colour)
        if inside:
            part.top.circle(x, z, r1 * .84, inside)
        part.front = self._face(part, (0, 0, z + max(r for r, _ in profile)), (1, 0, 0), UP, (0, 0, 1))
        part.left = part.right = None
        return part

    def cylinder(self, x, y, z, r, h, colour, inside=None):
        """Upright, centred on x, z."""
        return self.lathe(x, y, z, [(r, 0), (r, h)], colour, inside)

    def rod(self, points, r, colour):
        """A round bar through (x, y, z) points: leg, pipe, rail, rope."""
        part = self._part(list(points))
        path = [self.world(*p) for p in points]
        sides, shines = [], []
        for a, b in zip(path, path[1:]):
            ends = self.d.in_front([a, b], False)
            for shapes, size, shift in ((sides, 1, 0), (shines, .35, -.35)):
                discs = [(self.d.px(*p), max(.4, r * self.scale * self.d.focal / p[2])) for p in ends]
                shapes.append(hull([q for (px, py), radius in discs
                                    for q in oval(px + shift * radius, py + shift * radius, radius * size, radius * size, 10)]))
        centre, facing = lerp(path[0], path[-1], .5), (0, .5, -.85)
        if any(sides):
            self._layer.cover(*bounds([p for side in sides for p in side]), solid=True)
            part.nodes.append(lambda: (
                f'<g fill-rule="nonzero"><path d="{path_data(sides)}" stroke="{self.d.ink_at(centre)}" stroke-width="1.4"/>'
                f'<path d="{path_data(sides)}" fill="{self.d.shade(darker(colour, .15), centre, facing)}"/>'
                f'<path d="{path_data(shines)}" fill="{self.d.shade(lighter(colour, .2), centre, facing)}"/></g>'))
        return part

    def prism(self, outline, z, depth, colour, mat=None):
        """An (x, y) outline drawn out from z towards the front: gable, arch, wheel. Has .front."""
        outline = list(outline)
        if sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1])) < 0:
            outline.reverse()
        part = self._part([(x, y, c) for x, y in outline for c in (z, z + depth)])
        edges = [(a, b) for a, b in zip(outline, outline[1:] + outline[:1]) if math.dist(a, b) > 1e-6]
        for a, b in sorted(edges, key=lambda edge: -math.dist(self.world(*lerp(*edge, .5), z), self.d.eye)):
            dx, dy = normalised(add(b, a, -1))
            side = self._face(part, (*a, z), (0, 0, 1), (dx, dy, 0), (dy, -dx, 0))
            side.rect(0, 0, depth, math.dist(a, b), colour, mat if len(edges) < 9 else None, ink=None if len(edges) < 9 else .2)
        self._face(part, (0, 0, z), (1, 0, 0), UP, (0, 0, -1)).shape(outline, colour, mat)
        part.front = self._face(part, (0, 0, z + depth), (1, 0, 0), UP, (0, 0, 1)).shape(outline, colour, mat)
        part.top = part.left = part.right = None
        return part

    def sheet(self, corner, along, up, colour, mat=None, taper=0):
        """A two-sided sloping quad from a corner and two edge vectors (roof, lid, ramp); returns its pen."""
        part = self._part([corner, add(corner, along), add(corner, up), add(add(corner, along), up)])
        u, v, w, h = normalised(along), normalised(up), math.hypot(*along), math.hypot(*up)
        face = self._face(part, corner, u, v)
        if not face.visible:
            face = self._face(part, corner, u, v, tuple(-n for n in normalised(cross(u, v))))
        return face.shape([(0, 0), (w, 0), (w - taper, h), (taper, h)], colour, mat)

    def flat(self, z=0):
        """A pen (x, y) on the upright plane at z."""
        part = self._part([(-FAR, -FAR, z), (FAR, FAR, z)], casts=False)
        return self._face(part, (0, 0, z), (1, 0, 0), UP, (0, 0, 1))

    def level(self, y=0):
        """A pen (x, z) on the level plane at y."""
        part = self._part([(-FAR, y, -FAR), (FAR, y, FAR)], casts=False)
        return self._face(part, (0, y, 0), (1, 0, 0), (0, 0, 1), UP)

    def hinged(self, x, z, turn):
        """A model turned about the upright through x, z and drawn in front of this one: an open leaf."""
        return Model(self.d, self.world(x, 0, z), self.turn + turn, self.scale, self._layer.nodes)

    def shine(self, x, y, z, colour=None, power=1, reach=2.5, halo=.6):
        """A light at a point of the model, with a halo of that radius."""
        point = self.world(x, y, z)
        if power:
            self.d.light(*point, colour, power, reach)
        self.d.card(*point).glow(0, 0, halo, colour or self.pal.light, .55).glow(0, 0, halo * .3, "#fff6dc", .7)

    def _sorted(self):
        eye = [dot(axis, add(self.d.eye, self.origin, -1)) / self.scale for axis in self.axes]
        ordered, seen = [], set()

        def visit(i):
            seen.add(i)
            for j, other in enumerate(self.parts):
                if j not in seen:
                    behind = other.is_behind(self.parts[i], eye)
                    if behind or (behind is None and j < i):
                        visit(j)
            ordered.append(self.parts[i])

        for index in range(len(self.parts)):
            if index not in seen:
                visit(index)
        return ordered

    def _svg(self):
        solids = [[self.world(*corner) for corner in part.corners] for part in self.parts if part.casts]
        shadow = self.d.shadow_svg(solids, self.origin[1]) if self.casts and solids else ""
        return shadow + "\n".join(render(part.nodes) for part in self._sorted())


def prop(build=None, casts=True):
    """Turns `def thing(m, ...)`, which builds on a Model, into `thing(on, a, b=0, ..., turn=0, y=0, scale=1)`."""
    if build is None:
        return functools.partial(prop, casts=casts)

    @functools.wraps(build)
    def place(on, /, a=0, b=0, *arguments, turn=0, y=0, scale=1, **options):
        model = on._mount(a, b, turn, y, scale)
        model.casts = casts and not (isinstance(on, Face) and abs(on.normal[1]) < .99 and model.origin[1] > .3)
        build(model, *arguments, **options)
        return model

    place.own_parameters = list(inspect.signature(build).parameters.values())[1:]
    return place
