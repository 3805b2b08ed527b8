// The maps of "Maps/", fewest players first, under a filter by number of players.
#pragma once

#include <optional>

#include "board/map_records.h"
#include "common/theme.h"

class GameManager;

class ScenarioList {
public:
    ScenarioList(GameManager& manager, ui::Element& parent);
    ScenarioList(const ScenarioList&) = delete;

    // A file that does not parse or has no player count is left out, and logged.
    void RefreshPlayScenariosPanel();
    void PressFilterMapsBy();

    void Mark(std::optional<int> index);
    void ScrollToTop() { SelectMapsContent.ScrollTo(0); }

    std::optional<int> GetPlayerCountFromMapFile(const std::string& mapFile) const;

    std::vector<MapInfo> mapsSavedFiles;

private:
    struct Entry {
        theme::Button* button;
        ui::Text* playerCount;
    };

    void AddEntry();
    void WriteEntries();

    GameManager& manager_;
    ui::Dropdown& SelectMapsByFilter;
    ui::ScrollList& SelectMapsContent;
    std::vector<Entry> entries_;  // never fewer; those beyond the files are hidden
};
