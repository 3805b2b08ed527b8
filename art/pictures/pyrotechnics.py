"""Fire, smoke, tracers and weather, painted onto a film and hidden by whatever stands nearer."""
import numpy as np

from pictures.patterns import billow, blend, gradient, light, ramp, swell

FLAME = ((0, 0, 0), (0.25, 0.015, 0.003), (1.3, 0.2, 0.015), (3, 1.2, 0.15), (6, 4.5, 2))
ACID = ((0, 0, 0), (0.02, 0.1, 0.005), (0.2, 0.7, 0.02), (1, 2.2, 0.1), (4, 5, 1.5))


class Patch:
    """The pixels within reach of a point; x and y are measured from it in radii, y up."""

    def __init__(self, film, point, radius, reach):
        u, v, scale = film.lens.project(point)
        pixels = max(radius * scale * film.width, 0.7)
        left, right = np.clip([u * film.width - reach * pixels, u * film.width + reach * pixels + 1], 0,
                              film.width).astype(int)
        top, bottom = np.clip([v * film.height - reach * pixels, v * film.height + reach * pixels + 1], 0,
                              film.height).astype(int)
        window = np.s_[top:bottom, left:right]
        self.x, self.y = (film.u[window] - u) * film.width / pixels, (v - film.v[window]) * film.height / pixels
        self.r = np.hypot(self.x, self.y)
        distance = np.linalg.norm(point - film.lens.eye)
        self.seen = ramp(-0.7 * radius, 0.3 * radius, np.minimum(film.depth[window], 1e6) - distance)
        self.clarity = np.exp(-0.7 * distance / film.visibility)
        self.colour, self.air = film.colour[window], film.air[window]
        self.sunward = np.tanh((film.sun[0] - u) * 8)

    def add(self, share, colour):
        self.colour += (share * self.seen * self.clarity)[..., None] * colour

    def cover(self, share, colour):
        self.colour[:] = blend(self.colour, blend(self.air, colour, self.clarity), share * self.seen)


def glow(film, point, radius, colour):
    patch = Patch(film, point, radius, 3)
    patch.add((np.exp(-patch.r * 2.2) * 0.5 + np.exp(-(patch.r * 4) ** 2)) * ramp(3, 2, patch.r), colour)


def flash(film, point, radius, colour, seed):
    patch = Patch(film, point, radius, 3)
    angle = np.arctan2(patch.y, patch.x)
    spikes = np.exp(0.9 * swell(np.cos(angle) * 1.8 + seed, np.sin(angle) * 1.8, 2))
    patch.add((6 * np.exp(-(patch.r / spikes * 2.6)**1.5) + 0.5 * np.exp(-patch.r * 1.6)) * ramp(3, 1.5, patch.r),
              colour)


def puff(film, point, radius, colour, opacity, seed, heat=0.0, flame=FLAME):
    """One ball of smoke, lit from the sun's side; with heat it burns from within."""
    patch = Patch(film, point, radius, 1.5)
    x, y = patch.x * 1.15 + seed * 1.37, patch.y * 1.15 + seed * 0.71
    lumps = billow(x, y, 5, 0.55)
    body = (1 - patch.r + 0.3 * lumps) * ramp(1.5, 1.2, patch.r)
    slope = lumps - billow(x + 0.12 * patch.sunward, y + 0.1, 3, 0.55) + 0.3 * (patch.x * patch.sunward + patch.y)
    shaded = (colour + patch.air * 0.06) * (0.45 + 1.3 * ramp(-0.5, 0.9, slope))[..., None]
    if heat:
        shaded = shaded + gradient(
            heat * (0.3 + 0.42 * body - 0.27 * billow(x * 1.7, y * 1.7, 4, 0.62) - 0.12 * patch.y),
            (0.15, 0.33, 0.52, 0.75, 1.1), flame)
    patch.cover(ramp(0, 0.25 if heat else 1.1 - 0.7 * opacity, body) * opacity, shaded)


