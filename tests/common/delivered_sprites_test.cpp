// A misspelt sprite only draws nothing, perhaps on a screen that no other test opens. So
// this reads the names out of the game's sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/test_platform.h"

namespace {

// Every string in the sources, but for includes, comments and the beginnings of names that are put together.
std::set<std::string> WholeLiterals() {
    std::set<std::string> literals;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HEXBROOD_SOURCES)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with("#include") || line.starts_with("//")) continue;
            for (size_t open = line.find('"'); open != line.npos;) {
                const size_t close = line.find('"', open + 1);
                if (close == line.npos) break;
                const std::string text = line.substr(open + 1, close - open - 1);
                if (!text.ends_with('_') && !text.ends_with('/')) literals.insert(text);
                open = line.find('"', close + 1);
            }
        }
    }
    return literals;
}

std::string Before(char separator, const std::string& text) {
    return text.find(separator) == text.npos ? "" : text.substr(0, text.find(separator));
}

TEST(DeliveredSprites, EveryOneThatTheCodeNamesExists) {
    const auto& sprites = TestContent().sprites.All();
    std::set<std::string> sets;
    for (const auto& [name, sprite] : sprites) sets.insert(Before('/', name));
    int checked = 0;
    for (const std::string& name : WholeLiterals()) {
        if (!sets.contains(Before('/', name))) continue;
        EXPECT_TRUE(sprites.contains(name) || sprites.contains(name + "_0")) << name;  // or a numbered series
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
