"""What a delivered map must hold to be playable. Each check raises MapError."""
import heapq

from map_hexes import neighbours
from map_model import AIRCRAFT, CPU, HUMAN, NAVAL, UNIT_TYPES, MapError

SIDES_OFFERED = range(6, 21)
PLAYER_COUNTS = range(2, 9)
FAIRNESS_TOLERANCE = 2


def require(condition, complaint):
    if not condition:
        raise MapError(complaint)


def walking_costs(board, start):
    """What it costs infantry to reach each cell that it can reach."""
    costs, frontier = {}, [(0, start)]
    while frontier:
        cost, point = heapq.heappop(frontier)
        if point in costs:
            continue
        costs[point] = cost
        for neighbour in neighbours(point):
            cell = board.cells.get(neighbour)
            if cell and cell.is_walkable:
                heapq.heappush(frontier, (cost + (2 if "hill" in cell.terrain else 1), neighbour))
    return costs


def waters_at(board, point):
    """All the water that a ship on or beside the point can sail."""
    found, frontier = set(), [point]
    while frontier:
        for neighbour in neighbours(frontier.pop()):
            if neighbour not in found and neighbour in board.cells and "water" in board.cells[neighbour].terrain:
                found.add(neighbour)
                frontier.append(neighbour)
    return frozenset(found)


def opening_costs(board):
    """For each start, the walk to its three nearest neutral locations, summed."""
    neutral = [point for point, cell in board.cells.items() if cell.location and point not in board.starts]
    walks = [walking_costs(board, start) for start in board.starts]
    return [sum(sorted(costs[point] for point in neutral)[:3]) for costs in walks]


def check_board(board):
    require(board.side in SIDES_OFFERED, f"a side of {board.side} is too large")
    require(len(board.starts) in PLAYER_COUNTS, f"{len(board.starts)} start positions")
    reached = walking_costs(board, board.starts[0])
    for point, cell in board.cells.items():
        classes = {UNIT_TYPES[force.kind].target_class for force in cell.forces}
        if NAVAL in classes:
            require("water" in cell.terrain, f"the ship {cell.mark} is aground")
        elif cell.location or classes - {AIRCRAFT} or point in board.starts:
            require(point in reached, f"nobody can walk to {cell.mark} at {point}")
        if "road" in cell.terrain:
            around = [board.cells[other] for other in neighbours(point) if other in board.cells]
            require(any("road" in other.terrain for other in around), f"the road at {point} leads nowhere")

    # A ship built on a pond of its own would never meet the enemy, and might be out of everybody's reach.
    harbours = [point for point, cell in board.cells.items() if cell.is_headquarters and waters_at(board, point)]
    require(len({waters_at(board, point) for point in harbours}) <= 1, "the HQs touch different waters")
    require(not harbours or set(board.starts) <= set(harbours), "only some of the starts touch water")


def check_scenario(board):
    check_board(board)
    require(all(board.cells[start].is_headquarters for start in board.starts), "a start has no HQ")
    require(not any(cell.owner or cell.forces for cell in board.cells.values()), "something is owned at the start")
    costs = opening_costs(board)
    is_fair = max(costs) - min(costs) <= FAIRNESS_TOLERANCE
    require(is_fair or not board.is_meant_to_be_fair, f"unfair: the openings cost {costs}")


def check_mission(board):
    check_board(board)
    require(len(board.starts) == 2, "a mission has two start positions")
    cells = board.cells.values()
    require(all(force.owner in (HUMAN, CPU) for cell in cells for force in cell.forces), "a unit belongs to nobody")

    has_base = board.cells[board.starts[0]].is_headquarters
    require(has_base or any(cell.unit and cell.unit.owner == HUMAN for cell in cells), "the player has nothing")

    # Attackers can all die on the player's return fire; something must stay behind to be fetched.
    has_rearguard = any(cell.unit and cell.unit.owner == CPU and cell.unit.holds for cell in cells)
    require(has_rearguard or board.cells[board.starts[1]].is_headquarters, "it could be won by waiting")


def check_scenario_range(boards):
    counts = {len(board.starts) for board in boards}
    require(counts == set(PLAYER_COUNTS), f"the scenarios are only for {sorted(counts)} players")
    sides = {board.side for board in boards}
    require({SIDES_OFFERED[0], SIDES_OFFERED[-1]} <= sides, f"the scenarios have only the sides {sorted(sides)}")
