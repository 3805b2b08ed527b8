// The contents of a map file, and the rules for reading a folder of them. Nothing here touches a board.
#pragma once

#include <optional>
#include <string>
#include <vector>

class DataFolder;

struct MapRecords {
    int mapWidth = 0;
    std::optional<int> numberOfPlayers;
    std::vector<std::string> allMapCellsSaveFormat;
    std::vector<std::string> allLocationsSaveFormat;
    std::vector<std::string> allPlayerStartPosSaveFormat;
    std::vector<std::string> allUnitsSaveFormat;
    std::vector<std::string> allSpawnersInSaveFormat;
};

// Records that are safe to build. A missing or damaged file gives nothing, and its name and the reason are logged.
std::optional<MapRecords> ReadMapRecords(const DataFolder& data, const std::string& path);

[[nodiscard]] bool WriteMapRecords(DataFolder& data, const std::string& path, const MapRecords& records);

// The names in "Maps/". Files with two or more dots, which is what an interrupted save leaves, are deleted first.
std::vector<std::string> ListMapFiles(DataFolder& data);

// What the lists show of a file's name: all before its first dot.
inline std::string MapNameOf(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

// An entry of the scenario list.
struct MapInfo {
    std::string FileName;
    int PlayerCount = 0;
};
