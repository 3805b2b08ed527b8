/*
 * Sets up a pooled unit, keeps its place on the board and decides when its turn is over.
 * SetNewUnit gives the object its type and resets its looks; PlaceOn and SetPoint keep the point,
 * the grid number and the index of units in step. CheckOutOfMoves closes the turn once moves or
 * attacks are gone, but for a selected unit RefreshMoveMarkers leaves that to DeselectUnit.
 */
#include "units/unit_character.h"

#include "board/map_generator.h"

namespace {
constexpr std::string_view lettersRand = "abcdefghijklmnopqrsywuz0123456789";
constexpr size_t kIdLength = 6;
}  // namespace

UnitCharacter::UnitCharacter(SceneObject& object, MapGenerator& generator, int listOrder)
    : Component(object),
      generator(generator),
      listOrder(listOrder),
      altitude(object.AddChild("Body").Add<Altitude>(*this)),
      rig(altitude.object.AddChild("Rig")),
      badges(object.Add<UnitBadges>()),
      UnitSelectionEffect(object, "UnitSelectionEffect", UnitRig::kFeet),
      CapturingEffect(object, "CapturingEffect", UnitRig::kFeet),
      plaguedEffect(altitude.object, "plaguedEffect", {0, 36}),
      DamagedEffect(altitude.object, "DamagedEffect", {0, 36}),
      HeavyDamageEffect(altitude.object, "HeavyDamageEffect", {0, 36}),
      BugUnitDamageEffect(altitude.object, "BugUnitDamageEffect", {0, 36}) {}

void UnitCharacter::SetNewUnit(UnitId IdOfUnit) {
    ++life;
    SetType(IdOfUnit, generator.dice);
    rig.SetType(FindUnitType(IdOfUnit));
    altitude.Reset();
    SetLayerOrder();
    ResetAnyAnimation();
    ResetColors();
}

void UnitCharacter::SetInternalID() {
    UNIT_ID_INTERNAL.resize(kIdLength);
    // An id takes six draws from the game's dice, so another length would shift the rolls that
    // follow.
    for (char& letter : UNIT_ID_INTERNAL) letter = generator.dice.RandomItem(lettersRand);
}

void UnitCharacter::PlaceOn(const WalkableCell& cell) {
    SetPoint(cell.myPoint);
    myLayerOrder = cell.myLayerOrder;
    object.SetPosition(cell.Position());
}

void UnitCharacter::SetPoint(HexPoint point) {
    // The index is given just the unit, so the unit must leave while it holds the old point and
    // return once point and grid number are new.
    generator.units.RemoveFromIndex(*this);
    myPoint = point;
    numberInGrid = generator.grid.IndexOf(point);
    generator.units.AddToIndex(*this);
}

void UnitCharacter::SetUnitStartingValues() {
    EndTurn();
    AbandonCapture();
    HideDamageLooks();
}

void UnitCharacter::SetUnitsStartFromTheBeginningOfGame() {
    canAction = true;
    justSpawned = false;
}

void UnitCharacter::ResetCharacterSpritesAndValues() {
    rig.object.SetAlpha(1);
    HideDamageLooks();
}

void UnitCharacter::DeselectUnit() {
    UnitSelectionEffect.SetShown(false);
    CheckOutOfMoves();
}

void UnitCharacter::CheckOutOfMoves() {
    // Two moves and no attack still end the turn; both must be left to go on.
    if (NumberOfMoves >= 1 && NumberOfAttacks != 0) return;
    EndTurn();
    badges.isSpent = true;
}

void UnitCharacter::EndTurn() {
    NumberOfMoves = NumberOfAttacks = 0;
    canAction = false;
}

void UnitCharacter::RefreshMoveMarkers() {
    if (!IsSelected()) CheckOutOfMoves();
    // If another unit is selected, its markers are left alone.
    if (IsSelected() && NumberOfMoves > 0) {
        generator.ranges.SetPossibleMovePointsFrom(*this);
    } else if (IsSelected() || !generator.selection.selectedUnit) {
        generator.ranges.HidePossiblePointsOfMove();
    }
}

// Lets an order that cannot be carried out end in one return, with the CPU turn free to go on.
UnitCharacter::Order UnitCharacter::Release() {
    canPassToTheNextUnit = true;
    return Order::Refused;
}

bool UnitCharacter::IsCurrentPlayers() const { return belongToPlayer == generator.currentHumanPlayerIndexTurn; }

bool UnitCharacter::IsSelected() const { return generator.selection.selectedUnit == this; }

WalkableCell& UnitCharacter::Cell() const { return generator.Cell(myPoint); }
