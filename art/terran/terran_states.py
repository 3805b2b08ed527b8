"""The animator states of a Terran rig.

While it is written, a state maps (target, property) to keys, and positions are offsets from the rest pose.
"""
import math

from terran_view import GAIT_FRAMES, spinner_sprite

IDLE = 3.0
STRIDE = 0.48
CROUCH_DEPTH = 13  # how far MarineLegs lowers the hips in a full crouch


def _sway(length, reach, cycles=1, phase=0.0):
    steps = 8 * cycles
    return [(length * step / steps, reach * math.sin(2 * math.pi * (step / 8 + phase))) for step in range(steps + 1)]


def _flipbook(names, period, length):
    count = max(1, round(length / period * len(names)))
    return [(length * step / count, "terran/" + names[step % len(names)]) for step in range(count)]


def _poses(view, *keys):
    return [(time, "terran/" + view.sprite(part)) for time, part in keys]


def _stand(view):
    if view.kind.carriage == "air":
        return {("Body", "y"): _sway(IDLE, 2.2), ("Body", "rotation"): _sway(IDLE, 1.2, phase=0.25)}
    if view.kind.carriage == "sea":
        return {("Body", "y"): _sway(IDLE, 0.6), ("Body", "rotation"): _sway(IDLE, 0.8, phase=0.25),
                ("Foam", "alpha"): [(0, 1), (IDLE / 2, 0.55), (IDLE, 1)]}
    if view.kind.carriage == "wheels":
        return {("Top", "y"): _sway(IDLE, 0.2, cycles=4)}
    return {("Top", "y"): _sway(IDLE, 0.7), ("Top", "rotation"): _sway(IDLE, 0.9, phase=0.2)}


def _move(view):
    carriage = view.kind.carriage
    if carriage in ("air", "sea"):
        return {("Body", "y"): _sway(STRIDE, 0.4), ("Body", "rotation"): [(0, -4 if carriage == "air" else 1.5)]}
    frames = [view.sprite(f"move{frame}") for frame in range(GAIT_FRAMES[carriage])]
    if carriage == "wheels":
        return {("Body", "sprite"): _flipbook(frames, STRIDE / 4, STRIDE), ("Body", "y"): _sway(STRIDE, 0.6, cycles=2),
                ("Body", "rotation"): _sway(STRIDE, 0.9), ("Top", "y"): _sway(STRIDE, 0.4, cycles=2, phase=0.3)}
    return {("Body", "sprite"): _flipbook(frames, STRIDE, STRIDE),
            ("Body", "y"): _sway(STRIDE, 1, cycles=2, phase=-0.25),
            ("Top", "y"): _sway(STRIDE, 0.7, cycles=2, phase=-0.4),
            ("Top", "rotation"): [(time, lean - 3) for time, lean in _sway(STRIDE, 2)]}


def _kicks(kind, length, reach):
    keys = [(0, 0)]
    for blow in kind.blows:
        if blow > 0:
            keys.append((blow, reach * 0.25 if blow > kind.blows[0] else 0))
        keys.append((blow + 0.04, reach))
    return keys + [(length - 0.1, 0)]


def _attack(view, length):
    kind = view.kind
    if "Muzzle" not in kind.emitters:
        return {("Body", "y"): [(0, 0), (0.22, -11), (length, 0)],
                ("Body", "rotation"): [(0, 0), (0.1, -7), (0.32, 6), (length, 0)]}
    target = "Top" if kind.top else "Body"
    heading = view.heading(kind.emitters["Muzzle"].pitch)
    tracks = {(target, "x"): _kicks(kind, length, -kind.kick * math.cos(heading)),
              (target, "y"): _kicks(kind, length, -kind.kick * math.sin(heading)),
              ("Body" if kind.carriage == "wheels" else target, "rotation"): _kicks(kind, length, kind.kick * 0.8)}
    if "aim" in kind.top:
        tracks["Top", "sprite"] = _poses(view, (0, "top_aim"))
    if "fire" in kind.top:
        tracks["Top", "sprite"] = _poses(view, (0, "top_fire"), (0.2, "top_stand"))
    return tracks


def _crouched(view, tracks, depth):
    drop = view.project((0, -CROUCH_DEPTH * depth, 0))[1]
    lowered = [(time, y + drop) for time, y in tracks.get(("Top", "y"), [(0, 0)])]
    return tracks | {("Body", "sprite"): _poses(view, (0, "crouch")), ("Top", "y"): lowered,
                     ("Muzzle", "y"): [(0, drop)]}


def _set_mine(view):
    return _crouched(view, {("Top", "sprite"): _poses(view, (0, "top_mine"), (0.5, "top_stand")),
                            ("Top", "rotation"): [(0, 0), (0.25, -24), (0.5, -26), (0.8, 0)]}, 1)


def _drafts(view):
    """Each state's length and tracks, by the end of its name."""
    length = view.kind.blows[-1] + 0.55
    attack = _attack(view, length)
    actions = {
        "marine": lambda: {"attack1": (length, attack), "attack2": (length, _crouched(view, attack, 0.7))},
        "marineAT": lambda: {"attack1": (length, attack), "setMine": (0.8, _set_mine(view))},
    }.get(view.kind.key, dict)()
    return {"stand": (IDLE, _stand(view)), "move": (STRIDE, _move(view)), "attack": (length, attack), **actions}


def _track(node, name, keys):
    if name in ("x", "y"):
        rest = node.get("position", [0, 0])["xy".index(name)]
        keys = [(time, rest + offset) for time, offset in keys]
    return {"target": node["name"], "property": name,
            "keys": [[round(time, 3), value if name == "sprite" else round(value, 2)] for time, value in keys]}


def _at_rest(node, name):
    return [(0, node["sprite"]["name"] if name == "sprite" else 1 if name == "alpha" else 0)]


def animator(view, nodes):
    """Every state sets all that any of them animates, so that none inherits the pose of the one before."""
    kind = view.kind
    drafts = _drafts(view)
    animated = sorted({channel for _, tracks in drafts.values() for channel in tracks})
    states = {}
    for ending, (length, tracks) in drafts.items():
        state = {"loop": True} if ending in ("stand", "move") else {"next": f"{kind.key}_stand"}
        states[f"{kind.key}_{ending}"] = state | {"length": round(length, 3), "tracks": [
            _track(nodes[target], name, tracks.get((target, name)) or _at_rest(nodes[target], name))
            for target, name in animated]}
    return {"start": f"{kind.key}_stand", "states": states}


def spinner_animator(kind):
    """A spinner keeps its own time, whatever the rest of the rig does."""
    period = kind.spinner.period
    keys = _flipbook([spinner_sprite(kind, frame) for frame in range(kind.spinner.frames)], period, period)
    track = {"property": "sprite", "keys": [[round(time, 3), name] for time, name in keys]}
    return {"start": "spin", "states": {"spin": {"length": round(period, 3), "loop": True, "tracks": [track]}}}
