"""Renders SVG drawings as sprites."""
import io
import subprocess

from PIL import Image

from .sprites import Sprite


def drawing(text, density=2.0, border=None):
    """One SVG pixel is one canvas or board unit. The pivot is the middle; border is a nine-slice's, in units."""
    png = subprocess.run(["rsvg-convert", "--zoom", str(density)], input=text.encode(), capture_output=True, check=True)
    sprite = Sprite.from_image(Image.open(io.BytesIO(png.stdout)), density)
    sprite.border = border and [side * density for side in border]
    return sprite
