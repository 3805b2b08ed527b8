// The choice of language: 0 English, 1 Spanish, 2 Portuguese, 3 Chinese, 4 Japanese. Any other number shows English.
#pragma once

#include "platform/display.h"
#include "platform/scene/frame_routine.h"

class Scene;
class SettingsFile;

inline constexpr int kLanguageCount = 5;

constexpr int ShownLanguage(int language) { return language >= 0 && language < kLanguageCount ? language : 0; }

// The stored language. On the first run it is the system's, which is then stored.
int FirstLanguageCheck(SettingsFile& settings, SystemLanguage system);

// Reloads the texts and redraws all of the scene's that follow the language.
void CheckLanguage(Scene& scene, int language);

// CheckLanguage at once, then a wait until the store is ready.
FrameRoutine StartLocatization(Scene& scene, int language);
