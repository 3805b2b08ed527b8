"""Corvane from orbit, just before sunrise: the quiet backdrop of the mission list."""
import numpy as np

from pictures.film import Film
from pictures.heavens import Moon, starfield
from pictures.lens import Lens
from pictures.patterns import billow, blend, gradient, light, ramp, swell

MIDDLE, RADIUS = (0.36, 1.02), 0.8  # in picture widths from the top left
SUN = np.array([0.5, 0.52, -0.69])


def _surface(x, y, z):
    east, north = x / (1 + z) * 7, y / (1 + z) * 7
    height = swell(east + 3, north, 8, 0.56)
    ground = gradient(height, (-0.5, -0.02, 0.02, 0.4, 0.9),
                      [light(code) for code in "0c2448 1c5878 486038 887048 b0a090".split()])
    whirl = 0.35 * swell(east * 1.5, north * 1.5 + 9, 3)
    cloud = ramp(0.1, 0.9, swell(east * 1.3 + whirl + 20, north * 2.4 + whirl, 7, 0.62))
    sunward = x * SUN[0] + y * SUN[1] + z * SUN[2]
    daylight = gradient(sunward, (-0.15, 0.03, 0.2, 0.6), list(map(light, "202848 50405c 80605c 9898a8".split())))
    night = ramp(0.15, -0.05, sunward) * ramp(0.02, 0.1, height) * (1 - cloud)
    settled = ramp(0.2, 0.8, swell(east * 4, north * 4, 3)) * ramp(0.1, -0.1, x)
    infested = ramp(0, 0.7, swell(east * 2 + 7, north * 2, 3)) * ramp(0, 0.2, x)
    towns = ramp(0.75, 1.2, swell(east * 60, north * 60, 2)) * settled
    veins = ramp(-0.5, -1.1, billow(east * 9 + whirl, north * 9, 3)) * infested
    lamps = towns[..., None] * light("ffb860", 0.7) + veins[..., None] * light("a050ff", 0.5)
    return blend(ground, light("f0f0f0"), cloud * 0.9) * daylight + lamps * night[..., None]


class Orbit:
    def shoot(self, size):
        shape = size[::-1]
        film = Film(Lens(0, 0.5, aspect=size[0] / size[1]), np.zeros((*shape, 3), dtype=np.float32),
                    np.full(shape, np.inf))
        x, y = (film.u - MIDDLE[0]) / RADIUS, (MIDDLE[1] - film.v / film.lens.aspect) / RADIUS
        reach = np.hypot(x, y)
        nebula = np.exp(swell(x * 3, y * 3, 7, 0.6) - 1)
        space = blend(light("101830"), light("2c1838"), ramp(-0.5, 0.8, x)) * nebula[..., None]
        stars = starfield(shape) * 0.7
        near, disc = Moon((0.62, 0.12), 0.035, "8088a0", (0.9, 0.2, -0.1)).over(space, film.rays, film.lens)
        stars[near] *= 1 - disc
        film.colour = blend(space + stars[..., None], _surface(x, y, np.sqrt(np.maximum(1 - reach**2, 0))),
                            ramp(1, 0.998, reach))
        air = np.where(reach > 1, np.exp(-abs(reach - 1) / 0.007), np.exp(-abs(reach - 1) / 0.025))
        dawn = np.hypot(x - 0.62, y - 0.79)
        film.colour += (air * (0.1 + np.exp(-dawn / 0.3)))[..., None] * light("5898ff", 0.8)
        film.colour += (2.5 * np.exp(-dawn / 0.008) + 0.16 * np.exp(-dawn / 0.07)
                        + air * np.exp(-dawn / 0.07))[..., None] * light("ffc890")
        return film
