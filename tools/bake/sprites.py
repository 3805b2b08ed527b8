"""Sprites in memory, and the writers of sprite sets and looks (docs/assets.md)."""
import json
import shutil
from dataclasses import dataclass, replace

import numpy as np
from PIL import Image

from . import ASSETS


@dataclass
class Sprite:
    image: np.ndarray  # rows of premultiplied RGBA floats
    pivot: tuple  # pixels from the top left corner
    density: float  # pixels per unit
    mask: np.ndarray = None  # how much of the owner's colour each pixel adds
    border: list = None  # nine-slice: left, top, right, bottom in pixels

    @staticmethod
    def from_image(picture, density, pivot=None):
        pixels = np.asarray(picture.convert("RGBA"), dtype=np.float32) / 255
        pixels[..., :3] *= pixels[..., 3:]
        return Sprite(pixels, pivot or (picture.width / 2, picture.height / 2), density)

    def trimmed(self):
        rows, columns = np.nonzero(self.image[..., 3] > 0.01)
        top, left = max(rows.min() - 1, 0), max(columns.min() - 1, 0)
        window = np.s_[top:rows.max() + 2, left:columns.max() + 2]
        return replace(self, image=self.image[window], pivot=(self.pivot[0] - left, self.pivot[1] - top),
                       mask=None if self.mask is None else self.mask[window])

    def to_image(self, team=None):
        """A straight-alpha picture, in a player's colour if one is given."""
        pixels = self.image.copy()
        if team is not None and self.mask is not None:
            pixels[..., :3] += self.mask[..., None] * np.array(team, dtype=np.float32)
        pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-4)
        return Image.fromarray(_bytes(pixels), "RGBA")


def _bytes(pixels):
    return (np.clip(pixels, 0, 1) * 255 + 0.5).astype(np.uint8)


def _write_entries(path, entries):
    path.parent.mkdir(parents=True, exist_ok=True)
    lines = [f"{json.dumps(name)}: {json.dumps(entries[name])}" for name in sorted(entries)]
    path.write_text("{\n" + ",\n".join(lines) + "\n}\n")


def write_set(name, sprites, trim=True, photo=False):
    """Replaces the set assets/sprites/<name> with a dictionary of sprites. Photos are opaque and kept as JPEG."""
    folder = ASSETS / "sprites" / name
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    entries, area = {}, 0
    for key, sprite in sprites.items():
        if trim and not photo and not sprite.border:
            sprite = sprite.trimmed()
        picture = sprite.to_image()
        entry = {"size": list(picture.size), "pivot": [round(float(v), 2) for v in sprite.pivot], "density": sprite.density}
        if photo:
            picture.convert("RGB").save(folder / f"{key}.jpg", quality=90, subsampling=0)
            entry["photo"] = True
        else:
            picture.save(folder / f"{key}.png", optimize=True)
        if sprite.mask is not None:
            Image.fromarray(_bytes(sprite.mask), "L").save(folder / f"{key}.mask.png", optimize=True)
            entry["mask"] = True
        if sprite.border:
            entry["border"] = sprite.border
        entries[key] = entry
        area += (picture.width + 8) * (picture.height + 8)
    _write_entries(folder.with_suffix(".json"), entries)
    print(f"  {name}: {len(entries)} sprites, {area / 1e6:.2f} megapixels with padding")


def write_looks(name, looks):
    """Replaces assets/looks/<name>.json with a dictionary of looks."""
    _write_entries(ASSETS / "looks" / f"{name}.json", looks)
