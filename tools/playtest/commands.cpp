/*
 * Turns one line of text into calls on a Playtest and the outcome into one JSON object. RunCommand
 * cuts off the first word, Run picks the handler, and the handler's object is merged into the
 * answer beside "ok". A handler refuses by throwing, which RunCommand turns into an answer with
 * the reason, so a bad command does not end the session.
 */
#include "playtest/commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/numbers.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"

namespace {

using Json = nlohmann::ordered_json;

// In seconds. At 60 frames a second this is 5,184,000 frames, which still fits the int that counts
// them.
constexpr double kLongestWait = 24 * 60 * 60;

// The first word, and what follows the blank after it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // Only the first blank parts the text, so "press End Turn" keeps "End Turn" whole. Without a
    // blank, the whole text is the first word and the rest is empty.
    const size_t blank = text.find(' ');
    return {text.substr(0, blank), blank == text.npos ? "" : text.substr(blank + 1)};
}

void Cell(Playtest& game, std::string_view argument) {
    const auto [first, second] = SplitWord(argument);
    const std::optional<int> x = ParseInt(first), y = ParseInt(second);
    if (!x || !y) throw PlaytestError("cell takes two whole numbers");
    game.Cell(*x, *y);
}

Json Wait(Playtest& game, std::string_view argument) {
    // Starting at -1 makes a failed parse fall out of range: from_chars leaves the value alone on
    // failure, and for an empty argument its end pointer alone would look right. The negated test
    // also refuses NaN.
    double seconds = -1;
    const char* end = argument.data() + argument.size();
    if (std::from_chars(argument.data(), end, seconds).ptr != end || !(seconds >= 0 && seconds <= kLongestWait)) {
        throw PlaytestError("wait takes a number of seconds, up to a day");
    }
    const Playtest::Timing timing = game.Wait(seconds);
    return {{"frames", timing.frames}, {"totalMs", timing.totalMs}, {"worstMs", timing.worstMs}};
}

void Wheel(Playtest& game, std::string_view argument) {
    float notches = 0;
    const char* end = argument.data() + argument.size();
    const auto [stop, fault] = std::from_chars(argument.data(), end, notches);
    // Here 0 is a valid amount, so the error code has to be checked as well. The negated
    // comparison turns NaN away.
    if (fault != std::errc{} || stop != end || !(std::abs(notches) <= 100)) {
        throw PlaytestError("wheel takes a number of notches, up to a hundred either way");
    }
    // The wheel acts where the pointer is, so it is first put in the middle of the display,
    // wherever the last command left it.
    game.MoveMouse(game.platform.display.size / 2);
    game.Wheel(notches);
}

// Rectangles are given from the top left, as in a shot.
Json Ui(Playtest& game) {
    Json elements = Json::array();
    std::vector<ui::ShownElement> all = ListWorldButtons(game.CurrentScene());
    std::ranges::move(game.Ui(), std::back_inserter(all));
    for (const ui::ShownElement& shown : all) {
        // The edges are rounded before width and height are taken from them, so elements that
        // touch also touch in whole pixels.
        const long left = std::lround(shown.rect.min.x), right = std::lround(shown.rect.max.x);
        const long bottom = std::lround(shown.rect.min.y), top = std::lround(shown.rect.max.y);
        // Flips the vertical axis: on a display 1080 high, a top edge at 1000 from the bottom
        // becomes 80 from the top.
        const Json rect = {left, std::lround(game.platform.display.size.y) - top, right - left, top - bottom};
        elements.push_back({{"name", shown.name}, {"text", shown.text}, {"rect", rect}});
    }
    return {{"elements", elements}};
}

Json State(Playtest& game) {
    const auto [scene, board] = game.State();
    // Off the board the answer holds the scene's name alone, so a driver must expect the other
    // keys to be absent.
    if (!board) return {{"scene", scene}};
    Json units = Json::array();
    for (const BoardState::Unit& unit : board->units)
        units.push_back({{"x", unit.x}, {"y", unit.y}, {"record", unit.record}});
    // The outcome key is there even while the game is undecided, and is then null.
    return {{"scene", scene},
            {"turn", board->turn},
            {"player", board->player},
            {"canAct", board->canAct},
            {"outcome", board->outcome ? Json(*board->outcome) : Json()},
            {"credits", board->credits},
            {"units", units},
            {"locations", board->locations},
            {"moveCells", board->moveCells},
            {"targetCells", board->targetCells}};
}

// Commands that report something return their own object. The others fall through to an empty one,
// which adds nothing to the plain "ok".
Json Run(Playtest& game, std::string_view command, std::string_view argument) {
    if (command == "wait") return Wait(game, argument);
    if (command == "ui") return Ui(game);
    if (command == "state") return State(game);

    if (command == "press") {
        game.Press(argument);
    } else if (command == "hover") {
        game.Hover(argument);
    } else if (command == "cell") {
        Cell(game, argument);
    } else if (command == "wheel") {
        Wheel(game, argument);
    } else if (command == "type") {
        game.Type(argument);
    } else if (command == "shot") {
        game.Shot(std::string(argument));
    } else {
        throw PlaytestError("there is no command \"" + std::string(command) + "\"");
    }
    return Json::object();
}

}  // namespace

std::string RunCommand(Playtest& game, std::string_view line) {
    // Reading by lines takes off only the line feed, so a carriage return from the driver would
    // otherwise become part of the argument.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto [command, argument] = SplitWord(line);
    Json answer = {{"ok", true}};
    try {
        answer.update(Run(game, command, argument));
    } catch (const std::runtime_error& error) {
        // The whole answer is replaced, so "ok" is never true beside an error.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An error may quote the driver's own bytes. Those that are not UTF-8 are replaced, as dump
    // would otherwise throw here, outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
