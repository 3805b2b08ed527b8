// Random numbers that are the same on every machine for the same seed, which the standard distributions are not.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    // From min up to but not including max; min when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
    }
    float Range(float min, float max) { return min + (max - min) * static_cast<float>(Next() >> 8) * 0x1p-24f; }

    // The list must not be empty.
    template <class List>
    auto RandomItem(const List& list) {
        return std::data(list)[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    // The upper 32 bits of SplitMix64.
    std::uint64_t Next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return (z ^ z >> 31) >> 32;
    }

    std::uint64_t state_;
};
