"""The Bug units: board sprites, portraits and rigs."""
from bake import in_parallel, sprites
from bug_rigs import look
from bug_species import SPECIES, VIEWS
from bug_sprites import board_jobs, portrait


def bake():
    jobs = {name: job for species in SPECIES for name, job in board_jobs(species).items()}
    sprites.write_set("bugs", dict(zip(jobs, in_parallel(lambda job: job(), jobs.values()))))
    portraits = in_parallel(portrait, SPECIES)
    sprites.write_set("bug_portraits", {species.key: face for species, face in zip(SPECIES, portraits)}, trim=False)
    sprites.write_looks("bugs", {f"{species.rig}.{view}": look(species, view) for species in SPECIES for view in VIEWS})
