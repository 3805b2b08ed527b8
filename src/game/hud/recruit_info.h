// The recruit panel's right half: the picked type, its figures, and the button that buys it.
#pragma once

#include <functional>

#include "game/hud/stat_sheet.h"

class RecruitInfo : HudPart {
public:
    RecruitInfo(GameManager& manager, ui::Element& parent, std::function<void()> onDeploy);

    void Show(const UnitData& unit);
    void Hide();  // leaves a hint in its place

private:
    ui::Element& well_;
    ui::Element& hint_;
    ui::Element& RecruitUnitsInfoPanel;
    ui::Element& heading_;
    ui::Image& portrait_;
    ui::Element& titles_;
    ui::Text& name_;
    theme::Stat& class_;
    ui::Text& description_;
    ui::Element& figures_;
    theme::Stat &health_, &defense_, &moves_, &sight_, &range_, &capacity_, &radar_;
    AttackValues attacks_;
    theme::Button& deploy_;
    ui::Text& price_;
};
