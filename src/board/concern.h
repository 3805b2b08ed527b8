// The base of the small classes that the MapGenerator owns, one per concern.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/hex/hex_point.h"

class Location;
class MapGenerator;
class SceneObject;
class UnitCharacter;
class WalkableCell;
struct PlayerInfo;

using PointList = std::vector<HexPoint>;
using UnitList = std::vector<UnitCharacter*>;

// A linear search by ==; an empty list holds nothing.
template <class List, class Item>
constexpr bool Holds(const List& list, const Item& item) {
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

class Concern {
public:
    // The generator passes itself in while its own members are still being made, so a constructor
    // may keep the reference but must not use members declared later.
    explicit Concern(MapGenerator& generator) : generator(generator) {}
    Concern(const Concern&) = delete;
    Concern& operator=(const Concern&) = delete;

protected:
    MapGenerator& generator;
};
