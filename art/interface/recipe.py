"""The interface: skin, icons, board markers, badges and the logo."""
from bake.sprites import write_set
from ui_board import badge_sprites, marker_sprites
from ui_emblems import emblem_sprites, logo_sprites
from ui_glyphs import glyph_sprites
from ui_skin import skin_sprites


def bake():
    write_set("skin", skin_sprites(), trim=False)
    write_set("icons", glyph_sprites() | emblem_sprites(), trim=False)
    write_set("markers", marker_sprites())
    write_set("badges", badge_sprites())
    write_set("logo", logo_sprites(), trim=False)
