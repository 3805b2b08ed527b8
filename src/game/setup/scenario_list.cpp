/*
 * Lists the map files as buttons and hides those that the filter excludes. A refresh reads the
 * files, sorts them, adds buttons if there are too few, writes the texts and applies the filter.
 * Entry i stands for mapsSavedFiles[i] throughout, so the two must keep the same order; a click
 * passes on that index.
 */
#include "game/setup/scenario_list.h"

#include "common/localization.h"
#include "game/setup/button_load_map_on_menu.h"
#include "platform/log.h"
#include "platform/platform.h"

using namespace theme;

namespace {

// Row 0 is every map; row n is the maps for n + 1 players.
std::vector<std::string> FilterKeys() {
    std::vector<std::string> keys;
    for (int row = 0; row < kMaxPlayers; ++row) keys.push_back("filterBy" + std::to_string(row));
    return keys;
}

}  // namespace

ScenarioList::ScenarioList(GameManager& manager, ui::Element& parent)
    : manager_(manager),
      SelectMapsByFilter(
          LocalizedDropdown(parent, "SelectMapsByFilter", FilterKeys(), [this](int) { PressFilterMapsBy(); })),
      SelectMapsContent(ScrollList(parent, "SelectMapsContent", {.grow = 1, .gap = 4})) {
    OnLanguageChange(SelectMapsContent, [this] { WriteEntries(); });
}

std::optional<int> ScenarioList::GetPlayerCountFromMapFile(const std::string& mapFile) const {
    // Every step hands on an empty result, so an unreadable file, a failed parse and a missing
    // number all end as nullopt.
    const std::optional<std::string> text = manager_.object.scene.platform.data.Read("Maps/" + mapFile);
    const std::optional<KeyValueFile> file = text ? KeyValueFile::Parse(*text) : std::nullopt;
    return file ? file->Get<int>("numberOfPlayers") : std::nullopt;
}

void ScenarioList::RefreshPlayScenariosPanel() {
    mapsSavedFiles.clear();
    for (const std::string& name : ListMapFiles(manager_.object.scene.platform.data)) {
        if (const std::optional<int> playerCount = GetPlayerCountFromMapFile(name)) {
            mapsSavedFiles.push_back({name, *playerCount});
        } else {
            LogError("Maps/" + name + " is not listed: its number of players cannot be read");
        }
    }
    // Being stable, the sort keeps maps with equal counts in the order in which they were listed:
    // counts of 4, 2, 4 become 2, 4, 4 with the first 4 still ahead.
    std::ranges::stable_sort(mapsSavedFiles, {}, &MapInfo::PlayerCount);

    while (entries_.size() < mapsSavedFiles.size()) AddEntry();
    WriteEntries();
    PressFilterMapsBy();
}

// The index is fixed for good, but not the map: after a refresh the same button loads whichever
// file then has that place.
void ScenarioList::AddEntry() {
    const int index = static_cast<int>(entries_.size());
    Button& button =
        ListRow(SelectMapsContent.content, "PressLoadFile:" + std::to_string(index), "", {}, {.gap = kTight});
    button.onClick = [&entry = button.object.Add<ButtonLoadMapOnMenu>(manager_, index)] { entry.PressLoadFile(); };
    entries_.push_back({&button, &Label(button, "MapPlayers", kNote.RightAligned().OneLine())});
}

void ScenarioList::WriteEntries() {
    for (size_t i = 0; i < mapsSavedFiles.size(); ++i) {
        const MapInfo& map = mapsSavedFiles[i];
        entries_[i].button->label.SetText(MapNameOf(map.FileName));
        entries_[i].playerCount->SetText(std::to_string(map.PlayerCount) + " " + Localized("players"));
    }
}

void ScenarioList::PressFilterMapsBy() {
    const int filter = SelectMapsByFilter.Value();
    // Goes through the entries and not the files, so that leftover buttons are hidden too. Testing
    // isListed first keeps the lookup within mapsSavedFiles.
    for (size_t i = 0; i < entries_.size(); ++i) {
        const bool isListed = i < mapsSavedFiles.size();
        entries_[i].button->SetActive(isListed && (filter == 0 || mapsSavedFiles[i].PlayerCount == filter + 1));
    }
    ScrollToTop();
}

void ScenarioList::Mark(std::optional<int> index) {
    // An empty index equals no number, so it clears every mark.
    for (int i = 0; i < std::ssize(entries_); ++i) entries_[i].button->SetSelected(i == index);
}
