// How a scene takes up the options when it is created.
#pragma once

#include "common/settings.h"

class Sounds;
struct Display;
namespace ui {
class Canvas;
}

// The two scenes that have an options panel.
enum class OptionsHost { Menu, Board };

// Loads each option that the scene knows, or stores its default. The language is FirstLanguageCheck's.
void LoadOptions(SettingsFile& settings, Options& options, OptionsHost host);

// The frame rate, full screen, the canvas scale, the grey filter and the volumes.
void SetInitialSettings(ui::Canvas& canvas, const Options& options, Sounds& sounds);

inline constexpr int kFrameRates[] = {30, 60, 100, 120};

// A choice that is not a row of kFrameRates leaves the rate as it is.
void ApplyFrameRate(Display& display, int targetFramerateValue);

// Scales the canvas by the width of the screen, stores that as "uiScale" and returns it.
float SetScaleFactorAccordingToDevice(ui::Canvas& canvas, SettingsFile& settings);
