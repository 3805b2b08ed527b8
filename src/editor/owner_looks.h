// The editor has no players, yet a map's author must see whose things are whose: player n is shown in colour n - 1.
#pragma once

#include "platform/geometry.h"

class Location;
class MapGenerator;
class SpawnerPoint;
class UnitCharacter;

Color ColorOfOwner(int owner);

void ShowOwner(UnitCharacter& unit);  // and its rank
void ShowOwner(Location& location);
void ShowOwner(SpawnerPoint& spawner);
void ShowAllOwners(const MapGenerator& generator);
