"""Writes a board as the game's map file."""
import json

from map_hexes import ORIGIN, SIDES, distance, hexagon, position
from map_model import GROUNDS, HUMAN, LOCATIONS, UNIT_TYPES, Cell

CITY_LOOKS = 3
EXTRA_MOVES_BY_VETERANCY = (0, 1, 1, 2, 2, 3)


def map_file(board):
    points = hexagon(board.side)
    numbered = [(number, point, board.cells[point]) for number, point in enumerate(points) if point in board.cells]
    records = {
        "tile": [_tile(board, point) for point in points],
        "location": [_location(number, cell) for number, _, cell in numbered if cell.location],
        "playerStartPos": [(points.index(point), player, 0) for player, point in enumerate(board.starts, 1)],
        "units": [_unit(number, cell.unit, _faces_west(board, point, cell.unit))
                  for number, point, cell in numbered if cell.unit],
        "spawners": [_spawner(number, cell.spawner) for number, _, cell in numbered if cell.spawner],
    }
    values = {"mapWidth": board.side}
    for prefix, entries in records.items():
        values |= {f"{prefix}{index}": ";".join(map(str, fields)) for index, fields in enumerate(entries)}
    values["numberOfPlayers"] = len(board.starts)
    return json.dumps(values, indent=0) + "\n"


def _tile(board, point):
    cell = board.cells.get(point, Cell(" "))
    water, hill, forest, road, mountain = (
        feature in cell.terrain for feature in ("water", "hill", "forest", "road", "mountain"))
    on_rim = distance(point, ORIGIN) == board.side - 1
    no_mud = False, 0, 0
    no_mine_smoke_or_plague = False, "", 0, False, 0, False, 0
    return (point in board.cells, water, water and on_rim, hill, forest, water and road, road, road and on_rim,
            mountain, *no_mud, GROUNDS.index(cell.ground), *(side in cell.walls for side in SIDES),
            *no_mine_smoke_or_plague)


def _location(number, cell):
    look = number % CITY_LOOKS if cell.location == "city" else 0
    damage = 2 if cell.location == "city" and cell.ground == "fallout" else 0
    return number, LOCATIONS.index(cell.location), cell.owner, look, damage


def _faces_west(board, point, unit):
    enemy_start = board.starts[1 if unit.owner == HUMAN else 0]
    return position(enemy_start)[0] < position(point)[0]


def _unit(number, unit, faces_west):
    kind = UNIT_TYPES[unit.kind]
    surface_moves = 1 if unit.kind == "tunneler" else kind.moves
    fields = {
        "cell": number, "type": kind.id, "owner": unit.owner, "sight": kind.sight, "attacks left": 1,
        "moves left": surface_moves + EXTRA_MOVES_BY_VETERANCY[unit.veterancy],
        "moves": kind.moves, "longest range": kind.reach[1],
        "fuel left": kind.fuel, "fuel": kind.fuel, "health left": kind.health, "health": kind.health,
        "ammo left": kind.ammo, "ammo": kind.ammo,
        "carries infantry": unit.kind == "apc", "is radar": False, "passengers": 0, "seats": kind.seats,
        "radar range": kind.radar, "veterancy": unit.veterancy, "experience": 0, "promotions": 0,
        "attack values": ";".join(map(str, kind.attack)), "class": kind.target_class, "attacks": 1,
        "is carried": False, "carrier": "", "shortest range": kind.reach[0], "defence": kind.defence,
        "carries ground units": unit.kind == "tunneler", "carries aircraft": False,
        "facing side": int(faces_west), "facing direction": 0, "id": f"m{number:05}",
        "is underground": False, "cooldown": 0, "in squad": False, "is commander": unit.is_commander,
        "is plagued": False, "plagued by": 0, "holds": unit.holds,
    }
    return fields.values()


def _spawner(number, spawner):
    not_begun = 0, 0, False
    return (number, list(UNIT_TYPES).index(spawner.kind), spawner.first_turn, spawner.every, spawner.limit,
            spawner.owner, *not_begun)
