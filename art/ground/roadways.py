"""The 53 road pieces, drawn from their centre lines so that all arms meet alike at the middles of the edges."""
import numpy as np
from scipy import spatial

from .relief import FORESHORTENING, SHADOW, Canvas, layer, mix, stack, step

DENSITY = 1.5
ASPHALT, SHOULDER = 11.5, 14.5  # half widths
REACH = 64
BEARINGS = {"E": 0, "NE": 60, "NW": 120, "W": 180, "SW": 240, "SE": 300}
PIECES = [arms.split() for arms in (
    "", "NW SE", "NE SW", "E W", "W SE", "NE W", "E SW", "E NW", "NE SE", "NW SW",
    "NE W SE", "E NW SW", "E NW W", "E NE W", "E W SW", "E W SE", "NE W SW", "NE NW SW", "E NE SW", "NE SW SE",
    "NE NW SE", "NW W SE", "E NW SE", "NW SW SE", "NW W SW", "E NE SE", "NE NW W", "E NE NW", "W SW SE", "E SW SE",
    "NE NW SW SE", "NE NW W SE", "E NW W SE", "NW W SW SE", "E NW SW SE",
    "E NE NW W", "E W SW SE", "E NE W SE", "E NW W SW", "E NE NW SW",
    "NE W SW SE", "E NE W SW", "NE NW W SW", "E NE NW W SW SE", "E NE W SW SE",
    "E NW W SW SE", "NE NW W SW SE", "E NE NW W SW", "E NE NW W SE", "E NE NW SW SE",
    "E NE NW W SW SE", "E NE SW SE", "E NE NW SE")]


def _lanes(arms):
    """The pairs of ends that a lane joins: straight across where an arm can, else by the gentlest bends."""
    def apart(one, other):
        return abs((BEARINGS[one] - BEARINGS[other] + 180) % 360 - 180)

    widest = {arm: max(apart(arm, other) for other in arms) for arm in arms}
    pairs = {tuple(sorted((arm, other))) for arm in arms for other in arms if apart(arm, other) == widest[arm]}
    return [[REACH * np.array([np.cos(np.radians(BEARINGS[arm])), np.sin(np.radians(BEARINGS[arm]))]) for arm in pair]
            for pair in sorted(pairs)]


def _follow(points, start, end):
    """Each point's distance from a lane's centre line, and its share of the way along it."""
    share = np.linspace(0, 1, 500)[:, None]
    line = start * (1 - share) ** 2.8 + end * share ** 2.8
    run = np.cumsum(np.linalg.norm(np.gradient(line, axis=0), axis=1))
    # The line overshoots both ends, so that the piece is cut square by the cell's edge.
    line = np.vstack([start * 1.05, start * 1.025, line, end * 1.025, end * 1.05])
    distance, nearest = spatial.cKDTree(line).query(points)
    return distance, np.pad(run / run[-1], 2, "edge")[nearest]


def _rounded_union(one, other, radius):
    """Fillets the corners between two shapes; where their edges run together it adds nothing."""
    radius = radius * np.linalg.norm(np.gradient(one - other, 1 / DENSITY), axis=0)
    overlap = np.clip(1 - np.abs(one - other) / np.maximum(radius, 1e-3), 0, 1)
    return np.minimum(one, other) - overlap ** 2 * radius / 4


def _layout(canvas, arms):
    """The distance that gives the road its outline, and where its centre dashes are."""
    points = np.dstack([canvas.x, canvas.y / FORESHORTENING])
    radius = np.linalg.norm(points, axis=2)
    if not arms:
        return radius - 13, canvas.cover(np.abs(radius - 11) - 0.6)
    lanes = [_follow(points, *ends) for ends in _lanes(arms)]
    distance = lanes[0][0]
    for other, _ in lanes[1:]:
        distance = _rounded_union(distance, other, 8 * step(52, 36, radius))
    dashes = np.max([canvas.cover(off - 0.7) * step(0.1, -0.1, np.cos(along * 16 * np.pi)) for off, along in lanes], axis=0)
    if len(arms) > 2:
        dashes *= step(31, 33, radius)
    if len(arms) > 4:
        distance = _rounded_union(distance, np.abs(radius - 21), 4)
        distance = np.maximum(distance, np.minimum(21 - radius, SHOULDER - 1))
    return distance, dashes


def road(index):
    canvas = Canvas((-66, -66, 66, 66), DENSITY)
    distance, dashes = _layout(canvas, PIECES[index])
    inland = step(0, -10, canvas.outside)
    wear = canvas.rough(index, 4)
    colour = mix((0.26, 0.27, 0.3), (0.35, 0.35, 0.37), step(-2.5, 2.5, wear * inland))
    colour *= (1 + 0.035 * canvas.noise(index + 60, 0.3) - 0.1 * np.exp(-((distance - 5.5) / 2.2) ** 2))[..., None]
    cracks = step(0.12, 0.02, np.abs(canvas.rough(index + 120, 5))) * step(0.4, 1.2, canvas.noise(index + 180, 6))
    colour = mix(colour, (0.13, 0.13, 0.15), cracks * inland * 0.7)
    paint = step(-2.4, -0.2, canvas.rough(index + 240, 1.5))
    colour = mix(colour, (0.95, 0.8, 0.35), dashes * paint * 0.9)
    colour = mix(colour, (0.8, 0.8, 0.76), canvas.cover(np.abs(distance - ASPHALT + 1.6) - 0.4) * paint * 0.55)
    gravel = np.array([0.6, 0.56, 0.48]) * (1 + 0.07 * canvas.noise(index + 300, 0.4))[..., None]
    colour = mix(colour, gravel, step(-0.5, 0.5, distance - ASPHALT + 0.4 * canvas.rough(index + 360, 1.5) * inland))
    top = canvas.cover(distance - SHOULDER)
    # The kerb's dark face makes the piece a causeway on land and a deck over water.
    kerb = np.maximum(np.roll(top, 3, axis=0), top)
    image = stack(layer(SHADOW, canvas.blur(kerb, 0.8) * 0.4), layer((0.3, 0.27, 0.24), kerb), layer(colour, top))
    return canvas.sprite(image * canvas.cover(canvas.outside - 1)[..., None])
