// A game that is under way on a tiny map, with an HQ for each of two players and no unit yet.
#pragma once

#include "game/campaign/missions.h"
#include "game/flow_fixture.h"

// Says which game to begin: a scenario, or a mission if one is given. The hot seat counts for
// scenarios alone.
struct HudSetUp {
    Faction faction = Faction::Terran;
    bool hotSeat = false;
    std::optional<int> mission;
};

struct HudGame : FlowGame {
    // The HQs lie at opposite ends of the map; the city starts without an owner.
    static constexpr HexPoint kHQ{-3, 0}, kEnemyHQ{3, 0}, kCity{0, 2};

    explicit HudGame(const HudSetUp& setUp = {}) : FlowGame(Folder(setUp)) {
        // A mission has no set-up panel, so its faction comes from the folder instead of the
        // buttons below.
        if (setUp.mission) {
            StartMission(*setUp.mission);
            return;
        }
        Use("Duel");
        if (setUp.faction == Faction::Bug) Use("PressFactionCoalition:0");
        if (setUp.hotSeat) Use("PressChangeTypeOfPlayer:1");
        StartScenario();
    }

    // Static because it runs before the base class, which needs the finished folder, has been
    // built.
    static MemoryFolder Folder(const HudSetUp& setUp) {
        TinyMap map;
        map.records.allPlayerStartPosSaveFormat = {TinyMap::Record(kHQ, 1, 0), TinyMap::Record(kEnemyHQ, 2, 0)};
        // The middle field is the kind of place, 0 for an HQ and 2 for the city; the last is the
        // owner, with 0 for nobody.
        map.records.allLocationsSaveFormat = {TinyMap::Record(kHQ, 0, 1), TinyMap::Record(kEnemyHQ, 0, 2),
                                              TinyMap::Record(kCity, 2, 0)};
        if (!setUp.mission) return FolderFor(GameMode::Scenario, {{"Maps/Duel", map}});

        MemoryFolder folder = FolderFor(GameMode::Campaign, {{"Campaign/" + MissionOf(*setUp.mission).mapName, map}});
        SettingsFile(folder).Save("factionSelection", static_cast<int>(setUp.faction));
        // Stores the mission before as won, so that the wanted one is open: "3" for mission 4.
        SettingsFile(folder).Save("missionsCompleted", std::to_string(*setUp.mission - 1));
        return folder;
    }

    MapGenerator& Generator() { return Manager().generator; }
    UnitCharacter* Selected() { return Generator().selection.selectedUnit; }

    UnitCharacter& Spawn(UnitId id, HexPoint at, int veterancy = 0) {
        return Generator().unitPool.SpawnUnitReadyAlternate(id, at, 1, veterancy);
    }
    UnitCharacter& SpawnSelected(UnitId id, HexPoint at, int veterancy = 0) {
        UnitCharacter& unit = Spawn(id, at, veterancy);
        Select(unit);
        return unit;
    }
    // The transport must be on the board already. The passenger shares its cell, notes its id and
    // is hidden.
    UnitCharacter& SpawnAboard(UnitId id, const UnitCharacter& transport) {
        UnitCharacter& unit = Spawn(id, transport.myPoint);
        unit.isBeingTransported = true;
        unit.myTransport_ID_INTERNAL = transport.UNIT_ID_INTERNAL;
        unit.HideCharacter();
        return unit;
    }
    void Select(UnitCharacter& unit) {
        Generator().selection.SelectThisUnit(unit);
        // One frame lets the HUD take up the new selection.
        RunFrames(1);
    }
    void SetCredits(int credits) {
        Player(0).currentCredits = credits;
        // Setting the field alone doesn't change what the panel shows.
        Manager().RefreshTopPanel();
    }
    void ClickOn(HexPoint point) {
        Cell(point.x, point.y);
        Wait(0.25);
    }

    // Presses it, and tells whether that played the sound of a refusal.
    bool Refuses(std::string_view name) {
        const int before = TimesPlayed(Sound::notAvailableSound);
        Use(name);
        return TimesPlayed(Sound::notAvailableSound) > before;
    }
    // Returns what follows the prefix, in the order of the screen: for "PressColor:", a control
    // "PressColor:0" gives "0".
    std::vector<std::string> ControlsStartingWith(std::string_view prefix) {
        std::vector<std::string> endings;
        for (const ui::ShownElement& shown : Ui()) {
            if (shown.isControl && shown.name.starts_with(prefix)) endings.push_back(shown.name.substr(prefix.size()));
        }
        return endings;
    }

    template <class T>
    T& Element(std::string_view name) {
        // The element must be shown; if it isn't a T, the cast throws.
        return dynamic_cast<T&>(*ui::FindShown(Canvas(), name));
    }
};
