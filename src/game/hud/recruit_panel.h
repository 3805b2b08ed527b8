// Where a human buys units. What he cannot afford can still be picked and looked at; a purchase that is refused leaves
// the panel open.
#pragma once

#include <optional>
#include <vector>

#include "game/hud/recruit_info.h"
#include "units/unit_data.h"

class Location;
struct HexPoint;

class RecruitPanel : HudPart {
public:
    explicit RecruitPanel(GameManager& manager);

    void OpenRecruitUnitsHQPanel(Location& location);

    // No map has these places or such a ship, so they list nothing.
    void OpenRecruitUnitsAirstripPanel(Location& location) { Open(&location, "airUnitsDeploy", false); }
    void OpenRecruitUnitsHarborPanel(Location& location) { Open(&location, "navalUnitsDeploy", false); }
    void OpenRecruitUnitsFromAircraftCarrierPanel() { Open(nullptr, "airUnitsDeploy", false); }

    void CloseRecruitUnitsPanel();
    void Close();  // without the click
    bool IsOpen() const;

    void RefreshUnitsRecruitPriceAndColor();
    void PressSelectUnitToRecruit(UnitId unitIDSelected);
    void RecruitAccept();
    void PressRecruitUnit(UnitId unitID);

    // An entry's tooltip does all that hovering it needs.
    void MouseOverUnitsInfo(UnitId) {}
    void MouseExitUnitsInfo() {}

private:
    struct Entry {
        UnitId indexOfUnitToRecruit;
        theme::Button& button;
        ui::Element& lock;  // takes the button's place in a mission that withholds the unit
        ui::Image& portrait;
        ui::Text& price;
    };

    void AddEntry(UnitId unit);
    void Open(Location* base, std::string titleKey, bool listsUnits);
    void RefreshSelelectedUnitToBeRecruited();
    void SetUnitsLimitationsByMission();
    std::optional<HexPoint> FreePlaceFor(UnitId unit) const;

    theme::Dialog& RecruitUnitsPanel;
    ui::Element& lists_;
    ui::Element& RecruitUnitsTerranPanel;
    ui::Element& RecruitUnitsBugPanel;
    ui::Element& RecruitUnitsTerranHolder;
    ui::Element& RecruitUnitsBugHolder;
    RecruitInfo info_;
    std::vector<Entry> entries_;

    Location* auxLocation = nullptr;  // the base, for as long as the panel is open
    bool OpenedFromAircraftCarrierUnit = false;
    std::optional<UnitId> currentUnitSelectedToRecruit;
    UnitData TempUnitToBeUsed;
};
