/*
 * Fills the board with units, each on an object that is either free again or newly made. The
 * recruit and spawn methods all pass through Place, which dresses the object as the wanted type
 * for its owner, and then differ in how soon the unit may act. Place gets its object from the free
 * search over generator.listOfUnitsCharacters, the list that Create extends and Destroy shortens.
 * A unit counts as free by two flags, which are cleared or set when it is handed out.
 */
#include "units/unit_pool.h"

#include "board/map_generator.h"

namespace {
constexpr int kMissionsWithReinforcements[] = {3, 4, 9};
}  // namespace

UnitCharacter& UnitPool::RecruitUnit(UnitId typeOfUnit, HexPoint spawnPoint, int belongTo) {
    UnitCharacter& unit = Place(typeOfUnit, spawnPoint, belongTo, 0);
    unit.CheckOutOfMoves();
    return unit;
}

UnitCharacter& UnitPool::RecruitUnitFromAircraftCarrier(UnitId typeOfUnit, HexPoint spawnPoint, int belongTo) {
    UnitCharacter& unit = Place(typeOfUnit, spawnPoint, belongTo, 0);
    // No ResetActionPoints here, unlike in SpawnUnitReadyAlternate: the unit keeps the points that
    // Place left it with.
    unit.justSpawned = false;
    return unit;
}

UnitCharacter& UnitPool::SpawnUnitReady(UnitId typeOfUnit, HexPoint spawnPoint, int belongTo) {
    UnitCharacter& unit = SpawnUnitReadyAlternate(typeOfUnit, spawnPoint, belongTo, 0);
    if (!unit.IsCurrentPlayers()) return unit;
    generator.root->StartRoutine(LateReinforcementsRadio());
    // The camera goes to the arrivals only in the campaign missions listed above; elsewhere the
    // radio call is all there is.
    if (generator.settings.IsCampaign() &&
        Holds(kMissionsWithReinforcements, generator.settings.indexOfMissionSelected)) {
        generator.host.MoveCameraTarget(unit.object.Position() + Vec2{0, 20});
    }
    return unit;
}

UnitCharacter& UnitPool::SpawnUnitReadyAlternate(UnitId typeOfUnit, HexPoint spawnPoint, int belongTo, int veterancy) {
    UnitCharacter& unit = Place(typeOfUnit, spawnPoint, belongTo, veterancy);
    unit.justSpawned = false;
    unit.ResetActionPoints();
    return unit;
}

void UnitPool::SpawnUnitReadyAlternateAndMoveTo(UnitId typeOfUnit, HexPoint spawnPoint, int belongTo, int veterancy,
                                                HexPoint moveTo) {
    UnitCharacter& unit = SpawnUnitReadyAlternate(typeOfUnit, spawnPoint, belongTo, veterancy);
    // The two orders differ when no path exists: MoveTo releases the unit, while MoveNPCTo tries
    // for a cell beside the goal.
    generator.players.belongsToHumanPlayer(unit) ? unit.MoveTo(moveTo) : unit.MoveNPCTo(moveTo);
}

UnitCharacter& UnitPool::Place(UnitId typeOfUnit, HexPoint spawnPoint, int belongTo, int veterancy) {
    UnitCharacter& unit = CreateCharacterGroupOrReUseAndReturn();
    unit.PlaceOn(generator.Cell(spawnPoint));
    unit.SetInternalID();
    unit.SetNewUnit(typeOfUnit);
    unit.SetVeterancyByValue(veterancy);
    unit.SetFullHealth();
    // The owner is set before the sprites, the badges and the sight update, since these depend on
    // whose unit it is.
    unit.belongToPlayer = belongTo;
    unit.isDefenseMode = false;  // an order to the unit that this object was before
    unit.SetMovingAnimation(false);
    unit.SetUnitSprites(true);
    unit.rig.FadeIn();
    unit.SetPlayerColor(generator.players.ColorOf(belongTo));
    unit.SetUnitStartingValues();
    unit.SetUnitInfo();
    // FinishMove boards a ferry only when this list is empty, so sightings of the object's former
    // unit must not linger.
    unit.listOfEnemyUnitsOnSight.clear();
    if (generator.settings.hasFogOfwar) {
        generator.sight.UpdateAfterMove(unit);
        if (generator.players.IsViewingSide(belongTo)) unit.ShowCharacter();
    }
    if (const PlayerInfo* owner = generator.players.Find(belongTo); owner && owner->isSecondRecruitRound)
        unit.justSpawned = false;
    return unit;
}

FrameRoutine UnitPool::LateReinforcementsRadio() {
    co_await Seconds(0.2f);
    // A campaign faction other than these two gets no message.
    const Faction campaign = generator.settings.factionSelection;
    if (campaign == Faction::Terran) generator.sounds.Play(Sound::Radio_TerranReinforcementsArrivedSound);
    if (campaign == Faction::Bug) generator.sounds.Play(Sound::Radio_BugReinforcementsArrivedSound);
}

UnitCharacter* UnitPool::FindFree() const {
    for (UnitCharacter* unit : generator.listOfUnitsCharacters) {
        // Both flags are needed. ReturnNoActivatedCharacterGroups flips both, so an object in use
        // is not handed out twice.
        if (!unit->isUnitGroupActive && unit->canSpawn) return unit;
    }
    return nullptr;
}

UnitCharacter* UnitPool::ReturnNoActivatedCharacterGroups() {
    UnitCharacter* unit = FindFree();
    if (!unit) return nullptr;
    unit->object.SetActive(true);
    unit->isUnitGroupActive = true;
    unit->canSpawn = false;
    unit->SetScale();
    unit->ResetCharacterSpritesAndValues();
    return unit;
}

UnitCharacter& UnitPool::CreateCharacterGroupOrReUseAndReturn() {
    if (!NoActivatedCharacterGroups()) Create().object.SetPosition({-2000, 0});  // off the board until it is placed
    // The result is used without a null test: either a free object was found, or Create has just
    // added one, which must count as free to FindFree.
    return *ReturnNoActivatedCharacterGroups();
}

void UnitPool::SetUnitScaleAccording() {
    for (UnitCharacter* unit : generator.listOfUnitsCharacters) unit->SetScale();
}

UnitCharacter& UnitPool::Create() {
    // The counter only rises, so a number is not given again after a Destroy.
    UnitCharacter& unit = generator.root->AddChild("Unit").Add<UnitCharacter>(generator, created_++);
    unit.SetScale();  // or a map's units would differ in size from the recruits
    return *generator.listOfUnitsCharacters.emplace_back(&unit);
}

void UnitPool::Destroy(UnitCharacter& unit) {
    // The list, the index and the selection hold pointers to the unit, so they let go of it before
    // its object is destroyed.
    std::erase(generator.listOfUnitsCharacters, &unit);
    generator.units.RemoveFromIndex(unit);
    if (unit.IsSelected()) generator.selection.selectedUnit = nullptr;
    unit.object.Destroy();
}
