/*
 * Builds the small figures that describe a unit and turns its numbers into text. AttackValues
 * makes one figure for each entry of kTargets in its constructor and keeps pointers to them; Show
 * then rewrites those same figures for whichever unit it is given.
 */
#include "game/hud/stat_sheet.h"

#include "common/localization.h"
#include "common/theme.h"
#include "game/hud/hud_pictures.h"
#include "game/tooltips.h"
#include "units/unit_data.h"

namespace {

using namespace theme;

struct Target {
    TypeOfUnit unitClass;
    const char* name;
    LineTip tip;
};

// The order here is the order in the grid, and the index ties an entry to its place in values_, so
// both arrays need the same length.
constexpr std::array<Target, 5> kTargets{{
    {TypeOfUnit::infantry, "AttackVsInfantry", LineTip::attackVsInfantry},
    {TypeOfUnit::lightArmor, "AttackVsLightArmor", LineTip::attackVsLightArmor},
    {TypeOfUnit::heavyArmor, "AttackVsHeavyArmor", LineTip::attackVsHeavyArmor},
    {TypeOfUnit::aircraft, "AttackVsAircraft", LineTip::attackVsAircraft},
    {TypeOfUnit::naval, "AttackVsNaval", LineTip::attackVsNaval},
}};

}  // namespace

Stat& ExplainedStat(ui::Element& parent, Tooltips& tooltips, std::string name, std::string_view icon, LineTip tip) {
    Stat& stat = MakeStat(parent, std::move(name), icon, {.height = 44, .gap = 6});
    tooltips.Explain(stat, tip);
    return stat;
}

const std::string& NameOf(TypeOfUnit unitClass) {
    // Indexed by the number of the enumerator, so the keys must follow the order of TypeOfUnit and
    // not that of kTargets.
    constexpr std::array kKeys{"heavyArmor", "lightArmor", "infantry", "aircraft", "naval"};
    return Localized(kKeys[static_cast<size_t>(unitClass)]);
}

std::string OutOf(int value, int maximum) { return std::to_string(value) + "/" + std::to_string(maximum); }

std::string AttackRangeOf(const UnitData& unit) {
    const std::string farthest = std::to_string(unit.MaxAttackRange);
    // A minimum below 2 excludes no neighbouring target and is left out: 1 and 3 give "3", while 2
    // and 5 give "2-5".
    return unit.MinAttackRange < 2 ? farthest : std::to_string(unit.MinAttackRange) + "-" + farthest;
}

AttackValues::AttackValues(ui::Element& parent, Tooltips& tooltips, const std::string& namePrefix) {
    ui::Element& well = Inset(parent, {}, {.flow = ui::Flow::Row, .padding = {12, 4}, .gap = kGap});
    Icon(well, "icons/attack", 36, kBad);
    ui::Element& grid = ui::Grid(well, {.grow = 1, .columns = static_cast<int>(kTargets.size())});
    for (size_t index = 0; index < kTargets.size(); ++index) {
        const Target& target = kTargets[index];
        values_[index] =
            &ExplainedStat(grid, tooltips, namePrefix + target.name, ClassIconOf(target.unitClass), target.tip);
    }
}

void AttackValues::Show(const UnitData& unit) {
    for (size_t index = 0; index < kTargets.size(); ++index) {
        const int attack = unit.GetAttackVs(kTargets[index].unitClass);
        values_[index]->value.SetNumber(attack);
        // A zero is dimmed and not hidden, so the five columns keep their places.
        values_[index]->object.SetAlpha(attack > 0 ? 1 : 0.35f);
    }
}
