/*
 * Shows whose CPU turn it is, in that player's colour. Show stores the number and Redraw builds
 * the text from it, so a language change can repeat Redraw alone, while Update moves the line
 * below the tile info.
 */
#include "game/hud/cpu_turn_line.h"

#include "board/map_generator.h"
#include "common/localization.h"
#include "common/theme.h"
#include "common/widgets/alpha_fader.h"
#include "game/board_input/board_input.h"
#include "game/game_manager.h"
#include "game/setup/difficulty_words.h"

using namespace theme;

CpuTurnLine::CpuTurnLine(GameManager& manager)
    : HudPart(manager),
      plate_(Plate(manager.hudLayer, "skin/panel",
                   {.anchor = ui::Anchor::Top, .margin = kScreenMargin, .padding = {kWide, kGap}})),
      CurrentPlayerTurnText(Label(plate_, "CurrentPlayerTurnText", kHeading.Sized(32)).object.Add<AlphaFader>()) {
    CurrentPlayerTurnText.alphaMinLimit = 0.75f;
    OnLanguageChange(plate_, [this] { Redraw(); });
}

// The number must be stored before Redraw, which reads it.
void CpuTurnLine::Show(int playerNumber) {
    playerNumber_ = playerNumber;
    const Color color = generator.players.ColorOf(playerNumber);
    CurrentPlayerTurnText.SetNewColor(color.r, color.g, color.b, 1);
    Redraw();
    plate_.SetActive(true);
}

void CpuTurnLine::Hide() { plate_.SetActive(false); }

void CpuTurnLine::Update() {
    if (!plate_.IsShown()) return;
    const TileInfo& tileInfo = manager.boardInput.tileInfo;
    const bool below = tileInfo.TileInfoPanel.IsShown() && tileInfo.IsAtTop();
    // With a tile info 100 high at the top, the margin becomes 16 + 100 + kTight; otherwise it is
    // 16. The layout is edited only when the value differs, not on every frame.
    const float top = kScreenMargin + (below ? tileInfo.TileInfoPanel.Size().y + kTight : 0);
    if (top != plate_.GetLayout().margin.top) plate_.EditLayout().margin.top = top;
}

void CpuTurnLine::Redraw() {
    const PlayerInfo* player = generator.players.Find(playerNumber_);
    // A language change can come before the first Show, while the number is still 0. If no player
    // is found, the text stays as it is.
    if (!player) return;
    CurrentPlayerTurnText.SetText("(" + GetDifficultyString(player->cpuDifficlty) + ") " + Localized("playerPlaying") +
                                  " " + std::to_string(playerNumber_) + " " + Localized("turn"));
}
