// Where sound goes. Clips are named by their path under the assets folder.
#pragma once

#include <cstdint>
#include <string>

struct AudioClip {
    std::string path;
    bool streamed = false;  // music: read as it plays, and only one plays at a time
    bool loop = false;
};

class AudioDevice {
public:
    using Voice = std::uint64_t;  // never reused; 0 is none

    virtual ~AudioDevice() = default;

    virtual Voice Play(const AudioClip& clip, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
};

// For machines without a sound device, and for the playtest driver.
class SilentAudio : public AudioDevice {
public:
    Voice Play(const AudioClip&, float) override { return 0; }
    void Stop(Voice) override {}
    void SetVolume(Voice, float) override {}
    bool IsPlaying(Voice) const override { return false; }
};
