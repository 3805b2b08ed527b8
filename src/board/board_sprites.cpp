/*
 * Looks up the board's pictures by name in the constructor and keeps the pointers, which it does
 * not own. For numbered pictures the array sizes in the header decide how many names are asked
 * for.
 */
#include "board/board_sprites.h"

#include <algorithm>

BoardSprites::BoardSprites(SpriteLibrary& library) {
    // Fills a set from names ending in the slot's index: three slots with "ground/water" ask for
    // ground/water_0 to ground/water_2.
    const auto numbered = [&](auto& set, const std::string& prefix) {
        for (size_t i = 0; i < set.size(); ++i) set[i] = library.Get(prefix + "_" + std::to_string(i));
    };
    // In the order of GroundKind's values, since Of uses the value as the index into grounds.
    const std::string kinds[] = {"grassland", "desert", "fallout"};
    for (size_t i = 0; i < grounds.size(); ++i) {
        numbered(grounds[i].tops, "ground/" + kinds[i]);
        grounds[i].side = library.Get("ground/side_" + kinds[i]);
        grounds[i].hill = library.Get("features/hill_" + kinds[i]);
    }
    numbered(waterSprites, "ground/water");
    numbered(surf, "ground/surf");
    numbered(deformationSprites, "ground/detail");
    numbered(roadSprites, "ground/road");
    numbered(mountainSprites, "features/mountain");
    numbered(forestSprites, "features/forest");
    numbered(holesSprites, "features/crater");
    numbered(wallSprites, "features/wall");
    waterSide = library.Get("ground/side_water");
    bridge = library.Get("ground/bridge");
    mine = library.Get("features/mine");

    outline = library.Get("markers/grid");
    moveMarker = library.Get("markers/move");
    moveMarkerRim = library.Get("markers/move_rim");
    targetMarker = library.Get("markers/target");
    crosshair = library.Get("badges/crosshair");
    repairMarker = library.Get("markers/repair");
    radarMarker = library.Get("markers/radar");

    terranMilitaryBase = library.Get("features/terran_hq");
    bugMilitaryBase = library.Get("features/bug_hq");
    ownerUnderlay = library.Get("features/owner");
    mineralDeposit = library.Get("features/deposit");
    terranMineralDeposit = library.Get("features/deposit_terran");
    bugMineralDeposit = library.Get("features/deposit_bug");
    // The variant comes first in the name, then the damage: terranCities[1][2] is
    // features/terran_city_1_2.
    for (size_t i = 0; i < terranCities.size(); ++i)
        numbered(terranCities[i], "features/terran_city_" + std::to_string(i));
    numbered(terranCities_lights_sprites, "features/terran_city_lights");
    numbered(bugCities_state1_sprites, "features/bug_city");
}

// None (-1) is clamped to 0 and so gives grassland. The upper bound 2 is the last index of grounds
// and has to grow with it.
const BoardSprites::Ground& BoardSprites::Of(GroundKind kind) const {
    return grounds[std::clamp(static_cast<int>(kind), 0, 2)];
}
