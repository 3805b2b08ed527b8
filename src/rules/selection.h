// What a click on the board means, and which unit the human has picked.
#pragma once

#include <optional>

#include "board/concern.h"

class SpawnerPoint;

class Selection : Concern {
public:
    using Concern::Concern;

    void SetClickAction(HexPoint thisPoint);
    void SelectThisUnit(UnitCharacter& thisUnit);
    void DeselectPreviousSelectedCharacter();
    bool SelectedUnitIsBelongsToPlayer() const;

    // In jump mode the selected unit jumps to a marked cell and ignores any other. False when it is not in jump mode.
    bool JumpIfArmed(HexPoint point);

    void Reset();

    UnitCharacter* selectedUnit = nullptr;
    std::optional<HexPoint> selectedTile;  // of the last click

    // Unloading, armed from the unit panel.
    bool isDeployingFromTransport = false;
    int indexOfUnitInTransportToDeploy = 0;

    // The editor's; cleared when the thing or the board is removed.
    Location* selectedLocation = nullptr;
    SpawnerPoint* selectedSpawner = nullptr;

private:
    void Unload(HexPoint point);
    bool ReselectAtOnce(HexPoint point);
    bool OpenEmptyHQ(HexPoint point);
    void PlaySelectionSound() const;
    void SetMoveSounds() const;
};
