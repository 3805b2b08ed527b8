/*
 * Keeps a record and a row of controls for every player slot. The rows are built once; Clear
 * resets and hides them, and Fill seats the players of a chosen board and shows their rows. A
 * handler writes its control's choice into the record, and Redraw carries the record back to the
 * controls when something else must change with it. Records hands out pointers into the fixed
 * array, which stay valid as long as this object does.
 */
#include "game/setup/player_rows.h"

#include "common/localization.h"
#include "common/player_colors.h"
#include "game/game_manager.h"
#include "game/setup/difficulty_words.h"

using namespace theme;

namespace {

constexpr float kCellGap = 4;
constexpr float kChoiceWidth = 96;
constexpr int kTeamCount = 4;

// "1", "2", ... up to the count, after what is given.
std::vector<std::string> Numbered(int count, std::vector<std::string> texts = {}) {
    for (int i = 1; i <= count; ++i) texts.push_back(std::to_string(i));
    return texts;
}

ui::Element& ColumnTitles(ui::Element& grid) {
    constexpr ui::TextLook kLook = kNote.Centred().OneLine();
    ui::Element& row = ui::Row(grid, {.gap = kCellGap});
    Caption(row, "setupPlayer", kLook, {.grow = 1});
    // Spans three controls and the two gaps between them: both faction buttons and the colour.
    Caption(row, "setupSideAndColor", kLook, {.width = 3 * kRowHeight + 2 * kCellGap});
    Caption(row, "setupStart", kLook, {.width = kChoiceWidth});
    Caption(row, "setupTeam", kLook, {.width = kChoiceWidth});
    return row;
}

}  // namespace

PlayerRows::PlayerRows(GameManager& manager, ui::Element& parent)
    : manager_(manager), table_(ui::Column(parent, {.gap = parent.GetLayout().gap})) {
    ui::Element& grid = ui::Grid(table_, {.columns = 2, .gap = kTight}, "PlayersList");
    // The grid has two columns, so the titles are added twice, once above each. Their margins
    // match those of the rows below.
    ColumnTitles(grid).EditLayout().margin.right = kTight;
    ColumnTitles(grid).EditLayout().margin.left = kTight;
    for (int i = 0; i < kMaxPlayers; ++i) BuildRow(grid, i);
    Divider(table_);
    // Must follow the building of the rows, because Redraw follows the pointers that BuildRow
    // sets.
    Clear();
}

