// Makes the board's units. In a game the object of the first dead unit in the list is used again before a new one is
// made. Nothing here tests the cell: the caller chooses it. The owner may be 0.
#pragma once

#include "board/concern.h"
#include "platform/scene/frame_routine.h"
#include "units/unit_type.h"

class UnitPool : Concern {
public:
    using Concern::Concern;

    // These wait for their owner's next turn.
    UnitCharacter& RecruitUnit(UnitId typeOfUnit, HexPoint spawnPoint, int belongTo);
    UnitCharacter& RecruitUnitFromAircraftCarrier(UnitId typeOfUnit, HexPoint spawnPoint, int belongTo);

    // These can act at once.
    UnitCharacter& SpawnUnitReady(UnitId typeOfUnit, HexPoint spawnPoint, int belongTo);
    UnitCharacter& SpawnUnitReadyAlternate(UnitId typeOfUnit, HexPoint spawnPoint, int belongTo, int veterancy);
    void SpawnUnitReadyAlternateAndMoveTo(UnitId typeOfUnit, HexPoint spawnPoint, int belongTo, int veterancy,
                                          HexPoint moveTo);

    UnitCharacter& CreateCharacterGroupOrReUseAndReturn();
    bool NoActivatedCharacterGroups() const { return FindFree(); }  // true when a free object exists
    UnitCharacter* ReturnNoActivatedCharacterGroups();
    void SetUnitScaleAccording();

    // For map files and the editor: a new object at the end of the list, and the end of one.
    UnitCharacter& Create();
    void Destroy(UnitCharacter& unit);

private:
    UnitCharacter* FindFree() const;
    UnitCharacter& Place(UnitId typeOfUnit, HexPoint spawnPoint, int belongTo, int veterancy);
    FrameRoutine LateReinforcementsRadio();

    int created_ = 0;
};
