// Map files made by hand.
#pragma once

#include "platform/store/key_value_file.h"
#include "support/observed_match.h"

inline const std::string kPlainTile =
    "True;False;False;False;False;False;False;False;False;False;0;0;0;False;False;False;False;False;False;False;;0;"
    "False;0;False;0";

using MapKeys = std::vector<std::pair<std::string, KeyValueFile::Value>>;

// Plain grassland, with these keys added or replaced.
inline std::string MapText(int side, const MapKeys& keys = {}) {
    KeyValueFile file;
    file.Set("mapWidth", side);
    // A hexagon with side cells along each edge holds 3 * side * (side - 1) + 1 cells, so side 3
    // writes tile0 to tile18.
    for (int i = 0; i < 3 * side * (side - 1) + 1; ++i) file.Set("tile" + std::to_string(i), kPlainTile);
    for (const auto& [key, value] : keys) file.Set(key, value);
    return file.Serialize();
}

[[nodiscard]] inline bool LoadMap(TestMatch& match, int side, const MapKeys& keys) {
    // The text is stored under the name that Load asks for, so a second call in one test replaces
    // the earlier map.
    match.data.files["Maps/test"] = MapText(side, keys);
    return match.Load("Maps/test");
}
