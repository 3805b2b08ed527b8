// A scene's audio sources, by name, in three volume groups. A name stands for one clip or for a list of alternatives.
#pragma once

#include <span>
#include <vector>

#include "common/settings.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/frame_routine.h"

class Scene;

enum class Sound {
#define SOUND(name, group) name,
#include "common/sound_list.inc"
#undef SOUND
    Count
};

enum class SoundGroup { Effects = 1, Radio = 2, Music = 3 };

std::string_view NameOf(Sound sound);

class Sounds {
public:
    Sounds(Scene& scene, const Options& options);

    // One of the alternatives, at random.
    void Play(Sound sound);

    // Empty when the clips are not delivered.
    std::span<AudioSource> Sources(Sound sound) { return sources_[static_cast<size_t>(sound)]; }

    // Each gives every source of its group the volume that the options now hold.
    void SetSoundVolume() { ApplyVolume(SoundGroup::Effects); }
    void SetAmbientVolume() { ApplyVolume(SoundGroup::Radio); }
    void SetMusicVolume() { ApplyVolume(SoundGroup::Music); }
    float VolumeOf(SoundGroup group) const;

    // Starts the source silent and raises it to its group's volume.
    FrameRoutine FadeInSound(AudioSource& source, float FadeTime, SoundGroup typeOfSound);

    // Lowers the source to silence and stops it.
    FrameRoutine FadeOutSound(AudioSource& source, float FadeTime, SoundGroup typeOfSound);

private:
    void ApplyVolume(SoundGroup group);

    Scene& scene_;
    const Options& options_;
    std::vector<std::vector<AudioSource>> sources_;
};
