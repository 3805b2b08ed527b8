/*
 * Plays one clip through at most one voice at a time, with 0 for none, and reads the bank of clip
 * paths.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/store/json.h"

void AudioSource::Play() {
    // Without this the earlier voice would play on with nothing left to stop it.
    Stop();
    voice_ = device_.Play(clip_, volume_);
}

void AudioSource::Stop() {
    if (voice_ != 0) device_.Stop(std::exchange(voice_, 0));
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (voice_ != 0) device_.SetVolume(voice_, volume_);
}

SoundBank ReadSoundBank(const Assets& assets) {
    SoundBank bank;
    ReadJsonAsset(assets, "sounds/bank.json", [&](const Json& sources) {
        for (const auto& [name, paths] : sources.items()) bank[name] = paths.get<std::vector<std::string>>();
    });
    return bank;
}