void PlayerRows::BuildRow(ui::Element& grid, int playerNumber) {
    // Gives "PressColor:3" for row 3. The brackets make a std::string first; adding ":" directly
    // to the bare char pointer would not compile.
    const auto named = [&](const char* handler) { return handler + (":" + std::to_string(playerNumber)); };
    // Makes a callback that ignores whatever arguments it receives, so one adapter fits buttons,
    // text fields and dropdowns. It copies the handler and the row number, since both are gone
    // once BuildRow returns.
    const auto calling = [&](void (PlayerRows::*handler)(int)) {
        return [this, handler, playerNumber](const auto&...) { (this->*handler)(playerNumber); };
    };
    constexpr ui::Layout kSquare{.width = kRowHeight, .padding = kTight};
    constexpr ui::Layout kChoice{.width = kChoiceWidth};
    // Even rows fall in the left column and odd ones in the right, so the margin always faces the
    // middle.
    const ui::Insets apart = playerNumber % 2 == 0 ? ui::Insets{0, 0, kTight, 0} : ui::Insets{kTight, 0, 0, 0};

    Row& row = PlayersList[playerNumber];
    ui::Element& line = *(row.element = &ui::Row(grid, {.margin = apart, .gap = kCellGap}, named("PlayerRow")));
    row.type = &IconButton(line, named("PressChangeTypeOfPlayer"), "", calling(&PlayerRows::PressChangeTypeOfPlayer),
                           {.width = kRowHeight, .padding = 12});
    row.name = &Field(line, named("PressChangeName"), "", calling(&PlayerRows::PressChangeName), {.grow = 1});
    row.name->onEndEdit = calling(&PlayerRows::EndEditName);
    row.name->characterLimit = 16;
    row.difficulty = &LocalizedDropdown(line, named("PressOnChanceCPUDifficulty"), DifficultyKeys(),
                                        calling(&PlayerRows::PressOnChanceCPUDifficulty), {.grow = 1});
    row.alliance = &IconButton(line, named("PressFactionAlliance"), "icons/emblem_terran",
                               calling(&PlayerRows::PressFactionAlliance), kSquare);
    row.coalition = &IconButton(line, named("PressFactionCoalition"), "icons/emblem_bug",
                                calling(&PlayerRows::PressFactionCoalition), kSquare);
    // Keeps the plate inside the button, not the button, because the plate is what Redraw tints.
    row.color = &Plate(IconButton(line, named("PressColor"), "", calling(&PlayerRows::PressColor), kSquare),
                       "skin/bar_fill", {.anchor = ui::Anchor::Fill, .margin = 12});
    // Has no options until Fill knows how many players there are.
    row.startPosition =
        &Dropdown(line, named("PressOnChanceStartPos"), {}, calling(&PlayerRows::PressOnChanceStartPos), kChoice);
    // The dash takes row 0, so row n is team n and the value is stored without a shift, unlike the
    // start position.
    row.team = &Dropdown(line, named("PressOnChanceTeam"), Numbered(kTeamCount, {"–"}),
                         calling(&PlayerRows::PressOnChanceTeam), kChoice);

    // Refers to the field itself and not to the local row, so it can run again at each change of
    // language. The call below writes the first text; slot 0 suggests number 1.
    const auto suggestName = [&field = *row.name, playerNumber] {
        field.placeholder.SetText(Localized("setupPlayer") + " " + std::to_string(playerNumber + 1));
    };
    suggestName();
    OnLanguageChange(line, suggestName);
}

// Sets the whole row from its record except the text of the name field, which stays as typed.
// Start positions count from 1 and dropdown rows from 0, so position 3 selects row 2.
void PlayerRows::Redraw(Row& row) {
    constexpr float kUnchosenAlpha = 0.35f;
    const PlayerInfo& info = row.info;
    row.element->SetActive(info.WillPlay);
    row.type->icon.SetSprite(info.isHumanPlayer ? "icons/human" : "icons/cpu");
    row.name->SetActive(info.isHumanPlayer);
    row.difficulty->SetActive(!info.isHumanPlayer);
    row.difficulty->SetValue(static_cast<int>(info.cpuDifficlty));
    row.alliance->SetSelected(info.faction == Faction::Terran);
    row.coalition->SetSelected(info.faction == Faction::Bug);
    // Reads the selection that the two lines above have just set, so it has to come after them.
    for (Button* side : {row.alliance, row.coalition})
        side->icon.object.SetAlpha(side->IsSelected() ? 1 : kUnchosenAlpha);
    row.color->paint.color = playerPossibleColors[info.currentColor];
    row.startPosition->SetValue(info.startingPos - 1);
    row.team->SetValue(info.team);
}

void PlayerRows::Clear() {
    table_.SetActive(false);
    for (Row& row : PlayersList) {
        row.info.ResetPlayerInfo();
        Redraw(row);
    }
}

// Clearing first hides the rows left over from a board with more players. With one human and a
// count of 3, row 0 is human and rows 1 and 2 are CPU players, with colours 0 to 2 and start
// positions 1 to 3.
void PlayerRows::Fill(int playerCount, int credits, const std::function<void(PlayerInfo&)>& adjust) {
    Clear();
    numberOfPlayers = std::clamp(playerCount, 0, kMaxPlayers);
    table_.SetActive(numberOfPlayers > 0);
    for (int i = 0; i < numberOfPlayers; ++i) {
        Row& row = PlayersList[i];
        // The score stays for as long as the board scene lives. What belongs to the last board goes: the CPU's
        // working lists point into it, and a view saved on it could show the next one's backdrop, so each human's
        // first turn opens on his start position.
        PlayerInfo& info = row.info;
        // The new record is complete before it is assigned, so the kills and losses read here are
        // still the old ones. Fields that are not named fall back to their defaults.
        info = {.WillPlay = true,
                .isHumanPlayer = i < numberOfHumanPlayers,
                .currentColor = i,
                .startingPos = i + 1,
                .currentCredits = credits,
                .kills = info.kills,
                .losses = info.losses};
        // The adjustment and the list of positions both come before Redraw, which shows the former
        // and selects a row in the latter.
        adjust(info);
        row.startPosition->SetOptions(Numbered(numberOfPlayers));
        Redraw(row);
    }
}

