// Builds and deletes the hexagon of cells. A build spans three frames; MapGenerator::canChangeMap tells when it is
// done.
#pragma once

#include <optional>

#include "board/concern.h"
#include "board/map_records.h"
#include "platform/scene/frame_routine.h"

class WaterScript;

class BoardBuilder : Concern {
public:
    using Concern::Concern;

    // Replaces the board with an empty one, or with the one that the records describe.
    void BuildGrid(int gridSize, std::optional<MapRecords> records = std::nullopt);

    // Removes the board with all that stands on it or is under way.
    void DeleteGrid();

    void SetGridOnTerrain(bool value);
    void SetAllGround();
    void SetAllWater();

    const WaterScript& RandomWater();

private:
    FrameRoutine BuildGridRoutine(int gridSize, std::optional<MapRecords> records);
    void CreateCells(int gridSize);
    void SetLayerOrder();

    std::vector<const WaterScript*> waters_;
};
