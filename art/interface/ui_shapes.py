"""The interface's palette and the bits of SVG that its sets share."""
from bake import svg

AMBER = "#FFB43C"
GLASS = "#0E1621"
STEEL = "#4A6785"
INK = "#070B11"
RED = "#FF4636"
GREEN = "#4DEB78"


def draw(width, height, body, density, border=None):
    """Renders SVG elements whose origin is the middle of the sprite."""
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{-width / 2} {-height / 2} {width} {height}">{body}</svg>')
    return svg.drawing(text, density, border)


def element(tag, **attributes):
    return f"<{tag} " + " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in attributes.items()) + "/>"


def polygon(points, fill="none", **attributes):
    return element("polygon", points=" ".join(f"{x:.2f},{y:.2f}" for x, y in points), fill=fill, **attributes)


def _stops(stops):
    return "".join(f'<stop offset="{offset}" stop-color="{colour}"/>' for offset, colour in stops)


def downward(name, *stops):
    return f'<linearGradient id="{name}" x2="0" y2="1">{_stops(stops)}</linearGradient>'


def rightward(name, *stops):
    return f'<linearGradient id="{name}">{_stops(stops)}</linearGradient>'


def outward(name, *stops, radius=0.5):
    return f'<radialGradient id="{name}" r="{radius}">{_stops(stops)}</radialGradient>'


def blurred(body, spread):
    return (f'<filter id="blur{spread}" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="{spread}"/></filter>'
            f'<g filter="url(#blur{spread})">{body}</g>')


def cell_corners(inset=0):
    """The top face of a board cell, every side moved inwards by the same distance."""
    x, tip = 64 - inset, 64 - inset * 1.118
    return [(0, -tip), (x, x / 2 - tip), (x, tip - x / 2), (0, tip), (-x, tip - x / 2), (-x, x / 2 - tip)]


def hexagon(radius):
    x = radius * 0.866
    return [(0, -radius), (x, -radius / 2), (x, radius / 2), (0, radius), (-x, radius / 2), (-x, -radius / 2)]


def outline(corners):
    return "M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in corners) + "Z"


def brackets(corners, reach):
    """Path data for the corners alone, each arm a share of its side."""
    arms = []
    for index, (x, y) in enumerate(corners):
        before, after = ((x + (nx - x) * reach, y + (ny - y) * reach)
                         for nx, ny in (corners[index - 1], corners[(index + 1) % len(corners)]))
        arms.append(outline([before, (x, y), after])[:-1])
    return "".join(arms)


def edged_line(data, colour, width, edge=1.3):
    """A stroke with a dark edge, so that it shows on any ground."""
    line = dict(d=data, fill="none", stroke_linejoin="round", stroke_linecap="round")
    return (element("path", stroke=INK, stroke_opacity=0.6, stroke_width=width + 2 * edge, **line)
            + element("path", stroke=colour, stroke_width=width, **line))
