// One hexagon of the board: its terrain and what war has left on it. It does not know who stands on it.
// Each setter changes only what it names, so terrains combine: a forest on a hill, a road on water.
#pragma once

#include "board/cell_look.h"
#include "board/wall_side.h"

class WalkableCell final : public Component {
public:
    WalkableCell(SceneObject& object, MapGenerator& generator, HexPoint point, int index);

    void SetGrassland() { SetGround(GroundKind::Grassland); }
    void SetDesert() { SetGround(GroundKind::Desert); }
    void SetFallout() { SetGround(GroundKind::Fallout); }
    void SetGround(GroundKind kind);
    void SetGroundAccordingToTypeOfTerrain() { ShowGround(typeOfGroundTerrain); }
    void SetHill(int value);
    void SetMountain();
    void SetForest(int value);
    void SetWater();
    void SetRoad();  // its piece is chosen later, by Roads::SetRoadTiles
    void SetWall(WallSide side);
    void SetGroundDeformation(bool value) { look.groundDeformation.shown = value; }
    void SetVegetation(bool value) { look.groundVegetation.shown = value; }
    void RollGroundDeformation();

    void ResetValues();  // plain ground of the same kind
    void RemoveTile();
    void AddTile() { ResetValues(); }

    void SetMine(const std::string& id_unit, int belongTo);
    void SetMineOut();
    void SetSmokescreen();
    void RefreshTile();  // the smoke's tick, once a round
    void SetExplosionCrater();

    void SetPossibleHexMove(Color color) { look.hexPossiblePoint = color; }
    void SetVisible(Color newcolor) { look.tint = newcolor; }

    bool HasTerranWallFromDirection(WallSide side) const;
    bool HasAnyWall() const { return Holds(hasWall, true); }
    int GetDefenseFromWall() const { return HasAnyWall() ? 3 : 0; }
    int GetAttackFromWall() const { return HasAnyWall() ? 3 : 0; }
    int GetAttackFromTile() const { return hasHill ? 3 : 0; }
    int GetCoverFromTile() const;

    int GetMovementCost() const { return 1; }
    bool isNormalTerrain() const { return IsPartOfMap; }
    bool isNormalTerrainCanBeElevated() const { return IsPartOfMap; }
    int GetTypeOfTerrain() const { return terrainType; }
    int GetLayerOrderValue() const { return myLayerOrder; }
    void SetLayerOrder(int value) { myLayerOrder = value; }
    Vec2 Position() const { return object.Position(); }

    std::string GetObjectInSaveFormat() const;

    MapGenerator& generator;
    const HexPoint myPoint;
    const int numberInGrid;
    int myLayerOrder = 0;

    bool IsPartOfMap = true;  // false for a hole
    bool IsOcupied = false;   // kept by moving units; no rule reads it
    bool hasHill = false, isMountain = false, hasForest = false, hasMud = false;
    bool hasRiver = false, IsRiverEnd = false;  // water, and water on the rim
    bool hasRoad = false, IsRoadEnd = false, hasBridge = false;
    std::array<bool, 6> hasWall{};  // by WallSide
    GroundKind typeOfGroundTerrain = GroundKind::Grassland;
    int terrainType = 0;
    int usefullValue = 0;

    bool hasMine = false, hasSmokescreen = false, hasPlagueArea = false;
    std::string WhoPutTheMine_ID;
    int WhoPutTheMine_BelongToPlayer = 0;
    int smokeScreenTime = 0;
    int plagueTime = 0;
    int numberOfHoles = 0;

    CellLook& look;

private:
    void ShowGround(GroundKind kind);
};
