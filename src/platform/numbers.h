// Integers that come from files and text fields, and so may be anything.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

// A whole decimal 32-bit number with an optional sign; blanks around it are allowed.
std::optional<int> ParseInt(std::string_view text);

// Empty pieces are kept, so n separators give n + 1 pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingSubtract(int a, int b) { return Saturate(std::int64_t{a} - b); }
