// All that the test player does to a game: clicks on the board, on the action menu and on the recruit panel.
// Each order returns when the board is at rest again.
#pragma once

#include "support/test_mission.h"

class PlayerHands {
public:
    explicit PlayerHands(TestMission& mission) : mission_(mission), generator_(mission.generator) {}

    bool Select(const UnitCharacter& unit) {
        ClickAfresh(unit.myPoint);
        if (generator_.selection.selectedUnit == &unit) return true;
        Click(unit.myPoint);  // it shares its cell
        Choose(unit.IsAirUnit()     ? MenuEntry::SelectAirUnit
               : unit.IsNavalUnit() ? MenuEntry::SelectNavalUnit
                                    : MenuEntry::SelectGroundUnit);
        return generator_.selection.selectedUnit == &unit;
    }

    // The next three are for the selected unit.
    void Move(HexPoint to) {
        const UnitCharacter& unit = *generator_.selection.selectedUnit;
        Click(to);
        Choose(MenuEntry::MoveToPlace);
        mission_.Await([&] { return unit.canAction || unit.currentHealth <= 0; });
    }

    void Attack(const UnitCharacter& target) {
        const UnitCharacter& unit = *generator_.selection.selectedUnit;
        Click(target.myPoint);
        if (!Choose(target.IsAirUnit() ? MenuEntry::AttackAirUnit : MenuEntry::AttackGroundUnit)) return;
        mission_.Await([&] { return unit.hasFinishedAttackAnimations; });
        mission_.Step();
    }

    void Repair(HexPoint patient) {
        Click(patient);
        Choose(MenuEntry::RepairUnit);
    }

    // `pick` is shown the panel's cards, and may pick none.
    void Recruit(const Location& hq, const std::function<std::optional<UnitId>(const std::vector<UnitId>&)>& pick) {
        RecruitPanel& panel = mission_.manager.hud.recruitPanel;
        ClickAfresh(hq.myPoint);
        if (generator_.selection.selectedUnit) {
            Click(hq.myPoint);
            Choose(MenuEntry::SelectBase);
        }
        if (!panel.IsOpen()) return;

        std::vector<UnitId> cards;
        for (const UnitId id : kRecruitOrder) {
            const std::string card = "PressSelectUnitToRecruit:" + std::to_string(static_cast<int>(id));
            if (ui::FindShown(mission_.manager.canvas, card)) cards.push_back(id);
        }
        if (const std::optional<UnitId> choice = pick(cards)) {
            panel.PressSelectUnitToRecruit(*choice);
            panel.RecruitAccept();
        }
        if (panel.IsOpen()) panel.CloseRecruitUnitsPanel();
        mission_.Step();
    }

private:
    void Click(HexPoint point) { generator_.selection.SetClickAction(point); }

    void ClickAfresh(HexPoint point) {
        mission_.manager.hud.unitActions.PressDeselectUnit();
        Click(point);
    }

    bool Choose(MenuEntry entry) {
        if (!generator_.actionMenu.Offers(entry)) return false;
        generator_.actionMenu.Choose(entry);
        mission_.Step();
        return true;
    }

    TestMission& mission_;
    MapGenerator& generator_;
};
