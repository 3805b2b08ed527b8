// The options, for the main menu and the board alike. Every change is stored at once and takes effect; what only the
// scene can do is asked of it through the hooks.
#pragma once

#include "common/scene_options.h"
#include "common/theme.h"

// Any may be left empty.
struct OptionsHooks {
    theme::Action opened;
    theme::Action closed;  // as the closing animation starts
    theme::Action showGridsChanged;
    theme::Action groundInfoChanged;
    theme::Action unitScaleChanged;
};

class OptionsPanel {
public:
    // All that is handed in outlives the panel.
    OptionsPanel(ui::Element& parent, OptionsHost host, SettingsFile& settings, Options& options, Sounds& sounds,
                 OptionsHooks hooks);
    OptionsPanel(const OptionsPanel&) = delete;
    OptionsPanel& operator=(const OptionsPanel&) = delete;

    bool IsShown() const { return dialog.IsShown(); }

    // A row under the tabs, for the board's restart and exit buttons.
    ui::Element& OptionsButtonsActions();

    void PressOptions();
    void PressOptions(int value);
    void PressCloseOptions();

    void PressLanguage(int languageValue);
    void PressShowGrids();
    void PressAutoCapture();
    void PressShowGroundInfo();
    void PressGrayscaleChangeValue(float value);
    void PressUnitScale(int value);

    void PressVSync();
    void PressFullScreen();
    void ChangeFrameRate();
    void SetResolution(int resValue);
    void PressUIScaleChangeValue(float value);

    void PressSoundChangeValue(float value);
    void PressAmbientChangeValue(float value);
    void PressMusicChangeValue(float value);

    theme::Dialog& dialog;
    int pressedOption = 0;  // the tab shown last

private:
    struct Tab {
        theme::Button* button;
        ui::Element* page;
        void (OptionsPanel::*refresh)();
    };
    struct Volume {
        ui::Slider* slider;
        ui::Text* label;
    };

    // options_pages.cpp
    void BuildTabs();
    void BuildGeneral(ui::Element& page);
    void BuildVideo(ui::Element& page);
    void BuildAudio(ui::Element& page);
    theme::Toggle& AddSwitch(ui::Element& page, std::string name, const theme::Face& face,
                             void (OptionsPanel::*handler)());
    void ShowTab();
    void RefreshOptionsGeneral();
    void RefreshOptionsVideo();
    void RefreshOptionsAudio();
    void ResetResolutions();
    void SetFrameRateSlider();
    FrameRoutine FollowScreenSize();

    void Flip(const std::string& key, bool& option);
    template <class T>
    void Store(const std::string& key, T& option, T value);

    Scene& scene_;
    OptionsHost host_;
    SettingsFile& settings_;
    Options& options_;
    Sounds& sounds_;
    OptionsHooks hooks_;

    std::vector<Tab> tabs_;
    std::vector<theme::Button*> languageButtons_;
    theme::Toggle* ButtonShowGrids = nullptr;
    theme::Toggle* ButtonAutoCapture = nullptr;
    theme::Toggle* ButtonShowGroundInfo = nullptr;  // on the board only
    ui::Slider* GrayscaleSlider = nullptr;
    std::vector<theme::Button*> UnitScaleOption;
    theme::Toggle* ButtonVSync = nullptr;
    theme::Toggle* ButtonFullScreen = nullptr;
    ui::Dropdown* ButtonFrameRateDropdown = nullptr;
    ui::Slider* ButtonUIScaler = nullptr;
    std::vector<theme::Button*> ResolutionsContent;
    Volume SliderSoundFx{}, SliderAmbientFx{}, SliderMusic{};
};
