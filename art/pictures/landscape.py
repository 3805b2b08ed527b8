"""Terrain, as three nested height fields that grow coarser with distance, and the water on it."""
from dataclasses import dataclass

import numpy as np

from pictures.lens import vector
from pictures.patterns import blend, crags, light, ramp, swell

SPANS = (1300, 6000, 36000)
BEHIND = 0.06  # the share of each field that lies behind the camera


def rolling(x, z, height=20, width=500):
    return height * swell(x / width, z / width, 4, 0.42)


def peaks(x, z, start, height, width=4200):
    """A mountain range that rises beyond the distance start."""
    return ramp(start, start * 1.9, z) * height * crags(x / width + 3, z / width, 7) ** 1.6


def mound(x, z, middle, radius):
    return np.exp(-((x - middle[0]) ** 2 + (z - middle[1]) ** 2) / radius ** 2)


def cliff(x, z, inside, height, run=200):
    """A stepped, gullied rock face that rises where the distance inside is positive."""
    inside = inside + run * (0.55 * swell(x / run / 2.2, z / run / 2.2, 6, 0.55))
    share = inside / run
    ledges = 0.3 * ramp(-1.2, 0.25, share) + 0.3 * ramp(0.2, 0.4, share) + 0.4 * ramp(0.6, 0.85, share)
    return height * ledges * (0.92 + 0.16 * crags(x / run / 2, z / run / 2, 4))


@dataclass
class Land:
    shape: callable  # height at (x, z)
    soil: str  # two colours
    rock: str = "6a6058"
    water: str = None  # the colour of what floods all below y = 0
    waves: float = 0.3
    surge: float = 0  # the height of real waves, for a rough sea
    snow: float = None  # the height at which it starts
    stains: tuple = ()  # (share at (x, z), colour)
    cracked: bool = False

    def height(self, x, z):
        return self.shape(np.atleast_1d(x), np.atleast_1d(z)) + 1.5 * swell(x / 45, z / 45, 4, 0.6)

    def _colours(self, x, y, z, cell):
        patches = swell(x / 260, z / 260, 7, 0.68)
        steepness = np.hypot(*np.gradient(y, cell)) + 0.15 * patches
        colours = blend(*map(light, self.soil.split()), ramp(-0.7, 0.7, patches))
        for share, colour in self.stains:
            colours = blend(colours, light(colour), ramp(0.3, 0.7, share(x, z) + 0.14 * patches))
        strata = 1 + 0.45 * swell(y / 38 + patches * 0.25, x / 3000, 3, 0.7)
        colours = blend(colours, light(self.rock) * np.maximum(strata, 0.3)[..., None], ramp(0.45, 0.8, steepness))
        if self.snow is not None:
            colours = blend(colours, light("e8eef8"),
                            ramp(-30, 30, y - self.snow + 120 * patches) * ramp(1.15, 0.8, steepness))
        if self.water:
            colours *= 0.4 + 0.6 * ramp(0, 9, y)[..., None]
        return colours

    def source(self, save, cells):
        """save(array of shares) stores a 16-bit picture and returns its file name."""
        text = ""
        for inner, span in zip((0, *SPANS), SPANS):
            x, z = np.meshgrid(np.linspace(-0.5, 0.5, cells) * span, np.linspace(1 - BEHIND, -BEHIND, cells) * span)
            y = self.height(x, z)
            colours = self._colours(x, y, z, span / cells)
            margin = 2 * span / cells
            y = y - 0.02 * span * ((abs(x) < inner / 2 - margin) & (z < inner * (1 - BEHIND) - margin) &
                                   (z > margin - inner * BEHIND))
            low, rise = y.min(), np.ptp(y)
            placing = f"{vector((span, rise, span))}, {vector((-span / 2, low, -span * BEHIND))}"
            text += f'GroundField("{save((y - low) / rise)}", "{save(colours)}", {placing}, {int(self.cracked)})\n'
        return text + (self._water(save, cells) if self.water else "")

    def _water(self, save, cells):
        look = f"{vector(light(self.water))}, {self.waves}"
        if not self.surge:
            return f"OpenWater({look}, 0)\n"
        span = 3600
        x, z = np.meshgrid(*[np.linspace(0, span, cells * 2)] * 2)
        crests = crags(x / 420, z / 260, 5) / 1.1
        return f'OpenWater({look}, {-self.surge * 0.4}) RoughWater("{save(crests)}", {span}, {self.surge}, {look})\n'
