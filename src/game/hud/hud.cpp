#include "game/hud/hud.h"

#include "board/map_generator.h"
#include "common/theme.h"
#include "game/game_manager.h"

namespace {

using namespace theme;
using ui::Anchor;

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

Hud::Hud(GameManager& manager)
    : HudPart(manager),
      topLeft_(
          ui::Column(manager.hudLayer,
                     {.anchor = Anchor::TopLeft, .margin = kScreenMargin, .gap = kTight, .align = ui::Align::Start})),
      topRow_(ui::Row(topLeft_, {.gap = kTight, .align = ui::Align::Stretch})),
      bottomRight_(ui::Column(
          manager.hudLayer,
          {.anchor = Anchor::BottomRight, .margin = kScreenMargin, .width = 320, .height = 184, .gap = kTight})),
      topPanel(manager, topRow_),
      objectives(manager, topRow_, topLeft_),
      score(manager, topRow_, topLeft_),
      abilityBar(manager),
      unitCycler(manager, bottomRight_),
      ButtonEndTurn(PrimaryButton(bottomRight_, "ButtonEndTurn", {"hudEndTurn", "icons/end_turn"},
                                  [this] { generator.turns.ClickOn_NextTurn(); },
                                  {.height = 96, .padding = {kGap, 0}})),
      unitActions(manager),
      unitPanel(manager, unitActions),
      cpuTurnLine(manager),
      recruitPanel(manager),
      turnBanner(manager) {
    manager.hudLayer.object.Add<EveryFrame>([this] { Update(); });
    Hide();
}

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
    score.SetButtonShown(manager.settings.currentTypeOfGame == GameMode::Scenario);
    if (manager.settings.IsCampaign()) {
        objectives.RefreshObjectives();
    } else {
        objectives.Hide();
    }
}

void Hud::ShowFinalScore() {
    turnBanner.Hide();
    score.ShowScorePanel();
}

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
    if (recruitPanel.IsOpen()) recruitPanel.CloseRecruitUnitsPanel();
    // The first turn can be ended under its banner, which would then bring the button back during the CPU turns.
    turnBanner.Stop();
    ButtonEndTurn.SetActive(false);
}

bool Hud::IsEndTurnShown() const { return ButtonEndTurn.IsShown(); }

void Hud::Update() {
    abilityBar.Update();
    unitCycler.Update();
    unitPanel.Update();
}
