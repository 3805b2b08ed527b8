// For the platform's own sources only: the JSON library, and reading delivered files with it.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/geometry.h"
#include "platform/log.h"
#include "platform/store/assets.h"

using Json = nlohmann::json;

inline void from_json(const Json& json, Vec2& v) { v = {json.at(0), json.at(1)}; }
inline void from_json(const Json& json, Color& c) { c = {json.at(0), json.at(1), json.at(2), json.at(3)}; }

// Hands the parsed file to read. A file that is missing, or is not what read expects, is logged.
template <class Read>
void ReadJsonAsset(const Assets& assets, const std::string& path, Read read) {
    const std::optional<std::string> text = assets.Read(path);
    if (!text) return LogError("Cannot read " + path);
    try {
        read(Json::parse(*text));
    } catch (const Json::exception& error) {
        LogError(path + ": " + error.what());
    }
}
