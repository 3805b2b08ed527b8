// The delivered files that the trials start from.
#pragma once

#include <filesystem>

#include "support/test_platform.h"

struct DeliveredFile {
    std::string path;  // under the assets folder
    std::string bytes;
};

// The smallest first.
inline std::vector<DeliveredFile> DeliveredFiles(std::initializer_list<std::string> directories) {
    const Assets& assets = TestContent().assets;
    std::vector<DeliveredFile> files;
    for (const std::string& directory : directories) {
        for (const auto& entry : std::filesystem::directory_iterator(assets.FullPath(directory))) {
            const std::string path = directory + "/" + entry.path().filename().string();
            files.push_back({path, assets.Read(path).value()});
        }
    }
    std::ranges::sort(files, {}, [](const DeliveredFile& file) { return std::pair(file.bytes.size(), file.path); });
    return files;
}

inline std::vector<DeliveredFile> DeliveredMaps() { return DeliveredFiles({"Maps", "Campaign"}); }

// Low places much more often than high ones, so that most of the time goes to small boards.
inline const DeliveredFile& MostlySmall(const std::vector<DeliveredFile>& files, Dice& dice) {
    return files[dice.Range(0, dice.Range(0, static_cast<int>(files.size())) + 1)];
}
