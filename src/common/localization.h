// Every visible word of the game, in the chosen language. The store outlives the scenes and is the one global.
#pragma once

#include "common/text_store.h"

class LocalizationManager : public TextStore {
public:
    static LocalizationManager& instance() {
        static LocalizationManager store;
        return store;
    }

private:
    LocalizationManager() : TextStore("Localized text not found") {}
};

// The text stays good until the language changes.
inline const std::string& Localized(std::string_view key) {
    return LocalizationManager::instance().GetLocalizedValue(key);
}