std::vector<PlayerInfo*> PlayerRows::Records() {
    std::vector<PlayerInfo*> records;
    for (Row& row : PlayersList) records.push_back(&row.info);
    return records;
}

// Reads the fields and not the records, because Fill resets the records but leaves the typed text
// alone.
std::vector<std::string> PlayerRows::TypedNames() const {
    std::vector<std::string> names;
    for (const Row& row : PlayersList) {
        names.push_back(row.name->GetText().empty() ? row.name->placeholder.GetText() : row.name->GetText());
    }
    return names;
}

void PlayerRows::PressChangeTypeOfPlayer(int playerNumber) {
    Row& row = PlayersList[playerNumber];
    row.info.isHumanPlayer = !row.info.isHumanPlayer;
    Redraw(row);
}

void PlayerRows::PressChangeName(int playerNumber) {
    Row& row = PlayersList[playerNumber];
    row.info.playerName = row.name->GetText();
    manager_.isNameEditing = true;
}

// Stores the final text through PressChangeName, which raises isNameEditing, so the flag can only
// be lowered afterwards.
void PlayerRows::EndEditName(int playerNumber) {
    PressChangeName(playerNumber);
    manager_.isNameEditing = false;
}

void PlayerRows::PressOnChanceCPUDifficulty(int playerNumber) {
    Row& row = PlayersList[playerNumber];
    row.info.cpuDifficlty = static_cast<Difficulty>(row.difficulty->Value());
}

void PlayerRows::ChooseFaction(int playerNumber, Faction faction) {
    PlayersList[playerNumber].info.faction = faction;
    Redraw(PlayersList[playerNumber]);
}

void PlayerRows::PressColor(int playerNumber) {
    Row& row = PlayersList[playerNumber];
    row.info.currentColor = (row.info.currentColor + 1) % static_cast<int>(playerPossibleColors.size());
    Redraw(row);
}

// Whoever held the chosen position moves to the lowest one that is free.
void PlayerRows::PressOnChanceStartPos(int playerNumber) {
    // Reads the dropdowns, where the new choice already shows, while the other records still hold
    // their old positions. Say three players hold 1, 2 and 3 and the first picks 3: the rows are
    // {2, 1, 2}, row 0 is free, and the third player moves to position 1.
    std::vector<int> chosen;
    for (int i = 0; i < numberOfPlayers; ++i) chosen.push_back(PlayersList[i].startPosition->Value());
    const int position = PlayersList[playerNumber].info.startingPos = chosen[playerNumber] + 1;

    const int free = GetValueNoOnList(chosen);
    // When free is -1 no position was taken twice, so nobody has to move.
    for (int i = 0; i < numberOfPlayers && free != -1; ++i) {
        if (i == playerNumber || PlayersList[i].info.startingPos != position) continue;
        PlayersList[i].info.startingPos = free + 1;
        return Redraw(PlayersList[i]);
    }
}

void PlayerRows::PressOnChanceTeam(int playerNumber) {
    Row& row = PlayersList[playerNumber];
    row.info.team = row.team->Value();
}

// A list with a repeated entry has fewer different values than its size, so one is sure to be
// missing: {2, 1, 2} gives 0, while {0, 1, 2} gives -1.
int PlayerRows::GetValueNoOnList(const std::vector<int>& thisList) {
    for (int value = 0; value < std::ssize(thisList); ++value) {
        if (!Holds(thisList, value)) return value;
    }
    return -1;
}
