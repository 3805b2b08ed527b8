"""Geometry of the board's axial points: x grows to the east, y to the north-east."""
import math

# Clockwise from the north-west, which is the order of a cell's walls.
SIDES = {"NW": (-1, 1), "NE": (0, 1), "E": (1, 0), "SE": (1, -1), "SW": (0, -1), "W": (-1, 0)}
ORIGIN = (0, 0)


def step(point, side):
    return point[0] + SIDES[side][0], point[1] + SIDES[side][1]


def neighbours(point):
    return [step(point, side) for side in SIDES]


def distance(a, b):
    x, y = a[0] - b[0], a[1] - b[1]
    return max(abs(x), abs(y), abs(x + y))


def position(point):
    """Where the point lies on a plane on which neighbours are 1 apart."""
    return point[0] + point[1] / 2, point[1] * math.sqrt(3) / 2


def hexagon(side):
    """The points of a board, in the order of their cell numbers."""
    span = range(1 - side, side)
    return [(x, y) for y in span for x in span if distance((x, y), ORIGIN) < side]


def middle(points):
    """The centre of the smallest hexagon that holds all the points."""
    xs, ys = zip(*points)
    candidates = [(x, y) for y in range(min(ys), max(ys) + 1) for x in range(min(xs), max(xs) + 1)]

    def spread(centre):
        distances = [distance(centre, point) for point in points]
        return max(distances), sum(distances)

    return min(candidates, key=spread)


def turned(point, sixths):
    x, y = point
    for _ in range(sixths):
        x, y = -y, x + y
    return x, y


def mirrored(point):
    return -point[0] - point[1], point[1]


# Each symmetry gives all the images of a point, the point itself first.
SYMMETRIES = {
    "none": lambda p: [p],
    "mirror": lambda p: [p, mirrored(p)],
    "halves": lambda p: [p, turned(p, 3)],
    "thirds": lambda p: [turned(p, sixths) for sixths in (0, 2, 4)],
    "quarters": lambda p: [p, turned(mirrored(p), 3), turned(p, 3), mirrored(p)],
    "sixths": lambda p: [turned(p, sixths) for sixths in range(6)],
}
