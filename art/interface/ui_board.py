"""What the interface draws on the board: markers under the units, badges and cursors above them."""
import math

from ui_glyphs import dark_edged, library, stencil
from ui_shapes import (AMBER, GLASS, GREEN, INK, RED, blurred, brackets, cell_corners, downward, draw, edged_line, element,
                       hexagon, outline, outward, polygon)

CELL_DENSITY = 1.4
BADGE_DENSITY = 2.5
CYAN = "#5FE3FF"
ACID = "#B6F23A"
VIOLET = "#D58CFF"


def on_cell(body):
    return draw(140, 140, body, CELL_DENSITY)


def badge(width, height, body):
    return draw(width + 4, height + 4, library() + body, BADGE_DENSITY)


def inner_glow(colour, inset, strength):
    """Colour that is strongest along the cell's sides and leaves its middle clear."""
    corners = cell_corners(inset)
    return (f'<clipPath id="cell">{polygon(corners, "#fff")}</clipPath><g clip-path="url(#cell)" opacity="{strength}">'
            + polygon(corners, colour, opacity=0.22) + blurred(polygon(corners, stroke=colour, stroke_width=18), 6) + "</g>")


def cell_rim(colour, inset, width, edge=1.3):
    return edged_line(outline(cell_corners(inset)), colour, width, edge)


def bracketed(colour):
    return inner_glow(colour, 6, 0.85) + cell_rim(colour, 6, 1.5, edge=0.8) + edged_line(brackets(cell_corners(6), 0.28), colour, 5.5, edge=1.8)


def pad(colour, glyph):
    """An editor's pad: the glyph sits high, leaving the middle to a label."""
    return on_cell(library() + polygon(cell_corners(14), GLASS, opacity=0.62) + cell_rim(colour, 14, 3)
                   + edged_line(brackets(cell_corners(7), 0.15), colour, 2) + stencil(glyph, 22, colour, y=-29))


def selection():
    ring = "M-50 0a50 35 0 1 0 100 0a50 35 0 1 0-100 0"
    pointers = "M-57-5l9 5-9 5ZM57-5l-9 5 9 5ZM-6-41l6 8 6-8ZM-6 41l6-8 6 8Z"
    return on_cell(outward("pool", (0.55, "#fff0"), (1, "#fff7")) + element("path", d=ring, fill="url(#pool)")
                   + edged_line(ring, "#fff", 3.5) + element("path", d=pointers, fill="#fff", stroke=INK, stroke_opacity=0.5))


def marker_sprites():
    rings = "".join(edged_line(f"M{-r} 0a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0", CYAN, 2.5) for r in (16, 32))
    return {
        "grid": on_cell(polygon(cell_corners(), stroke=INK, stroke_width=2, opacity=0.5)
                        + polygon(cell_corners(1.6), stroke="#fff", stroke_width=1, opacity=0.16)),
        "move": on_cell(polygon(cell_corners(4), "#fff", opacity=0.8) + inner_glow("#fff", 4, 1)),
        "move_rim": on_cell(cell_rim("#fff", 5, 2.2, edge=1.2)),
        "target": on_cell(bracketed(RED)),
        "repair": on_cell(bracketed(GREEN)),
        "radar": on_cell(inner_glow(CYAN, 6, 0.5) + edged_line(brackets(cell_corners(6), 0.15), CYAN, 3) + rings
                         + element("path", d="M0 0 8-31A32 32 0 0 1 31-8Z", fill=CYAN, opacity=0.55)
                         + element("circle", r=6, fill=RED, stroke=INK, stroke_width=1.5)),
        "selection": selection(),
        "spawner": pad(VIOLET, "tool_spawner"),
        "start": pad("#fff", "tool_start"),
    }


def number_plate(width, height, corners, rim="#fff", centre="#1E1E1E"):
    """Grey only: the game tints the plate, and the number on it, with the owner's colour."""
    return badge(width, height, downward("centre", (0, centre), (0.6, "#060606"))
                 + polygon(corners, stroke=INK, stroke_width=4.4, stroke_linejoin="round", opacity=0.75)
                 + polygon(corners, "url(#centre)", stroke=rim, stroke_width=2.2, stroke_linejoin="round"))


