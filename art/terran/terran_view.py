"""The two directions from which a type is drawn."""
import math
from dataclasses import dataclass

from bake import pov
from terran_roster import Kind

TURNS = {"A": 30, "B": -35}
HOVER = 42
GAIT_FRAMES = {"legs": 8, "wheels": 3}


@dataclass
class View:
    kind: Kind
    name: str

    def placed(self, model):
        if self.name == "B":
            # From behind, the usual stance would hide one leg behind the other.
            model = model.replace("Halted", "HaltedRight")
        return f"object {{ {model} scale {self.kind.size} rotate y * {TURNS[self.name]} }}"

    def project(self, point):
        x, y, z = (value * self.kind.size for value in point)
        turn = math.radians(TURNS[self.name])
        turned = x * math.cos(turn) + z * math.sin(turn), y, z * math.cos(turn) - x * math.sin(turn)
        return [round(value, 2) for value in pov.project(turned, self.kind.elevation)]

    def heading(self, pitch=0):
        """The angle on the screen, in radians, of a line that climbs pitch degrees from the model's nose."""
        x, y = self.project((100 * math.cos(math.radians(pitch)), 100 * math.sin(math.radians(pitch)), 0))
        return math.atan2(y, x)

    def sprite(self, part):
        return f"{self.kind.key}_{self.name}_{part}"


def spinner_sprite(kind, frame):
    """A spinner turns through every direction, so both views share its frames."""
    return f"{kind.key}_spin{frame}"
