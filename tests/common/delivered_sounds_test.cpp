/*
 * Walks through every Sound value below Count and starts each clip that the delivered sound bank
 * lists for it, taking a source that reports playing as proof.
 */
#include <gtest/gtest.h>

#include "common/sounds.h"
#include "platform/audio/mixer_audio.h"
#include "support/test_platform.h"

namespace {

TEST(DeliveredSounds, EveryOneHasClipsThatDecode) {
    // Has to be set before the device is opened, so that no sound hardware is needed.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const auto device = OpenAudioDevice(TestContent().assets);
    const SoundBank bank = ReadSoundBank(TestContent().assets);
    for (int i = 0; i < static_cast<int>(Sound::Count); ++i) {
        const std::string_view name = NameOf(static_cast<Sound>(i));
        const auto clips = bank.find(name);
        ASSERT_TRUE(clips != bank.end() && !clips->second.empty()) << name;
        for (const std::string& path : clips->second) {
            AudioSource source(*device, {path, path.starts_with("music/"), true});
            source.Play();
            EXPECT_TRUE(source.IsPlaying()) << path;
        }
    }
}

}  // namespace
