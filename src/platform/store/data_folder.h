// The player's own files, by paths relative to the data folder. Every failure is logged and reported to the caller.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

class DataFolder {
public:
    virtual ~DataFolder() = default;

    virtual std::optional<std::string> Read(const std::string& path) const = 0;
    virtual bool Exists(const std::string& path) const = 0;
    virtual std::vector<std::string> ListFiles(const std::string& directory) const = 0;  // bare names, sorted

    // All or nothing: whatever happens, the file is the old one or the new one. Makes the directory if need be.
    [[nodiscard]] virtual bool Write(const std::string& path, std::string_view bytes) = 0;

    // For the files that the game cannot run without: when the write fails, reads give these bytes until the run ends.
    virtual bool WriteOrKeep(const std::string& path, std::string_view bytes) { return Write(path, bytes); }

    virtual bool CreateDirectory(const std::string& directory) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Delete(const std::string& path) = 0;
};
