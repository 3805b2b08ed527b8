// The files delivered with the game, by their path under the assets folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class Assets {
public:
    explicit Assets(std::string folder) : folder_(std::move(folder)) {}

    std::optional<std::string> Read(std::string_view path) const;  // the bytes, or nothing when it is missing
    std::string FullPath(std::string_view path) const { return folder_ + "/" + std::string(path); }

private:
    std::string folder_;
};
