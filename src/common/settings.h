// "settings.txt", the only channel between scenes. A scene's controller opens it when it is created, keeps its own
// copy of the options, and writes every change back at once.
#pragma once

#include <string>

#include "platform/store/key_value_file.h"

class DataFolder;

// Named like their keys, with their defaults. Stored values are taken as they are, so they may be out of range.
struct Options {
    bool showGrids = false;
    bool hasAutoCapture = true;
    bool willDisplayGroundInfo = true;
    bool hasTutorialTooltips = true;
    bool mouseMainActions = true;
    float grayScale = 0.368196f;
    int unitScale = 1;
    bool isFullScreen = true;
    bool isVSync = true;
    int currentResolution = 9;
    int targetFramerateValue = 1;
    float uiScale = 1;
    float soundFxVolume = 1;
    float ambientFxVolume = 1;
    float musicFxVolume = 1;
    int language = 0;
};

class SettingsFile {
public:
    static constexpr const char* kName = "settings.txt";

    // A file that does not parse is set aside as "settings.txt.bak", and this one starts empty.
    explicit SettingsFile(DataFolder& data);

    template <class T>
    std::optional<T> Load(const std::string& key) const {
        return values_.Get<T>(key);
    }

    // False when the file could not be written; the data folder logs why, and keeps it for the later scenes.
    bool Save(const std::string& key, KeyValueFile::Value value);

    // Takes the stored value, or stores the field's when there is none.
    template <class T>
    void LoadOrDefault(const std::string& key, T& field) {
        if (const std::optional<T> stored = Load<T>(key)) {
            field = *stored;
        } else {
            Save(key, field);
        }
    }

private:
    DataFolder& data_;
    KeyValueFile values_;
};
