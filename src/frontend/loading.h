// The start-up scene: it applies the display settings, plays the logo for ten seconds and loads the main menu.
#pragma once

#include "common/settings.h"
#include "common/sounds.h"
#include "platform/ui/canvas.h"

void BuildStartupScene(Scene& scene);

class Loading final : public Component {
public:
    explicit Loading(SceneObject& object);

    void Start() override;

    const char* GetSettingsFile() const { return SettingsFile::kName; }
    float GetUIScale() const { return options_.uiScale; }

    float originalCanvasScale = 0;

private:
    void BuildLogo();
    void SetInitialSettings();
    FrameRoutine StartLoading();
    FrameRoutine RaiseHaze();

    SettingsFile settings_;
    Options options_{.currentResolution = 10};
    Sounds sounds_;
    ui::Canvas& canvas;
    SceneObject* haze = nullptr;
    SceneObject* circularLogo = nullptr;
    SceneObject* shadowCircular = nullptr;
    SceneObject* gameName = nullptr;
    SceneObject* shadownName = nullptr;
};
