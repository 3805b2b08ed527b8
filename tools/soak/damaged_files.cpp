// Every damaged file goes through its real loader, and a sample of those that load is then played with.
#include "common/language.h"
#include "common/localization.h"
#include "common/scene_options.h"
#include "common/translation.h"
#include "platform/log.h"
#include "soak/delivered.h"
#include "soak/monkey.h"
#include "soak/mutation.h"
#include "soak/way_out.h"
#include "support/test_match.h"

namespace {

constexpr int kMaps = 150, kSettings = 75, kTexts = 25;
// The loop's own count decides, so a refused map loses its turn: 150 maps give at most 15 rounds
// of CPU turns and three games by hand, those of maps 0, 50 and 100.
constexpr int kMapsPerCpuRound = 10;
constexpr int kMapsPerGame = 50;
constexpr int kSettingsPerGame = 40;
constexpr int kInputsPerGame = 80;
constexpr const char* kMapPath = "Maps/Damaged";

// One stream of dice runs through all three parts, so what Maps draws also decides what Settings
// and Texts get. match_ is reused for each map, while maps_ stays as delivered, with the smallest
// at the front.
class Damage {
public:
    Damage(int number, Tally& tally) : dice_(number), tally_(tally), match_(1, number) {}

    void Maps();
    void Settings();
    void Texts();

private:
    std::uint64_t NewSeed() { return dice_.Range(0, 1 << 30); }
    void PlayCpuRound();
    void PlayScenario(const std::string& map);
    void PlayAround(BoardGame& game);

    Dice dice_;
    Tally& tally_;
    TestMatch match_;
    const std::vector<DeliveredFile> maps_ = DeliveredMaps();
};

void Damage::Maps() {
    DrawList picture;
    for (int i = 0; i < kMaps; ++i) {
        Heartbeat();
        // Each round starts from a delivered map, so damage does not pile up. The reference is to
        // the text in the match's own folder, which PlayScenario later takes for a game of its
        // own.
        const std::string& map = match_.data.files[kMapPath] = MutateMap(MostlySmall(maps_, dice_).bytes, dice_);
        const bool loads = match_.Load(kMapPath);
        // This comes before the refusal is looked at, since a refused map too must leave the
        // generator ready for the next one.
        if (!match_.generator.canChangeMap) throw Fault("The board is never finished");
        ++tally_[loads ? "maps loaded" : "maps refused"];
        if (!loads) continue;
        match_.scene.camera.orthographicSize = 4000;
        match_.scene.Draw(picture);
        if (i % kMapsPerCpuRound == 0) PlayCpuRound();
        if (i % kMapsPerGame == 0) PlayScenario(map);
    }
}

void Damage::PlayCpuRound() {
    // The match still has the seats of an earlier round, so all are emptied before three are
    // filled and one of the first three slots goes to a human.
    for (PlayerInfo& slot : match_.slots) slot = {};
    for (int number = 1; number <= 3; ++number) match_.Seat(number, static_cast<Faction>(dice_.Range(0, 2)));
    match_.slots[dice_.Range(0, 3)].isHumanPlayer = true;
    match_.settings.hasFogOfwar = dice_.Range(0, 2) == 0;
    match_.settings.unlimitedFuel = match_.settings.unlimitedAmmunition = dice_.Range(0, 2) == 0;
    match_.Begin();
    if (!match_.EndTurn()) throw Fault("The CPU players never hand the turn back");
    ++tally_["maps played for a round of CPU turns"];
}

void Damage::PlayScenario(const std::string& map) {
    BoardGame game({.scene = "Gameplay", .seed = NewSeed()}, ScenarioFolder(map));
    game.WaitForFader();
    if (!game.Shows("PressLoadFile:0")) return;  // its number of players cannot be read
    game.StartFirstScenario();
    if (game.State().board && game.State().board->canAct) game.Press("ButtonEndTurn");
    RegainControl(game);
    PlayAround(game);
    ++tally_["maps played by hand"];
}

void Damage::PlayAround(BoardGame& game) {
    // The monkey's own counts end with this method, so the case's tally shows only what is added
    // here by name.
    Tally inputs;
    Monkey monkey(game, NewSeed(), inputs);
    for (int input = 0; input < kInputsPerGame; ++input) monkey.Act();
    RegainControl(game);
}

void Damage::Settings() {
    const auto read = [](DataFolder& folder) {
        SettingsFile file(folder);
        Options options;
        LoadOptions(file, options, OptionsHost::Board);
        FirstLanguageCheck(file, SystemLanguage::English);
        CampaignProgress(file).Complete(3);
        int faction = 0;
        file.LoadOrDefault("factionSelection", faction);
    };
    MemoryFolder sound = ScenarioFolder(maps_.front().bytes);
    // The readers first go over the undamaged folder, and every damaged copy is made from what
    // they leave there.
    read(sound);
    for (int i = 0; i < kSettings; ++i) {
        Heartbeat();
        MemoryFolder folder = sound;
        std::string& text = folder.files[SettingsFile::kName];
        text = MutateSettings(text, dice_);
        // The game gets the folder before the readers do, so it meets the damaged text as it
        // stands. Of the 75 files, this happens to 0 and 40.
        if (i % kSettingsPerGame == 0) {
            Log(text.substr(0, 1000));
            BoardGame game({.scene = dice_.Range(0, 3) == 0 ? "MainMenu" : "Gameplay", .seed = NewSeed()}, folder);
            PlayAround(game);
            LeaveForMainMenu(game);
            ++tally_["settings played with"];
        }
        read(folder);
        ++tally_["settings loaded"];
    }
}

void Damage::Texts() {
    const std::vector<DeliveredFile> languages = DeliveredFiles({"text"});
    BoardGame game({.scene = "Gameplay", .seed = NewSeed()}, ScenarioFolder(maps_.front().bytes));
    game.StartFirstScenario();
    LocalizationManager& store = LocalizationManager::instance();
    for (int i = 0; i < kTexts; ++i) {
        Heartbeat();
        const DeliveredFile& language = languages[dice_.Range(0, static_cast<int>(languages.size()))];
        store.SetToLoadNewLanguage();
        store.AddTexts(language.path, MutateTexts(language.bytes, dice_));
        // The store outlives each text, so a single game takes them all in turn. The frame after
        // the refresh lets the interface deal with one before the next comes.
        Translated::RefreshAll(game.CurrentScene());
        game.RunFrames(1);
        ++tally_["texts loaded"];
    }
    PlayAround(game);
}

}  // namespace

void LoadDamagedFiles(int number, Tally& tally) {
    Damage damage(number, tally);
    damage.Maps();
    damage.Settings();
    damage.Texts();
}
