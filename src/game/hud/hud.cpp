/*
 * Puts the HUD together and leads it through a game. The constructor makes the corner containers
 * and hands them to the parts that live there. The public calls then switch the parts on and off
 * at the steps of a game, while Update, run every frame, settles what depends on the recruit panel
 * and the outcome.
 */
#include "game/hud/hud.h"

#include "board/map_generator.h"
#include "common/theme.h"
#include "game/game_manager.h"

namespace {

using namespace theme;
using ui::Anchor;

// Lets a plain object take part in the frame loop: Hud is no Component, so it hangs this one on
// the HUD layer and gets its Update called through step_.
class EveryFrame final : public Component {
public:
    EveryFrame(SceneObject& object, std::function<void()> step) : Component(object), step_(std::move(step)) {
        SetUpdating(true);
    }

    void Update(float) override { step_(); }

private:
    std::function<void()> step_;
};

}  // namespace

// Members are initialised in the order of the class, so the containers must stay declared above
// the parts that are built into them, and unitActions above unitPanel, which takes it.
Hud::Hud(GameManager& manager)
    : HudPart(manager),
      topLeft_(
          ui::Column(manager.hudLayer,
                     {.anchor = Anchor::TopLeft, .margin = kScreenMargin, .gap = kTight, .align = ui::Align::Start})),
      topRow_(ui::Row(topLeft_, {.gap = kTight, .align = ui::Align::Stretch})),
      drawers_(ui::Column(topLeft_, {.gap = kTight})),
      bottomLeft_(ui::Column(manager.hudLayer, {.anchor = Anchor::BottomLeft, .margin = kScreenMargin})),
      bottomRight_(ui::Column(manager.hudLayer, {.anchor = Anchor::BottomRight,
                                                 .margin = kScreenMargin,
                                                 .width = kCornerWidth,
                                                 .height = kCornerHeight,
                                                 .gap = kTight})),
      lessons(ui::Stack(manager.hudLayer, {.anchor = Anchor::Fill})),
      topPanel(manager, topRow_),
      objectives(manager, topRow_, drawers_),
      score(manager, topRow_, drawers_),
      abilityBar(manager),
      unitCycler(manager, bottomRight_),
      ButtonEndTurn(PrimaryButton(bottomRight_, "ButtonEndTurn", {"hudEndTurn", "icons/end_turn"},
                                  [this] { generator.turns.ClickOn_NextTurn(); },
                                  {.height = 96, .padding = {kGap, 0}})),
      unitActions(manager),
      unitPanel(manager, bottomLeft_, unitActions),
      cpuTurnLine(manager),
      recruitPanel(manager),
      turnBanner(manager) {
    // The callback keeps a pointer to this Hud, which must therefore live as long as the component
    // is updated.
    manager.hudLayer.object.Add<EveryFrame>([this] { Update(); });
    // Hide reaches into most of the parts, so it can run only once all are built.
    Hide();
}

// Stop and HideScorePanel clear what an earlier game may have left, as on a restart. The score
// button and the objectives wait for AnnounceFirstTurn.
void Hud::ShowForGame() {
    Stop();
    score.HideScorePanel();
    topPanel.PlayerTopInfoPanel.SetActive(true);
    abilityBar.bar.SetActive(true);
    unitCycler.ButtonCycleUnits.SetActive(true);
    ButtonEndTurn.SetActive(true);
    RefreshTopPanel();
}

void Hud::AnnounceFirstTurn() {
    turnBanner.SetInfoPlayerTurnPanel();
    // Called with false as well, so that a button left from a scenario goes away in another mode.
    score.SetButtonShown(manager.settings.currentTypeOfGame == GameMode::Scenario);
    if (manager.settings.IsCampaign()) {
        objectives.RefreshObjectives();
    } else {
        objectives.Hide();
    }
}

void Hud::ShowFinalScore() {
    turnBanner.Hide();
    recruitPanel.Close();
    score.ShowScorePanel();
}

// Also runs when nothing is open, from the constructor by way of Hide, so it uses the recruit
// panel's silent Close.
void Hud::Stop() {
    turnBanner.Stop();
    cpuTurnLine.Hide();
    recruitPanel.Close();
}

void Hud::Hide() {
    Stop();
    topPanel.PlayerTopInfoPanel.SetActive(false);
    objectives.Hide();
    score.SetButtonShown(false);
    score.HideScorePanel();
    abilityBar.bar.SetActive(false);
    unitCycler.ButtonCycleUnits.SetActive(false);
    ButtonEndTurn.SetActive(false);
    unitPanel.SetUnitsInfoPanel(false);
}

void Hud::RefreshTopPanel() {
    topPanel.Refresh();
    abilityBar.Refresh();
    recruitPanel.RefreshUnitsRecruitPriceAndColor();
}

void Hud::OnTurnEnded() {
    // CloseRecruitUnitsPanel plays a click, which would sound at the end of every turn without
    // this check.
    if (recruitPanel.IsOpen()) recruitPanel.CloseRecruitUnitsPanel();
    // The first turn can be ended under its banner, which would then bring the button back during the CPU turns.
    turnBanner.Stop();
    ButtonEndTurn.SetActive(false);
}

bool Hud::IsEndTurnShown() const { return ButtonEndTurn.IsShown(); }

// These containers are set anew each frame, so a SetActive on them from elsewhere, even on the
// public lessons, lasts only until the next one. To hide something for longer, switch the part
// inside the container.
void Hud::Update() {
    // These would stick out from under the recruit panel, and the last from under the end panel.
    drawers_.SetActive(!recruitPanel.IsOpen());
    lessons.SetActive(!recruitPanel.IsOpen());
    bottomLeft_.SetActive(!recruitPanel.IsOpen() && manager.outcome == Outcome::None);

    abilityBar.Update();
    unitCycler.Update();
    unitPanel.Update();
    cpuTurnLine.Update();
}
