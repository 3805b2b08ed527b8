/*
 * Lists a transport's passengers, one row each. Refresh fills the rows from the passengers in
 * their order, and a row's index is also the passenger's index in the transport, which a press
 * passes on to UnitActions. Rows are made when needed and kept for later transports.
 */
#include "game/hud/passenger_list.h"

#include "board/map_generator.h"
#include "common/theme.h"
#include "game/hud/hud_pictures.h"

namespace {

using namespace theme;

// 7 and more is green, 4 to 6 orange, 3 and less red.
constexpr Color HealthColor(int health) {
    return health > 6 ? Color{0, 0.5f, 0} : health > 3 ? Color{1, 0.5f, 0} : Color{1, 0, 0};
}

}  // namespace

PassengerList::PassengerList(GameManager& manager, ui::Element& parent, UnitActions& actions)
    : HudPart(manager),
      actions_(actions),
      UnitInfo_TransportUnits(Panel(parent, "UnitInfo_TransportUnits", {.width = 560, .padding = 12, .gap = 4})) {}

// The pointers must not be null, as each is read. With three rows and two passengers, the third
// row is hidden and skipped before the list would be read past its end.
void PassengerList::Refresh(const std::vector<UnitCharacter*>& unitsOnTransport) {
    UnitInfo_TransportUnits.SetActive(!unitsOnTransport.empty());
    while (rows_.size() < unitsOnTransport.size()) AddRow();
    // Rows count from 0, so -1 matches none and clears every mark.
    MarkUnloading(-1);
    for (size_t index = 0; index < rows_.size(); ++index) {
        const Row& row = rows_[index];
        row.button.SetActive(index < unitsOnTransport.size());
        if (index >= unitsOnTransport.size()) continue;

        const UnitCharacter& unit = *unitsOnTransport[index];
        row.button.icon.SetSprite(ClassIconOf(unit.typeOfUnit));
        row.button.label.SetText(unit.GetName());
        row.rank.SetSprite(RankIconOf(Faction::Terran, unit.veterancyLevel));
        // Level 0 has no rank icon, so the image is hidden instead.
        row.rank.SetActive(unit.veterancyLevel > 0);
        row.moves.value.SetNumber(unit.NumberOfMoves);
        row.health.SetNumber(unit.currentHealth);
        row.healthBox.paint.color = row.health.color = HealthColor(unit.currentHealth);
    }
}

void PassengerList::PressUnitOnTransport(int index) {
    actions_.PressUnitOnTransport(index);
    const Selection& selection = generator.selection;
    // The mark follows the selection as it stands after the press, so a press that arms nothing
    // sets no mark.
    if (selection.isDeployingFromTransport && selection.indexOfUnitInTransportToDeploy == index) MarkUnloading(index);
}

void PassengerList::MarkUnloading(int armed) {
    for (int index = 0; index < std::ssize(rows_); ++index) {
        rows_[index].button.SetSelected(index == armed);
        rows_[index].unloadMark.SetActive(index == armed);
    }
}

void PassengerList::AddRow() {
    // Taken before the row is added, so it equals the row's place in rows_. The callback keeps it,
    // which holds because rows are never removed or reordered.
    const int index = static_cast<int>(rows_.size());
    const std::string number = ":" + std::to_string(index);
    // The icon only fills the place until Refresh, the one caller, sets the passenger's class.
    Button& button = ListRow(UnitInfo_TransportUnits, "PressUnitOnTransport" + number, {"", "icons/class_infantry"},
                             [this, index] { PressUnitOnTransport(index); }, {.padding = {12, 0}, .gap = kTight});
    ui::Image& rank = Icon(button, "", 28, kAccent);
    Stat& moves = MakeStat(button, "PassengerMoves" + number, "icons/moves", {.width = 64, .gap = 4});
    ui::Image& healthBox = Plate(button, "skin/frame", {.width = 56, .height = 46, .flow = ui::Flow::Stack});
    ui::Text& health = Label(healthBox, "PassengerHealth" + number, kValue.Sized(26));
    // The mark keeps its room while hidden, so that the figures of every row stay in line.
    ui::Image& unloadMark = Icon(ui::Row(button, {.width = 36, .height = 36}), "icons/unload", 36, kAccent);
    unloadMark.object.name = "PassengerUnload" + number;
    // The values must follow the order of Row's fields. Three of them are images, so swapping
    // those would still compile.
    rows_.push_back({button, rank, moves, healthBox, health, unloadMark});
}
