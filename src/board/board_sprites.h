// The pictures of cells and locations, looked up once. A picture that is not delivered is null and draws nothing.
#pragma once

#include <array>

#include "platform/render/sprite.h"

enum class GroundKind { None = -1, Grassland = 0, Desert = 1, Fallout = 2 };

struct BoardSprites {
    template <size_t count>
    using Set = std::array<const Sprite*, count>;

    struct Ground {
        Set<3> tops;
        const Sprite* side;
        const Sprite* hill;
    };

    explicit BoardSprites(SpriteLibrary& library);

    const Ground& Of(GroundKind kind) const;  // the nearest kind there is

    std::array<Ground, 3> grounds;
    Set<3> waterSprites, mountainSprites;
    Set<3> surf;  // along a water cell's north-east, east and south-east sides
    Set<9> deformationSprites;
    Set<4> forestSprites;
    Set<5> holesSprites;
    Set<53> roadSprites;
    Set<6> wallSprites;
    const Sprite *waterSide, *bridge, *mine;
    const Sprite *outline, *moveMarker, *moveMarkerRim, *targetMarker, *crosshair, *repairMarker, *radarMarker;

    const Sprite *terranMilitaryBase, *bugMilitaryBase, *ownerUnderlay;
    const Sprite *mineralDeposit, *terranMineralDeposit, *bugMineralDeposit;
    std::array<Set<4>, 3> terranCities;  // by variant, then by damage
    Set<3> terranCities_lights_sprites, bugCities_state1_sprites;
};
