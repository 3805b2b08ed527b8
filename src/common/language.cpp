/*
 * Turns a language number into a text asset and a glyph variant and applies both to a scene.
 * FirstLanguageCheck finds the number, CheckLanguage loads and redraws, and StartLocatization does
 * the same and then waits for the text store.
 */
#include "common/language.h"

#include "common/localization.h"
#include "common/settings.h"
#include "common/translation.h"
#include "platform/platform.h"

namespace {

struct Language {
    const char* asset;
    SystemLanguage system;
    CjkVariant variant = CjkVariant::SimplifiedChinese;
};

// The position in this table is the number kept in the settings, so reordering the rows would
// change what a stored choice means.
constexpr Language kLanguages[kLanguageCount] = {
    {"localizedUI_english", SystemLanguage::English},
    {"localizedUI_spanish", SystemLanguage::Spanish},
    {"localizedUI_portuguese", SystemLanguage::Portuguese},
    {"localizedUI_chinese", SystemLanguage::Chinese},
    {"localizedUI_japanese", SystemLanguage::Japanese, CjkVariant::Japanese},
};

}  // namespace

int FirstLanguageCheck(SettingsFile& settings, SystemLanguage system) {
    // Most devices that read Chinese in the script of our texts report it apart from plain Chinese.
    if (system == SystemLanguage::ChineseSimplified) system = SystemLanguage::Chinese;
    // A system language without a row here stays at 0, English.
    int language = 0;
    for (int number = 0; number < kLanguageCount; ++number) {
        if (kLanguages[number].system == system) language = number;
    }
    settings.LoadOrDefault("language", language);
    return language;
}

void CheckLanguage(Scene& scene, int language) {
    const Language& shown = kLanguages[ShownLanguage(language)];
    Content& content = scene.platform.content;
    LocalizationManager::instance().SetToLoadNewLanguage();
    LocalizationManager::instance().LoadLocalizedText(content.assets, shown.asset);
    content.fonts.cjkVariant = shown.variant;
    // The redraw comes last because it needs the new texts and the new glyph variant in place.
    Translated::RefreshAll(scene);
}

FrameRoutine StartLocatization(Scene& scene, int language) {
    CheckLanguage(scene, language);
    while (!LocalizationManager::instance().GetIsReady()) co_await NextFrame();
}
