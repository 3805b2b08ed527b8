// A match with no window and no HUD: an empty grass board, a human as player 1 and a CPU as player 2, without fog.
// Shape the board and place units, call Begin, then click.
#pragma once

#include "board/map_generator.h"
#include "support/test_platform.h"

// Answers the turn banner at once and remembers what it was told.
struct TestHost : MatchHost {
    void RefreshTopPanel() override {}
    void SetUnitsInfoPanel(bool) override {}
    void RefreshUnitsInfoPanel() override {}
    void RefreshScorePanel() override {}
    void OpenRecruitUnitsHQPanel(Location& location) override { recruitingAt = &location; }
    void MoveCameraTarget(Vec2 position) override { cameraTarget = position; }
    void OnTurnEnded() override {}
    void OnCpuTurn(int playerNumber) override { cpuTurns.push_back(playerNumber); }
    // Nobody is there to dismiss the banner, so the turn is released here. Needs `turns`, which
    // TestMatch sets before anything else.
    void SetInfoPlayerTurnPanel() override { turns->canContinueStartingTurn = true; }
    void SetDefeat() override { ++defeats; }
    void SetVictory() override { ++victories; }
    void CountKill(Faction faction, TypeOfUnit killersClass) override { kills.emplace_back(faction, killersClass); }

    TurnCycle* turns = nullptr;
    // The last place whose recruit panel was asked for. Nothing here resets it, so a test that
    // looks for a second opening must clear it first.
    Location* recruitingAt = nullptr;
    std::optional<Vec2> cameraTarget;
    std::vector<int> cpuTurns;
    std::vector<std::pair<Faction, TypeOfUnit>> kills;
    int defeats = 0, victories = 0;
};

// The constructor leaves a built grid with two seats taken. Further seats, terrain, places and
// units go in before Begin.
struct TestMatch : TestPlatform {
    explicit TestMatch(int side = 6, std::uint64_t seed = 1) : TestPlatform(seed) {
        host.turns = &generator.turns;
        // All slots are handed over by address, also those that do not play; Seat marks the ones
        // that do.
        for (PlayerInfo& slot : slots) generator.playersInfo.push_back(&slot);
        Seat(1, Faction::Terran).isHumanPlayer = true;
        Seat(2, Faction::Bug);
        generator.builder.BuildGrid(side);
        RunFrames(2);
    }

    // Numbers count from 1 and slots from 0: player 2 sits in slots[1] with colour 1 and starting
    // position 2. The number is not checked and must not exceed kMaxPlayers. Fields not named
    // here, such as the team, keep their values.
    PlayerInfo& Seat(int number, Faction faction) {
        PlayerInfo& player = slots[number - 1];
        player.WillPlay = true;
        player.faction = faction;
        player.currentColor = number - 1;
        player.startingPos = number;
        return player;
    }

    // From the data folder.
    bool Load(const std::string& path) {
        const bool accepted = generator.mapFile.BuildLoadGame(path);
        // The frames run after a refused map too, so a test can look at the scene either way.
        RunFrames(2);
        return accepted;
    }

    // "Maps/<name>" or "Campaign/<name>".
    bool LoadDelivered(const std::string& path) {
        // Load reads only the data folder, so the asset is first copied there under the same path.
        data.files[path] = platform.content.assets.Read(path).value_or("");
        return Load(path);
    }

    UnitCharacter& AddUnit(UnitId id, HexPoint point, int owner) {
        return generator.unitPool.SpawnUnitReadyAlternate(id, point, owner, 0);
    }

    Location& AddLocation(LocationKind kind, HexPoint point, int owner) {
        // Create knows only the cell; kind and owner are filled in before the place is set up by
        // its type.
        Location& location = generator.locations.Create(generator.Cell(point));
        location.locationType = kind;
        location.belongToPlayer = owner;
        location.SetLocationAccordingToType();
        return location;
    }

    void Begin() {
        settings.hasStartedTheGame = true;
        generator.BeginMatch({});
    }

    void Click(HexPoint point) { generator.selection.SetClickAction(point); }

    // False when no human's turn came within that many frames.
    [[nodiscard]] bool EndTurn(int maxFrames = 36'000) {
        // The default limit is 36,000 frames of 1/60 second, ten minutes of game time for all the
        // CPU turns together.
        generator.turns.ClickOn_NextTurn();
        return RunUntil([&] { return !generator.turns.IsChangingTurn(); }, maxFrames);
    }

    // May be changed until Begin, as Skirmish does in its constructor.
    MatchSettings settings{.currentTypeOfGame = GameMode::Scenario, .hasFogOfwar = false};
    Options options;
    Sounds sounds{scene, options};
    TestHost host;
    std::array<PlayerInfo, kMaxPlayers> slots;
    // Must stay below the settings, options, sounds and host, because members are made in the
    // order of declaration and this one is given references to them.
    MapGenerator& generator = scene.Root().AddChild("MapGenerator").Add<MapGenerator>(host, settings, options, sounds);
};
