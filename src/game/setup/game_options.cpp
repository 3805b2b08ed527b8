/*
 * Builds the row of options for the next game and applies each choice at once. The check boxes
 * start from manager.settings and write back to it, so no copy of the rules is kept here. The
 * starting money lives in the dropdown, as a row that GetStartingMoney turns into an amount, and a
 * change of it goes straight into the player records.
 */
#include "game/setup/game_options.h"

#include "game/game_manager.h"

using namespace theme;

namespace {

constexpr int kStartingMoney[] = {500, 1000, 2000, 5000, 10000};
// Counts from 0, so the dropdown opens at 1000.
constexpr int kFirstChoice = 1;

// The rule changes first and the button is then set from it, so the mark shows the setting itself.
void Flip(bool& rule, Toggle& button) {
    rule = !rule;
    button.SetOn(rule);
}

}  // namespace

GameOptions::GameOptions(GameManager& manager, ui::Element& parent)
    : row(ui::Row(parent, {.gap = kPad})), manager_(manager) {
    ui::Element& money = ui::Column(row, {.width = 250, .gap = kTight});
    Caption(money, "setupStartingCredits", kNote.OneLine().Centred());
    std::vector<std::string> amounts;
    for (const int amount : kStartingMoney) amounts.push_back(std::to_string(amount));
    ui::Element& choice = ui::Row(money, {.gap = kTight});
    Icon(choice, "icons/credits", 48, kAccent);
    ButtonStartingCredits = &Dropdown(choice, "ButtonStartingCredits", std::move(amounts),
                                      [this](int) { PressOnChangeStartingCredits(); }, {.grow = 1});
    ButtonStartingCredits->SetValue(kFirstChoice);

    ui::Element& rules = ui::Grid(row, {.grow = 1, .columns = 2, .gap = 4});
    // The closure copies handler, a parameter that is gone by the time of a click, but refers to
    // the button, which lives on in the grid.
    const auto add = [&](std::string name, const Face& face, bool isOn, void (GameOptions::*handler)(Toggle&)) {
        Toggle& button = CheckBox(rules, std::move(name), face, {});
        button.SetOn(isOn);
        button.onClick = [this, handler, &button] { (this->*handler)(button); };
    };
    const MatchSettings& settings = manager.settings;
    add("ButtonFogOfWar", {"setupFogOfWar", "icons/fog"}, settings.hasFogOfwar, &GameOptions::PressFogOfWar);
    add("ButtonUnlimitedFuel", {"setupUnlimitedFuel", "icons/fuel"}, settings.unlimitedFuel,
        &GameOptions::PressUnlimitedFuel);
    add("ButtonHasCommanderUnit", {"setupCommander", "icons/commander"}, settings.hasCommanderUnit,
        &GameOptions::PressCommanderUnitEnableDisable);
    add("ButtonUnlimitedAmmo", {"setupUnlimitedAmmo", "icons/ammo"}, settings.unlimitedAmmunition,
        &GameOptions::PressUnlimitedAmmo);
}

// The dropdown's texts were made from this array in its order, so row 3 gives 5000.
int GameOptions::GetStartingMoney() const { return kStartingMoney[ButtonStartingCredits->Value()]; }

// Overwrites the credits in every slot's record, including the slots that do not play.
void GameOptions::PressOnChangeStartingCredits() {
    for (PlayerInfo* player : manager_.scenarios.players.Records()) player->currentCredits = GetStartingMoney();
}

void GameOptions::PressFogOfWar(Toggle& button) { Flip(manager_.settings.hasFogOfwar, button); }
void GameOptions::PressCommanderUnitEnableDisable(Toggle& button) { Flip(manager_.settings.hasCommanderUnit, button); }
void GameOptions::PressUnlimitedFuel(Toggle& button) { Flip(manager_.settings.unlimitedFuel, button); }
void GameOptions::PressUnlimitedAmmo(Toggle& button) { Flip(manager_.settings.unlimitedAmmunition, button); }
