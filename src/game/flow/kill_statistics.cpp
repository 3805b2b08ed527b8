/*
 * Keeps running totals of kills that outlast a game by reading them from the settings file at
 * construction and writing the changed one back after each counted kill. One table ties a faction
 * and class to a settings key, and its index is also the index into totals_.
 */
#include "game/flow/kill_statistics.h"

#include "common/settings.h"
#include "platform/numbers.h"

namespace {

struct Counter {
    Faction faction;
    TypeOfUnit unitClass;
    const char* key;
};

// The size must match totals_ in the header, since both are indexed together. The keys are what
// existing settings files hold, so renaming one would lose its stored total.
constexpr std::array<Counter, 10> kCounters{{
    {Faction::Terran, TypeOfUnit::infantry, "totalTerranInfantryKills"},
    {Faction::Terran, TypeOfUnit::lightArmor, "totalTerranLightArmourKills"},
    {Faction::Terran, TypeOfUnit::heavyArmor, "totalTerranHeavyArmourKills"},
    {Faction::Terran, TypeOfUnit::aircraft, "totalTerranAirKills"},
    {Faction::Terran, TypeOfUnit::naval, "totalTerranNavalKills"},
    {Faction::Bug, TypeOfUnit::infantry, "totalBugInfantryKills"},
    {Faction::Bug, TypeOfUnit::lightArmor, "totalBugLightArmourKills"},
    {Faction::Bug, TypeOfUnit::heavyArmor, "totalBugHeavyArmourKills"},
    {Faction::Bug, TypeOfUnit::aircraft, "totalBugAirKills"},
    {Faction::Bug, TypeOfUnit::naval, "totalBugNavalKills"},
}};

}  // namespace

KillStatistics::KillStatistics(SettingsFile& file) : file_(file) {
    for (size_t i = 0; i < kCounters.size(); ++i) file_.LoadOrDefault(kCounters[i].key, totals_[i]);
}

// Both arguments describe the killer, not the victim. A pair without a row in the table changes
// nothing.
void KillStatistics::CountKill(Faction killersFaction, TypeOfUnit killersClass) {
    for (size_t i = 0; i < kCounters.size(); ++i) {
        if (kCounters[i].faction != killersFaction || kCounters[i].unitClass != killersClass) continue;
        totals_[i] = SaturatingAdd(totals_[i], 1);
        file_.Save(kCounters[i].key, totals_[i]);
    }
}
