// Draws a cell. Its parts are plain data rather than objects: a board has over a thousand cells, and one test of the
// view skips a whole cell.
#pragma once

#include <optional>

#include "board/board_metrics.h"
#include "board/board_sprites.h"
#include "board/concern.h"
#include "board/lazy_look.h"
#include "platform/render/drawable.h"

class WaterScript;

class CellLook final : public Drawable {
public:
    struct Piece {
        const Sprite* sprite = nullptr;
        bool shown = false;
        Vec2 offset = kTopFace;
        bool mirrored = false;
    };

    enum class TargetMark { None, Area, Unit };  // a unit gets a crosshair too

    CellLook(SceneObject& object, const WalkableCell& cell)
        : Drawable(object), smokescreen(object, "Smokescreen", kTopFace), cell_(cell) {}

    void ClearFeatures();  // craters stay
    void ShowMine(bool shown);
    void Draw(DrawList& list) override;

    Color tint = kWhite;  // the fog's
    GroundKind groundKind = GroundKind::Grassland;
    const Sprite* ground = nullptr;
    bool groundMirrored = false;
    const WaterScript* groundWater = nullptr;
    const Sprite* road = nullptr;
    Piece groundDeformation, groundHill, groundVegetation;
    std::array<Piece, 3> holes;
    LazyLook smokescreen;
    bool grid = false;

    std::optional<Color> hexPossiblePoint;
    TargetMark hexPossibleTargetPoint = TargetMark::None;
    bool hexPossibleRepairPoint = false;
    bool hexPossibleRadarDetection = false;

private:
    class Painter;

    void DrawGround(Painter& painter) const;
    void DrawSurf(Painter& painter) const;
    void DrawFeatures(Painter& painter) const;
    void DrawMarkers(Painter& painter) const;
    bool IsFrontEdgeCovered() const;
    const WalkableCell* Neighbour(HexPoint direction) const;  // null at a hole or the rim

    const WalkableCell& cell_;
    SceneObject* mine_ = nullptr;
};
