/*
 * Fills a drawer's box with one row for each player slot. The rows are built when a refresh first
 * needs them and are then reused, so later refreshes just write new values into them. Opening the
 * drawer refreshes it, whether by the button or by ShowScorePanel.
 */
#include "game/hud/score_panel.h"

#include "board/map_generator.h"
#include "common/theme.h"

namespace {

using namespace theme;

// Headings and rows share this width, so the figures line up under their captions.
constexpr ui::Layout kFigure{.width = 104};
constexpr ui::TextLook kCell = kBody.Sized(26).OneLine();

ui::Element& MakeBox(ui::Element& parent) {
    ui::Element& box = Panel(parent, "ScorePanelToDisplay", {.width = 520, .padding = {kPad, kGap}, .gap = 1});
    ui::Element& heading = ui::Row(box, {.gap = kTight});
    Caption(heading, "hudScore", kCell.Bold().Colored(kAccent), {.grow = 1});
    Caption(heading, "hudKills", kCell.RightAligned().Colored(kMuted), kFigure);
    Caption(heading, "hudLosses", kCell.RightAligned().Colored(kMuted), kFigure);
    Divider(box);
    return box;
}

}  // namespace

ScorePanel::ScorePanel(GameManager& manager, ui::Element& buttonParent, ui::Element& boxParent)
    : HudPart(manager),
      drawer_(
          buttonParent, "ButtonScore", "icons/score", [this] { PressScoreButton(); }, MakeBox(boxParent)) {}

void ScorePanel::PressScoreButton() {
    PlayClick();
    drawer_.IsOpen() ? HideScorePanel() : ShowScorePanel();
}

void ScorePanel::ShowScorePanel() {
    drawer_.SetOpen(true);
    RefreshScorePanel();
}

void ScorePanel::RefreshScorePanel() {
    const std::vector<PlayerInfo*>& players = generator.playersInfo;
    while (ScorePlayerList.size() < players.size()) AddRow();
    for (size_t slot = 0; slot < players.size(); ++slot) {
        const Row& row = ScorePlayerList[slot];
        // A slot that does not play keeps its row, hidden, so that a row's index stays equal to
        // its slot.
        row.whole.SetActive(players[slot]->WillPlay);
        // Colours go by player number, which counts from 1: slot 0 takes the colour of player 1.
        row.swatch.paint.color = generator.players.ColorOf(static_cast<int>(slot) + 1);
        row.name.SetText(players[slot]->playerName);
        row.kills.SetNumber(players[slot]->kills);
        row.losses.SetNumber(players[slot]->losses);
    }
}

void ScorePanel::SetButtonShown(bool shown) { drawer_.button.SetActive(shown); }

void ScorePanel::AddRow() {
    const std::string slot = ":" + std::to_string(ScorePlayerList.size());
    ui::Element& row = ui::Row(drawer_.box, {.height = 34, .gap = kTight});
    // Braces evaluate from left to right, so the icon, name, kills and losses join the row in this
    // order, which must also match the members of Row.
    ScorePlayerList.push_back({row, Icon(row, "skin/knob", 24), Label(row, "ScoreName" + slot, kCell, {.grow = 1}),
                               Label(row, "ScoreKills" + slot, kCell.Bold().RightAligned(), kFigure),
                               Label(row, "ScoreLosses" + slot, kCell.Bold().RightAligned(), kFigure)});
}
