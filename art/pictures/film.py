"""A picture in linear light with a depth for each pixel: the air in it, and how it is printed."""
import numpy as np
from PIL import Image
from scipy import ndimage

from pictures.patterns import blend, blurred, light, ramp, swell

LUMA = np.array([0.25, 0.65, 0.1], dtype=np.float32)


class Film:
    def __init__(self, lens, colour, depth):
        self.lens, self.colour, self.depth = lens, colour, depth
        self.height, self.width = depth.shape
        self.u, self.v = np.meshgrid((np.arange(self.width) + 0.5) / self.width,
                                     (np.arange(self.height) + 0.5) / self.height)
        self.rays = lens.ray(self.u, self.v)
        self.air = np.zeros_like(colour)
        self.visibility = np.inf
        self.sun = (0.5, 0)

    def shade_creases(self):
        """Darkens what lies a little behind its surroundings, in place of bounced light."""
        nearness = np.log(np.minimum(self.depth, 1e5))
        for radius in (0.002, 0.008):
            behind = nearness - blurred(nearness, radius * self.width)
            self.colour *= 1 - 0.4 * (ramp(0, radius * 2.5, behind) * ramp(radius * 22, radius * 5, behind))[..., None]

    def add_air(self, sky, visibility, mist):
        """mist is (depth of the layer, distance at which it hides the ground), or None."""
        self.air, self.visibility, self.sun = sky.air(self.rays, self.lens), visibility, sky.sun
        distance = np.minimum(self.depth, 1e5)
        x, y, z = np.moveaxis(self.lens.eye + self.rays * distance[..., None], -1, 0)
        thickness = np.maximum(distance - 550, 0) / visibility * (0.45 + 0.55 * np.exp(-np.maximum(y, 0) / 900))
        if mist:
            layer, reach = mist
            wisps = np.exp(0.9 * swell(x / 520 + y / 300, z / 700 + y / 110, 4))
            thickness += np.maximum(distance - 650, 0) / reach * np.exp(-np.maximum(y, 0) / layer) * wisps
        # Near air is in the land's shadow; only the far air glows like the sky.
        veil = 1 - np.exp(-thickness)
        self.colour = blend(self.colour, self.air * (0.55 + 0.45 * veil)[..., None], veil)
        rows = np.isinf(self.depth).any(axis=1).nonzero()[0]
        if len(rows):
            above = np.s_[:rows.max() + 1]
            self.colour[above] = blend(self.colour[above], sky.seen(self.rays[above], self.lens),
                                       np.isinf(self.depth[above]))

    def add_rims(self, colour):
        """Lets the sun catch the edges that face it."""
        nearness = np.log(np.minimum(self.depth, 1e5))
        x, y = self.sun[0] - self.u, (self.sun[1] - 0.2 - self.v) / self.lens.aspect
        away = np.hypot(x, y) + 1e-4
        rows, columns = np.indices(away.shape)
        rim = 0
        for reach in (0.0006, 0.0012, 0.0022):
            step = reach * self.width / away
            beyond = ndimage.map_coordinates(nearness, [rows + y * step, columns + x * step], order=0, mode="nearest")
            rim = rim + ramp(0.25, 0.9, beyond - nearness) / 3
        rim *= np.exp(-away * 2) * ramp(2200, 700, self.depth)
        self.colour += (rim ** 2)[..., None] * colour * (0.25 + self.colour)

    def add_shafts(self, strength):
        """Smears the bright sky away from the sun, so that whatever stands before it casts rays."""
        small = np.s_[::4, ::4]
        source = np.minimum(self.colour[small] @ LUMA, 1.5) ** 2 * (self.depth[small] > 6000)
        rows, columns = np.indices(source.shape, dtype=np.float32)
        x, y = self.sun[0] * source.shape[1], self.sun[1] * source.shape[0]
        for reach in (0.55, 0.07):
            shrunk = [[y + (rows - y) * share, x + (columns - x) * share] for share in 1 - np.linspace(0, reach, 10)]
            source = sum(ndimage.map_coordinates(source, grid, order=1, mode="nearest") for grid in shrunk) / 10
        rays = blurred(source.repeat(4, 0).repeat(4, 1)[:self.height, :self.width], 2) * ramp(100, 2000, self.depth)
        self.colour += rays[..., None] * strength * self.air / self.air.max(axis=2, keepdims=True)

    def printed(self, size, shadows="06080f", vignette=0.5):
        colour = np.dstack([
            np.asarray(Image.fromarray(np.clip(channel, 0, 5).astype(np.float32)).resize(size, Image.HAMMING))
            for channel in np.moveaxis(self.colour, 2, 0)
        ])
        bright = colour * ramp(0.4, 1.3, colour.max(axis=2))[..., None]
        for radius, share in ((0.003, 0.16), (0.012, 0.16), (0.045, 0.14)):
            colour = colour + blurred(bright, radius * size[0]) * share
        x, y = np.meshgrid(np.linspace(-1, 1, size[0]), np.linspace(-1, 1, size[1]))
        colour *= (1 - vignette * ramp(0.45, 1.5, np.hypot(x, y * 0.9)))[..., None]
        # As on film, a channel that overflows spills into the others, so that fire burns out to white.
        colour += np.maximum(colour.max(axis=2, keepdims=True) - 1, 0) * 0.12
        shown = np.tanh(np.maximum(colour, 0) * 1.35) ** (1 / 2.2)
        shown += (ramp(0, 1, shown) - shown) * 0.38
        shown += (shown - blurred(shown, 1)) * 0.35
        shown += (1 - shown) * light(shadows) ** (1 / 2.2)
        shown += np.random.default_rng(9).standard_normal(x.shape)[..., None] * 0.006
        return Image.fromarray((np.clip(shown, 0, 1) * 255 + 0.5).astype(np.uint8))