def streak(film, start, end, radius, colour, spread=1.0, tail=0.0):
    """A line of light that brightens from tail to 1; its radius grows by the factor spread."""
    (u0, v0, scale0), (u1, v1, scale1) = film.lens.project(start), film.lens.project(end)
    if min(scale0, scale1) <= 0:
        return
    (x0, x1), (y0, y1) = np.multiply((u0, u1), film.width), np.multiply((v0, v1), film.height)
    widths = np.array([scale0, scale1 * spread]) * radius * film.width
    margin = 4 * widths.max() + 2
    left, right = np.clip([min(x0, x1) - margin, max(x0, x1) + margin], 0, film.width).astype(int)
    top, bottom = np.clip([min(y0, y1) - margin, max(y0, y1) + margin], 0, film.height).astype(int)
    y, x = np.ogrid[top:bottom, left:right]
    along = np.clip(((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / ((x1 - x0) ** 2 + (y1 - y0) ** 2 + 1e-6), 0, 1)
    width = np.interp(along, (0, 1), widths)
    off = np.hypot(x - x0 - along * (x1 - x0), y - y0 - along * (y1 - y0)) / np.maximum(width, 0.7)
    nearness = np.interp(along, (0, 1), [1 / np.linalg.norm(point - film.lens.eye) for point in (start, end)])
    share = np.exp(-off * off) * (tail + (1 - tail) * along ** 2) * np.minimum(width / 0.7, 1)
    if spread > 1:
        share *= (1 - along) ** 2
    unhidden = film.depth[top:bottom, left:right] * nearness > 0.97
    film.colour[top:bottom, left:right] += (share * unhidden)[..., None] * colour


def bolt(film, start, end, radius, dice):
    """Lightning: a random walk that forks as it goes."""
    steps = dice.normal(0, np.linalg.norm(end - start) / 55, (24, 3)).cumsum(axis=0)
    points = np.linspace(start, end, 24) + steps - np.linspace(steps[0], steps[-1], 24)
    for near, far in zip(points, points[1:]):
        streak(film, near, far, radius, light("c8e8ff", 5), tail=1)
        if radius > 1.5 and dice.random() < 0.15:
            bolt(film, far, far + (end - start) * 0.3 + (dice.normal(0, 0.2) * (start - end)[1], 0, 0), radius * 0.3,
                 dice)


def explosion(film, point, radius, seed, flame=FLAME):
    dice = np.random.default_rng(seed)
    for index in range(16):
        share = 1 - index / 15
        offset = dice.normal(0, 0.42, 3) * (0.35 + share) * (1, 0.7, 0) + (0, 0.25 + 0.8 * share, 0)
        puff(film, point + offset * radius, radius * dice.uniform(0.4, 0.62), light("2a2220"), 0.95,
             dice.uniform(0, 30), 1.25 - share, flame)
    for _ in range(26):
        way = dice.normal(0, 1, 3) * (1, 0.6, 0.3) + (0, 0.9, 0)
        tip = way / np.linalg.norm(way) * radius * dice.uniform(1, 2.6)
        streak(film, point + tip * dice.uniform(0.75, 0.93), point + tip, radius * 0.006, np.array(flame[3]) * 1.3)
    glow(film, point + (0, radius * 0.3, -radius), radius * 1.7, np.array(flame[2]) * 0.3)


def plume(film, path, radii, colour, opacity, seed, count=26):
    """Smoke along path(share), swelling between two radii and thinning as it goes."""
    dice = np.random.default_rng(seed)
    for share in np.linspace(1, 0, count) ** 1.4:
        radius = np.interp(share, (0, 1), radii) * dice.uniform(0.8, 1.2)
        puff(film,
             path(share) + dice.normal(0, 0.22, 3) * radius, radius, colour, opacity * (1 - 0.8 * share**1.5),
             dice.uniform(0, 30))


def motes(film, count, drift, radius, colour, seed):
    """Embers, spores, rain or snow between the camera and the middle distance."""
    dice = np.random.default_rng(seed)
    for _ in range(count):
        point = film.lens.point(dice.random(), dice.random(), dice.uniform(150, 700))
        way = np.array([*drift, 0]) * dice.uniform(0.5, 1.4) + dice.normal(0, 0.5, 3)
        streak(film, point, point + way, radius, colour * dice.uniform(0.15, 1), tail=0.3)
