// Texts by key, filled from delivered files of the form {"items": [{"key": ..., "value": ...}]}.
#pragma once

#include <map>
#include <string>
#include <vector>

class Assets;

class TextStore {
public:
    explicit TextStore(std::string missingText) : missingTextString(std::move(missingText)) {}

    // Adds the texts of text/<fileName>.json, unless they were added since the last clearing.
    void LoadLocalizedText(const Assets& assets, const std::string& fileName);

    // The same from a file's contents. A key that is already there is an error and ends the load.
    void AddTexts(const std::string& fileName, std::string_view json);

    void SetToLoadNewLanguage();
    const std::string& GetLocalizedValue(std::string_view key) const;
    bool GetIsReady() const { return isReady; }

    std::map<std::string, std::string, std::less<>> localizedText;
    std::vector<std::string> filesAlreadyLoaded;
    std::string missingTextString;
    bool isReady = false;
};
