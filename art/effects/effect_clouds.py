"""Fire, smoke and flung earth. Every frame fills its square: the looks do the growing."""
import numpy as np
from scipy import ndimage

from bake import in_parallel
from effect_fields import LIGHT, around, creases, grid, noise, polar, ramp, sprite, step

FIRE_FRAMES, PLASMA_FRAMES, SMOKE_FRAMES, FLAME_FRAMES = 24, 16, 20, 12
_SLICES = 56

# More saturated than life, since the grey filter takes a third of it.
_FIRE = {0: (0, 0, 0), 0.16: (0.42, 0.02, 0), 0.34: (0.95, 0.16, 0), 0.54: (1, 0.48, 0), 0.76: (1, 0.84, 0.08),
         1.05: (1, 1, 0.8)}
_PLASMA = {0: (0, 0, 0), 0.16: (0.02, 0.24, 0.04), 0.36: (0.12, 0.66, 0), 0.58: (0.5, 0.98, 0), 0.8: (0.86, 1, 0.15),
           1.05: (1, 1, 0.85)}


def _billows(size, seed, age, erosion, softness):
    """Marches through a boiling cloud. Returns its opacity, and the light and the depth of fold that the eye meets."""
    rng = np.random.default_rng(seed)
    x, y = (axis[None] for axis in grid(size))
    z = np.linspace(0.95, -0.6, _SLICES, dtype=np.float32)[:, None, None]
    depth = 0.6 - np.sqrt(x * x + y * y + z * z)
    for turn in np.arange(8) / 8 + rng.uniform(-0.04, 0.04, 8):
        reach, radius, near = rng.uniform(0.42, 0.58) + 0.04 * age, rng.uniform(0.27, 0.39), rng.uniform(-0.1, 0.3)
        lobe_x, lobe_y = reach * np.cos(turn * 2 * np.pi), reach * np.sin(turn * 2 * np.pi)
        depth = np.maximum(depth, radius - np.sqrt((x - lobe_x) ** 2 + (y - lobe_y) ** 2 + (z - near) ** 2))

    # The pattern streams outward and upward, so that the cloud rolls.
    swell = 1 - 0.25 * age
    u, v, w = x * swell + seed, y * swell - 0.22 * age, z * swell - 0.3 * age
    fold = 0.56 * creases(u * 2.6, v * 2.6, w * 2.6) + 0.3 * creases(u * 6, v * 6, w * 6)
    fold += 0.14 * creases(u * 13, v * 13, w * 13)
    depth = depth + 0.11 - 0.3 * fold
    density = step(0, softness, depth)
    density *= step(1.25 - erosion, 0.95 - erosion, fold + 0.3 * noise(x * 1.5 + seed, y * 1.5, age * 0.4))

    back, down, right = np.gradient(depth, 1.55 / _SLICES, 2 / size, 2 / size)
    facing = (-right * LIGHT[0] + down * LIGHT[1] + back * LIGHT[2]) / np.sqrt(back**2 + down**2 + right**2 + 1e-6)
    opacity = density * 0.62 * (1 - 0.75 * min(erosion, 1))
    weight = opacity * np.cumprod(1 - opacity, axis=0) / (1 - opacity)
    alpha = weight.sum(axis=0)
    light, folds = ((weight * field).sum(axis=0) / (alpha + 1e-5) for field in (0.5 + 0.5 * facing, fold))
    return alpha, light, folds


def _fireball(size, seed, age, palette, soot):
    alpha, light, folds = _billows(size, seed, age, erosion=step(0.45, 1.1, age) * 1.05, softness=0.06 + 0.12 * age)
    x, y = grid(size)
    # The crowns of the billows cool to soot first, while the folds and the heart still burn.
    heat = 0.9 - 1.62 * age + (0.75 + 1.05 * age) * (folds - 0.3) + 0.52 * (0.55 - np.hypot(x, y + 0.5 * age) ** 2)
    heat += 0.16 * noise(x * 2 + seed, y * 2 - age, age, 2)
    smoke = np.array(soot) * (0.3 + 1.25 * np.clip(light, 0, 1) ** 1.6)[..., None]
    return sprite(ramp(heat, palette) + smoke * step(0.4, 0.05, heat)[..., None], alpha)


