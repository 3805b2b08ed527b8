// The short clips that play at once, mixed on the audio thread into what the music left. A clip is kept with as
// many channels as it has, so that the mono clips that most effects are take half the memory of the stereo mix.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/audio_device.h"

struct DecodedClip {
    // From samples of left and right in turn; a clip whose two sides are the same everywhere keeps one.
    static DecodedClip FromStereo(std::span<const float> stereo);

    size_t Frames() const { return samples.size() / channels; }
    size_t Bytes() const { return samples.size() * sizeof(float); }

    int channels = 1;            // one or two
    std::vector<float> samples;  // in turn when there are two
};

class EffectVoices {
public:
    static constexpr int kVoices = 48;

    // When all are in use, the new clip takes the place of the one that began first. The clip must outlast its voice.
    AudioDevice::Voice Play(const DecodedClip& clip, float volume, bool loop);
    void Stop(AudioDevice::Voice voice);
    void SetVolume(AudioDevice::Voice voice, float volume);
    bool IsPlaying(AudioDevice::Voice voice) const;
    bool Uses(const DecodedClip& clip) const;  // so that a clip in use is not let go

    // Adds the next of each voice to left and right samples in turn; the audio thread's.
    void MixInto(std::span<float> stereo);

private:
    struct Slot {
        const DecodedClip* clip = nullptr;  // null once it has ended
        size_t frame = 0;
        float volume = 1;
        bool loop = false;
        AudioDevice::Voice voice = 0;
    };

    template <class Slots>
    static auto* FindIn(Slots& slots, AudioDevice::Voice voice);  // null once the voice has ended

    mutable std::mutex mutex_;
    std::array<Slot, kVoices> slots_{};
    AudioDevice::Voice lastVoice_ = 0;
};
