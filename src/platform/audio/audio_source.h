// One clip with its own volume. Playing it again starts it over, and it falls silent when it is destroyed.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/audio/audio_device.h"

class Assets;

class AudioSource {
public:
    AudioSource(AudioDevice& device, AudioClip clip) : device_(device), clip_(std::move(clip)) {}
    AudioSource(AudioSource&& other) noexcept
        : device_(other.device_),
          clip_(std::move(other.clip_)),
          volume_(other.volume_),
          voice_(std::exchange(other.voice_, 0)) {}
    ~AudioSource() { Stop(); }

    void Play();
    void Stop();
    bool IsPlaying() const { return voice_ != 0 && device_.IsPlaying(voice_); }
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // kept within 0 to 1

private:
    AudioDevice& device_;
    AudioClip clip_;
    float volume_ = 1;
    AudioDevice::Voice voice_ = 0;
};

// The paths of the clips of every named source (docs/assets.md).
using SoundBank = std::map<std::string, std::vector<std::string>, std::less<>>;
SoundBank ReadSoundBank(const Assets& assets);
