#include "game/flow/game_flow.h"

#include "board/map_generator.h"
#include "game/board_input/board_input.h"
#include "game/camera/camera_rts.h"
#include "game/game_manager.h"
#include "platform/platform.h"

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kExitFadeSeconds = 2;
constexpr float kSecondsInTheDark = 0.1f;
constexpr float kSecondsBeforeTutorial = 1.5f;
constexpr float kOpeningZoom = 235;

}  // namespace

GameFlow::GameFlow(GameManager& manager)
    : manager_(manager), endPanel_(manager), music_(manager.object, manager.sounds) {}

void GameFlow::Open() {
    const GameMode mode = manager_.settings.currentTypeOfGame;
    if (mode == GameMode::Scenario) manager_.scenarios.PressPlayScenarios();
    if (mode == GameMode::Campaign) {
        manager_.campaign.SelectMissionsFromCampaignPanel.SetActive(true);
        manager_.campaign.RefreshPlayMissionsPanel();
    }
    if (mode >= GameMode::Editor && mode <= GameMode::Campaign) music_.PlayForSetUp();
    Change(BlackFaderStart());
}

void GameFlow::PressStartGame() {
    const int numberOfPlayers = PlayersOfMap();
    const bool isCampaign = manager_.settings.IsCampaign();
    if (!Accept(numberOfPlayers > 0 && (isCampaign || manager_.scenarios.HasMapOnBoard()))) return;
    if (isCampaign) {
        ClosePanelWithAnimationScale(manager_.campaign.SelectMissionsFromCampaignPanel);
        manager_.campaign.RefreshAfterSelectionMapOnCampaign(numberOfPlayers);
    } else {
        manager_.scenarios.CloseForGame();
    }
    music_.PlayForGame();
    Change(StartGameByPlayScenario());
}

void GameFlow::PressPlayAnotherScenario() {
    if (Accept(manager_.hud.IsEndTurnShown())) Change(AnotherRound());
}

void GameFlow::GoAnotherRound() {
    manager_.sounds.Play(Sound::soundClick);
    Change(AnotherRound());
}

void GameFlow::PressReturnToMissionsSelected() {
    if (Accept(MayLeave())) Change(ReturnToMissionsSelectScreen());
}

void GameFlow::PressRestartMission() {
    if (Accept(MayLeave() && PlayersOfMap() > 0)) Change(RestartMission());
}

void GameFlow::PressYesExit() { Change(ExitToMainMenu()); }

bool GameFlow::PressLoadMapFromFile() {
    manager_.generator.builder.DeleteGrid();
    return manager_.generator.mapFile.BuildLoadGame(MapPath());
}

// Each victory found counts, so a mission won again, even in the same game, stands once more in the progress.
void GameFlow::SetVictory() {
    EndGame(Outcome::Victory);
    if (manager_.settings.IsCampaign()) manager_.progress.Complete(manager_.settings.indexOfMissionSelected);
    manager_.progress.willSetVictorypanelEnd = true;
}

void GameFlow::EndGame(Outcome outcome) {
    const MapGenerator& generator = manager_.generator;
    manager_.outcome = outcome;
    manager_.hud.ShowFinalScore();
    endPanel_.Show(generator.players.FactionOf(generator.currentHumanPlayerIndexTurn));
}

std::string GameFlow::MapPath() const {
    return manager_.settings.IsCampaign() ? "Campaign/" + manager_.campaign.mapStringSelectedOnCampaign
                                          : manager_.scenarios.PickedPath();
}

int GameFlow::PlayersOfMap() const {
    const std::optional<MapRecords> map = ReadMapRecords(manager_.object.scene.platform.data, MapPath());
    return map && !map->allPlayerStartPosSaveFormat.empty() ? map->numberOfPlayers.value_or(0) : 0;
}

// Once the end panel is up, a turn still under way does not hold the player.
bool GameFlow::MayLeave() const {
    return manager_.generator.turns.canDoAnyPlayerAction || manager_.outcome != Outcome::None;
}

bool GameFlow::Accept(bool isAllowed) {
    manager_.sounds.Play(isAllowed ? Sound::soundClick : Sound::notAvailableSound);
    return isAllowed;
}

