// The whole game under random hands, with the watchdog stepping in now and then.
#include "soak/delivered.h"
#include "soak/monkey.h"
#include "soak/way_out.h"
#include "support/played_rounds.h"
#include "support/skirmish.h"

namespace {

constexpr int kStretches = 4;
constexpr int kInputsPerStretch = 500;

// Units of every kind at close quarters, so that random orders lead to fights, rides and repairs.
MapRecords Melee(Dice& dice) {
    const int side = dice.Range(4, 7);
    Skirmish match({.land = dice.Range(0, 3) == 0 ? SkirmishPlan::Land::Islands : SkirmishPlan::Land::Rough,
                    .side = side + 1,
                    .players = dice.Range(2, 4),
                    .units = side * side,
                    .seed = static_cast<std::uint64_t>(dice.Range(0, 1 << 30))});
    for (const Location* location : match.generator.listOfLocations) {
        if (location->IsHQ()) match.generator.startPositions.AddPlayerStatPos(location->myPoint);
    }
    return match.generator.mapFile.Records();
}

// Every mission is open. Reading all the scenarios for each list would take most of the time, so there are only a few.
MemoryFolder FolderOfAVeteran(GameMode mode, Dice& dice) {
    MemoryFolder folder;
    SettingsFile settings(folder);
    settings.Save("typeOfGame", static_cast<int>(mode));
    settings.Save("factionSelection", dice.Range(0, 2));
    settings.Save("missionsCompleted", "3;4;5;6;7;8;9;10;11;20;21;22;23;24;25;26;27");
    for (const DeliveredFile& map : DeliveredFiles({"Campaign"})) folder.files[map.path] = map.bytes;
    const std::vector<DeliveredFile> maps = DeliveredMaps();
    for (const std::string number : {"1", "2", "3"}) {
        folder.files["Maps/Delivered " + number] = MostlySmall(maps, dice).bytes;
        if (!WriteMapRecords(folder, "Maps/Melee " + number, Melee(dice))) throw Fault("Cannot write a map");
    }
    return folder;
}

// A blow that is on its way may yet take a unit that has no health left.
void CheckMatch(BoardGame& game) {
    const auto fault = [&]() -> std::string {
        const GameManager* manager = game.FindManager();
        if (!manager || !manager->settings.hasStartedTheGame) return "";
        return manager->generator.players.GetNumberOfHumanPlayers() > 0 ? FindBrokenInvariant(manager->generator) : "";
    };
    for (int frame = 0; !fault().empty(); ++frame) {
        if (frame == 10 * Playtest::kFramesPerSecond) throw Fault(fault());
        game.RunFrames(1);
    }
}

}  // namespace

void PlayRandomInput(int number, Tally& tally) {
    constexpr GameMode kModes[] = {GameMode::Scenario, GameMode::Campaign, GameMode::Editor, GameMode::Scenario,
                                   GameMode::Scenario};
    Dice dice(number);
    const bool isFirstRun = number % 16 == 3;
    BoardGame game({.scene = isFirstRun ? "" : "Gameplay", .seed = static_cast<std::uint64_t>(number)},
                   isFirstRun ? MemoryFolder() : FolderOfAVeteran(kModes[number % std::size(kModes)], dice));
    Monkey monkey(game, number, tally);
    for (int stretch = 0; stretch < kStretches; ++stretch) {
        game.data.readOnly = dice.Range(0, 20) == 0;  // a full disk
        for (int input = 0; input < kInputsPerStretch; ++input) monkey.Act();
        if (stretch + 1 == kStretches && number % 2 == 1) break;  // to leave from the middle of things
        RegainControl(game);
        CheckMatch(game);
    }
    LeaveForMainMenu(game);
}
