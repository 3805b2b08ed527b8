"""The Bugs' looks: their parts and their animator states."""
import math

from bake import pov
from bug_species import ELEVATION, VIEWS

HOVER = 42
STRIDE_SECONDS = 0.4
WING_BEAT_SECONDS = 0.1


def _on_screen(x, y, view):
    """Where a point in the model's plane of symmetry lands."""
    turn = math.radians(VIEWS[view])
    return [round(v, 1) for v in pov.project((x * math.cos(turn), y, -x * math.sin(turn)), ELEVATION)]


def _state(length, keys, loop=False):
    """keys maps (target, property) to a list of (time, value)."""
    return {"length": length, "loop": loop, "keys": keys}


def _swing(length, rest, peak):
    return [(0, rest), (length / 2, peak), (length, rest)]


def _idle(species):
    length = species.breath
    if species.model == "Stinger":
        return _state(length, {("Body", "y"): _swing(length, 0, 4)}, loop=True)
    keys = {("Body", "scaleY"): _swing(length, 1, 1.03), ("Body", "scaleX"): _swing(length, 1, 0.99)}
    if species.model == "Dredger":
        keys |= {("Body", "y"): _swing(length, 0, -1.2), ("Shadow", "scaleX"): _swing(length, 1, 1.04),
                 ("Shadow", "scaleY"): _swing(length, 1, 1.06)}
    return _state(length, keys, loop=True)


def _gait(species):
    if not species.steps:
        keys = {("Body", "rotation"): [(0, -7)], ("Body", "y"): _swing(STRIDE_SECONDS, 0, 2)}
    else:
        keys = {("Body", "sprite"): [(STRIDE_SECONDS * i / species.steps, f"walk{i}") for i in range(species.steps)]}
    return _state(STRIDE_SECONDS, keys, loop=True)


def _attack(species, view):
    keys = {("Body", "sprite"): [(time, frame) for time, frame, _ in species.attack]}
    if species.model != "Tunneler":  # which lunges from a hole that stays put
        for axis, name in enumerate("xy"):
            lunge = [(time, _on_screen(reach, 0, view)[axis]) for time, _, reach in species.attack]
            keys["Body", name] = keys["Shadow", name] = lunge
    return _state(species.attack[-1][0], keys)


def _frames(*timeline):
    return {("Body", "sprite"): list(timeline)}


SPECIAL_STATES = {
    "bugSubAPC": {
        "goDown": _state(0.9, _frames((0, "wound"), (0.2, "sunk0"), (0.32, "sunk1"), (0.44, "sunk2"), (0.56, "sunk3"))
                         | {("Shadow", "alpha"): [(0.2, 1), (0.56, 0)]}),
        "goUp": _state(1, _frames((0, "sunk3"), (0.25, "sunk2"), (0.37, "sunk1"), (0.47, "sunk0"),
                                  (0.56, "wound"), (0.85, "stand"))
                       | {("Shadow", "alpha"): [(0.25, 0), (0.6, 1)],
                          ("Body", "scaleY"): [(0.5, 1), (0.65, 1.07), (1, 1)]}),
    },
    "bugAntiInfantry": {
        "jump": _state(0.6, _frames((0, "crouch"), (0.1, "leap"), (0.45, "wound"), (0.55, "crouch"))
                       | {("Body", "y"): [(0.1, 0), (0.22, 24), (0.33, 31), (0.44, 24), (0.57, 0)],
                          ("Body", "rotation"): [(0.1, 0), (0.16, 8), (0.48, -12), (0.58, 0)],
                          ("Shadow", "alpha"): [(0.1, 1), (0.33, 0.45), (0.57, 1)]}),
    },
}

AT_REST = {"sprite": "stand", "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "alpha": 1}


def _track(target, name, keys, smooth, prefix, hover):
    def stored(value):
        if name == "sprite":
            return prefix + value
        return value + hover if (target, name) == ("Body", "y") else value

    track = {"target": target, "property": name, "keys": [[round(time, 3), stored(value)] for time, value in keys]}
    return track | {"smooth": True} if smooth and name != "sprite" else track


def _animator(species, view, prefix, hover):
    stem = "BugArtillery" if species.key == "bugArtillery" else species.key
    start = f"{stem}_stand"
    drafts = {start: _idle(species), f"{stem}_move": _gait(species), f"{species.key}_attack": _attack(species, view)}
    drafts |= {f"{species.key}_{name}": state for name, state in SPECIAL_STATES.get(species.key, {}).items()}
    # A state leaves alone what it has no track for, so each puts back whatever another may have moved.
    resting = {channel: [(0, AT_REST[channel[1]])] for draft in drafts.values() for channel in draft["keys"]}
    states = {}
    for name, draft in drafts.items():
        keys = resting | draft["keys"]
        if hover:
            beats = round(2 * draft["length"] / WING_BEAT_SECONDS)
            keys["Wings", "sprite"] = [(i * WING_BEAT_SECONDS / 2, f"wings{i % 2}") for i in range(beats)]
        tracks = [_track(*channel, values, draft["loop"], prefix, hover) for channel, values in keys.items()]
        ending = {"loop": True} if draft["loop"] else {"next": start}
        states[name] = {"length": draft["length"], **ending, "tracks": tracks}
    return {"start": start, "states": states}


def _muzzle(weapon, view, hover):
    x, y = _on_screen(*weapon.tip, view)
    pitch = math.radians(weapon.pitch)
    dx, dy = _on_screen(100 * math.cos(pitch), 100 * math.sin(pitch), view)
    return {"name": "Muzzle", "use": weapon.look, "active": False, "position": [x, y + hover],
            "rotation": round(math.degrees(math.atan2(dy, dx)))}


def look(species, view):
    prefix = f"bugs/{species.key}_{view}_"
    hover = HOVER if species.model == "Stinger" else 0

    def part(name, frame, order):
        return {"name": name, "sprite": {"name": prefix + frame, "layer": "units", "order": order}}

    body = part("Body", "stand", 0)
    if hover:
        body |= {"position": [0, hover], "children": [part("Wings", "wings0", 1)]}
    children = [part("Shadow", "shadow", -3), body]
    if species.weapon:
        children.append(_muzzle(species.weapon, view, hover))
    if species.trail:
        children.append({"name": "Dust", "use": species.trail, "active": False, "position": _on_screen(-28, 0, view)})
    if species.model == "Tunneler":
        children.append({"name": "Tunnel", "use": "TunnelDirt", "active": False})
    return {"children": children, "animator": _animator(species, view, prefix, hover)}
