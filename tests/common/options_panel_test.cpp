/*
 * Drives the options panel through presses and slider clicks, then checks three places where a
 * change should arrive: the stored settings, the running scene, display or audio, and the
 * callbacks given to the panel. A test may change options first and then calls Open, which applies
 * them and shows the panel. The later tests cover odd stored values, a change of language while
 * texts exist, and the choice of language at startup.
 */
#include "common/options_panel.h"

#include <gmock/gmock.h>

#include "common/language.h"
#include "common/localization.h"
#include "common/sounds.h"
#include "platform/render/text_mesh.h"
#include "support/test_interface.h"

namespace {

// The panel as the board scene has it.
struct OptionsTest : testing::Test, TestInterface {
    // Language and settings are applied before the panel is shown, as its controls take their
    // state from options. The short run gives it time to open before a test presses anything.
    void Open() {
        CheckLanguage(scene, options.language);
        SetInitialSettings(canvas, options, sounds);
        panel.PressOptions();
        RunSeconds(0.25f);
    }
    template <class T>
    std::optional<T> Stored(const std::string& key) {
        // Builds a new SettingsFile over the same data, so the value comes from what was written
        // and not from the state of the settings member. The result is empty if the key was never
        // stored.
        return SettingsFile(data).Load<T>(key);
    }
    void Slide(std::string_view name, float pixels) {
        // Clicks at a distance in screen pixels from the slider's middle: 0 picks half of its
        // range, as the 0.5 for grayScale shows, and a negative distance goes towards the low end.
        const Vec2 middle = Shown(name)->ScreenRect().Centre();
        Click(middle + Vec2{pixels, 0});
    }
    bool IsMarked(std::string_view name) { return dynamic_cast<theme::Button&>(*Shown(name)).IsSelected(); }

