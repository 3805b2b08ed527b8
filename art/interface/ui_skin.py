"""Panels, buttons and the plain shapes that widgets are built from."""
from ui_shapes import AMBER, STEEL, blurred, downward, draw, element, hexagon, outward, polygon, rightward

DENSITY = 2


def chamfered(width, height, cut, inset=0):
    """A rectangle cut deeply at the top left and bottom right, and just broken at the other two corners."""
    x, y = width / 2 - inset, height / 2 - inset
    deep, slight = cut - inset * 0.586, min(cut / 3, 3)
    return [(deep - x, -y), (x - slight, -y), (x, slight - y), (x, y - deep),
            (x - deep, y), (slight - x, y), (-x, y - slight), (-x, deep - y)]


def plate(top, bottom=None, rim=None, rim_bottom=None, cut=12, line=1.5, sheen=0, corners=None):
    """A nine-slice. Its fill shades only between the borders, so the gradient stays even at any height."""
    border = cut + 4
    width, height = 2 * border + 4, 2 * border + 12
    body = (downward("fill", (border / height, top), (1 - border / height, bottom or top))
            + polygon(chamfered(width, height, cut), "url(#fill)"))
    if sheen:
        body += (downward("sheen", (0, "#fff"), (border / height, "#fff0"))
                 + polygon(chamfered(width, height, cut, line + 0.75), stroke="url(#sheen)", stroke_width=1.5, opacity=sheen))
    if rim:
        body += (downward("rim", (border / height, rim), (1 - border / height, rim_bottom or rim))
                 + polygon(chamfered(width, height, cut, line / 2), stroke="url(#rim)", stroke_width=line))
    if corners:
        x, y = width / 2 - 1.25, height / 2 - 1.25
        accent = dict(d=f"M{-x} {cut + 1.5 - y}v-2.2L{cut - 0.7 - x} {-y}h2.2", fill="none", stroke=corners, stroke_width=2.5)
        body += element("path", **accent) + element("path", transform="rotate(180)", **accent)
    return draw(width, height, body, DENSITY, [border] * 4)


def header():
    body = (downward("fill", (0.4, "#22364CF0"), (0.6, "#162434F0"))
            + element("path", d="M-18-10-4-24H15l3 3V24H-18Z", fill="url(#fill)")
            + element("path", d="M-18 23H18", stroke=AMBER, stroke_width=2, opacity=0.85))
    return draw(36, 48, body, DENSITY, [16] * 4)


def switch_track():
    ends = [(-59, 0), (-44, -27), (44, -27), (59, 0), (44, 27), (-44, 27)]
    body = downward("fill", (0, "#C8C8C8"), (0.45, "#F2F2F2")) + polygon(ends, "url(#fill)", stroke="#fff", stroke_width=1.5)
    return draw(120, 56, body, DENSITY, [20] * 4)


def knob():
    face = (polygon(hexagon(23), "url(#face)", stroke="#0A1018", stroke_width=1.5, stroke_opacity=0.7)
            + polygon(hexagon(16), "#F4F6F9", stroke="#0002"))
    return draw(48, 48, downward("face", (0, "#fff"), (1, "#B4BECA")) + f'<g transform="rotate(90)">{face}</g>', DENSITY)


def wash(width, height, paint, density):
    """A rectangle filled with the gradient called "paint"."""
    return draw(width, height, paint + _rectangle(width, height, "url(#paint)"), density)


def _rectangle(width, height, fill, **attributes):
    return element("rect", x=-width / 2, y=-height / 2, width=width, height=height, fill=fill, **attributes)


def _fading_ends(name):
    return rightward(name, (0, "#fff0"), (0.1, "#fff6"), (0.25, "#fff"), (0.75, "#fff"), (0.9, "#fff6"), (1, "#fff0"))


