/*
 * Checks the startup and main menu scenes, and the settings they leave behind, by pressing
 * controls by name and letting scene time run. Tests of a single scene use Visit, which builds
 * that scene on an in-memory folder; a request for another scene is not followed there, but
 * compared in platform.sceneToLoad. Tests that must really pass from one scene to the next use
 * TestGame or Playtest. Settings run through nearly all of it: a test seeds settings.txt as raw
 * text, lets the scene load it, and reads the result back from the folder.
 */
#include <gmock/gmock.h>

#include "common/language.h"
#include "editor/gameplay_scene.h"
#include "frontend/loading.h"
#include "frontend/main_menu.h"
#include "platform/store/disk_folder.h"
#include "playtest/playtest.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"
#include "support/test_interface.h"

using testing::IsEmpty;

namespace {

// One scene on its own folder and screen. The settings and the screen size must be in place before
// a scene is built, because the scenes read both while they open; hence they are constructor
// arguments. Empty settings mean that there is no settings.txt at all, as on a fresh install.
struct Visit : TestInterface {
    explicit Visit(std::string settings = {}, Vec2 screen = {1920, 1080}) {
        if (!settings.empty()) data.files["settings.txt"] = std::move(settings);
        platform.display.size = screen;
    }
    void OpenMenu() {
        BuildMainMenuScene(scene);
        // The later timings count from here: a test that opens the menu and then runs 2.2 seconds
        // stands at 3.5 seconds of scene time.
        RunSeconds(1.3f);
    }
    template <class T>
    std::optional<T> Stored(const std::string& key) {
        // Goes through a new SettingsFile, so the answer is what reached the folder and not a
        // value that the scene merely holds in memory.
        return SettingsFile(data).Load<T>(key);
    }
};

// With firstTime false the intro panel stays away, so a test can press the menu's own buttons
// straight after OpenMenu.
const std::string kReturning = R"({"firstTime": false})";

TEST(Startup, ShowsTheLogoAndLoadsTheMenuAfterTenSeconds) {
    Visit visit(R"({"isVSync": false, "soundFxVolume": 0.25})");
    BuildStartupScene(visit.scene);
    EXPECT_EQ(visit.platform.display.vSyncCount, 0);
    EXPECT_TRUE(visit.platform.display.fullScreen);
    EXPECT_TRUE(visit.platform.display.neverSleep);
    // The seeded text lacks this key, so 10 is the default that the startup scene itself wrote.
    EXPECT_EQ(visit.Stored<int>("currentResolution"), 10);

    const SceneObject& title = *visit.scene.Root().Find("gameName");
    // The checks close in on two moments from both sides. The title is still hidden at 3.9 seconds
    // and fully shown at 4.2, with one sound played at the stored effects volume; the menu is not
    // yet requested at 9.9 seconds and is at 10.1.
    visit.RunSeconds(3.9f);
    EXPECT_EQ(title.Alpha(), 0);
    visit.RunSeconds(0.3f);
    EXPECT_EQ(title.Alpha(), 1);
    ASSERT_EQ(visit.audio.played.size(), 1u);
    EXPECT_EQ(visit.audio.played[0].volume, 0.25f);
    visit.RunSeconds(5.7f);
    EXPECT_FALSE(visit.platform.sceneToLoad);
    visit.RunSeconds(0.2f);
    EXPECT_EQ(visit.platform.sceneToLoad, "MainMenu");
}

// Whatever scene writes a key, it has the type and default that the others read it with.
TEST(Settings, AFreshInstallHoldsEveryKeyWithItsDefault) {
    using Key = std::pair<std::string, KeyValueFile::Value>;
    // The type of the expected value matters as much as its number: std::visit takes it from the
    // variant, so 1 asks the file for an int and 1.f for a float. The parsed file is returned so
    // that the caller can also check which keys are absent.
    const auto expectStored = [](const MemoryFolder& data, const std::vector<Key>& keys) {
        const KeyValueFile file = KeyValueFile::Parse(data.Read("settings.txt").value_or("")).value();
        for (const auto& [key, value] : keys) {
            std::visit(
                [&, &key = key](const auto& shown) {
                    EXPECT_EQ(file.Get<std::decay_t<decltype(shown)>>(key), shown) << key;
                },
                value);
        }
        return file;
    };
    // The width 1700 lies in the band from 1601 to 1900, which gives the uiScale of 0.8 below, and
    // the system language gives language 2.
    TestGame game({.size = {1700, 1080}, .systemLanguage = SystemLanguage::Portuguese});
    // The startup scene takes ten seconds, so a shorter limit than this would give up too early.
    game.WaitForScene("MainMenu", 11);
    game.WaitFor("PressContinueIntroPanel", 2);
    const KeyValueFile menu = expectStored(game.data, {{"showGrids", false},
                                                       {"hasAutoCapture", true},
                                                       {"hasTutorialTooltips", true},
                                                       {"mouseMainActions", true},
                                                       {"grayScale", 0.368196f},
                                                       {"unitScale", 1},
                                                       {"isFullScreen", true},
                                                       {"isVSync", true},
                                                       {"targetFramerateValue", 1},
                                                       {"currentResolution", 10},
                                                       {"uiScale", 0.8f},
                                                       {"soundFxVolume", 1.f},
                                                       {"ambientFxVolume", 1.f},
                                                       {"musicFxVolume", 1.f},
                                                       {"language", 2}});
    // These must not appear before the player has done something. All but missionsCompleted are
    // there once a scenario's board has opened, which the second half checks.
    for (const char* key :
         {"willDisplayGroundInfo", "typeOfGame", "factionSelection", "firstTime", "missionsCompleted"})
        EXPECT_FALSE(menu.Has(key)) << key;

    for (const char* name : {"PressContinueIntroPanel", "PressPlayScenarios", "PressAdvanceToScenario:0"}) {
        game.WaitFor(name, 2);
        game.Press(name);
    }
    game.WaitFor("PressGenerateMap", 5);
    // The first press below stores firstTime as false; choosing scenario row 0 stores mode 0 and,
    // as no side was chosen, a factionSelection of -1.
    std::vector<Key> board = {
        {"willDisplayGroundInfo", true}, {"typeOfGame", 0}, {"factionSelection", -1}, {"firstTime", false}};
    for (const char* side : {"Terran", "Bug"}) {
        // Two sides times five kinds give ten counters, such as totalTerranInfantryKills.
        for (const char* kind : {"Infantry", "LightArmour", "HeavyArmour", "Air", "Naval"})
            board.emplace_back(std::string("total") + side + kind + "Kills", 0);
    }
    EXPECT_FALSE(expectStored(game.data, board).Has("missionsCompleted"));
}

// Each scene, opened first on an empty folder, writes the keys that it lacks in the order in which it loads them.
TEST(Settings, EachSceneWritesTheKeysItLacksInItsOwnOrder) {
    const std::vector<std::string> menu = {"showGrids",         "hasAutoCapture", "hasTutorialTooltips",
                                           "mouseMainActions",  "grayScale",      "unitScale",
                                           "isFullScreen",      "isVSync",        "targetFramerateValue",
                                           "currentResolution", "uiScale",        "soundFxVolume",
                                           "ambientFxVolume",   "musicFxVolume",  "language"};
    // The order is not the menu's: willDisplayGroundInfo comes third, currentResolution stands
    // before targetFramerateValue, and the kill counters come between the volumes and the
    // language. The comparison is of whole vectors, so a key that is moved, added or dropped fails
    // the test.
    std::vector<std::string> board = {"showGrids",           "hasAutoCapture",       "willDisplayGroundInfo",
                                      "hasTutorialTooltips", "mouseMainActions",     "grayScale",
                                      "unitScale",           "isFullScreen",         "isVSync",
                                      "currentResolution",   "targetFramerateValue", "uiScale",
                                      "soundFxVolume",       "ambientFxVolume",      "musicFxVolume"};
    for (const char* side : {"Terran", "Bug"}) {
        for (const char* kind : {"Infantry", "LightArmour", "HeavyArmour", "Air", "Naval"})
            board.push_back(std::string("total") + side + kind + "Kills");
    }
    board.push_back("language");
    const std::pair<void (*)(Scene&), std::vector<std::string>> cases[] = {
        {BuildStartupScene, {"isFullScreen", "isVSync", "currentResolution", "uiScale"}},
        {BuildMainMenuScene, menu},
        {BuildGameplayScene, board},
    };
    for (const auto& [build, keys] : cases) {
        // A new Visit for each case keeps the folder empty; otherwise the keys written by the
        // scene before would no longer be lacking.
        Visit visit;
        build(visit.scene);
        std::vector<std::string> written;
        std::istringstream lines(visit.data.Read("settings.txt").value_or(""));
        for (std::string line; std::getline(lines, line);) {
            // Takes the text between the first two quotes of a line. In a line that begins
            // "isVSync": the second quote is at index 8, so substr(1, 7) yields isVSync. Lines
            // that hold only a brace are passed over. This relies on the file having one key to a
            // line without indentation.
            if (line.starts_with('"')) written.push_back(line.substr(1, line.find('"', 1) - 1));
        }
        EXPECT_EQ(written, keys);
    }
}

TEST(Settings, AValueOfTheWrongTypeIsReplacedByItsDefault) {
    // No value is converted: isVSync 0 becomes the default true and not false, and unitScale 1.5
    // becomes 1 because it is no int. The number 1 for firstTime does not count as false either,
    // so the player is welcomed as new.
    Visit visit(R"({"showGrids": "yes", "unitScale": 1.5, "isVSync": 0, "language": "de", "firstTime": 1})");
    visit.OpenMenu();
    EXPECT_EQ(visit.Stored<bool>("showGrids"), false);
    EXPECT_EQ(visit.Stored<int>("unitScale"), 1);
    EXPECT_EQ(visit.Stored<bool>("isVSync"), true);
    EXPECT_EQ(visit.Stored<int>("language"), 0);
    EXPECT_TRUE(visit.Shown("IntroPanel"));
}

TEST(Startup, TheScreensWidthReplacesTheStoredScale) {
    // The widths sit on the edges of the bands: 1500 still belongs to 0.5 and 1501 to 0.67, 1900
    // to 0.8 and 1901 to 1. The stored 0.9 matches none of the scales, so a scene that kept it
    // would fail at every width.
    for (const auto& [width, scale] :
         {std::pair{1500.f, 0.5f}, {1501, 0.67f}, {1600, 0.67f}, {1900, 0.8f}, {1901, 1}}) {
        for (const auto build : {BuildStartupScene, BuildMainMenuScene}) {
            Visit visit(R"({"uiScale": 0.9})", {width, 1080});
            build(visit.scene);
            EXPECT_EQ(visit.Stored<float>("uiScale"), scale) << width;
            EXPECT_EQ(visit.Canvas().ScaleFactor(), scale) << width;
        }
    }
}

TEST(Menu, InstallsTheMissingMapsAndKeepsThePlayersOwn) {
    Visit visit;
    // This file bears the name of a delivered map, so it counts towards the 25 below and must keep
    // its contents when the others are installed.
    visit.data.files["Maps/Small Lake"] = "mine";
    visit.OpenMenu();
    EXPECT_EQ(visit.data.ListFiles("Campaign").size(), 21u);
    EXPECT_EQ(visit.data.ListFiles("Maps").size(), 25u);
    EXPECT_EQ(visit.data.Read("Maps/Small Lake"), "mine");
    EXPECT_EQ(visit.data.Read("Maps/It's a cake war"), TestContent().assets.Read("Maps/It's a cake war"));
}

TEST(Menu, WelcomesThePlayerOnlyOnce) {
    Visit first;
    first.OpenMenu();
    first.Press("PressContinueIntroPanel");
    // The second visit receives only the settings text of the first, so the welcome can be held
    // back by nothing but what was saved.
    Visit second(first.data.files["settings.txt"]);
    second.OpenMenu();
    EXPECT_FALSE(second.Shown("IntroPanel"));
}

TEST(Menu, RunsOnADamagedOrUnwritableDataFolder) {
    for (const bool readOnly : {false, true}) {
        // The text breaks off after the colon and cannot be parsed. The menu must work all the
        // same, and it leaves a copy as settings.txt.bak where the folder lets it write; on the
        // read-only folder there is none.
        Visit visit("{\"language\": ");
        visit.data.readOnly = readOnly;
        visit.OpenMenu();
        for (const char* name :
             {"Continue", "Options", "PressLanguage:1", "PressCloseOptions", "Salir", "PressExitYes"})
            visit.Press(name);
        EXPECT_TRUE(visit.platform.display.quitRequested);
        EXPECT_EQ(visit.data.Exists("settings.txt.bak"), !readOnly);
    }
}

TEST(Menu, LeadsIntoAScenarioThoughNothingCanBeWritten) {
    const ScratchFolder scratch;
    scratch.Put("file", "");
    // The path leads through "file", which is an ordinary file and not a directory, so the data
    // folder cannot be created and no write can succeed.
    DiskFolder data(scratch.path + "/file/data");
    RecordingAudio audio;
    Playtest game(TestContent(), data, audio, {.scene = "MainMenu"});
    for (const char* name : {"PressContinueIntroPanel", "PressPlayScenarios", "PressAdvanceToScenario:1", "Small Lake",
                             "ButtonStartGame"}) {
        game.WaitFor(name, 5);
        game.Press(name);
    }
    game.WaitFor("ButtonEndTurn", 5);
    // A filled board shows that the scenario was read although it could not be installed into the
    // data folder first.
    EXPECT_FALSE(game.State().board->locations.empty());
}

TEST(Menu, HandsTheModeAndSideToTheBoard) {
    struct Case {
        std::vector<const char*> presses;
        int typeOfGame, factionSelection;
    };
    // The second and fourth paths change their mind on the way: going back leaves nothing behind,
    // and the side pressed last is the one handed on.
    const Case cases[] = {
        {{"PressPlayScenarios", "PressAdvanceToScenario:0"}, 0, -1},
        {{"PressPlayScenarios", "PressBackToMainMenu", "PressPlayScenarios", "PressAdvanceToScenario:1"}, 1, -1},
        {{"PressCampaign", "CampaignCoalitionButton", "CampaignStartButton"}, 2, 1},
        {{"PressCampaign", "CampaignCoalitionButton", "CampaignAllianceButton", "CampaignStartButton"}, 2, 0},
    };
    for (const Case& path : cases) {
        // The stored side 1 is there to be overwritten: a scenario must replace it with -1, or the
        // board would take over the side of an earlier campaign.
        Visit visit(R"({"firstTime": false, "factionSelection": 1})");
        visit.OpenMenu();
        for (const char* name : path.presses) visit.Press(name);
        EXPECT_EQ(visit.Stored<int>("typeOfGame"), path.typeOfGame);
        EXPECT_EQ(visit.Stored<int>("factionSelection"), path.factionSelection);
        // The fader covers the button as soon as it is pressed, so it cannot be pressed twice
        // during the two seconds before the scene changes.
        EXPECT_EQ(ui::Obstruction(*visit.Shown(path.presses.back())), "it is covered by BlackFader");
        visit.RunSeconds(1.9f);
        EXPECT_FALSE(visit.platform.sceneToLoad);
        visit.RunSeconds(0.2f);
        EXPECT_EQ(visit.platform.sceneToLoad, "Gameplay");
    }
}

TEST(Menu, TheCampaignNeedsASideAndAResolutionRowDoesNothing) {
    Visit visit(kReturning);
    visit.OpenMenu();
    visit.Press("PressCampaign");
    EXPECT_FALSE(visit.Shown("CampaignStartButton"));
    for (const char* name : {"CloseCampaignPanel", "PressOptions", "ButtonVideo", "SetResolution:2"}) visit.Press(name);
    // The startup scene did not run here, so the value is the 9 that opening the menu leaves, and
    // not the 10 of the tests that begin with startup. Pressing row 2 must not alter it.
    EXPECT_EQ(visit.Stored<int>("currentResolution"), 9);
}

TEST(Menu, TheMusicRisesToItsVolume) {
    Visit visit(R"({"musicFxVolume": 0.5})");
    visit.OpenMenu();
    EXPECT_THAT(visit.audio.played, IsEmpty());
    // Nothing has played at 1.3 seconds. At 3.5 the volume is half of the stored 0.5, hence 0.25,
    // and by 5.6 it has arrived.
    visit.RunSeconds(2.2f);
    ASSERT_EQ(visit.audio.played.size(), 1u);
    EXPECT_NEAR(visit.audio.played[0].volume, 0.25f, 0.01f);
    visit.RunSeconds(2.1f);
    EXPECT_EQ(visit.audio.played[0].volume, 0.5f);
}

// A player who turns the music down at once must not hear it rise again to where it was.
TEST(Menu, TheRisingMusicObeysTheSlider) {
    Visit visit(kReturning);
    visit.OpenMenu();
    // Early enough that the music has not finished rising when the slider is moved.
    visit.RunSeconds(0.5f);
    for (const char* name : {"PressOptions", "ButtonAudio"}) visit.Press(name);
    visit.Click(visit.Shown("SliderMusic")->ScreenRect().Centre());
    const float chosen = visit.Stored<float>("musicFxVolume").value();
    // Makes sure that the click really lowered the volume from its default of 1; without this the
    // last check could pass with the slider untouched.
    ASSERT_LT(chosen, 0.9f);
    // Outlasts the whole rise, so a fade that still aimed at the old volume would show.
    visit.RunSeconds(5);
    EXPECT_EQ(visit.audio.played.at(0).volume, chosen);
}

TEST(Menu, EveryScreenHoldsInEveryLanguageAndSize) {
    // The order is a walk: each button has to be reachable in the state that the press before it
    // left. The panels are therefore closed again before the next one is opened.
    const char* const tour[] = {"PressContinueIntroPanel",
                                "PressCampaign",
                                "CampaignAllianceButton",
                                "CampaignCoalitionButton",
                                "CloseCampaignPanel",
                                "PressOptions",
                                "ButtonVideo",
                                "ButtonAudio",
                                "PressCloseOptions",
                                "PressExit",
                                "PressExitNo",
                                "PressPlayScenarios",
                                "PressAdvanceToScenario:1"};
    for (int language = 0; language < kLanguageCount; ++language) {
        for (const Vec2 screen : {Vec2{1280, 720}, {1920, 1080}, {2400, 1080}, {2048, 1536}}) {
            // The text has no firstTime, so the intro panel opens and the tour can begin with its
            // button.
            Visit visit("{\"language\": " + std::to_string(language) + "}", screen);
            visit.OpenMenu();
            // Runs once at the start and once after each of the 13 presses, so 14 times for each
            // pair of language and screen; the failure message names the press that led there.
            const auto check = [&](const char* after) {
                EXPECT_THAT(ui::LayoutFaults(visit.Canvas()), IsEmpty())
                    << after << ", language " << language << ", width " << screen.x;
                EXPECT_FALSE(visit.Shown("Localized text not found")) << after;
            };
            check("the start");
            for (const char* name : tour) {
                visit.Press(name);
                check(name);
            }
        }
    }
}

}  // namespace