    SettingsFile settings{data};
    Options options;
    Sounds sounds{scene, options};
    ui::Canvas& canvas = theme::MakeCanvas(scene);
    // Members are built in the order they stand here, so hooks and all that the panel refers to
    // must come before it; they also outlive it.
    std::string hooks;
    OptionsPanel panel{canvas,
                       OptionsHost::Board,
                       settings,
                       options,
                       sounds,
                       {.showGridsChanged = [this] { hooks += "grids "; },
                        .groundInfoChanged = [this] { hooks += "ground "; },
                        .unitScaleChanged = [this] { hooks += "units "; }}};
};

TEST_F(OptionsTest, GeneralOptionsAreStoredAndTakeEffectAtOnce) {
    Open();
    for (const char* name : {"ButtonShowGrids", "ButtonAutoCapture", "ButtonShowGroundInfo", "PressUnitScale:2"})
        Press(name);
    Slide("GrayscaleSlider", 0);
    EXPECT_EQ(Stored<bool>("showGrids"), true);
    EXPECT_EQ(Stored<bool>("hasAutoCapture"), false);
    EXPECT_EQ(Stored<bool>("willDisplayGroundInfo"), false);
    EXPECT_EQ(Stored<int>("unitScale"), 2);
    EXPECT_EQ(Stored<float>("grayScale"), 0.5f);
    EXPECT_EQ(scene.camera.grayScale, 0.5f);
    // Four buttons were pressed but three callbacks ran, in the order of the presses, because auto
    // capture has none.
    EXPECT_EQ(hooks, "grids ground units ");
    EXPECT_TRUE(IsMarked("PressUnitScale:2"));
    EXPECT_FALSE(IsMarked("PressUnitScale:1"));
}

TEST_F(OptionsTest, VideoOptionsAreStoredAndTakeEffectAtOnce) {
    Open();
    for (const char* name : {"ButtonVideo", "ButtonFrameRateDropdown", "ButtonFrameRateDropdown:3"}) Press(name);
    EXPECT_EQ(platform.display.targetFrameRate, 120);
    Press("ButtonVSync");
    // The switch sets a rate of its own, 100 when turned off and 60 when turned on again. The
    // choice from the dropdown stays stored as 3 all the while.
    EXPECT_EQ(platform.display.targetFrameRate, 100);
    EXPECT_EQ(Stored<bool>("isVSync"), false);
    for (const char* name : {"ButtonVSync", "ButtonFullScreen", "SetResolution:2"}) Press(name);
    EXPECT_EQ(platform.display.vSyncCount, 1);
    EXPECT_EQ(platform.display.targetFrameRate, 60);
    EXPECT_FALSE(platform.display.fullScreen);
    EXPECT_EQ(Stored<int>("targetFramerateValue"), 3);
    EXPECT_EQ(Stored<int>("currentResolution"), 2);
    EXPECT_FALSE(IsMarked("SetResolution:9"));

    Slide("ButtonUIScaler", 0);
    EXPECT_LT(canvas.ScaleFactor(), 0.8f);
    EXPECT_EQ(Stored<float>("uiScale"), canvas.ScaleFactor());
}

// Opened from code, each switch shows its setting and tells nobody: knob to the right when on.
TEST_F(OptionsTest, EverySwitchShowsItsSettingWhenOpened) {
    options.showGrids = options.willDisplayGroundInfo = options.isFullScreen = true;
    options.hasAutoCapture = options.isVSync = false;
    const auto isRight = [&](std::string_view name) {
        const auto& toggle = dynamic_cast<const theme::Toggle&>(*Shown(name));
        // Compares the knob's centre with that of its box, so the check holds at whatever size or
        // place the toggle is drawn.
        return toggle.knob->ScreenRect().Centre().x > toggle.box.ScreenRect().Centre().x;
    };
    Open();
    EXPECT_THAT(
        (std::vector{isRight("ButtonShowGrids"), isRight("ButtonAutoCapture"), isRight("ButtonShowGroundInfo")}),
        testing::ElementsAre(true, false, true));
    Press("ButtonVideo");
    EXPECT_TRUE(isRight("ButtonFullScreen"));
    EXPECT_FALSE(isRight("ButtonVSync"));
    EXPECT_EQ(hooks, "");
    // Stored returns an optional, so this checks that nothing was written at all, not that false
    // was.
    EXPECT_FALSE(Stored<bool>("showGrids"));
}

TEST_F(OptionsTest, TheInterfaceSizeSliderFollowsAWindowThatGrows) {
    Open();
    Press("ButtonVideo");
    platform.display.size = {3840, 2160};
    // Lets the canvas take up the new window size first, because Slide works from the slider's
    // current place on the screen.
    RunSeconds(0.1f);
    Slide("ButtonUIScaler", 350);
    EXPECT_GT(canvas.ScaleFactor(), 2);
}

TEST_F(OptionsTest, VolumesAreTruncatedToPercentAndApplied) {
    // Rounding would show 100 here; truncating gives 99.
    options.musicFxVolume = 0.999f;
    Open();
    Press("ButtonAudio");
    // Looks the text up once by what it says and once by its name, and expects the same object.
    EXPECT_EQ(Shown("99"), Shown("SliderMusic.label"));
    Slide("SliderSoundFx", 0);
    Slide("SliderAmbientFx", -350);
    EXPECT_EQ(Shown("50"), Shown("SliderSoundFx.label"));
    EXPECT_EQ(Stored<float>("ambientFxVolume"), 0);
    Press("PressCloseOptions");
    // The last sound played comes after the slider was moved to its middle, so its volume shows
    // that the new setting is in use.
    EXPECT_EQ(audio.played.back().volume, 0.5f);
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(OptionsTest, WildValuesLeaveEveryTabUsable) {
    options = {.grayScale = -9,
               .unitScale = 7,
               .currentResolution = 9999,
               .targetFramerateValue = -4,
               .uiScale = 0,
               .soundFxVolume = 1e30f,
               .language = 9};
    // An arbitrary rate that would reveal a write: the index -4 picks no entry, so it must still
    // be there after Open.
    platform.display.targetFrameRate = 77;
    Open();
    EXPECT_EQ(platform.display.targetFrameRate, 77);
    EXPECT_TRUE(Shown("Options"));
    for (const char* size : {"PressUnitScale:0", "PressUnitScale:1", "PressUnitScale:2"}) EXPECT_FALSE(IsMarked(size));
    panel.PressOptions(5);
    for (const char* tab : {"ButtonVideo", "ButtonAudio"}) {
        Press(tab);
        EXPECT_THAT(ui::LayoutFaults(canvas), testing::IsEmpty());
    }
}

TEST_F(OptionsTest, ANewLanguageRedrawsEveryRegisteredTextThatStillExists) {
    Open();
    ui::Text& hidden = theme::Caption(canvas, "optionsMusic");
    // Inactive texts have to be translated too, or they would show the old language when they are
    // next switched on.
    hidden.SetActive(false);
    // This text registers and is then destroyed, so the change of language must pass over it.
    theme::Caption(canvas, "optionsMusic").object.Destroy();
    ui::Dropdown& dropdown =
        theme::LocalizedDropdown(canvas, "dropdown", {"optionsMusic"}, {}, {.anchor = ui::Anchor::Top});
    SceneObject& inWorld = scene.Root().AddChild();
    TextMesh& mesh = inWorld.Add<TextMesh>(TextStyle{}, Sorting{});
    inWorld.Add<TranslateObjectTextMesh>("optionsMusic");

    Press("PressLanguage:4");
    EXPECT_EQ(Stored<int>("language"), 4);
    EXPECT_EQ(platform.content.fonts.cjkVariant, CjkVariant::Japanese);
    EXPECT_THAT((std::vector{hidden.GetText(), dropdown.Options()[0], mesh.Text()}), testing::Each("音楽"));
}

TEST(Language, TheFirstRunTakesTheSystemsAndLaterRunsTheStoredOne) {
    using enum SystemLanguage;
    const std::pair<SystemLanguage, int> cases[] = {
        {Other, 0},    {Spanish, 1},           {Portuguese, 2},        {Chinese, 3},
        {Japanese, 4}, {ChineseSimplified, 3}, {ChineseTraditional, 0}};
    for (const auto& [system, language] : cases) {
        MemoryFolder data;
        SettingsFile first(data);
        EXPECT_EQ(FirstLanguageCheck(first, system), language);
        // Reads the same data as the first run, with Spanish as the system language. In the case
        // of Other the stored 0 must win over Spanish's 1, so 0 counts as a stored choice and not
        // as a missing one.
        SettingsFile later(data);
        EXPECT_EQ(FirstLanguageCheck(later, Spanish), language);
    }
}

}  // namespace