def _smoke(size, seed, age):
    _, light, folds = _billows(size, seed, age, erosion=0.1, softness=0.1)
    x, y = grid(size)
    # Curling the picture more and more turns the billows into wisps.
    curl = [(0.05 + 0.13 * age) * noise(x * 2 + seed, y * 2 - age * 0.6, z + age * 0.5, 2) for z in (1.0, 4.0)]
    x, y = x + curl[0], y + curl[1]
    light, folds = (ndimage.map_coordinates(field, [(1 - y * 0.72) * size / 2, (1 + x * 0.72) * size / 2], order=1)
                    for field in (light, folds))
    body = 1.08 - np.hypot(x, y) - (0.42 + 0.5 * age) * folds + 0.22 * age * noise(x * 2.4, y * 2.4, seed + age, 2)
    alpha = step(0, 0.22 + 0.75 * age, body - 0.22 * age ** 2) * (1 - age ** 4) * step(1, 0.85, np.hypot(*grid(size)))
    shade = 0.74 + (0.62 - 0.45 * age) * (ndimage.gaussian_filter(light, 0.7) - 0.55) + 0.12 * (y - x * 0.6)
    return sprite(ramp(shade, {0.4: (0.52, 0.53, 0.58), 0.95: (1, 1, 0.99)}), alpha)


def _foam(seed):
    """Churned water."""
    x, y = grid(80, 56)
    lace = creases(x * 3.2 + 0.3 * noise(x * 3, y * 3), y * 2.8, seed) + 0.25 * noise(x * 7, y * 7, seed)
    body = 1 - np.hypot(x, y)
    return sprite((0.94, 0.99, 1), step(0.62, 1.1, lace + body * 0.5) * step(0, 0.35, body))


def _flame(phase):
    """A tongue of fire; the frames loop."""
    x, y = grid(56, 96)
    height = (y + 0.72) / 1.6
    rise = y * 1.5 - 6 * phase
    sway = x + 0.42 * np.clip(height, 0, 1) * noise(x * 0.9, rise, 1.0, 2)
    body = 1 - np.hypot(sway / (0.82 - 0.5 * np.clip(height, 0, 1)), np.where(height > 0, height * 0.95, height * 6))
    heat = body * 1.25 + 0.34 * noise(x * 2, rise, 3.0, 2) * step(-0.1, 0.5, height) * step(-0.3, 0.1, body)
    return sprite(ramp(heat * 0.8 + 0.24, _FIRE), step(0.02, 0.24, heat))


def _spout(seed):
    """A grainy fan of earth or water that is thrown along +x from the left edge."""
    x, y = grid(144, 64)
    radius, angle = polar((x + 1) / 2, y * 0.22)
    reach = 0.86 + 0.16 * noise(angle * 13, seed, 0.0, 2) - 6 * angle ** 2
    grain = noise(x * 9 + seed, y * 5, 2.0, 2)
    alpha = step(0, 0.14, reach - radius + 0.16 * grain * radius) * step(0, 0.2, radius)
    shade = 0.62 + 0.2 * noise(angle * 16, radius * 3, seed, 2) + 0.15 * grain + 0.2 * radius
    fan = sprite(shade[..., None], alpha)
    fan.pivot = (8, fan.pivot[1])
    return fan


def _scorch():
    x, y = grid(144, 112)
    radius, angle = polar(x, y)
    reach = 0.72 + 0.17 * around(angle, 4, octaves=2)
    return sprite((0.05, 0.04, 0.04), step(1, 0.25, radius / reach + 0.1 * noise(x * 6, y * 6, 0.0, 2)))


def cloud_sprites():
    jobs = {f"fire_{i}": (_fireball, 152, 1, i / FIRE_FRAMES, _FIRE, (0.25, 0.225, 0.21)) for i in range(FIRE_FRAMES)}
    jobs |= {f"plasma_{i}": (_fireball, 108, 4, i / PLASMA_FRAMES, _PLASMA, (0.32, 0.17, 0.38))
             for i in range(PLASMA_FRAMES)}
    jobs |= {f"smoke_{i}": (_smoke, 80, 2, i / SMOKE_FRAMES) for i in range(SMOKE_FRAMES)}
    jobs |= {f"puff_{i}": (_smoke, 104, 7 + i, 0.32) for i in range(3)}
    jobs |= {f"foam_{i}": (_foam, 2.0 * i) for i in range(2)}
    jobs |= {f"flame_{i}": (_flame, i / FLAME_FRAMES) for i in range(FLAME_FRAMES)}
    jobs |= {f"spout_{i}": (_spout, 2.0 * i) for i in range(2)} | {"scorch": (_scorch,)}
    return dict(zip(jobs, in_parallel(lambda job: job[0](*job[1:]), jobs.values())))
