"""The pictures set: the menu's backdrops, one picture for each mission and the two endings."""
from bake import in_parallel
from bake.sprites import Sprite, write_set
from pictures import bug_shots, cover_shots, orbit, terran_shots

OVERSAMPLING = 1.6
SHOTS = {
    "menu": (cover_shots.menu, (1920, 1080)),
    "campaign": (orbit.Orbit, (1920, 1080)),
    "victory_terran": (cover_shots.terran_victory, (1600, 900)),
    "victory_bug": (cover_shots.bug_victory, (1600, 900)),
} | {f"mission_{number}": (shot, (1280, 560)) for number, shot in enumerate(terran_shots.MISSIONS + bug_shots.MISSIONS)}


def develop(shot, size, oversampling=OVERSAMPLING):
    return shot().shoot([round(side * oversampling) for side in size]).printed(size)


def bake():
    pictures = in_parallel(lambda entry: Sprite.from_image(develop(*entry), 1), SHOTS.values())
    write_set("pictures", dict(zip(SHOTS, pictures)), photo=True)
