// The course of the board scene: from set-up into a game, to its end, and on to another, a restart or the main menu.
// Every change happens behind the black fader, which also keeps all presses out, and a new change ends what is left
// of the last one.
#pragma once

#include <string>

#include "game/flow/end_panel.h"
#include "game/flow/music.h"

enum class Outcome { None, Victory, Defeat };

class GameFlow {
public:
    explicit GameFlow(GameManager& manager);

    void Open();  // shows the set-up panel of the mode, and lifts the fader

    // Refused with the not-available sound when the map cannot be read or has no start position.
    void PressStartGame();

    // Refused while the end-turn button is hidden.
    void PressPlayAnotherScenario();
    // Refused between a human's turns while the game is undecided; with no human playing, the exit is the way out.
    void PressReturnToMissionsSelected();
    void PressRestartMission();

    void GoAnotherRound();
    void PressYesExit();
    void PressSaveGameForContinueLater() {}  // a game in progress is never saved

    // Starts building the picked scenario or mission. When its file is refused there is no board.
    bool PressLoadMapFromFile();

    void SetDefeat() { EndGame(Outcome::Defeat); }
    void SetVictory();

private:
    void EndGame(Outcome outcome);
    std::string MapPath() const;
    int PlayersOfMap() const;  // 0 when it cannot be played
    bool MayLeave() const;
    bool Accept(bool isAllowed);

    void Change(FrameRoutine routine);
    FrameRoutine StartGameByPlayScenario();
    FrameRoutine RestartMission();
    FrameRoutine AnotherRound() { return ReturnToSetUp(); }
    FrameRoutine ReturnToMissionsSelectScreen() { return ReturnToSetUp(); }
    FrameRoutine ExitToMainMenu();

    FrameRoutine ReturnToSetUp();
    FrameRoutine PlayIf(bool hasBoard, bool isRestart) { return hasBoard ? BeginGame(isRestart) : ShowSetUp(); }
    FrameRoutine BeginGame(bool isRestart);
    FrameRoutine LeaveGame();
    FrameRoutine ShowSetUp();
    FrameRoutine FadeToBlack(float seconds);
    FrameRoutine BlackFaderStart();  // lifts it

    GameManager& manager_;
    EndPanel endPanel_;
    Music music_;
};
