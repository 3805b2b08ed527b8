/*
 * Turns a roll of the dice into an input that suits what the game is busy with. Act looks at the
 * manager, picks a kind of input and leaves the rest to one method, which sends it through game_.
 * The methods for controls, cells and menu entries look for something worth pressing and mostly
 * end in Touch, while gestures and stray events go to blind points from AnyPixel. All share one
 * stream of dice, so an extra draw anywhere changes everything after it.
 */
#include "soak/monkey.h"

#include "platform/input/hit_area.h"
#include "platform/log.h"
#include "platform/ui/control.h"

namespace {

using Event = InputEvent::Type;

// The first entry is also the limit in StrayEvent: a window narrower than that is soon replaced.
// Keep a usual size there.
constexpr Vec2 kScreens[] = {{1280, 720}, {1920, 1080}, {2400, 1080}, {2048, 1536}, {640, 1100}, {1, 1}};

constexpr const char* kTypedTexts[] = {"a", "3", "7",  "20",   "-1",   "2147483647", "99999999999",     "..",
                                       "/", " ", "\n", "地図", "\xff", "Map1",       "\xf0\x9f\x90\x9b"};

// How often a control is pressed, compared with the usual 10. Those that end a game are rare, those that lead to one or
// back to it are common.
int AppealOf(std::string_view name) {
    // The first prefix that fits decides, so a longer one has to stand before a shorter one that
    // it begins with.
    constexpr std::pair<const char*, int> kAppeal[] = {
        {"PressOptions", 2},      {"PressExit", 4},        {"PressYesExit", 10},        {"PressRestart", 3},
        {"PressReturn", 10},      {"PressPlayAnoth", 10},  {"ButtonEndTurn", 7},        {"PressCloseOptions", 40},
        {"PressGenerateMap", 30}, {"ButtonStartGame", 15}, {"SelectMissionsStart", 30},
    };
    for (const auto& [prefix, appeal] : kAppeal) {
        if (name.starts_with(prefix)) return appeal;
    }
    return 10;
}

}  // namespace

void Monkey::Act() {
    Heartbeat();
    const GameManager* manager = game_.FindManager();
    // There may be no manager, and then both flags are false and most rolls end at the controls.
    const bool isOnBoard = manager && !manager->generator.cells.empty() && !manager->Has_UI_PanelOpen() &&
                           manager->outcome == Outcome::None;
    const bool isWatching = manager && (manager->BlackFader.IsShown() || manager->generator.turns.IsChangingTurn());
    // Each limit counts from the one before. On a quiet board, rolls 27 to 77 go to the board and
    // 78 to 99 to controls; off the board, controls get all from 27 on. While a text is being
    // typed, the keyboard has 14 to 59 instead of 14 to 16, which leaves no roll for waiting.
    // While the player can only watch, waiting has 17 to 49 instead of 17 to 26.
    const int roll = dice_.Range(0, 100);
    if (roll < 5) {
        Touch(AnyPixel());
    } else if (roll < 10) {
        Gesture();
    } else if (roll < 14) {
        StrayEvent();
    } else if (roll < (game_.Canvas().events.IsTyping() ? 60 : 17)) {
        UseKeyboard();
    } else if (roll < (isWatching ? 50 : 27)) {
        game_.RunFrames(dice_.RandomItem(std::array{1, 4, 12, 30, isWatching ? 180 : 90}));
    } else if (roll < 78 && isOnBoard) {
        // One time in five an open menu is passed over, so that cells are also pressed while it is
        // up.
        if (OneIn(5) || !PressMenuEntry()) PressCell();
    } else {
        PressControl();
    }
    if (OneIn(20)) game_.CurrentScene().Draw(picture_);
    CountProgress();
}

// Sometimes a little outside the window, where a dragged pointer can be.
Vec2 Monkey::AnyPixel() {
    // In a window 1280 wide, x runs from about -26 to 1306.
    return game_.platform.display.size * Vec2{dice_.Range(-.02f, 1.02f), dice_.Range(-.02f, 1.02f)};
}

// Now and then twice, in as few frames as the input allows.
void Monkey::Touch(Vec2 at) {
    const bool byFinger = OneIn(3);
    for (int times = OneIn(12) ? 2 : 1; times > 0; --times) {
        game_.Send({byFinger ? Event::FingerDown : Event::MouseDown, at});
        game_.Send({byFinger ? Event::FingerUp : Event::MouseUp, at});
    }
}

void Monkey::PressControl() {
    std::vector<ui::Control*> controls;
    const auto collect = [&](const auto& self, ui::Element& element) -> void {
        if (!element.IsShown()) return;
        if (auto* control = dynamic_cast<ui::Control*>(&element))
            controls.insert(controls.end(), AppealOf(element.object.name), control);
        for (ui::Element* child : element.Children()) self(self, *child);
    };
    collect(collect, game_.Canvas());

    // A dialog covers most of what is shown.
    for (int tries = 0; tries < 12 && !controls.empty(); ++tries) {
        ui::Control& control = *dice_.RandomItem(controls);
        if (OneIn(4)) ui::ScrollIntoView(control);
        // Scrolling moves elements, so the layout is brought up to date before the control is
        // tested for what covers it and its rectangle is read.
        game_.Canvas().LayOut();
        if (!ui::Obstruction(control).empty()) continue;
        Log("> " + control.object.name);
        const Rect rect = control.ScreenRect();
        const Vec2 at = rect.min + rect.Size() * Vec2{dice_.Range(0.f, 1.f), 0.5f};
        return OneIn(15) ? game_.Drag(at, AnyPixel(), 2) : Touch(at);
    }
    Touch(AnyPixel());
}

