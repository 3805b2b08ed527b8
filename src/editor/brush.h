// What a tool, or a type of unit, does to the cell that is clicked with it.
#pragma once

#include "board/concern.h"
#include "editor/tool.h"
#include "units/unit_type.h"

class Brush : Concern {
public:
    using Concern::Concern;

    void Apply(Tool tool, HexPoint point);

    // A cell holds one aircraft and one other unit. A new unit replaces the one of its layer.
    void AddUnit(UnitId typeOfUnit, HexPoint spawnPoint);
    void RemoveUnit(HexPoint thisPoint);  // the aircraft first

    static bool IsAirUnit(UnitId value);

private:
    WalkableCell& Cleared(HexPoint point);
};
