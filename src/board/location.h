// A place that can be captured: an HQ, a city or a mineral deposit. All pay their owner; HQs recruit.
#pragma once

#include "board/concern.h"
#include "common/game_mode.h"
#include "platform/scene/scene_object.h"
#include "units/unit_type.h"

class SpriteRenderer;
struct Sprite;

// The numbers index the key table in GetName, and the kind is also written into map files, so
// renumbering would change the meaning of saved maps.
enum class LocationKind { TerranBase = 0, BugBase = 1, TerranCity = 2, BugCity = 3, MineralDeposit = 4 };

// Made by Locations::Create and removed by Locations::RemoveLocationHere, which keep the board's
// list and the index by cell in step. Destroying the object directly would leave dangling pointers
// in both.
class Location final : public Component {
public:
    enum class Task { Buy = 0, Save = 1 };
    enum class Priority { None = 0, Now = 1, Sometimes = 2 };

    Location(SceneObject& object, MapGenerator& generator, const WalkableCell& cell);

    bool isTerranBase() const { return locationType == LocationKind::TerranBase; }
    bool isBugBase() const { return locationType == LocationKind::BugBase; }
    bool isTerranCity() const { return locationType == LocationKind::TerranCity; }
    bool isBugCity() const { return locationType == LocationKind::BugCity; }
    bool isMineralDeposits() const { return locationType == LocationKind::MineralDeposit; }
    bool IsHQ() const { return isTerranBase() || isBugBase(); }
    bool IsCity() const { return isTerranCity() || isBugCity(); }

    void SetTerranMilitaryBase();
    void SetBugMilitaryBase();
    void SetTerranCity();
    // Uses the variant already in usefullValue, where SetTerranCity rolls a new one.
    void SetTerranCityFromLoad();
    void SetBugCity();
    void SetMineralDeposit();
    void SetTerranMineralDeposit();
    void SetBugMineralDeposit();
    void SetLocationAccordingToType();
    void SetBaseAccordingToFaction(Faction factionBelongTo);  // an HQ's kind follows its owner's faction
    void SetPlayerColor(Color colorToSet);
    void ClearPlayerColor();
    void UpdateLocationAccording();
    void RefreshLocation() {}
    void IncreaseDestruction();
    void NotSeen(Color outSightColor);
    void SetSeen() { NotSeen(kWhite); }

    void GetCaptured(UnitCharacter& thisInfantryUnit);

    std::string GetName() const;
    const Sprite* GetImageOfLocation() const;
    std::string GetObjectInSaveFormat() const;

    // A CPU player's recruiting: rules/cpu/cpu_recruiting.cpp.
    void AssignTasks();
    void ExecuteTask();
    UnitId GetPossibleUnitToRecruitGround(Faction faction, UnitId id_enemy_onSight) const;
    UnitId GetPossibleUnitToRecruitAir(Faction faction, UnitId id_enemy_onSight) const;
    UnitId GetPossibleUnitToRecruitNaval(Faction faction, UnitId id_enemy_onSight) const;
    UnitId GetPossibleUnitToRecruitTerranHard() const;
    UnitId GetPossibleUnitToRecruitTerranEasyNormal() const;
    UnitId GetPossibleUnitToRecruitBugHard() const;
    UnitId GetPossibleUnitToRecruitBugEasyNormal() const;
    bool CanRecruitThisUnit(UnitId unit_ID) const;
    static UnitId GetInitialUnit(Faction faction);

    MapGenerator& generator;
    const HexPoint myPoint;
    // Fixed for life, since Locations files the location under this number and needs it again to
    // take it out.
    const int numberInGrid;
    const int myLayerOrder;
    LocationKind locationType = LocationKind::TerranBase;
    // 0 while nobody owns it.
    int belongToPlayer = 0;
    int usefullValue = 0;   // a Terran city's variant
    int locationState = 0;  // damage, 0 to 3
    // Set by Become along with the kind: 100 for an HQ, 75 for a city, 150 for a deposit. Not
    // saved.
    int creditsIncome = 0;

    PointList pointsWithVisibility;
    UnitList listOfEnemyUnitsOnSight;
    bool willSetOutOfSight = false;

    UnitId possibleUnitToRecruit = UnitId::marine;
    Task currentTask = Task::Buy;
    Priority taskPriority = Priority::None;

    // Members are initialised in the order of declaration: the renderers need myLayerOrder from
    // above, and lights_ hangs under the object of tileObject, so it has to stay below it.
    SpriteRenderer& tileObject;
    SpriteRenderer& belongEffect;

private:
    // Leaves owner, variant and damage alone, so a captured HQ can change its kind without losing
    // them.
    void Become(LocationKind kind, const Sprite* sprite, int income);
    bool CanRecruitHere() const;

    // Only a Terran city gives this a sprite.
    SpriteRenderer& lights_;
};
