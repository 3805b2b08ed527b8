/*
 * Draws one cell as a stack of sprites, chosen from its own pieces and the cell's flags. Draw
 * skips cells out of view, then passes a Painter through ground, features and markers. The Painter
 * adds the cell's position and row order, so the numbers here are only offsets within a row. The
 * mine is the exception: it is a child object with its own renderer, managed by ShowMine.
 */
#include "board/cell_look.h"

#include "board/map_generator.h"
#include "board/water_script.h"
#include "common/layers.h"
#include "platform/render/sprite_renderer.h"
#include "units/effects/fading_effects.h"

namespace {

// Draw culls by this box, so a piece that reached beyond it would vanish at the screen's edge
// while still partly in view.
constexpr Rect kReach{{-100, -80}, {100, 190}};  // no piece sticks out further from the cell's position
// By side, as in hasWall. Vegetation has order 5, so the walls of sides 0 and 1 stand behind a
// forest and the other four in front of it.
constexpr std::array kWallOrders{4, 4, 6, 7, 8, 6};
constexpr int kSurfOrder = -1500, kBridgeOrder = -1000;  // over the water of every row, and under all land
constexpr int kMarkerOrder = 9;  // over all that stands on the cell, so that a forest or a city cannot hide it

}  // namespace

// Queues pieces relative to the cell's position and to its row's sorting order.
class CellLook::Painter {
public:
    Painter(DrawList& list, const WalkableCell& cell)
        : list_(list), origin_(cell.Position()), row_(cell.myLayerOrder) {}

    // Skips hidden pieces and null sprites, which lets callers pass a condition as the piece's
    // shown flag. Mirroring flips the sprite about its own origin and leaves the offset as it is.
    void Add(Layer layer, int order, const Piece& piece, Color color = kWhite) {
        if (!piece.shown || !piece.sprite) return;
        const Affine transform{.xAxis = {piece.mirrored ? -1.f : 1.f, 0}, .origin = origin_ + piece.offset};
        list_.AddSprite({layer, row_ + order}, *piece.sprite, transform, {color});
    }

private:
    DrawList& list_;
    Vec2 origin_;
    int row_;
};

// Without groundWater the cell is drawn as land again. Road, bridge and walls are not touched
// here, as they follow the cell's flags.
void CellLook::ClearFeatures() {
    groundDeformation.shown = groundHill.shown = groundVegetation.shown = false;
    groundWater = nullptr;
    smokescreen.SetShown(false);
    ShowMine(false);
}

// The object is made when a mine is first shown, so hiding one that never existed does nothing.
// Its sorting order is read at that moment, so the cell's myLayerOrder must be set by then.
void CellLook::ShowMine(bool shown) {
    if (shown && !mine_) {
        mine_ = &object.AddChild("mine", false);
        mine_->Add<SpriteRenderer>(cell_.generator.sprites.mine, Sorting{kFeaturesLayer, cell_.myLayerOrder + 8});
        mine_->Add<MineScript>();
    }
    if (!mine_) return;
    // Set on each call, because the hill may have come or gone since the last one.
    mine_->SetLocalPosition(cell_.hasHill ? kTopFace + kHillLift : kTopFace);
    mine_->SetAlpha(1);
    mine_->SetActive(shown);
}

void CellLook::Draw(DrawList& list) {
    const Vec2 position = object.Position();
    if (!list.View().Overlaps({position + kReach.min, position + kReach.max})) return;
    Painter painter(list, cell_);
    // A cell that is not part of the map still gets its outline and markers.
    if (cell_.IsPartOfMap) {
        DrawGround(painter);
        DrawFeatures(painter);
    }
    painter.Add(kFeaturesLayer, 2, {cell_.generator.sprites.outline, grid});
    DrawMarkers(painter);
}

