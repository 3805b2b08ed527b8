/*
 * Gets a game out of whatever state it was left in by pressing, once per pass, the first control
 * in reach from a fixed list. Both public functions test their goal before each press and count
 * the passes. When the limit is reached, GiveUp throws a Fault, which fails the case.
 */
#include "soak/way_out.h"

#include <span>

#include "playtest/targets.h"
#include "soak/trial.h"

namespace {

constexpr int kLongestWaitSeconds = 1800;  // seven CPU players take their time
constexpr int kLongestExitSeconds = 30;

constexpr const char* kClosers[] = {"PressStartTurnOfHumanPlayer", "PressNoExit", "PressCloseOptions",
                                    "CloseRecruitUnitsPanel"};

// Order matters, as the first name in reach wins: PressExitToMainMenu stands before PressOptions,
// so options are not pressed while the exit can be.
constexpr const char* kExits[] = {"PressYesExit",
                                  "PressExitToMainMenu",
                                  "PressOptions",
                                  "PressCloseVictoryCampaign",
                                  "PressStartTurnOfHumanPlayer",
                                  "CloseRecruitUnitsPanel",
                                  "GoAnotherRound",
                                  "PressReturnToMissionsSelected"};

bool CanPress(BoardGame& game, std::string_view name) {
    const std::optional<Target> target = FindTarget(game.CurrentScene(), name);
    return target && target->obstruction.empty();
}

// Without one, a click in the corner shuts a list that has dropped down.
void PressFirstInReach(BoardGame& game, std::span<const char* const> names) {
    // A long wait is no hang, so each pass puts the alarm back, and the limits of the callers end
    // a dead end instead.
    Heartbeat();
    const auto name = std::ranges::find_if(names, [&](const char* each) { return CanPress(game, each); });
    name != names.end() ? game.Press(*name) : game.Click({1, 1});
    game.Wait(1);
}

void LetGo(BoardGame& game) {
    game.platform.display.size = {1920, 1080};
    game.Send({InputEvent::Type::FocusLost});
}

// Asked anew on each pass, since a press or a CPU turn can decide the match. RegainControl then
// returns without a turn for the player, as it does when there is no manager.
bool IsHumansGame(const GameManager* manager) {
    return manager && manager->settings.hasStartedTheGame && manager->outcome == Outcome::None &&
           manager->generator.players.GetNumberOfHumanPlayers() > 0;
}

[[noreturn]] void GiveUp(BoardGame& game, std::string message) {
    for (const ui::ShownElement& shown : game.Ui()) {
        if (shown.isControl && ui::Obstruction(*shown.element).empty()) message += " " + shown.name;
    }
    throw Fault(message);
}

}  // namespace

void RegainControl(BoardGame& game) {
    LetGo(game);
    for (int seconds = 0; IsHumansGame(game.FindManager()); ++seconds) {
        const std::optional<BoardState> board = game.State().board;
        const bool hasTurn = board && board->canAct && !game.Manager().generator.turns.IsChangingTurn();
        // Being allowed to act is not enough: while something covers End Turn, the closers get
        // another press.
        if (hasTurn && CanPress(game, "ButtonEndTurn")) return;
        if (seconds == kLongestWaitSeconds) GiveUp(game, "The player never gets to act again. In reach:");
        PressFirstInReach(game, kClosers);
    }
}

void LeaveForMainMenu(BoardGame& game) {
    LetGo(game);
    for (int seconds = 0; game.CurrentScene().name != "MainMenu"; ++seconds) {
        // Reached after 30 presses without success; a game already in the main menu gets none.
        if (seconds == kLongestExitSeconds) GiveUp(game, "The player cannot leave. In reach:");
        PressFirstInReach(game, kExits);
    }
}
