/*
 * Plays small files through a real device object on SDL's dummy driver, once decoded as effects
 * and once streamed, and then feeds a tone straight into the limiter. The fixture writes its clips
 * to a scratch folder before each device is opened. Playback runs in real time, so the ending of a
 * clip is polled for.
 */
#include "platform/audio/mixer_audio.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/audio/audio_source.h"
#include "platform/audio/limiter.h"
#include "support/scratch_folder.h"
#include "support/test_platform.h"

namespace {

// A twentieth of a second of silence.
std::string Wave() {
    // The sizes in the header count the 400 bytes of samples that follow, so both change together;
    // 0x80 is the middle of unsigned 8-bit sound.
    const std::uint32_t header[] = {0x46464952, 436,  0x45564157, 0x20746D66, 16, 0x10001,
                                    8000,       8000, 0x80001,    0x61746164, 400};
    return std::string(reinterpret_cast<const char*>(header), sizeof header) + std::string(400, '\x80');
}

struct MixerAudioTest : testing::Test {
    std::unique_ptr<AudioDevice> Open(const char* driver) {
        // SDL reads the variable when audio starts, so it must be set before the device is opened.
        setenv("SDL_AUDIODRIVER", driver, true);
        folder.Put("blip.wav", Wave());
        folder.Put("broken.ogg", "OggS");
        return OpenAudioDevice(Assets(folder.path));
    }

    ScratchFolder folder;
};

TEST_F(MixerAudioTest, AClipEndsByItselfWhileLoopsPlayUntilStopped) {
    const auto device = Open("dummy");
    for (const bool streamed : {false, true}) {
        // One of the two is streamed and the other is not, so neither takes the other's place.
        AudioSource loop(*device, {"blip.wav", !streamed, true}), once(*device, {"blip.wav", streamed});
        loop.Play();
        once.Play();
        // The wait gives up after about 20 seconds instead of hanging.
        for (int i = 0; i < 2000 && once.IsPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(once.IsPlaying());
        EXPECT_TRUE(loop.IsPlaying());
        loop.Stop();
        EXPECT_FALSE(loop.IsPlaying());
    }
}

TEST_F(MixerAudioTest, ANewVoiceAlwaysSoundsAndTheOneItReplacedHasNoHoldOnIt) {
    const auto device = Open("dummy");
    for (const bool streamed : {false, true}) {
        const AudioClip clip{"blip.wav", streamed, true};
        // A second stream already displaces the first, while effects need enough voices to run
        // out.
        std::vector<AudioDevice::Voice> voices(streamed ? 2 : 100);
        for (auto& voice : voices) voice = device->Play(clip, 1);
        EXPECT_FALSE(device->IsPlaying(voices.front()));
        // The stale handles include the one whose place was taken; stopping them must not silence
        // the newest.
        for (size_t i = 0; i + 1 < voices.size(); ++i) device->Stop(voices[i]);
        EXPECT_TRUE(device->IsPlaying(voices.back()));
    }
}

TEST_F(MixerAudioTest, WithoutADeviceOrAClipThereIsOnlySilence) {
    EXPECT_EQ(Open("none")->Play({"blip.wav"}, 1), 0u);
    const auto device = Open("dummy");
    for (const AudioClip& clip : {AudioClip{"absent.ogg"}, {"broken.ogg"}, {"broken.ogg", true}}) {
        EXPECT_FALSE(device->IsPlaying(device->Play(clip, 1))) << clip.path;
    }
}

TEST(Limiter, HoldsALoudMixUnderTheCeilingWithoutFlatteningItAndThenLetsGo) {
    Limiter limiter;
    const auto gainsOfATone = [&](float amplitude) {  // the least and the most, in the last tenth of two seconds
        std::pair range(9.f, 0.f);
        for (int i = 0; i < 88'200; ++i) {
            const float sample = amplitude * std::sin(i * 0.05f);
            float frame[] = {sample, sample};
            limiter.Process(frame);
            EXPECT_LT(std::abs(frame[0]), 1);
            // Samples near zero are left out, as dividing by them would make the gain meaningless.
            if (i > 80'000 && sample > 0.01f)
                range = {std::min(range.first, frame[0] / sample), std::max(range.second, frame[0] / sample)};
        }
        return range;
    };
    const auto [least, most] = gainsOfATone(6);
    // A nearly constant gain keeps the shape of the wave, where plain clipping would lower only
    // its peaks.
    EXPECT_GT(least, most * 0.98f);
    // The same limiter is used again, so it must have let go fully before the measured stretch
    // begins.
    EXPECT_EQ(gainsOfATone(0.6f), std::pair(1.f, 1.f));
}

}  // namespace
