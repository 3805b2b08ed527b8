"""A stage collects the land, cast, lights and effects of one picture, and shoots it.

Things are placed by where they appear: u across the picture and z, the distance ahead. A turn of 0 faces right,
90 the camera, 180 left and 270 away; buildings face the camera at 0.
"""
import re
from functools import cache, partial
from itertools import groupby

import numpy as np
from scipy.spatial.transform import Rotation

from bake import ART
from pictures import pyrotechnics
from pictures.darkroom import HEADROOM, Darkroom
from pictures.film import Film
from pictures.lens import vector
from pictures.patterns import light, ramp

RED, BLUE, PURPLE, ORANGE = (0.88, 0.18, 0.14), (0.18, 0.46, 0.95), (0.62, 0.28, 0.88), (1, 0.52, 0.1)
GUNFIRE, VENOM = "ffb060", "a8ff30"


@cache
def _homes():
    """The include file of every macro that makes a model."""
    files = [
        path for folder in ("terran", "bugs", "features", "ground", "pictures")
        for path in sorted((ART / folder).glob("*.inc"))
    ]
    return {
        name: f"{path.parent.name}/{path.name}"
        for path in files for name in re.findall(r"#macro (\w+)", path.read_text())
    }


class Stage:
    def __init__(self, lens, sky, land, visibility=7000, mist=None, shafts=0.25, seed=1):
        self.lens, self.sky, self.land = lens, sky, land
        self.visibility, self.mist, self.shafts = visibility, mist, shafts
        self.dice = np.random.default_rng(seed)
        self._models, self._things, self._lights, self._effects = {}, [], [], []

    def ground(self, u, z, lift=0):
        """The point on the land, or on the water over it."""
        return self._dropped(self.lens.point(u, self.lens.horizon, z)[0], z) + (0, lift, 0)

    def _dropped(self, x, z):
        y = self.land.height(x, z)[0]
        return np.array([x, max(y, 0) if self.land.water else y, z])

    def put(self, model, place, turn=0, size=1.0, team=None, pitch=0, bank=0):
        """place is (u, z) on the ground, (u, v, z) in the air, or a point.

        Returns a function that takes a point of the model to the stage.
        """
        point = self._point(place)
        home = _homes()[model.partition("(")[0]]
        team = team or (PURPLE if re.search("bug|growths", home + model.lower()) else BLUE)
        name = self._models.setdefault((team, home, model), f"Model{len(self._models)}")
        angles = f"rotate <{bank:.1f}, 0, {pitch:.1f}> rotate y * {turn:.1f}"
        self._things.append(f"object {{ {name} scale {size:.3f} {angles} translate {vector(point)} }}")
        turned = Rotation.from_euler("xzy", (bank, pitch, turn), degrees=True)
        return lambda *local: point + turned.apply(local) * size

    def _point(self, place):
        if isinstance(place, np.ndarray):
            return place
        return self.ground(*place) if len(place) == 2 else self.lens.point(*place)

    def scatter(self, models, count, across, away, size=(0.8, 1.2), turn=(0, 360), team=None, heights=None, apart=0,
                where=None):
        """Strews models over dry land between two u and two z, or through the air between two heights v."""
        taken = np.empty((0, 3))
        for _ in range(count * 8):
            u, z = self.dice.uniform(*across), np.exp(self.dice.uniform(*np.log(away)))
            point = self.lens.point(u, self.dice.uniform(*heights), z) if heights else self.ground(u, z)
            wet = self.land.water and point[1] < 2
            if wet or (where and not where(*point)) or (np.linalg.norm(taken - point, axis=1) < apart).any():
                continue
            self.put(self.dice.choice(models), point, self.dice.uniform(*turn), self.dice.uniform(*size), team)
            taken = np.vstack([taken, point])
            if len(taken) == count:
                break

    def row(self, model, start, end, length, size):
        """Lays pieces that are length long, along their x, end to end between two places."""
        start, end = self._point(start), self._point(end)
        count = round(np.linalg.norm(end - start) / length / size)
        turn = -np.degrees(np.arctan2(end[2] - start[2], end[0] - start[0]))
        for x, _, z in np.linspace(start, end, count + 1):
            self.put(model, self._dropped(x, z), turn, size)

    def lighting(self, sun, key, fill, bearing=-60):
        """The strength of the sun behind, and the colours of a key light and of the sky's fill.

        The key's bearing is 0 at the camera and 90 on its right.
        """
        behind = self.lens.ray(*self.sky.sun)
        behind[1] = max(behind[1], 0.24)
        side = np.array([np.sin(np.radians(bearing)), 0.5, -np.cos(np.radians(bearing))])
        self._far_light(behind, light(self.sky.sunlight, sun), "")
        self._far_light(side, key, "")
        self._far_light(side * (-1, 0, 0.3) + (0, 1.2, -0.1), fill, "shadowless")
        self._far_light(side * (-1, 0, 0) + (0, 0.1, 0.6), light(self.sky.sunlight, sun * 0.4), "shadowless")

    def _far_light(self, toward, colour, options):
        self._lights.append(f"light_source {{ {vector(toward * 2e5)} rgb {vector(colour)} {options} }}")

    def lamp(self, place, reach, colour):
        fading = f"fade_distance {reach:.1f} fade_power 3"
        self._lights.append(f"light_source {{ {vector(self._point(place))} rgb {vector(colour)} {fading} shadowless }}")

    def _paint(self, point, effect, *arguments):
        self._effects.append((point[2], lambda film: effect(film, *arguments)))

    def _seed(self):
        return int(self.dice.integers(1000))

    def glow(self, place, radius, colour):
        point = self._point(place)
        self._paint(point, pyrotechnics.glow, point, radius, colour)

    def beam(self, start, end, radius, colour, spread=12):
        start = self._point(start)
        self._paint(start, pyrotechnics.streak, start, self._point(end), radius, colour, spread, 1)
        self.glow(start, radius * 4, colour * 8)

    def flash(self, point, radius, colour=GUNFIRE):
        self._paint(point - (0, 0, radius), pyrotechnics.flash, point, radius, light(colour), self._seed())
        self.lamp(point + (0, radius, -radius), radius * 6, light(colour, 1.3))

    def gunfire(self, muzzle, target, calibre=1.0, rounds=3):
        target = self._point(target)
        ahead = (target - muzzle) / np.linalg.norm(target - muzzle) * calibre
        self.flash(muzzle + ahead * 3, 6 * calibre)
        for length, width in ((34, 1.3), (20, 2.8), (16, 1), (16, 1), (16, 1)):
            tip = muzzle + ahead * length + self.dice.normal(0, 5, 3) * calibre * (width == 1)
            self._paint(muzzle, pyrotechnics.streak, tip, muzzle + ahead * 3, width * calibre, light("ff9838", 4))
        for index, share in enumerate(np.linspace(0, 0.8, rounds)):
            way = target - muzzle + self.dice.normal(0, 0.012, 3) * np.linalg.norm(target - muzzle)
            share += self.dice.uniform(0, 0.1) * bool(index)
            self._paint(muzzle, pyrotechnics.streak, muzzle + way * share, muzzle + way * (share + 0.17), 0.4 * calibre,
                        light("ff9848", 7))

    def blast(self, place, radius, flame=pyrotechnics.FLAME):
        point = self._point(place)
        self._paint(point, pyrotechnics.explosion, point, radius, self._seed(), flame)
        self.lamp(point + (0, radius * 0.7, -radius * 0.5), radius * 1.6, np.array(flame[3]) * 0.7)

    def smoke(self, place, height, lean=0.4, colour="2c2628", opacity=0.85):
        foot = self._point(place)
        self._paint(foot + 1, pyrotechnics.plume, lambda share: foot + np.array([lean * share ** 2, share, 0]) * height,
                    (height * 0.05, height * 0.24), light(colour), opacity, self._seed())

    def dust(self, across, z, radius, colour, opacity=0.35, count=10):
        for u in np.linspace(*across, count):
            point = self.ground(u, z * self.dice.uniform(0.9, 1.1), radius * 0.25)
            self._paint(point, pyrotechnics.puff, point, radius * self.dice.uniform(0.6, 1.3), light(colour), opacity,
                        self._seed())

    def missile(self, start, end, arc, radius, colour=GUNFIRE, trail="b8b0b0"):
        """Something in flight, now at end, and the trail of its curve from start."""
        start, end = self._point(start), self._point(end)

        def path(share):
            return end + (start - end) * share + (0, 4 * arc * share * (1 - share), 0)

        self._paint(start, pyrotechnics.plume, path, (radius * 0.55, radius * 2.4), light(trail), 0.5, self._seed(),
                    110)
        ahead = np.minimum(start, end) - 1
        self._paint(ahead, pyrotechnics.streak, path(0.1), end, radius * 0.4, light(colour, 6))
        self._paint(ahead, pyrotechnics.glow, end, radius * 4, light(colour, 4))

    def motes(self, count, drift, radius, colour):
        self._effects.append(
            (0, partial(pyrotechnics.motes, count=count, drift=drift, radius=radius, colour=colour, seed=self._seed())))

    def lightning(self, start, end):
        start, end = self._point(start), self._point(end)
        self._paint(start, pyrotechnics.bolt, start, end, 4, self.dice)
        self.glow(start, 900, light("b0e0ff", 1.2))

    def dim_left(self, until):
        """Darkens the picture toward its left edge, as a graduated filter would."""
        def dim(film):
            film.colour *= (0.2 + 0.8 * ramp(0, until, film.u))[..., None]

        self._effects.append((-1, dim))

    def _source(self, darkroom, cells):
        lines = ['#include "pictures/close_up.inc"', '#include "pictures/scenery.inc"']
        for (team, home), models in groupby(sorted(self._models.items()), lambda entry: entry[0][:2]):
            # Some parts take their paint when their file is included, so it is included again for each owner.
            lines += [
                f"#declare Team = {vector(team)};", "#declare Livery = Team * .9;",
                f"#default {{ finish {{ {'Lacquered' if home.startswith('terran') else 'Matt'} }} }}",
                f'#include "{home}"'
            ]
            lines += [f"#declare {name} = object {{ {model} }}" for (_, _, model), name in models]
        lines.append("#default { finish { Matt } }")
        return "\n".join([*lines, *self._things, self.land.source(darkroom.save, cells)])

    def _mirrored_sky(self, darkroom):
        """The sky as water and armour reflect it."""
        bearing, rise = np.meshgrid(np.linspace(0, 2 * np.pi, 1024), np.linspace(np.pi / 2, -np.pi / 2, 512))
        rays = np.dstack([np.cos(bearing) * np.cos(rise), abs(np.sin(rise)), np.sin(bearing) * np.cos(rise)])
        return f'SkyDome("{darkroom.save(self.sky.seen(rays, self.lens) / HEADROOM)}", {HEADROOM})\n'

    def shoot(self, size):
        darkroom = Darkroom()
        lights = "\n".join([self._mirrored_sky(darkroom), *self._lights])
        things = self._source(darkroom, min(900, 200 + size[0] // 3))
        film = Film(self.lens, *darkroom.expose(things, lights, self.lens, size))
        film.shade_creases()
        film.add_air(self.sky, self.visibility, self.mist)
        film.add_rims(light(self.sky.sunlight))
        film.add_shafts(self.shafts)
        for _, effect in sorted(self._effects, key=lambda entry: -entry[0]):
            effect(film)
        return film
