/*
 * Lays out the panel once and then rewrites its sprite, texts and colours. Refresh reads the
 * current human's figures from the generator and the turn cycle; the colours are set apart from
 * it, by RefreshUIColors.
 */
#include "game/hud/top_panel.h"

#include "board/map_generator.h"
#include "common/localization.h"
#include "common/theme.h"
#include "game/game_manager.h"
#include "game/hud/hud_pictures.h"

namespace {

using namespace theme;
using ui::Anchor;

// The minimum width lets the credits change their number of digits without moving the figure
// beside them, until the text outgrows it.
ui::Text& Figure(ui::Element& panel, std::string name, std::string_view icon, Color color, float minWidth) {
    ui::Element& row = ui::Row(panel, {.gap = kTight});
    Icon(row, icon, kIconSize, color);
    return Label(row, std::move(name), kValue.Sized(26).Colored(color), {.minWidth = minWidth});
}

}  // namespace

TopPanel::TopPanel(GameManager& manager, ui::Element& parent)
    : HudPart(manager),
      PlayerTopInfoPanel(Panel(parent, "PlayerTopInfoPanel",
                               {.height = 96, .flow = ui::Flow::Row, .padding = {kGap, 0, kPad, 4}, .gap = kGap})),
      glow_(Plate(PlayerTopInfoPanel, "skin/glow", {.anchor = Anchor::Left, .width = 112, .height = 96})),
      stripe_(Plate(PlayerTopInfoPanel, "skin/white",
                    {.anchor = Anchor::Bottom, .margin = {4, 0, 22, 3}, .width = ui::kFill, .height = 5})),
      emblem_(Icon(PlayerTopInfoPanel, "", 80)),
      credits_(Figure(PlayerTopInfoPanel, "Credits", "icons/credits", kAccent, 140)),
      turn_(Figure(PlayerTopInfoPanel, "TurnCounter", "icons/turn", kInk, 0)) {
    glow_.object.name = "TopPanelGlow";
    // Refresh joins the translated word with numbers, so a change of language has to build both
    // texts again.
    OnLanguageChange(PlayerTopInfoPanel, [this] { Refresh(); });
}

void TopPanel::Refresh() {
    const PlayerInfo* player = Player();
    // Without a current player the panel keeps what it last showed.
    if (!player) return;
    // The income is asked for by a slot that counts from 0, while the turn holds a player number
    // from 1: player 2 is slot 1.
    const int income = generator.turns.GetTotalCreditsToGetNextTurn(generator.currentHumanPlayerIndexTurn - 1);
    emblem_.SetSprite(EmblemOf(player->faction));
    credits_.SetText(std::to_string(player->currentCredits) + "\n+" + std::to_string(income) + "/" + Localized("turn"));
    turn_.SetText(Localized("turn") + "\n" + std::to_string(generator.turnCounter));
}

void TopPanel::RefreshUIColors() {
    glow_.paint.color = stripe_.paint.color = generator.players.ColorOf(generator.currentHumanPlayerIndexTurn);
}
