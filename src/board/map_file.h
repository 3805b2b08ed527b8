// Turns a board into a map file, and a map file into a board.
#pragma once

#include "board/concern.h"
#include "board/map_records.h"

class MapFile : Concern {
public:
    using Concern::Concern;

    // Starts building the map at that path of the data folder in place of the board. A file that is missing or
    // damaged is refused with the not-available sound, and the board stays as it was.
    bool BuildLoadGame(const std::string& path);

    // Replaces "Maps/<saveFileName>.txt" whole, or not at all. The caller vouches for the name.
    [[nodiscard]] bool SaveMapInFile(const std::string& saveFileName) const;

    void SaveMapGameForContinueLater() const {}  // games in progress are not saved

    MapRecords Records() const;
    void Apply(const MapRecords& records);  // to freshly made cells

    void SetTileFromTheString(WalkableCell& cell, std::string_view text);
    void SetLocationObjectsFromTheString(std::string_view text);
    void SetPlayerStartPosFromTheString(std::string_view text);
    void SetUnitsFromTheString(std::string_view text);
    void SetSpawnersFromTheString(std::string_view text);
};
