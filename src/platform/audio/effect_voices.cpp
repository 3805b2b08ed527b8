/*
 * Mixes short clips on the audio thread while others start and stop them, with one mutex around
 * the slots. A slot is free when its clip is null, and a voice number finds its slot until the
 * clip ends or is displaced. Numbers only rise, so an old one does not reach a later clip.
 */
#include "platform/audio/effect_voices.h"

#include <algorithm>

template <class Slots>
auto* EffectVoices::FindIn(Slots& slots, AudioDevice::Voice voice) {
    // An ended slot keeps its voice number and an unused one has 0, so both the number and the
    // clip are tested.
    const auto slot = std::ranges::find(slots, voice, &Slot::voice);
    return voice != 0 && slot != slots.end() && slot->clip ? &*slot : nullptr;
}

DecodedClip DecodedClip::FromStereo(std::span<const float> stereo) {
    DecodedClip clip;
    bool same = true;
    for (size_t i = 0; same && i + 1 < stereo.size(); i += 2) same = stereo[i] == stereo[i + 1];
    if (!same) {
        clip.channels = 2;
        // An odd sample at the end has no partner and is dropped: 5 samples give 2 frames.
        clip.samples.assign(stereo.begin(), stereo.end() - stereo.size() % 2);
        return clip;
    }
    clip.samples.reserve(stereo.size() / 2);
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) clip.samples.push_back(stereo[i]);
    return clip;
}

AudioDevice::Voice EffectVoices::Play(const DecodedClip& clip, float volume, bool loop) {
    const std::scoped_lock lock(mutex_);
    Slot* slot = std::ranges::find(slots_, nullptr, &Slot::clip);
    // The lowest number belongs to the voice that began first.
    if (slot == slots_.end()) slot = std::ranges::min_element(slots_, {}, &Slot::voice);
    *slot = {&clip, 0, volume, loop, ++lastVoice_};
    return slot->voice;
}

void EffectVoices::Stop(AudioDevice::Voice voice) {
    const std::scoped_lock lock(mutex_);
    if (Slot* slot = FindIn(slots_, voice)) slot->clip = nullptr;
}

void EffectVoices::SetVolume(AudioDevice::Voice voice, float volume) {
    const std::scoped_lock lock(mutex_);
    if (Slot* slot = FindIn(slots_, voice)) slot->volume = volume;
}

bool EffectVoices::IsPlaying(AudioDevice::Voice voice) const {
    const std::scoped_lock lock(mutex_);
    return FindIn(slots_, voice) != nullptr;
}

bool EffectVoices::Uses(const DecodedClip& clip) const {
    const std::scoped_lock lock(mutex_);
    return std::ranges::find(slots_, &clip, &Slot::clip) != slots_.end();
}

void EffectVoices::MixInto(std::span<float> stereo) {
    const std::scoped_lock lock(mutex_);
    for (Slot& slot : slots_) {
        if (!slot.clip) continue;
        const DecodedClip& clip = *slot.clip;
        // For a mono clip right is 0, so its one sample goes to both sides.
        const size_t frames = clip.Frames(), right = clip.channels - 1;
        for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
            if (slot.frame == frames) {
                // The end is checked before a sample is read, so an empty clip set to loop ends
                // here instead of reading past its samples.
                if (!slot.loop || frames == 0) {
                    slot.clip = nullptr;
                    break;
                }
                slot.frame = 0;
            }
            const float* sample = &clip.samples[slot.frame++ * clip.channels];
            stereo[i] += sample[0] * slot.volume;
            stereo[i + 1] += sample[right] * slot.volume;
        }
    }
}
