"""A drawing in perspective: camera, lights, shadows and the shell of an interior."""

import math
from collections import namedtuple

from .colour import INK, darker, lighter, lit, mix, to_hex, to_rgb
from .drawing import SMALLEST_TAP, Drawing
from .geometry import add, bounds, dot, hull, lerp, normalised, path_data, rectangle
from .space import UP, Face, Model

NEAR = .25
SHOULDER = .72
Light = namedtuple("Light", "point rgb power reach")


def _tone(value):
    """Rolls highlights off instead of clipping them."""
    return value if value < SHOULDER else SHOULDER + (1 - SHOULDER) * math.tanh((value - SHOULDER) / (1 - SHOULDER))


class Room(Drawing):
    """The eye is at (x, eye, 0) and looks along z; `vanish` is its vanishing point. `exposure` scales the
    ambient light; `sight` is the distance of half haze."""

    least_tap = SMALLEST_TAP

    def __init__(self, name, chapter=1, eye=1.5, x=0, vanish=(320, 390), focal=520, exposure=1, sight=22, vignette=.85,
                 grain=1, **palette):
        super().__init__(name, chapter, vignette=vignette, grain=grain, **palette)
        self.eye, self.vanish, self.focal, self.sight = (x, eye, 0), vanish, focal, sight
        self.ambient = [part * exposure for part in to_rgb(self.pal.ambient)]
        self.lights, self.floor_clip, self.floor_light = [], None, None
        self.floor = Face(self, (0, 0, 0), (1, 0, 0), (0, 0, 1))

    def px(self, x, y, z):
        """Where a point of the world is on the screen."""
        k = self.focal / max(z, NEAR)
        return self.vanish[0] + (x - self.eye[0]) * k, self.vanish[1] - (y - self.eye[1]) * k

    def in_front(self, points, closed=True):
        if all(p[2] >= NEAR for p in points):
            return points
        kept = []
        for i, p in enumerate(points):
            before = points[i - 1]
            if (i or closed) and (before[2] < NEAR) != (p[2] < NEAR):
                kept.append(lerp(before, p, (NEAR - before[2]) / (p[2] - before[2])))
            if p[2] >= NEAR:
                kept.append(p)
        return kept

    def project(self, points, closed=True):
        return [self.px(*p) for p in self.in_front(points, closed)]

    def point_on(self, pixel, origin, normal):
        """The point of a plane that a pixel shows."""
        ray = ((pixel[0] - self.vanish[0]) / self.focal, (self.vanish[1] - pixel[1]) / self.focal, 1)
        slope = dot(ray, normal)
        distance = dot(add(origin, self.eye, -1), normal) / slope if slope < -1e-6 else 200
        return add(self.eye, ray, min(200, distance))

    def light(self, x, y, z, colour=None, power=1.3, reach=3.5):
        """An unseen light, half as strong at `reach`. Order is free; the strongest at a prop casts its shadow."""
        self.lights.append(Light((x, y, z), to_rgb(colour or self.pal.light), power, reach))

    def _haze_at(self, point):
        return 1 - .5 ** (max(0, point[2] - 2.5) / self.sight)

    def ink_at(self, point):
        return mix(INK, self.pal.haze, self._haze_at(point))

    def shade(self, colour, point, normal):
        if isinstance(colour, lit):
            return colour
        sky = .92 + .2 * normal[1] - .1 * normal[2] - .06 * normal[0]
        fill = .13 * max(0, -normal[2]) + self.warm * .5
        total = [part * sky + fill * warmth for part, warmth in zip(self.ambient, (1, .85, .65))]
        for light in self.lights:
            towards = add(light.point, point, -1)
            distance = math.hypot(*towards) or 1e-3
            facing = max(.04, (dot(towards, normal) / distance + .4) / 1.4)
            strength = light.power * facing / (1 + (distance / light.reach) ** 2.6)
            total = [sum_ + part * strength for sum_, part in zip(total, light.rgb)]
        haze = self._haze_at(point)
        return to_hex(_tone(part * amount) * (1 - haze) + air * haze
                      for part, amount, air in zip(to_rgb(colour), total, to_rgb(self.pal.haze)))

    def shadow_svg(self, solids, level):
        """The cast and the contact shadow of some solids on the level that they stand on."""
        low, high = bounds([p for solid in solids for p in solid])
        centre, on_floor = lerp(low, high, .5), level < .02
        if level >= self.eye[1]:
            return ""
        key = max(self.lights, default=None,
                  key=lambda light: light.power / (1 + (math.dist(light.point, centre) / light.reach) ** 2))
        away = add(centre, key.point, -1) if key else (.4, -1, -.2)
        length = min(1.1 if on_floor else .3, math.hypot(away[0], away[2]) / max(.3, -away[1]))
        dx, dz = (part * length for part in normalised((away[0], away[2])))

        def flatten(solid, slant, margin):
            ground = hull([(x + dx * slant * (y - level) + ox, z + dz * slant * (y - level) + oz) for x, y, z in solid
                           for ox in (-margin, margin) for oz in (-margin, margin)])
            return self.project([(x, level, z) for x, z in ground])

        cast = [flatten(solid, 1, .012) for solid in solids]
        contact = [flatten(solid, 0, .04 if on_floor else .008) for solid in solids if min(p[1] for p in solid) < level + 1]
        points = [p for outline in cast + contact for p in outline]
        if not points or not self.shows(points):
            return ""
        clip = f' clip-path="{self.floor_clip}"' if on_floor and self.floor_clip else ""
        softness = round(min(4, (10 if on_floor else 4) / max(1, centre[2])), 1)
        return (f'<g fill="#07070f" fill-rule="nonzero"{clip}><g{self.blur(softness, *bounds(points))}>'
                f'<path d="{path_data(cast)}" fill-opacity=".38"/><path d="{path_data(contact)}" fill-opacity=".36"/></g></g>')

    def _mount(self, x, z, turn, lift, scale):
        return Model(self, (x, lift, z), turn, scale)

    def model(self, x, z, turn=0, y=0, scale=1):
        """An empty Model to build a prop of your own on."""
        return self._mount(x, z, turn, y, scale)

    def card(self, x, y, z):
        """A lit pen in metres (y up) that faces the eye, with its origin at a point of the world."""
        return Face(self, (x, y, z), (1, 0, 0), UP)

    def wall(self, x0, z0, x1, z1, h=3, colour=None, mat="plaster", y=0):
        """A free wall; returns its pen (metres from the first end, height), which takes wall props."""
        along = normalised((x1 - x0, 0, z1 - z0))
        face = Face(self, (x0, 0, z0), along, UP)
        if not face.visible:
            face = Face(self, (x0, 0, z0), along, UP, tuple(-n for n in face.normal))
        return face.rect(0, y, math.hypot(x1 - x0, z1 - z0), h, colour or self.pal.wall, mat)

    def interior(self, w=4, depth=6, h=3, wall=None, mat="plaster", floor=None, floor_mat="planks", dado=1, trim=None,
                 dado_mat="wear", ceiling=None, ceiling_mat="plaster", beams=0):
        """The shell, centred on x = 0. Sets the pens .back (x, y), .left, .right (z, y), .floor, .ceiling (x, z)."""
        wall, trim, half = wall or self.pal.wall, trim or self.pal.trim, w / 2
        self.back = Face(self, (0, 0, depth), (1, 0, 0), UP)
        self.left = Face(self, (-half, 0, 0), (0, 0, 1), UP)
        self.right = Face(self, (half, 0, 0), (0, 0, 1), UP, (-1, 0, 0))
        self.ceiling = Face(self, (0, h, 0), (1, 0, 0), (0, 0, 1), (0, -1, 0))
        plan = rectangle(-half, NEAR, w, depth - NEAR)
        self.ceiling.shape(plan, ceiling or darker(wall, .52), ceiling_mat)
        self.floor.shape(plan, floor or self.pal.floor, floor_mat)
        self.floor_clip = self.clip_path(path_data([self.floor._project(plan)]))
        self._reserve_floor_light()
        for face, start, length in ((self.left, NEAR, depth - NEAR), (self.right, NEAR, depth - NEAR), (self.back, -half, w)):
            face.rect(start, 0, length, h, wall, mat)
            if dado:
                face.rect(start, 0, length, dado, trim, dado_mat)
                face.rect(start, dado - .035, length, .035, lit(INK), opacity=.3)
                face.rect(start, dado, length, .05, lighter(trim, .15), ink=.7)
            face.rect(start, 0, length, .13, darker(trim, .45), ink=.7)
            face.rect(start, h - .1, length, .1, darker(wall, .15), ink=.7)
        corners = [[(x, y, NEAR), (x, y, depth)] for x in (-half, half) for y in (0, h)]
        corners.append([(x, y, depth) for x, y in rectangle(-half, 0, w, h) + [(-half, 0)]])
        self._emit(f'<path d="{path_data([self.project(line, False) for line in corners], False)}" fill="none" '
                   f'stroke="#07070f" stroke-width="20" stroke-opacity=".4"{self.blur(11, (0, 0), (self.width, self.height))}/>')
        for i in range(beams):
            beam = self.model(0, depth - (i + .25) * (depth - 1.8) / beams)
            beam.casts = False
            beam.box(0, h - .2, 0, w, .2, .18, ceiling or darker(self.pal.wood, .25), "wood")

    def _reserve_floor_light(self):
        patches = self.floor_light = []
        self._emit(lambda: "".join(patches))

    def shaft(self, panes, direction, colour=None, strength=1):
        """Light through panes (lists of world points) along a direction: patches on the floor, beams, dust."""
        colour = colour or self.pal.light
        landed = [[add(p, direction, -p[1] / direction[1]) for p in pane] for pane in panes]
        patches = [patch for patch in map(self.project, landed) if patch]
        if not patches:
            return
        if self.floor_light is not None:
            clip = f' clip-path="{self.floor_clip}"' if self.floor_clip else ""
            patch = f'<path d="{path_data(patches)}"{self.blur(1.8, *bounds([p for patch in patches for p in patch]))}'
            self.floor_light.append(f'<g{clip} style="mix-blend-mode:color-dodge">{patch} '
                                    f'fill="{mix("#000", colour, min(.8, .58 * strength))}"/></g>'
                                    f'<g{clip}>{patch} fill="{colour}" fill-opacity="{.14 * strength:.2f}"/></g>')
        beams, points = [], []
        for pane, ground in zip(panes, landed):
            start, end = (self.px(*lerp(*bounds(side), .5)) for side in (pane, ground))
            outline = hull(self.project(pane) + self.project(ground))
            points += outline
            paint = self.ramp(start, end, [colour] * 3, [strength * o for o in (.13, .07, .01)])
            beams.append(f'<path d="{path_data([outline])}" fill="{paint}"/>')
        with self.finish():
            self._emit(f'<g{self.blur(3, *bounds(points))}>{"".join(beams)}</g>')
            for _ in range(26):
                pane = self.rng.choice(panes)
                point = lerp(pane[0], pane[2], self.rng.random())
                mote = self.px(*add(point, direction, -point[1] / direction[1] * self.rng.uniform(.1, .9)))
                self.circle(*mote, self.rng.uniform(.5, 1.3), lighter(colour, .5), opacity=self.rng.uniform(.2, .7))

    def cone(self, x, y, z, r=1.3, colour=None, strength=1):
        """The visible cone under a lamp and its pool, r wide on the floor."""
        colour, apex = colour or self.pal.light, self.px(x, y, z)
        pool = self.project([(x + r * math.cos(i / 3), 0, z + r * math.sin(i / 3)) for i in range(19)])
        outline = hull([apex, *pool])
        if self.floor_light is not None and pool:
            self.floor_light.append(self.halo(*bounds(pool), colour, .4 * strength))
        paint = self.ramp(apex, self.px(x, -.2, z), [colour] * 3, [strength * o for o in (.34, .11, 0)])
        self._emit(f'<path d="{path_data([outline])}" fill="{paint}"{self.blur(5, *bounds(outline))}/>')
