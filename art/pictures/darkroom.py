"""Exposes a scene twice in POV-Ray, for its light and for its depth."""
import hashlib
import tempfile
from pathlib import Path

import numpy as np

from bake import CACHE, pov
from pictures.lens import vector

HEADROOM = 4  # the brightest light that the file can hold
DEPTH_SCALE = 9000


class Darkroom:
    """Holds the pictures that a scene refers to until it has been exposed."""

    def __init__(self):
        self._files = {}

    def save(self, shares):
        header = f"P{5 if shares.ndim == 2 else 6}\n{shares.shape[1]} {shares.shape[0]}\n65535\n"
        # POV-Ray would take a first byte that happens to be a space for more of the header.
        data = header.encode() + b"\0" + (np.clip(shares, 0, 1) * 65535).astype(">u2").tobytes()[1:]
        name = hashlib.sha1(data).hexdigest() + (".pgm" if shares.ndim == 2 else ".ppm")
        self._files[name] = data
        return name

    def expose(self, things, lights, lens, size):
        """Linear light and distance for each pixel; the sky is infinitely far."""
        colour = self._render(things + lights, lens, size, 1 / HEADROOM, "false") * HEADROOM
        # Behind a nearly black filter only a blinding fog shows, and its thickness is the distance.
        fog = f"fog {{ distance {DEPTH_SCALE} rgb 1e6 }}"
        thickness = self._render(things + fog, lens, size, 1e-6, "true")[..., 1]
        return colour, np.where(thickness > 0.995, np.inf, -DEPTH_SCALE * np.log(np.maximum(1 - thickness, 1e-6)))

    def _render(self, body, lens, size, transmit, measuring):
        scene = f"""#version 3.7;
#declare Measuring = {measuring};
global_settings {{ assumed_gamma 1 max_trace_level 7 adc_bailout {transmit / 100} }}
{lens.source()}
sphere {{ {vector(lens.eye)}, .1 no_shadow pigment {{ rgbt <0, 0, 0, {transmit}> }} finish {{ ambient 0 diffuse 0 }} }}
{body}
"""
        width, height = size
        cached = CACHE / f"{pov.fingerprint(scene, size)}.ppm"
        if not cached.exists():
            CACHE.mkdir(parents=True, exist_ok=True)
            with tempfile.TemporaryDirectory(dir=CACHE) as folder:
                for name, data in self._files.items():
                    (Path(folder) / name).write_bytes(data)
                pov.run(scene, folder, [f"+W{width}", f"+H{height}", "-A", "+FP16", "File_Gamma=1", "-D", "+WT1"])
                (Path(folder) / "scene.ppm").rename(cached)
        pixels = np.frombuffer(cached.read_bytes()[-width * height * 6:], dtype=">u2")
        return pixels.reshape(height, width, 3).astype(np.float32) / 65535
