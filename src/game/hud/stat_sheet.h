// A unit's figures, each with its icon and tip, as the unit panel and the recruit panel both show them.
#pragma once

#include <array>
#include <string>

#include "game/hud/hud_part.h"
#include "game/tips.h"

class Tooltips;
struct UnitData;

theme::Stat& ExplainedStat(ui::Element& parent, Tooltips& tooltips, std::string name, std::string_view icon,
                           LineTip tip);

const std::string& NameOf(TypeOfUnit unitClass);
std::string OutOf(int value, int maximum);
std::string AttackRangeOf(const UnitData& unit);

// The attack against each of the five classes. What the unit cannot attack is dimmed.
class AttackValues {
public:
    AttackValues(ui::Element& parent, Tooltips& tooltips, const std::string& namePrefix);

    void Show(const UnitData& unit);

private:
    std::array<theme::Stat*, 5> values_{};
};