void Monkey::PressCell() {
    const MapGenerator& generator = game_.Manager().generator;
    // The argument of value_or is worked out in any case, so a random cell is drawn even when a
    // promising one was found, and the grid must have points. Act comes here only when the
    // generator has cells.
    const HexPoint point = PromisingCell(generator).value_or(dice_.RandomItem(generator.grid.Points()));
    Log("> cell " + std::to_string(point.x) + " " + std::to_string(point.y));
    Touch(game_.LocateCell(point.x, point.y));
}

std::optional<HexPoint> Monkey::PromisingCell(const MapGenerator& generator) {
    const UnitCharacter* selected = generator.selection.selectedUnit;
    const int player = generator.currentHumanPlayerIndexTurn;
    const bool isAnyones = OneIn(4);
    PointList points;
    // A roll of 0 leaves the choice to the caller, who takes any cell. With a unit selected, 1
    // picks a cell next to it and 2 to 6 a marked one. Everything else, marked cells that turn out
    // empty included, goes on to the lists below.
    if (const int roll = dice_.Range(0, 10); roll == 0) {
        return std::nullopt;
    } else if (roll == 1 && selected) {
        return generator.grid.Neighbours(selected->myPoint).empty()
                   ? selected->myPoint
                   : dice_.RandomItem(generator.grid.Neighbours(selected->myPoint));
    } else if (roll < 7 && selected) {
        points = generator.ranges.pointsOfPossibleTargets;
        if (points.empty() || OneIn(3)) points = generator.ranges.pointsOfPossibleMove;
    }
    if (!points.empty()) return dice_.RandomItem(points);

    for (const UnitCharacter* unit : generator.listOfUnitsCharacters) {
        if (unit->isUnitGroupActive && (isAnyones || unit->belongToPlayer == player)) points.push_back(unit->myPoint);
    }
    for (const Location* location : generator.listOfLocations) {
        // Of the locations only the player's own headquarters count, unless this is the one time
        // in four when anyone's will do. Spawners are added whoever's turn it is.
        if (isAnyones || (location->IsHQ() && location->belongToPlayer == player)) points.push_back(location->myPoint);
    }
    for (const SpawnerPoint* spawner : generator.listOfUnitSpawners) points.push_back(spawner->myPoint);
    return points.empty() ? std::nullopt : std::optional(dice_.RandomItem(points));
}

bool Monkey::PressMenuEntry() {
    std::vector<const SceneObject*> entries;
    // Menu entries are shapes in the world, so they are found among the hit areas, and the camera
    // works out where they are on the screen. Without any, false tells Act to press a cell.
    game_.CurrentScene().hitAreas.ForEach([&](const HitArea& area) {
        if (area.object.name.starts_with("Unit_Action")) entries.push_back(&area.object);
    });
    if (entries.empty()) return false;
    const SceneObject& entry = *dice_.RandomItem(entries);
    Log("> " + entry.name);
    Touch(game_.CurrentScene().camera.WorldToScreen(entry.Position()));
    return true;
}

void Monkey::Gesture() {
    const Vec2 from = AnyPixel(), to = AnyPixel();
    const int frames = dice_.Range(1, 6);
    switch (dice_.Range(0, 4)) {
        case 0: return game_.Drag(from, to, frames);
        case 1: return game_.Swipe(from, to, frames);
        case 2: return game_.Pinch(from, to.x, to.y, frames);
        default: game_.MoveMouse(from); return game_.Wheel(dice_.Range(-20.f, 20.f));
    }
}

// Half a gesture, or what the window system does in the middle of one.
void Monkey::StrayEvent() {
    constexpr Event kEvents[] = {Event::MouseMove,  Event::MouseMove,  Event::MouseDown,
                                 Event::MouseUp,    Event::MouseLeave, Event::FingerDown,
                                 Event::FingerMove, Event::FingerUp,   Event::FocusLost};
    Vec2& screen = game_.platform.display.size;
    if (OneIn(15) || screen.x < kScreens[0].x) screen = dice_.RandomItem(kScreens);
    game_.Send({dice_.RandomItem(kEvents), AnyPixel(), dice_.Range(0, 2)});
    if (OneIn(2)) game_.Send({Event::FocusLost});  // or a finger that is never lifted would make every tap a pinch
}

void Monkey::UseKeyboard() {
    if (OneIn(2))
        return game_.Send({.type = OneIn(8) ? Event::Composition : Event::Text, .text = dice_.RandomItem(kTypedTexts)});
    const auto key = static_cast<Key>(dice_.Range(0, static_cast<int>(Key::Count)));
    game_.PressKey(key, dice_.Range(1, 6));
}

void Monkey::CountProgress() {
    const GameManager* manager = game_.FindManager();
    // The first test that holds names the input, so each is counted once: a fade in the editor
    // counts as a fade.
    ++tally_[!manager                                    ? "inputs at start-up and in the menu"
             : manager->BlackFader.IsShown()             ? "inputs during fades"
             : manager->settings.IsEditor()              ? "inputs in the editor"
             : !manager->settings.hasStartedTheGame      ? "inputs during set-up"
             : manager->generator.turns.IsChangingTurn() ? "inputs between a human's turns"
                                                         : "inputs in a human's turn"];
    const int turn = manager ? manager->generator.turnCounter : 1;
    const bool isDecided = manager && manager->outcome != Outcome::None;
    // exchange gives the earlier value and stores the new one. Going from turn 4 to 5 adds one,
    // while going back to the menu gives 1 after 5, adds nothing and starts the count afresh. A
    // decided game likewise counts only at the input that decides it.
    tally_["rounds played"] += turn > std::exchange(turn_, turn);
    tally_["games won or lost"] += isDecided > std::exchange(wasDecided_, isDecided);
}
