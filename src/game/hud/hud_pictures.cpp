/*
 * Maps factions, unit classes, units and ranks to sprite names.
 */
#include "game/hud/hud_pictures.h"

std::string_view EmblemOf(Faction faction) {
    return faction == Faction::Terran ? "icons/emblem_terran" : "icons/emblem_bug";
}

std::string_view ClassIconOf(TypeOfUnit unitClass) {
    // Without a default, a compiler can warn when a new class is missing here. Heavy armour leaves
    // the switch and takes the icon below, as would a value outside the enum.
    switch (unitClass) {
        case TypeOfUnit::lightArmor: return "icons/class_light";
        case TypeOfUnit::infantry: return "icons/class_infantry";
        case TypeOfUnit::aircraft: return "icons/class_aircraft";
        case TypeOfUnit::naval: return "icons/class_naval";
        case TypeOfUnit::heavyArmor: break;
    }
    return "icons/class_heavy";
}

std::string PortraitOf(UnitId unit) {
    const UnitType* type = FindUnitType(unit);
    if (!type) return {};
    return (IsBugType(unit) ? "bug_portraits/" : "terran_portraits/") + std::string(type->key);
}

std::string RankIconOf(Faction faction, int level) {
    // Level 3 of the bugs gives "icons/rank_bug_3", while 0 and 6 give an empty name.
    if (level < 1 || level > 5) return {};
    return (faction == Faction::Bug ? "icons/rank_bug_" : "icons/rank_terran_") + std::to_string(level);
}
