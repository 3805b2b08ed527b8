/*
 * Keeps the settings in memory and rewrites the whole file at each Save.
 */
#include "common/settings.h"

#include "platform/log.h"
#include "platform/store/data_folder.h"

SettingsFile::SettingsFile(DataFolder& data) : data_(data) {
    if (!data.Exists(kName)) return;
    if (std::optional<KeyValueFile> stored = KeyValueFile::Parse(data.Read(kName).value_or(""))) {
        values_ = std::move(*stored);
        return;
    }
    const std::string backup = std::string(kName) + ".bak";
    LogError(std::string(kName) + " is damaged; setting it aside as " + backup);
    // Moved away before anything is saved, since the next Save writes a new file under kName.
    data.Rename(kName, backup);
}

bool SettingsFile::Save(const std::string& key, KeyValueFile::Value value) {
    values_.Set(key, std::move(value));
    return data_.WriteOrKeep(kName, values_.Serialize());
}
