/*
 * Runs the announcement as routines on CurrentPlayerTurnPanel, so that Stop can end them all at
 * once. After an ally, or with a single human, the banner closes by itself and the turn begins.
 * After an enemy the turn begins behind a black screen, which stays until the start button is
 * pressed. The press starts another routine, and isHandingOver_ makes that one wait for the turn
 * change to finish.
 */
#include "game/hud/turn_banner.h"

#include "board/map_generator.h"
#include "common/theme.h"
#include "game/camera/camera_rts.h"
#include "game/game_manager.h"
#include "game/hud/hud_pictures.h"

namespace {

using namespace theme;
using ui::Anchor;

constexpr float kCoverSeconds = 0.25f;
constexpr float kCoveredPause = 0.1f;
constexpr float kRevealSeconds = 0.5f;

}  // namespace

TurnBanner::TurnBanner(GameManager& manager)
    : HudPart(manager),
      CurrentPlayerTurnPanel(ui::Stack(manager.dialogLayer, {.anchor = Anchor::Fill}, "CurrentPlayerTurnPanel")),
      blackScreen_(theme::BlackFader(CurrentPlayerTurnPanel, "HandoverScreen")),
      glow_(Plate(blackScreen_, "skin/glow", {.width = 1500, .height = 800})),
      banner_(Plate(CurrentPlayerTurnPanel, "skin/banner",
                    {.width = 1500, .height = 220, .flow = ui::Flow::Row, .gap = kWide, .justify = ui::Align::Centre})),
      emblem_(Icon(banner_, "", 170)),
      words_(ui::Column(banner_, {.maxWidth = 920})),
      name_(Label(words_, "TurnBannerName", kTitle.Sized(68).Shadowed())),
      call_(Caption(words_, "hudYourTurn", kHeading.Shadowed())),
      startButton_(PlainButton(banner_, "PressStartTurnOfHumanPlayer", {"hudStartTurn", "icons/play"},
                               [this] { PressStartTurnOfHumanPlayer(); },
                               {.anchor = Anchor::Bottom, .margin = {0, 0, 0, -136}, .height = 96, .minWidth = 400})) {
    startButton_.mark.SetSprite("skin/frame");
    startButton_.SetSelected(true);
}

void TurnBanner::SetInfoPlayerTurnPanel() {
    // Ends whatever an earlier turn left running before a new routine starts, so two of them never
    // drive the same banner.
    Stop();
    if (!Player()) return;
    CurrentPlayerTurnPanel.object.StartRoutine(
        generator.turns.PreviousHumanPlayerWasEnemy() ? PutNewTurnForHumanWithBlackFader() : SetPlayerTurnPanelOut());
}

void TurnBanner::PressStartTurnOfHumanPlayer() {
    PlayClick();
    // The banner goes at once, while the black screen stays until AfterPressStartTurn lifts it.
    ClosePanelWithAnimationScaleOnlyOneSide(banner_);
    CurrentPlayerTurnPanel.object.StartRoutine(AfterPressStartTurn());
}

// Leaves the routines running, so one that is still waiting goes on to LetTurnBegin.
void TurnBanner::Hide() {
    blackScreen_.SetActive(false);
    banner_.SetActive(false);
}

void TurnBanner::Stop() {
    CurrentPlayerTurnPanel.object.StopAllRoutines();
    // The routine that would have cleared this has just been ended, so it is cleared by hand.
    isHandingOver_ = false;
    Hide();
}

// Needs a current player, which SetInfoPlayerTurnPanel has checked before it starts a routine.
void TurnBanner::Open(bool withStartButton) {
    const Color color = generator.players.ColorOf(generator.currentHumanPlayerIndexTurn);
    banner_.paint.color = name_.color = startButton_.mark.paint.color = startButton_.icon.paint.color = color;
    glow_.paint.color = color.WithAlpha(0.22f);
    name_.SetText(Player()->playerName);
    emblem_.SetSprite(EmblemOf(Player()->faction));
    startButton_.SetActive(withStartButton);
    OpenPanelWithAnimationScaleOnlyOneSide(banner_);
}

void TurnBanner::LetTurnBegin() {
    manager.hud.ButtonEndTurn.SetActive(true);
    generator.turns.canContinueStartingTurn = true;
}

FrameRoutine TurnBanner::SetPlayerTurnPanelOut() {
    Open(false);
    // A lone human sees the banner for 1 second, several allied ones for 2, as they need to read
    // whose turn it is.
    co_await Seconds(generator.players.GetNumberOfHumanPlayers() < 2 ? 1 : 2);
    ClosePanelWithAnimationScaleOnlyOneSide(banner_);
    LetTurnBegin();
}

// The next human's units have already healed and captured, in plain view, so the screen is black from the first frame
// and only its glow fades in.
FrameRoutine TurnBanner::PutNewTurnForHumanWithBlackFader() {
    isHandingOver_ = true;
    blackScreen_.SetActive(true);
    blackScreen_.object.SetAlpha(1);
    glow_.object.SetAlpha(0);
    TweenAlpha(glow_, 1, kCoverSeconds);
    Open(true);
    // The turn is held for 0.25 + 0.1 = 0.35 seconds, until the glow has faded in.
    co_await Seconds(kCoverSeconds + kCoveredPause);
    LetTurnBegin();
    // LetTurnBegin has just released the turn cycle; the handover lasts until that cycle reports
    // that it is done.
    co_await Until([&] { return !generator.turns.IsChangingTurn(); });
    isHandingOver_ = false;
}

FrameRoutine TurnBanner::AfterPressStartTurn() {
    // The button can be pressed while the turn is still changing. Waiting here keeps the board
    // covered until it has changed.
    if (isHandingOver_) co_await Until([&] { return !isHandingOver_; });
    // Sight and camera are set while the screen is still black; after the fade the next human
    // would see the board as the last one left it.
    if (generator.players.GetNumberOfHumanPlayers() > 1 && manager.settings.hasFogOfwar)
        generator.sight.SetInitialLineOfSightForPlayerGroups();
    manager.camera.JumpTo(manager.camera.target.Position());  // a glide would tell where the last human was looking
    TweenAlpha(blackScreen_, 0, kRevealSeconds);
    // Switching the screen off before the tween ends would cut the fade short.
    co_await Until([&] { return !IsTweening(blackScreen_); });
    blackScreen_.SetActive(false);
}
