"""The camera. It stands over the origin and looks along +z; u and v are shares of the picture from its top left."""
import math
from dataclasses import dataclass

import numpy as np


def vector(values):
    return "<" + ", ".join(f"{value:.6g}" for value in values) + ">"


@dataclass
class Lens:
    height: float  # of the eye
    horizon: float  # its v; the lens shifts instead of tilting, so that towers stay upright
    focal: float = 0.9  # in picture widths
    roll: float = 0  # degrees
    aspect: float = 1280 / 560

    @property
    def eye(self):
        return np.array([0, self.height, 0], dtype=np.float32)

    def _axes(self):
        cos, sin = math.cos(math.radians(self.roll)), math.sin(math.radians(self.roll))
        right, up = np.array([cos, sin, 0]), np.array([-sin, cos, 0]) / self.aspect
        return right, up, np.array([0, 0, self.focal]) + up * (self.horizon - 0.5)

    def ray(self, u, v):
        right, up, ahead = self._axes()
        rays = ahead + np.multiply.outer(u - 0.5, right) + np.multiply.outer(0.5 - v, up)
        return (rays / np.linalg.norm(rays, axis=-1, keepdims=True)).astype(np.float32)

    def point(self, u, v, z):
        ray = self.ray(u, v)
        return self.eye + ray * z / ray[2]

    def project(self, point):
        """(u, v) of a point, and how many picture widths one unit spans there."""
        across, above, ahead = np.linalg.solve(np.transpose(self._axes()), point - self.eye)
        return 0.5 + across / ahead, 0.5 - above / ahead, 1 / ahead

    def source(self):
        right, up, ahead = map(vector, self._axes())
        return f"camera {{ perspective location {vector(self.eye)} right {right} up {up} direction {ahead} }}"
