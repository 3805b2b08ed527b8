"""Reads a map drawing (see README.md) into a board."""
import math
import zlib
from collections import defaultdict

from map_hexes import ORIGIN, SIDES, SYMMETRIES, distance, middle, neighbours, position, step
from map_legend import make_cell
from map_model import GROUNDS, Board, MapError

SMALLEST_SIDE = 6
SETTINGS = ("name", "about", "symmetry", "ground", "patch", "rampart", "fair")
COMPASS = ("east", "north-east", "north", "north-west", "west", "south-west", "south", "south-east")


def read_board(text):
    settings, legend, rows = _split(text)
    symmetry = SYMMETRIES[settings.get("symmetry", ["none"])[0]]
    marks, starts = _unfold(_read_marks(rows), symmetry)
    if unused := legend.keys() - marks.values():
        raise MapError(f"explained but never drawn: {' '.join(sorted(unused))}")

    centre_x, centre_y = middle(list(marks))
    cells = {(x - centre_x, y - centre_y): make_cell(mark, legend) for (x, y), mark in marks.items()}
    starts = [(x - centre_x, y - centre_y) for x, y in starts]

    _join_roads(cells)
    _paint(cells, cells, settings["ground"][0])
    for ground, anchor, radius in map(str.split, settings["patch"]):
        _paint(cells, _patch(cells, anchor, float(radius)), ground)
    for mark, radius in map(str.split, settings["rampart"]):
        _raise_rampart(cells, mark, int(radius))

    side = max(SMALLEST_SIDE, 1 + max(distance(point, ORIGIN) for point in cells))
    return Board(settings["name"][0], side, cells, starts, settings["fair"] != ["no"])


def _split(text):
    settings, legend, rows = defaultdict(list), {}, []
    for line in filter(str.strip, text.splitlines()):
        key, colon, value = line.partition(": ")
        if not colon:
            rows.append(line)
        elif key in SETTINGS:
            settings[key].append(value)
        elif len(key) == 1 and key not in legend:
            legend[key] = value
        else:
            raise MapError(f"cannot read '{line}'")
    return settings, legend, rows


def _read_marks(rows):
    """The marks by point, with the first mark of the last row at the origin."""
    origin_column = len(rows[-1]) - len(rows[-1].lstrip())
    marks = {}
    for y, row in enumerate(reversed(rows)):
        for column, mark in enumerate(row):
            x, misaligned = divmod(column - origin_column - y, 2)
            if mark == " ":
                continue
            if misaligned:
                raise MapError(f"row {len(rows) - y} of the drawing is off the stagger")
            marks[x, y] = mark
    return marks


def _unfold(drawn, images_of):
    """Completes a drawing by its symmetry. Returns the marks and the start positions in order."""
    marks = {}
    for point, mark in drawn.items():
        for image in images_of(point):
            if marks.setdefault(image, mark) != mark:
                raise MapError(f"the symmetry puts {mark} on top of {marks[image]}")
    numbered = sorted((point for point in drawn if drawn[point].isdigit()), key=drawn.get)
    return marks, list(dict.fromkeys(image for point in numbered for image in images_of(point)))


def _join_roads(cells):
    """A road runs into the places it reaches and on under units, but passes what only stands beside it."""
    roads = {point for point, cell in cells.items() if "road" in cell.terrain}
    for point, cell in cells.items():
        around = roads.intersection(neighbours(point))
        is_roadside = all(around.intersection(neighbours(road)) for road in around)
        is_place = cell.location not in (None, "nest")
        is_gap = cell.unit and not cell.terrain and len(around) == 2
        if (cell.is_headquarters and around) or ((is_place or is_gap) and not is_roadside):
            cell.terrain.add("road")


def _paint(cells, points, ground):
    if ground not in GROUNDS:
        raise MapError(f"there is no ground called {ground}")
    for point in points:
        cells[point].ground = ground


def _anchors(cells, anchor):
    if anchor == "centre":
        return [ORIGIN]
    if anchor in COMPASS:
        angle = COMPASS.index(anchor) * math.pi / 4
        radius = max(math.hypot(*position(point)) for point in cells)
        far = radius * math.cos(angle), radius * math.sin(angle)
        return [min(cells, key=lambda point: round(math.dist(position(point), far), 6))]
    if points := [point for point, cell in cells.items() if cell.mark == anchor]:
        return points
    raise MapError(f"nothing is marked {anchor}")


def _patch(cells, anchor, radius):
    """The points around the anchor. The edge is frayed, so that a region doesn't look drawn with compasses."""
    centres = [position(point) for point in _anchors(cells, anchor)]

    def is_inside(point):
        fray = zlib.crc32(repr(point).encode()) % 100 / 125
        return min(math.dist(position(point), centre) for centre in centres) <= radius + fray

    return [point for point in cells if is_inside(point)]


def _raise_rampart(cells, mark, radius):
    """Walls in all that lies within the radius of the mark, leaving a gate wherever a road passes."""
    centres = _anchors(cells, mark)
    inside = {point for point in cells if any(distance(point, centre) <= radius for centre in centres)}
    for point in inside:
        cell = cells[point]
        if cell.terrain & {"water", "mountain"}:
            continue
        for side in SIDES:
            beyond = cells.get(step(point, side))
            if beyond is None or step(point, side) in inside or "mountain" in beyond.terrain:
                continue
            if "road" not in cell.terrain & beyond.terrain:
                cell.walls.add(side)
