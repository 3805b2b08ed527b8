// Turns the whole mix down, at once, when it would clip, and lets it back up gently. A quiet mix passes unchanged.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

class Limiter {
public:
    static constexpr float kCeiling = 0.97f;

    // Left and right samples in turn.
    void Process(std::span<float> samples) {
        for (size_t i = 0; i + 1 < samples.size(); i += 2) {
            peak_ = std::max({peak_ * kRelease, std::abs(samples[i]), std::abs(samples[i + 1]), kKnee});
            const float gain = (kKnee + (kCeiling - kKnee) * std::tanh((peak_ - kKnee) / (kCeiling - kKnee))) / peak_;
            samples[i] *= gain;
            samples[i + 1] *= gain;
        }
    }

private:
    static constexpr float kKnee = 0.75f;       // where it starts to act
    static constexpr float kRelease = 0.9999f;  // per sample: a quarter of a second or so

    float peak_ = 0;
};
