// The delivered pictures by name (docs/assets.md). Only their descriptions are held here; the renderer reads the
// pixels when it first draws them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/geometry.h"

class Assets;

struct Sprite {
    std::string name;   // "set/name"
    std::string atlas;  // empty for a picture with a texture of its own
    int index = 0;      // from 0 without gaps, for tables kept per sprite
    Vec2 pixelSize;
    float density = 1;  // pixels per unit
    Rect bounds;        // in units, around the pivot
    struct {
        float left = 0, top = 0, right = 0, bottom = 0;
    } border;  // of a nine-slice, in units
    bool hasMask = false;
    bool isPhoto = false;
};

class SpriteLibrary {
public:
    explicit SpriteLibrary(const Assets& assets);

    // Null, which draws nothing, when there is no such sprite; the name is then logged once and kept in Missing.
    const Sprite* Get(std::string_view name);

    const std::map<std::string, Sprite, std::less<>>& All() const { return sprites_; }
    const std::set<std::string, std::less<>>& Missing() const { return missing_; }

private:
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::set<std::string, std::less<>> missing_;
};
