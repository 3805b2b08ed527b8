"""Skies: a gradient, a sun, stars, moons and two kinds of cloud, as a function of direction."""
from dataclasses import dataclass

import numpy as np

from pictures.patterns import billow, blend, gradient, light, ramp, swell


@dataclass
class Moon:
    place: tuple  # (u, v)
    radius: float  # radians
    colour: str
    lit_from: tuple = (-0.8, 0.4, 0.3)  # right, up, toward the viewer
    ringed: bool = False

    def over(self, sky, rays, lens):
        middle = lens.ray(*self.place)
        ahead = np.maximum(rays[..., 2], 1e-3)
        x, y = ((rays[..., axis] / ahead - middle[axis] / middle[2]) / self.radius for axis in (0, 1))
        near = np.hypot(x, y) < 2.4
        x, y = x[near], y[near]
        reach = np.hypot(x, y)
        z = np.sqrt(np.maximum(1 - reach ** 2, 0))
        day = ramp(-0.1, 0.8, np.stack([x, y, z], axis=-1) @ self.lit_from)
        along, across = 0.94 * x + 0.34 * y, 0.94 * y - 0.34 * x
        if self.ringed:
            face = 0.8 + 0.25 * swell(along * 0.7, across * 6 + z)
        else:
            face = 0.75 + 0.22 * swell(x * 3 / (1 + z) + 5, y * 3 / (1 + z), 6, 0.62)
        disc = ramp(1, 0.985, reach)
        glow = disc * (day * face + 0.035)
        if self.ringed:
            orbit = np.hypot(along, across * 5.5)
            ring = ramp(1.3, 1.4, orbit) * ramp(2.25, 2.1, orbit) * np.clip(0.55 + 0.4 * swell(orbit * 9, 0, 3), 0, 1)
            ring *= np.where(across > 0, 1 - disc, 1)
            glow = glow * (1 - ring) + ring * 0.6
        sky[near] = sky[near] * (1 - 0.3 * disc[:, None]) + glow[:, None] * light(self.colour)
        return near, disc


@dataclass
class Sky:
    colours: str  # horizon, middle and top
    sun: tuple  # (u, v)
    sunlight: str
    glare: float = 1.0
    disc: float = 0.0  # the sun's radius in radians
    cover: float = 0.45  # how much of the sky the high cloud takes
    banks: float = 0.0  # how high the cumulus on the horizon stands, in radians
    shade: str = "302838"  # of the clouds
    stars: float = 0.0
    moons: tuple = ()
    seed: float = 0

    def _from_sun(self, rays, lens):
        return np.linalg.norm(rays - lens.ray(*self.sun), axis=-1)

    def air(self, rays, lens):
        """The cloudless sky, which is also the colour that distance fades to."""
        away = self._from_sun(rays, lens)
        air = gradient(np.sqrt(np.maximum(rays[..., 1], 0) + 0.004), (0.06, 0.36, 0.62),
                       [light(code) for code in self.colours.split()])
        halo = 0.4 * np.exp(-away / 0.17) + 0.8 * np.exp(-away / 0.045)
        air *= (0.55 + 0.45 * np.exp(-away * away * 3))[..., None]
        return air + halo[..., None] * light(self.sunlight, self.glare)

    def seen(self, rays, lens):
        air, away = self.air(rays, lens), self._from_sun(rays, lens)
        sky = air.copy()
        stars = starfield(away.shape) * self.stars * ramp(0.02, 0.25, rays[..., 1])
        for moon in self.moons:
            near, disc = moon.over(sky, rays, lens)
            stars[near] *= 1 - disc
        sky += stars[..., None]
        if self.disc:
            sky += ramp(self.disc, self.disc * 0.85, away)[..., None] * light(self.sunlight, 7)
        lit = air * 0.9 + (0.16 + 1.3 * np.exp(-away / 0.22))[..., None] * light(self.sunlight, self.glare)
        dark = blend(light(self.shade), air, 0.15 + 0.75 * ramp(0.14, 0, rays[..., 1]))
        for layer in (self._high_cloud, self._cumulus) if self.banks else (self._high_cloud,):
            alpha, shine = layer(rays, lens.ray(*self.sun))
            sky = blend(sky, blend(dark, lit, shine), alpha)
        return sky

    def _high_cloud(self, rays, sun):
        def density(toward, octaves):
            reach = 1 / (np.maximum(toward[..., 1], 0) + 0.13)
            x, z = toward[..., 0] * reach * 0.8 + self.seed * 3.7, toward[..., 2] * reach * 0.9
            sheets, lumps = swell(x, z, octaves, 0.56), billow(x * 2, z * 2, octaves - 2, 0.58)
            return 0.75 * sheets + 0.3 * lumps + (self.cover - 0.5) * 2

        sunward = sun - rays - (0, 0.1, 0)
        sunward *= 0.012 / (np.linalg.norm(sunward, axis=-1, keepdims=True) + 0.05)
        here, beyond = density(rays, 7), density(rays + sunward, 5)
        shine = np.clip(0.12 + 0.6 * np.exp(-np.maximum(here, 0) * 3.5) + (here - beyond) * 0.9, 0, 1) ** 2
        return ramp(-0.08, 0.5, here) * ramp(0, 0.06, rays[..., 1]), shine

    def _cumulus(self, rays, sun):
        bearing, rise = np.arctan2(rays[..., 0], rays[..., 2]), rays[..., 1]
        x, y = bearing * 9 + self.seed, rise * 13
        lumps = billow(x, y, 6, 0.5)
        inside = 0.65 + 0.6 * swell(bearing * 3 + self.seed, 0, 2) + 0.3 * lumps - rise / self.banks
        slope = lumps - billow(x + 0.09 * np.tanh((sun[0] - rays[..., 0]) * 6), y + 0.07, 4, 0.5)
        shine = np.clip(0.2 + slope * 0.8 + 0.55 * np.exp(-np.maximum(inside, 0) * 9), 0, 1) ** 2
        return ramp(0, 0.06, inside) * ramp(0, 0.04, rise), shine


def starfield(shape):
    dice = np.random.default_rng(5)
    stars = np.zeros(shape, dtype=np.float32)
    count = 2500
    stars[dice.integers(0, shape[0], count), dice.integers(0, shape[1], count)] = dice.random(count) ** 7 * 3 + 0.05
    return stars * (shape[1] / 2560) ** 2