def glyph_badge(name, size, top="#fff", bottom="#fff"):
    return badge(size, size, downward("paint", (0.15, top), (0.85, bottom)) + dark_edged(stencil(name, size - 1, "url(#paint)")))


def hit_burst():
    """What a damage number is written on. The game tints it."""
    reaches = [(1 if i % 4 else 1.1) if i % 2 == 0 else 0.8 for i in range(24)]
    spikes = [(17 * reach * math.cos(i * math.pi / 12), 15.5 * reach * math.sin(i * math.pi / 12))
              for i, reach in enumerate(reaches)]
    return badge(42, 38, downward("paint", (0.3, "#fff"), (1, "#B0B0B0"))
                 + polygon(spikes, stroke=INK, stroke_width=2.4, stroke_linejoin="round") + polygon(spikes, "url(#paint)"))


def menu_plate(rim, top="#273B53F5", bottom="#0B121BF5"):
    return badge(64, 64, downward("glass", (0, top), (0.6, bottom))
                 + polygon(hexagon(31), stroke=INK, stroke_width=5, stroke_linejoin="round", opacity=0.6)
                 + polygon(hexagon(31), "url(#glass)", stroke=rim, stroke_width=2.2, stroke_linejoin="round")
                 + polygon(hexagon(27.5), stroke=rim, stroke_width=0.7, opacity=0.3))


def cursor(glyph, colour):
    return draw(70, 70, library() + polygon(hexagon(30), GLASS, opacity=0.7)
                + edged_line(brackets(hexagon(31), 0.3), colour, 3) + stencil(glyph, 38, colour), BADGE_DENSITY)


def badge_sprites():
    health = [(-16, 0), (-11, -12.5), (11, -12.5), (16, 0), (11, 12.5), (-11, 12.5)]
    cross = "M-4-11h8v7h7v8H4v7H-4V4h-7v-8h7Z"
    sights = "M-19 0a19 19 0 1 0 38 0a19 19 0 1 0-38 0M0-26v14M0 26V12M-26 0h14M26 0H12M0 0h.1"
    return {
        "health_ready": number_plate(34, 28, health),
        "health_spent": number_plate(34, 28, health, rim="#555", centre="#060606"),
        "moves": number_plate(26, 24, [(-11.5, -10.5), (6, -10.5), (12, 0), (6, 10.5), (-11.5, 10.5)]),
        "transport": number_plate(26, 24, [(-11.5, -6), (-7, -10.5), (7, -10.5), (11.5, -6), (11.5, 10.5), (-11.5, 10.5)]),
        **{name: glyph_badge(name, 24) for name in (f"rank_{side}_{level}" for side in ("terran", "bug") for level in range(1, 6))},
        "commander": glyph_badge("commander", 30, "#FFF0B0", "#F29A1A"),
        "low_fuel": glyph_badge("fuel", 22),
        "low_ammo": glyph_badge("ammo", 22),
        "capturing": glyph_badge("capture", 40),
        "hit": hit_burst(),
        "heal": badge(26, 26, downward("paint", (0, "#B4FFC4"), (1, "#22C850")) + dark_edged(element("path", d=cross, fill="url(#paint)"))),
        "crosshair": badge(56, 56, edged_line(sights, RED, 3.5)),
        "cursor": on_cell(cell_rim("#fff", 3, 2) + edged_line(brackets(cell_corners(3), 0.16), "#fff", 4.5, edge=0)),
        "action_cell": on_cell(inner_glow(AMBER, 3, 0.6) + cell_rim(AMBER, 3, 4)),
        "no_entry": glyph_badge("cancel", 60, RED, RED),
        "cursor_promote": cursor("rank_terran_5", AMBER),
        "cursor_drop": cursor("drop", CYAN),
        "cursor_strike": cursor("strike", "#FF6A48"),
        "cursor_swarm": cursor("swarm", VIOLET),
        "cursor_acid": cursor("acid", ACID),
        "menu_plate": menu_plate(AMBER),
        "menu_plate_attack": menu_plate("#FF9C8A", "#E5382BF5", "#96160FF5"),
        "menu_plate_cancel": menu_plate("#8FA3B8"),
    }