void CellLook::DrawGround(Painter& painter) const {
    const BoardSprites& sprites = cell_.generator.sprites;
    const bool edgeShows = !IsFrontEdgeCovered();
    if (groundWater) {
        // Water lies 2000 below land so that no row's water covers another row's land. With side
        // 20, the nearest row's water is at 400 - 2000 = -1600, still under the farthest row's
        // land side at -1500 - 1 = -1501.
        painter.Add(kGroundLayer, -2001, {sprites.waterSide, edgeShows}, tint);
        painter.Add(kGroundLayer, -2000, {groundWater->base, true}, tint);
        // The opacity is read from the shared WaterScript at each draw, so the water moves without
        // any work by the cell.
        painter.Add(kGroundLayer, -2000, {groundWater->overlay, true}, tint.Faded(groundWater->OverlayAlpha()));
        DrawSurf(painter);
        painter.Add(kGroundLayer, kBridgeOrder, {sprites.bridge, cell_.hasRoad}, tint);
    } else {
        painter.Add(kGroundLayer, -1, {sprites.Of(groundKind).side, edgeShows && ground}, tint);
        painter.Add(kGroundLayer, 0, {ground, true, kTopFace, groundMirrored}, tint);
        painter.Add(kGroundLayer, 1, groundDeformation, tint);
    }
    painter.Add(kRoadsLayer, -998, {road, cell_.hasRoad}, tint);
}

void CellLook::DrawSurf(Painter& painter) const {
    // Only the three eastern pictures exist, and the western sides mirror them: side 4 takes
    // picture 2, south-east, flipped to south-west.
    constexpr std::array<size_t, 6> kSurfOfSide{0, 0, 1, 2, 2, 1};
    for (size_t side = 0; side < kWallDirections.size(); ++side) {
        const WalkableCell* beside = Neighbour(kWallDirections[side]);
        // Surf marks a shore, so there is none towards other water or the edge of the map.
        if (!beside || beside->hasRiver) continue;
        const bool west = side == 0 || side > 3;
        painter.Add(kGroundLayer, kSurfOrder, {cell_.generator.sprites.surf[kSurfOfSide[side]], true, kTopFace, west},
                    tint);
    }
}

void CellLook::DrawFeatures(Painter& painter) const {
    const auto& walls = cell_.generator.sprites.wallSprites;
    painter.Add(kFeaturesLayer, 3, groundHill, tint);
    for (const Piece& crater : holes) painter.Add(kFeaturesLayer, 3, crater, tint);
    for (size_t side = 0; side < walls.size(); ++side) {
        painter.Add(kFeaturesLayer, kWallOrders[side], {walls[side], cell_.hasWall[side]}, tint);
    }
    painter.Add(kFeaturesLayer, 5, groundVegetation, tint);
}

void CellLook::DrawMarkers(Painter& painter) const {
    const BoardSprites& sprites = cell_.generator.sprites;
    const Vec2 top = cell_.hasHill ? kTopFace + kHillLift : kTopFace;
    // The move marker is split: its fill at 4 lies behind vegetation, while the rim stays visible
    // above it.
    if (hexPossiblePoint) {
        painter.Add(kFeaturesLayer, 4, {sprites.moveMarker, true, top}, *hexPossiblePoint);
        painter.Add(kFeaturesLayer, kMarkerOrder, {sprites.moveMarkerRim, true, top},
                    hexPossiblePoint->WithAlpha(0.8f));
    }
    painter.Add(kFeaturesLayer, kMarkerOrder, {sprites.targetMarker, hexPossibleTargetPoint != TargetMark::None, top});
    painter.Add(kFeaturesLayer, kMarkerOrder, {sprites.repairMarker, hexPossibleRepairPoint, top});
    painter.Add(kFeaturesLayer, kMarkerOrder, {sprites.radarMarker, hexPossibleRadarDetection, top});
    // Any target mark shows the ring, but only a unit gets the crosshair, 16 above the top face:
    // at y 39 on flat ground and 56 on a hill.
    painter.Add(kEffectsLayer, 0, {sprites.crosshair, hexPossibleTargetPoint == TargetMark::Unit, top + Vec2{0, 16}});
}

// Drawing sides that the next row hides would cost a software rasteriser half a screen.
bool CellLook::IsFrontEdgeCovered() const {
    // Land in front hides any side, but water in front hides only that of another water cell. Land
    // with water before it therefore shows its side, as does a cell with nothing before it.
    const auto covers = [&](const WalkableCell* front) { return front && (cell_.hasRiver || !front->hasRiver); };
    return covers(Neighbour({0, -1})) && covers(Neighbour({1, -1}));
}

const WalkableCell* CellLook::Neighbour(HexPoint direction) const {
    const HexPoint point = cell_.myPoint + direction;
    // Comes before the lookup, so Cell is never asked for a point outside the grid. Callers see
    // such a point and a cell that is not part of the map alike, as null.
    if (!cell_.generator.grid.Contains(point)) return nullptr;
    const WalkableCell& cell = cell_.generator.Cell(point);
    return cell.IsPartOfMap ? &cell : nullptr;
}
