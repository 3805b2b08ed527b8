"""The Terran units: their sprites, their portraits and their rigs."""
from bake import in_parallel
from bake.sprites import write_looks, write_set
from terran_rigs import rig
from terran_roster import ROSTER
from terran_sprites import portrait, spinner_parts, view_parts
from terran_view import TURNS, View


def bake():
    views = [View(kind, name) for kind in ROSTER for name in TURNS]
    parts = dict(part for view in views for part in view_parts(view))
    parts.update(part for kind in ROSTER for part in spinner_parts(kind))
    write_set("terran", dict(zip(parts, in_parallel(lambda render: render(), parts.values()))))
    write_set("terran_portraits", dict(zip((kind.key for kind in ROSTER), in_parallel(portrait, ROSTER))), trim=False)
    write_looks("terran", {f"{view.kind.look}.{view.name}": rig(view) for view in views})
