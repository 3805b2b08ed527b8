/*
 * Keeps texts in one map that several files can fill. A file is named in filesAlreadyLoaded before
 * it is parsed, so even one that fails to parse is not taken up again until SetToLoadNewLanguage
 * clears the list.
 */
#include "common/text_store.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/store/assets.h"
#include "platform/store/key_value_file.h"

void TextStore::LoadLocalizedText(const Assets& assets, const std::string& fileName) {
    const std::optional<std::string> json = assets.Read("text/" + fileName + ".json");
    if (!json) return LogError("Cannot find file!");
    AddTexts(fileName, *json);
}

void TextStore::AddTexts(const std::string& fileName, std::string_view json) {
    if (std::ranges::count(filesAlreadyLoaded, fileName) > 0) return;
    filesAlreadyLoaded.push_back(fileName);
    auto items = ParseTextItems(json);
    if (!items) return LogError(fileName + " is not a list of texts");
    for (auto& [key, value] : *items) {
        // Texts added before the repeated key stay, and the first value of that key is kept.
        if (!localizedText.emplace(key, std::move(value)).second) return LogError(fileName + " repeats the key " + key);
    }
    Log("Data loaded, dictionary contains: " + std::to_string(localizedText.size()) + " entries");
    isReady = true;
}

void TextStore::SetToLoadNewLanguage() {
    localizedText.clear();
    filesAlreadyLoaded.clear();
}

const std::string& TextStore::GetLocalizedValue(std::string_view key) const {
    const auto found = localizedText.find(key);
    // The reference points into the map, so it does not outlive a SetToLoadNewLanguage.
    return found != localizedText.end() ? found->second : missingTextString;
}
