/*
 * Writes a unit as one record and reads it back, with one list of fields serving both directions
 * so that their order cannot drift apart. Reading first sets up the unit by its type, then lays
 * the stored fields over it, bounds and repairs them, and finally brings figure and badges into
 * line.
 */
#include <tuple>

#include "board/map_generator.h"
#include "board/record.h"

namespace {

// No sum of statistics overflows within this bound, and no roll of that many defence dice stalls a frame.
constexpr int kLargestStatistic = 100'000;

// Positions in the record, where 0 is numberInGrid and 1 is UNIT_ID. A field inserted in the
// middle of PlainFields would shift these and misread stored records, so new fields belong at the
// end.
constexpr size_t kFirstPlainField = 2, kLevelField = 19, kInstanceIdField = 37;

// Fields 2 to 44 in their stored order, for writer and reader alike. Older records end after field 32, 36, 37 or 43.
template <class Unit>
auto PlainFields(Unit& u) {
    return std::tie(u.belongToPlayer, u.LineOfSight, u.NumberOfAttacks, u.NumberOfMoves, u.MaxNumberOfMoves,
                    u.MaxAttackRange, u.currentFuel, u.maxFuel, u.currentHealth, u.maxHealth, u.currentAmmo, u.maxAmmo,
                    u.isTransportOfInfantry, u.isRadar, u.currentTroopsTransporting, u.maxTroopsTransport, u.radarRange,
                    u.veterancyLevel, u.currentxp, u.promotionsLeft, u.attackVsInfantry, u.attackVsLightArmor,
                    u.attackVsHeavyArmor, u.attackVsAircraft, u.attackVsNaval, u.typeOfUnit, u.MaxNumberOfAttacks,
                    u.isBeingTransported, u.myTransport_ID_INTERNAL, u.MinAttackRange, u.currentDefense,
                    u.isTransportOfGroundUnits, u.isTransportOfAirUnits, u.facingSide, u.facingDirection,
                    u.UNIT_ID_INTERNAL, u.isUnderground, u.abilityCooldown, u.isPartOfTheSquad, u.isCommanderUnit,
                    u.isPlagued, u.playerNumberWhoPutThePlague, u.isDefenseMode);
}

void Bound(int& statistic) { statistic = std::clamp(statistic, -kLargestStatistic, kLargestStatistic); }
// Flags and enums land here and stay unchanged; only int fields are clamped.
void Bound(const auto&) {}

}  // namespace

std::string UnitCharacter::GetObjectInSaveFormat() const {
    return std::apply([&](const auto&... fields) { return JoinRecord(numberInGrid, UNIT_ID, fields...); },
                      PlainFields(*this));
}

void UnitCharacter::ReadRecord(const RecordReader& record) {
    // Comes before the fields, or the type's own values would overwrite the stored ones.
    if (const std::optional<int> id = record.Int(1)) SetNewUnit(static_cast<UnitId>(*id));
    const TypeOfUnit classOfType = typeOfUnit;
    std::apply([&](auto&... fields) { record.ReadFrom(kFirstPlainField, fields...), (Bound(fields), ...); },
               PlainFields(*this));
    if (typeOfUnit < TypeOfUnit::heavyArmor || typeOfUnit > TypeOfUnit::naval) typeOfUnit = classOfType;
    if (isUnitGroupActive) maxHealth = std::max(maxHealth, 1);  // or nothing could kill it, and no game would end
    if (record.Int(kLevelField)) SetVeterancyXPAccordingValue();
    // A record of 37 fields ends at index 36 and so has no instance id; the unit is given a new
    // one.
    if (record.Size() <= kInstanceIdField) SetInternalID();
    if (generator.turnCounter == 1) SetFullHealth();

    SetLayerOrder();
    SetUnitSprites(facingDirection == 0);
    SetUnitToSide(facingSide != 0 ? 180 : 0);
    rig.SetBurrowed(isUnderground);
    badges.HealthDisplay.SetNumber(currentHealth);
    // Last, because SetUnitSprites above can switch the figure on, and a passenger must not be
    // seen.
    if (isBeingTransported) DisableAllSprites();
}
