// The board scene on a few tiny maps, and the steps that every game takes through its panels.
#pragma once

#include <gmock/gmock.h>

#include "board/map_generator.h"
#include "common/language.h"
#include "game/game_manager.h"
#include "support/board_game.h"

// Grassland of side 4.
struct TinyMap {
    // Points count from {0, 0} in the middle, and the maps here reach out to 3, as in {-3, 0} and
    // {3, 0}.
    static constexpr int kSide = 4;

    // Start positions are bare cell indices here, "0" and "1" for two players; with 0 players the
    // list stays empty.
    explicit TinyMap(int players = 2) {
        // One record for each cell of the grid: a map whose list is shorter is refused at the
        // start.
        records.allMapCellsSaveFormat.assign(HexGrid::CellCount(kSide),
                                             "True;False;False;False;False;False;False;False;False;False;0;0;0");
        for (int i = 0; i < players; ++i) records.allPlayerStartPosSaveFormat.push_back(std::to_string(i));
        records.numberOfPlayers = players;
    }

    // Returns the map itself so that calls can be chained. Owners count from 1, so owner 1 is the
    // player in row 0.
    TinyMap& Unit(HexPoint at, UnitId id, int owner) {
        records.allUnitsSaveFormat.push_back(Record(at, static_cast<int>(id), owner));
        return *this;
    }

    // Joins cell index, kind and owner with semicolons. The maps with an HQ reuse it for start
    // positions, with 1 or 2 as the kind and 0 as the owner.
    static std::string Record(HexPoint at, int kind, int owner) {
        return std::to_string(HexGrid(kSide).IndexOf(at)) + ";" + std::to_string(kind) + ";" + std::to_string(owner);
    }

    MapRecords records{kSide};
};

// Player 1 wins it with one attack, from the middle to the east.
inline TinyMap EasyWin() { return TinyMap().Unit({0, 0}, UnitId::mechWalker, 1).Unit({1, 0}, UnitId::bugInfantry, 2); }

// Player 1 loses his only unit early in player 2's first turn.
inline TinyMap SureLoss() {
    TinyMap map = TinyMap().Unit({0, 0}, UnitId::marine, 1);
    // Four tanks stand next to the marine and three further off. Tests that break into the CPU's
    // turn after the defeat need it to be still busy then.
    for (const HexPoint at : {HexPoint{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {3, 0}, {-3, 0}, {0, 3}}) {
        map.Unit(at, UnitId::bugBigTank, 2);
    }
    return map;
}

// The mode must be in the folder before the scene opens on it. A map that can't be written fails
// the test but doesn't stop it.
inline MemoryFolder FolderFor(GameMode mode, const std::map<std::string, TinyMap>& maps) {
    MemoryFolder folder;
    SettingsFile(folder).Save("typeOfGame", static_cast<int>(mode));
    for (const auto& [path, map] : maps) EXPECT_TRUE(WriteMapRecords(folder, path, map.records));
    return folder;
}

struct FlowGame : BoardGame {
    explicit FlowGame(MemoryFolder folder, Vec2 size = {1920, 1080})
        : BoardGame({.scene = "Gameplay", .size = size}, std::move(folder)) {
        WaitForFader();
    }

    // Rows count from 0, one less than the owner numbers in the map records.
    PlayerInfo& Player(int row) { return *Manager().scenarios.players.Records()[row]; }
    // A snapshot: call it again to see later changes.
    BoardState Board() { return State().board.value(); }
    // The control must be on screen, since the pointer found is used at once.
    bool CanPress(std::string_view name) {
        return dynamic_cast<ui::Control&>(*ui::FindShown(Canvas(), name)).IsInteractable();
    }
    // A sound can have several clips, and plays of any of them count. The total runs on, so
    // callers often compare it with an earlier one.
    int TimesPlayed(Sound sound) {
        const std::vector<std::string> clips = ReadSoundBank(TestContent().assets).at(std::string(NameOf(sound)));
        return static_cast<int>(
            std::ranges::count_if(audio.played, [&](auto& played) { return Holds(clips, played.path); }));
    }

    // Waits for the control first and lets the panels settle afterwards. Call Press directly where
    // that quarter of a second would hide what is tested.
    void Use(std::string_view name) {
        WaitFor(name, 10);
        Press(name);
        Wait(0.25);
    }
    // A row is named after its dropdown: row 2 of "Size" would be "Size:2".
    void Choose(const std::string& dropdown, int row) {
        Use(dropdown);
        Use(dropdown + ":" + std::to_string(row));
    }
    void WaitForTurn() {
        WaitForFader();
        Wait(2.5);  // for the banner
        WaitUntil([this] { return Board().canAct; });
    }
    // Ends on a victory or a defeat alike, so the caller checks which it was.
    void WaitForOutcome() {
        WaitUntil([this] { return Board().outcome.has_value(); }, 30);
    }

    // A map must have been picked from the list before.
    void StartScenario() {
        Use("ButtonStartGame");
        WaitForTurn();
    }
    void StartMission(int id) {
        Use(MissionEntry(id));
        Use("SelectMissionsStartGameButton");
        WaitForTurn();
    }
    void AttackEast() {
        Cell(0, 0);
        Cell(1, 0);
        // The button appears when the click leaves a choice of actions; otherwise the second click
        // was the order.
        if (Shows("Unit_Action_AttackGroundUnit")) Use("Unit_Action_AttackGroundUnit");
    }

    static std::string MissionEntry(int id) { return "PressLoadFileFromCampaignSelection:" + std::to_string(id); }
};

// Runs the check at every size and in every language.
template <class Check>
void Everywhere(FlowGame& game, Check check) {
    for (const Vec2 size : {Vec2{1280, 720}, {1920, 1080}, {2400, 1080}, {2048, 1536}}) {
        game.platform.display.size = size;
        // Counts down so that language 0 is set again at the end: the tests go on to compare
        // English text.
        for (int language = kLanguageCount - 1; language >= 0; --language) {
            SCOPED_TRACE(testing::Message() << size.x << " pixels wide, language " << language);
            CheckLanguage(game.CurrentScene(), language);
            game.RunFrames(1);
            check();
        }
    }
}

inline void ExpectSoundLayout(FlowGame& game) {
    EXPECT_THAT(ui::LayoutFaults(game.Canvas()), testing::IsEmpty());
    EXPECT_FALSE(game.Shows("Localized text not found"));
}
