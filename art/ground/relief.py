"""Paints and lights low relief with numpy: what has to join its neighbours exactly cannot be ray-traced alone."""
import numpy as np
from scipy import ndimage, spatial

from bake.sprites import Sprite

FORESHORTENING = 0.866  # the ground is seen from 60 degrees up
STUDIO_LIGHT = (-0.62, -0.1, 0.78)
MIRRORABLE_LIGHT = (0, 0.55, 0.83)
SHADOW = (0.02, 0.03, 0.07)


def step(low, high, value):
    """An S-curve from 0 at low to 1 at high; low may be the greater."""
    share = np.clip((value - low) / (high - low), 0, 1)
    return share * share * (3 - 2 * share)


def mix(under, over, share):
    share = np.asarray(share)[..., None]
    return np.asarray(under) * (1 - share) + np.asarray(over) * share


def layer(colour, alpha):
    """Premultiplied RGBA."""
    return np.dstack([np.asarray(colour) * alpha[..., None], alpha])


def stack(*layers):
    """Lays premultiplied images over each other, the lowest first."""
    result = layers[0]
    for upper in layers[1:]:
        result = upper + result * (1 - upper[..., 3:])
    return result


def beyond_hexagon(x, y):
    """How far a point lies outside a cell's top face; negative inside."""
    return np.maximum(np.abs(x) - 64, (np.abs(y) + np.abs(x) / 2 - 64) * 0.894)


class Canvas:
    """A grid of pixels around a sprite's pivot; x and y are in board units with y up."""

    def __init__(self, frame, density):
        left, bottom, right, top = frame
        self.frame, self.density = frame, density
        columns, rows = round((right - left) * density), round((top - bottom) * density)
        self.x, self.y = np.meshgrid(left + (np.arange(columns) + 0.5) / density, top - (np.arange(rows) + 0.5) / density)
        self.outside = beyond_hexagon(self.x, self.y)

    def sprite(self, image):
        pivot = (-self.frame[0] * self.density, self.frame[3] * self.density)
        return Sprite(np.clip(image, 0, 1).astype(np.float32), pivot, self.density)

    def cover(self, distance):
        """The anti-aliased area in which a distance is negative."""
        return np.clip(0.5 - distance * self.density, 0, 1)

    def blur(self, field, size):
        return ndimage.gaussian_filter(field, size * self.density)

    def _smoothed(self, white, size, stretch):
        sigma = (size * self.density * FORESHORTENING, size * self.density * stretch)
        field = np.fft.ifft2(ndimage.fourier_gaussian(np.fft.fft2(white), sigma)).real
        return (field - field.mean()) / field.std()

    def noise(self, seed, size, stretch=1):
        """Smooth noise with a deviation of 1."""
        return self._smoothed(np.random.default_rng(seed).normal(size=self.x.shape), size, stretch)

    def rough(self, seed, size, stretch=1):
        return sum(self.noise(seed + 100 * octave, size / 2.2 ** octave, stretch) * 0.55 ** octave for octave in range(4)) / 1.2

    def cells(self, sites, x, y):
        """For the pattern of nearest sites: each point's site, and its distance from the next site's area."""
        distances, nearest = spatial.cKDTree(sites).query(np.dstack([x, y]), k=2)
        return nearest[..., 0], (distances[..., 1] - distances[..., 0]) / 2

    def lit(self, colour, height, light=STUDIO_LIGHT):
        """Shades a colour by its slope and hollows. Level ground keeps its colour; shade turns blue."""
        down, across = np.gradient(height, 1 / self.density)
        facing = (-across * light[0] + down * light[1] + light[2]) / np.sqrt(across ** 2 + down ** 2 + 1) / light[2]
        hollow = np.clip(self.blur(height, 2) - height, 0, 2)
        sky = np.array([0.4, 0.45, 0.55])
        return colour * (sky + (1 - sky) * np.clip(facing, 0, 2)[..., None]) * (1 - 0.2 * hollow)[..., None]

    def raised(self, image, height):
        """Moves every pixel up the screen by its height, so that near slopes hide what lies behind them."""
        rows = np.arange(len(height))
        source = np.empty_like(height)
        for column in range(height.shape[1]):
            reach = np.maximum.accumulate(rows + height[::-1, column] * self.density)
            source[:, column] = rows[-1] - np.interp(rows, reach, rows)[::-1]
        places = [source, np.broadcast_to(np.arange(height.shape[1]), height.shape)]
        return np.dstack([ndimage.map_coordinates(image[..., channel], places, order=1) for channel in range(4)])


class Tile(Canvas):
    """One variant of a cell's top face. Its patterns run on into those of any other variant, mirrored or not."""

    def __init__(self, variant, density):
        super().__init__((-76, -72, 76, 76), density)
        self.variant = variant

    def pattern(self, seed, size, stretch=1, rim=1.0, margin=14):
        """Noise that is the variant's own inside and common to all at the rim, where its strength is rim."""
        columns, rows = round(128 * self.density), round(192 * self.density)
        white = np.random.default_rng(seed).normal(size=(rows, columns))
        white += np.roll(white, (rows // 2, columns // 2), (0, 1))
        common = self._smoothed(white + white[:, ::-1], size, stretch)
        common = common[np.floor(self.y * self.density).astype(int) % rows, np.floor(self.x * self.density).astype(int) % columns]
        angle = step(0, -margin, self.outside) * np.pi / 2
        return common * np.cos(angle) * rim + self.noise([seed, self.variant], size, stretch) * np.sin(angle)

    def patches(self, seed, size, stretch=1):
        """Mottling at several scales, weak enough at the rim not to repeat visibly over a plain."""
        return (self.pattern(seed, size, stretch, 0.2, 12) + 0.7 * self.pattern(seed + 1, size / 2.5, stretch, 0.7, 8)
                + 0.45 * self.pattern(seed + 2, size / 7, stretch, 1, 4)) / 1.3

    def sites(self, seed, spacing):
        """Scattered points, the same around the rim of every variant."""
        count = round(128 * 192 / spacing ** 2)
        common = np.random.default_rng(seed).uniform((1, 0), (63, 96), (count // 4, 2))
        common = np.vstack([common, common * (-1, 1)])
        common = np.vstack([common + (128 * column + 64 * row, 96 * row) for column in range(-2, 3) for row in range(-2, 2)])
        own = np.random.default_rng([seed, self.variant]).uniform((-64, -96), (64, 96), (count, 2))
        return np.vstack([common[beyond_hexagon(*common.T) > -spacing], own[beyond_hexagon(*own.T) < -spacing]])
