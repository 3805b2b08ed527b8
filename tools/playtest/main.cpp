/*
 * Sets up a play session from the command line, then answers commands from standard input, one
 * line for each, until the input ends. The content, data folder and audio are made before the
 * Playtest that uses them and so outlive it.
 */
#include <charconv>
#include <cstdlib>
#include <iostream>

#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/store/disk_folder.h"
#include "platform/store/locations.h"
#include "playtest/commands.h"
#include "playtest/playtest.h"

namespace {

constexpr int kLargestSide = 8192;

struct Arguments {
    std::string dataFolder;
    PlaytestOptions options;
};

// For "1920" alone, front and back are the same part and both parse, so only the count of parts
// refuses it. A part that is no number becomes 0 and fails the lower bound. The size is written
// even when the answer is false.
bool ParseSize(std::string_view text, Vec2& size) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const int width = ParseInt(sides.front()).value_or(0), height = ParseInt(sides.back()).value_or(0);
    size = {static_cast<float>(width), static_cast<float>(height)};
    return sides.size() == 2 && std::min(width, height) > 0 && std::max(width, height) <= kLargestSide;
}

bool ParseSeed(std::string_view text, std::uint64_t& seed) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // Both tests are needed: the error catches no digits or a number too large, and the end
    // catches trailing text as in "12a".
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<Arguments> ParseArguments(int count, char** words) {
    Arguments arguments;
    // Words are taken in pairs of name and value, and a name given twice keeps its last value.
    for (int i = 1; i + 1 < count; i += 2) {
        const std::string_view name = words[i], value = words[i + 1];
        if (name == "--data") {
            arguments.dataFolder = value;
        } else if (name == "--scene") {
            arguments.options.scene = value;
        } else if (!(name == "--seed" && ParseSeed(value, arguments.options.seed)) &&
                   !(name == "--size" && ParseSize(value, arguments.options.size))) {
            return std::nullopt;
        }
    }
    // The program's own name makes a full set of pairs an odd count. With a name left over, as in
    // a count of 4, the loop stops before it and this test refuses the line.
    return count % 2 == 1 && !arguments.dataFolder.empty() ? std::optional(arguments) : std::nullopt;
}

}  // namespace

int main(int count, char** words) try {
    const std::optional<Arguments> arguments = ParseArguments(count, words);
    if (!arguments) {
        Log("usage: hexbrood-playtest --data DIR [--scene MainMenu|Gameplay] [--seed N] [--size 1920x1080]");
        return EXIT_FAILURE;
    }
    const std::optional<std::string> assetsFolder = FindAssetsFolder("hexbrood");
    if (!assetsFolder) return EXIT_FAILURE;

    Content content(*assetsFolder);
    DiskFolder data(arguments->dataFolder);
    SilentAudio audio;
    Playtest game(content, data, audio, arguments->options);
    // endl also flushes, so a driver that waits for each answer before it sends the next command
    // is not left hanging.
    for (std::string line; std::getline(std::cin, line);) std::cout << RunCommand(game, line) << std::endl;
    return EXIT_SUCCESS;
} catch (const PlaytestError& error) {
    LogError(error.what());
    return EXIT_FAILURE;
}
