"""Converts the drawings of scenarios/ and missions/ into the game's map files, if they all pass the rules."""
import sys

from bake import ART, ASSETS
from map_drawing import read_board
from map_model import MapError
from map_records import map_file
from map_rules import check_mission, check_scenario, check_scenario_range


def read_boards(folder, check):
    boards = []
    for path in sorted((ART / "maps" / folder).glob("*.txt")):
        try:
            boards.append(read_board(path.read_text(encoding="utf-8")))
            check(boards[-1])
        except MapError as error:
            sys.exit(f"{path}: {error}")
    return boards


def write_boards(folder, boards):
    (ASSETS / folder).mkdir(parents=True, exist_ok=True)
    for board in boards:
        (ASSETS / folder / board.name).write_text(map_file(board), encoding="utf-8")


def bake():
    scenarios = read_boards("scenarios", check_scenario)
    missions = read_boards("missions", check_mission)
    check_scenario_range(scenarios)
    write_boards("Maps", scenarios)
    write_boards("Campaign", missions)
