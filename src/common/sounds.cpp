/*
 * Loads the scene's clips into one list of sources per Sound, then plays them and sets or fades
 * their volume by group. The enum and kSounds are generated from the same list, so a Sound's
 * number is its index in both kSounds and sources_. The group volumes are not kept here: VolumeOf
 * reads them from the options, and ApplyVolume passes a change on to the sources already made.
 */
#include "common/sounds.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/scene/scene.h"

namespace {

struct SoundInfo {
    std::string_view name;
    SoundGroup group;
};

constexpr SoundInfo kSounds[] = {
#define SOUND(name, group) {#name, SoundGroup::group},
#include "common/sound_list.inc"
#undef SOUND
};

}  // namespace

std::string_view NameOf(Sound sound) { return kSounds[static_cast<size_t>(sound)].name; }

Sounds::Sounds(Scene& scene, const Options& options) : scene_(scene), options_(options), sources_(std::size(kSounds)) {
    const SoundBank bank = ReadSoundBank(scene.platform.content.assets);
    for (size_t i = 0; i < sources_.size(); ++i) {
        const auto clips = bank.find(kSounds[i].name);
        // The sound keeps an empty list, which Play passes over in silence.
        if (clips == bank.end()) continue;
        const bool isMusic = kSounds[i].group == SoundGroup::Music;
        const bool loops = isMusic && static_cast<Sound>(i) != Sound::musics;
        for (const std::string& path : clips->second) {
            sources_[i]
                .emplace_back(scene.platform.audio, AudioClip{path, isMusic, loops})
                .SetVolume(VolumeOf(kSounds[i].group));
        }
    }
}

void Sounds::Play(Sound sound) {
    const std::span<AudioSource> sources = Sources(sound);
    if (!sources.empty()) sources[scene_.platform.cosmeticDice.Range(0, static_cast<int>(sources.size()))].Play();
}

float Sounds::VolumeOf(SoundGroup group) const {
    const float stored = group == SoundGroup::Music   ? options_.musicFxVolume
                         : group == SoundGroup::Radio ? options_.ambientFxVolume
                                                      : options_.soundFxVolume;
    // Stored volumes may be out of range, so 1.5 counts as 1.
    return std::clamp(stored, 0.f, 1.f);
}

void Sounds::ApplyVolume(SoundGroup group) {
    for (size_t i = 0; i < sources_.size(); ++i) {
        if (kSounds[i].group != group) continue;
        for (AudioSource& source : sources_[i]) source.SetVolume(VolumeOf(group));
    }
}

// The group's volume is read anew in each frame, since its slider may move during a fade.
FrameRoutine Sounds::FadeInSound(AudioSource& source, float FadeTime, SoundGroup typeOfSound) {
    source.SetVolume(0);
    source.Play();
    // At a group volume of 0.5, a FadeTime of 2 and frames of 0.1 seconds, each step adds 0.025,
    // about 20 frames in all. A group volume of 0 ends the loop at once.
    while (source.Volume() < VolumeOf(typeOfSound)) {
        source.SetVolume(source.Volume() + VolumeOf(typeOfSound) * scene_.DeltaTime() / FadeTime);
        co_await NextFrame();
    }
    source.SetVolume(VolumeOf(typeOfSound));
}

FrameRoutine Sounds::FadeOutSound(AudioSource& source, float FadeTime, SoundGroup typeOfSound) {
    // With the group at 0 each step would be 0 and the loop would never end, hence the second
    // test.
    while (source.Volume() > 0 && VolumeOf(typeOfSound) > 0) {
        source.SetVolume(source.Volume() - VolumeOf(typeOfSound) * scene_.DeltaTime() / FadeTime);
        co_await NextFrame();
    }
    source.SetVolume(0);
    source.Stop();
}
