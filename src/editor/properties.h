// The panels for the location, the units and the spawner of the selected cell. Each is shown only while it has
// something to edit, and every change goes to the board at once.
#pragma once

#include "board/concern.h"
#include "editor/property_sheet.h"

class SheetColumn;
class SpawnerPoint;

class LocationProperties : PropertySheet {
public:
    explicit LocationProperties(ui::Element& parent);

    void RefreshSelectedTileOnMapEditor(Location* location);  // null hides the panel, here and below
    void ChangeLocationBelongTo();

private:
    Location* location_ = nullptr;
    ui::Dropdown& owner_;
};

// The section for one of a cell's two layers.
class UnitProperties : PropertySheet {
public:
    enum class Section { Ground, Air };

    UnitProperties(ui::Element& parent, Section section);

    void RefreshSelectedUnitOnMapEditor(UnitCharacter* unit);
    void ChangeUnitBelongTo();
    void ChangeUnitVeterancy();
    void ChangeUnitFacingSide();
    void ChangeUnitFacingDirection();
    void ChangeIsDefenseMode();

private:
    UnitCharacter* unit_ = nullptr;
    const std::string prefix_;  // of its controls' names
    ui::Dropdown &owner_, &veterancy_, &facingSide_, &facingDirection_, &defenseMode_;
};

class SpawnerProperties : PropertySheet {
public:
    explicit SpawnerProperties(ui::Element& parent);

    void RefreshSelectedSpawnerOnMapEditor(SpawnerPoint* spawner);
    void ChangeSpawnerUnitIDToSpawn();
    void ChangeSpawnerUnitBelongTo();
    void OnChangeSpawnerSpawnAfterXTurns();
    void OnChangeSpawnerSpawnEveryXTurns();
    void OnChangeSpawnerSpawnLimit();

private:
    void ShowPortrait();

    SpawnerPoint* spawner_ = nullptr;
    ui::Dropdown &unit_, &owner_;
    ui::InputField &after_, &every_, &limit_;
};

class Properties {
public:
    static constexpr float kWidth = 600;

    Properties(ui::Element& parent, MapGenerator& generator, SceneObject& highlight);

    void SelectThisTile(HexPoint thisPoint);
    void KeepOnlyUnits();  // closes the location's and the spawner's panel

    // Must come before anything that may destroy what the panels show.
    void ClearSelection();

private:
    void Show(Location* location, UnitCharacter* groundUnit, UnitCharacter* airUnit, SpawnerPoint* spawner);

    MapGenerator& generator_;
    SceneObject& highlight_;
    ui::ScrollList& list_;
    LocationProperties location_;
    ui::Element& UnitInfoPanel;
    UnitProperties groundUnit_, airUnit_;
    SpawnerProperties spawner_;
    SheetColumn& column_;
};