void GameFlow::Change(FrameRoutine routine) {
    manager_.object.StopRoutine("GameFlow");
    manager_.object.StartRoutine(std::move(routine), "GameFlow");
}

FrameRoutine GameFlow::StartGameByPlayScenario() {
    co_await FadeToBlack(kFadeSeconds);
    // A scenario has been on the board since it was picked.
    const bool hasBoard = !manager_.settings.IsCampaign() || PressLoadMapFromFile();
    co_await PlayIf(hasBoard, /*isRestart=*/false);
}

FrameRoutine GameFlow::RestartMission() {
    co_await LeaveGame();
    co_await PlayIf(PressLoadMapFromFile(), /*isRestart=*/true);
}

FrameRoutine GameFlow::ReturnToSetUp() {
    co_await LeaveGame();
    manager_.tutorials.Close();  // a restart leaves the lesson open, as the same mission follows
    co_await ShowSetUp();
}

// The match stops at once here too: the player has given the battle up, and the fade is long.
FrameRoutine GameFlow::ExitToMainMenu() {
    manager_.generator.StopMatch();
    PressSaveGameForContinueLater();
    co_await FadeToBlack(kExitFadeSeconds);
    manager_.generator.StopMatch();
    manager_.object.scene.platform.LoadSceneAsync("MainMenu");
}

// From the dark, with a board that is built or being built.
FrameRoutine GameFlow::BeginGame(bool isRestart) {
    MapGenerator& generator = manager_.generator;
    while (!generator.canChangeMap) co_await NextFrame();

    manager_.campaign.MissionSelectBlackFader.SetActive(false);
    manager_.settings.hasStartedTheGame = true;
    generator.playersInfo = manager_.scenarios.players.Records();
    generator.BeginMatch(manager_.scenarios.players.TypedNames());
    manager_.hud.ShowForGame();
    if (!isRestart) manager_.hud.topPanel.RefreshUIColors();
    manager_.camera.SnapZoom(kOpeningZoom);  // first: the bounds of a wide view would hold the camera back
    if (const PlayerStartPos* start = generator.startPositions.GetPlayerStartPosOfMainPlayer()) {
        manager_.camera.JumpTo(start->object.Position() + kCameraLift);
    }

    co_await Seconds(kSecondsInTheDark);
    co_await BlackFaderStart();
    manager_.hud.AnnounceFirstTurn();
    co_await Seconds(kSecondsBeforeTutorial);
    manager_.tutorials.CheckTutorials();
}

// Ends in the dark. The match stops at once, so that nothing is won or lost during the fade.
FrameRoutine GameFlow::LeaveGame() {
    manager_.generator.StopMatch();
    endPanel_.Close();
    manager_.hud.recruitPanel.Close();
    ClosePanelWithAnimationScale(manager_.boardOptions.panel.dialog);
    co_await FadeToBlack(kFadeSeconds);

    // Not sooner: the black screen between two humans must not lift before the fader is down.
    manager_.hud.Hide();
    manager_.boardInput.EndPress();
    manager_.generator.StopMatch();  // again: a turn may have been ended while the screen went dark
    manager_.generator.playersInfo.clear();
    manager_.settings.hasStartedTheGame = false;
    manager_.outcome = Outcome::None;
}

// From the dark.
FrameRoutine GameFlow::ShowSetUp() {
    if (manager_.settings.IsCampaign()) {
        manager_.campaign.RefreshPlayMissionsPanel();
        OpenPanelWithAnimationScale(manager_.campaign.SelectMissionsFromCampaignPanel);
    } else {
        manager_.generator.builder.DeleteGrid();
        manager_.scenarios.OpenAfterGame();
    }
    music_.PlayForSetUp();
    co_await Seconds(kSecondsInTheDark);
    co_await BlackFaderStart();
}

FrameRoutine GameFlow::FadeToBlack(float seconds) {
    SceneObject& fader = manager_.BlackFader;
    fader.SetAlpha(0);
    fader.SetActive(true);
    TweenAlpha(fader, 1, seconds);
    co_await Until([&fader] { return !IsTweening(fader); });
}

FrameRoutine GameFlow::BlackFaderStart() {
    SceneObject& fader = manager_.BlackFader;
    TweenAlpha(fader, 0, kFadeSeconds);
    co_await Until([&fader] { return !IsTweening(fader); });
    fader.SetActive(false);
}