def banner():
    """Bright rails around a dark band, on which text of the same tint stands out."""
    rails = [(0, "#fff"), (0.025, "#fff"), (0.025, "#707070F0"), (0.2, "#2C2C2CF0"), (0.5, "#181818F0")]
    band = downward("band", *rails, *[(1 - offset, colour) for offset, colour in reversed(rails)])
    return draw(1024, 160, band + _fading_ends("ends") + f'<mask id="fade">{_rectangle(1024, 160, "url(#ends)")}</mask>'
                f'<g mask="url(#fade)">{_rectangle(1024, 160, "url(#band)")}</g>', 0.5)


def _eased(colour, falling):
    """Stops along an S-curve: a straight ramp shows a line where it ends."""
    ramp = [(step / 12, (step / 12) ** 2 * (3 - step / 6)) for step in range(13)]
    return [(offset, f"rgba({colour},{1 - alpha if falling else alpha:.3f})") for offset, alpha in ramp]


def skin_sprites():
    return {
        "panel": plate("#121D2BE0", "#0C131DE0", STEEL, "#2F445B", cut=16, corners="#7FA3C7"),
        "panel_solid": plate("#142030", "#0C131D", STEEL, "#2F445B", cut=16, sheen=0.08, corners=AMBER),
        "inset": plate("#04080DB8", None, "#1A2837", "#2A3D52", cut=8),
        "header": header(),
        "tooltip": plate("#090F17F7", None, "#6F8FB0", cut=10, corners=AMBER),
        "button": plate("#22344AF0", "#152232F0", "#58799B", "#3A546F", sheen=0.12),
        "button_hover": plate("#304A68", "#1E3148", "#FFC869", "#D9962E", sheen=0.2, line=2),
        "button_pressed": plate("#0A111A", "#142131", "#B07A26", AMBER, line=2),
        "button_disabled": plate("#131A23B8", None, "#2A3541"),
        "primary": plate("#FFC257", "#F09E22", "#FFDC9A", "#B8730F", sheen=0.45),
        "primary_hover": plate("#FFD98C", "#FFB43C", "#FFF6E0", "#FFD382", sheen=0.7, line=2),
        "primary_pressed": plate("#C47D14", "#DE9522", "#7E4E08", "#F0B04A", line=2),
        "row": plate("#7FA8D416", None, "#7FA8D41C", cut=8),
        "row_hover": plate("#7FA8D436", None, "#8FB4DC80", cut=8),
        "row_pressed": plate("#03060A80", None, "#FFB43C90", cut=8),
        "selected": plate("#FFB43C30", "#FFB43C14", AMBER, line=2.5, cut=10),
        "frame": plate("#fff0", None, "#fff", line=2.5),
        "field": plate("#04080DE6", "#09101AE6", "#2F445B", "#58799B", cut=8),
        "field_focus": plate("#070D15", "#0D1724", AMBER, cut=8, line=2),
        "bar_back": plate("#03060AD8", None, "#33495F", cut=3, line=1),
        "bar_fill": plate("#fff", "#C8C8C8", cut=3),
        "scroll_thumb": draw(8, 16, polygon([(0, -8), (4, -5), (4, 5), (0, 8), (-4, 5), (-4, -5)], "#7C98B6"), DENSITY, [2, 5, 2, 5]),
        "switch_track": switch_track(),
        "shadow": draw(88, 88, blurred(_rectangle(48, 48, "#000"), 7), DENSITY, [40] * 4),
        "white": draw(8, 8, _rectangle(8, 8, "#fff"), DENSITY),
        "knob": knob(),
        "divider": wash(128, 2, _fading_ends("paint"), DENSITY),
        "banner": banner(),
        "glow": wash(128, 128, outward("paint", *_eased("255,255,255", True)), 0.75),
        "vignette": wash(128, 128, outward("paint", *[(0.35 + 0.65 * at, c) for at, c in _eased("0,0,0", False)], radius=0.78), 1),
        "fade_left": wash(256, 8, rightward("paint", *_eased("0,0,0", True)), 1),
    }
