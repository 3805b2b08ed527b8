"""Puts the sprites of one view together as a look."""
import math

from terran_states import animator, spinner_animator
from terran_view import HOVER, spinner_sprite

FLASH_LIFETIME = 1.0


def _picture(name, sprite, order):
    return {"name": name, "sprite": {"name": f"terran/{sprite}", "layer": "units", "order": order}}


def _emitters(view, emitter):
    heading = round(math.degrees(view.heading(emitter.pitch)), 1)
    aim = {} if emitter.look in ("DustTrail", "Wake") else {"rotation": heading}
    return [{"use": emitter.look, "position": view.project(point), **aim} for point in emitter.points]


def _switched(view, name, emitter, height):
    """A child that the game switches on."""
    nodes = _emitters(view, emitter)
    for node in nodes:
        node["position"][1] = round(node["position"][1] + height, 2)
    if len(nodes) == 1:
        return nodes[0] | {"name": name, "active": False}
    # Only the parent may switch itself off: a child that did would stay off for the next shot.
    return {"name": name, "active": False, "lifetime": FLASH_LIFETIME,
            "children": [node | {"lifetime": 2 * FLASH_LIFETIME} for node in nodes]}


def rig(view):
    kind = view.kind
    height = HOVER if kind.carriage == "air" else 0
    body = _picture("Body", view.sprite("stand"), 0) | {"position": [0, height]}
    children = [_picture("Shadow", view.sprite("shadow"), -3), body]
    if kind.carriage == "sea":
        children.append(_picture("Foam", view.sprite("foam"), -2))
    children += [_switched(view, name, emitter, height) for name, emitter in kind.emitters.items()]

    upper = body
    if kind.top:
        upper = _picture("Top", view.sprite("top_stand"), 1) | {"position": view.project(kind.waist)}
        body["children"] = [upper]
    if kind.spinner:
        mount = view.project([mount - waist for mount, waist in zip(kind.spinner.mount, kind.waist)])
        spinner = _picture("Spinner", spinner_sprite(kind, 0), 2)
        upper["children"] = [spinner | {"position": mount, "animator": spinner_animator(kind)}]
    if kind.jets:
        body["children"] = _emitters(view, kind.jets)
    return {"children": children, "animator": animator(view, {node["name"]: node for node in [*children, upper]})}
