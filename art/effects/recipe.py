"""Explosions, weapons' fire, abilities and the marks on units: their sprites and their looks."""
import json

from bake import sprites
from effect_abilities import ability_looks
from effect_clouds import cloud_sprites
from effect_deaths import death_looks
from effect_hits import hit_looks
from effect_lights import light_sprites
from effect_liquids import liquid_sprites
from effect_loops import loop_looks
from effect_props import prop_sprites
from effect_weapons import weapon_looks


def _rounded(looks):
    return json.loads(json.dumps(looks), parse_float=lambda text: round(float(text), 3))


def bake_looks():
    sprites.write_looks("effects", _rounded(hit_looks() | death_looks() | weapon_looks()))
    sprites.write_looks("props", _rounded(ability_looks() | loop_looks()))


def bake():
    # A particle's size is its sprite's width, so the frames of a flipbook must keep theirs.
    sprites.write_set("effects", cloud_sprites() | light_sprites() | liquid_sprites(), trim=False)
    sprites.write_set("props", prop_sprites())
    bake_looks()
