/*
 * Works out by hand, sample by sample, what clips and voices must yield. Play hands back a handle,
 * MixInto adds the voices into a buffer that already holds music and moves them on, and IsPlaying
 * and Uses then tell which handles and clips are still held.
 */
#include "platform/audio/effect_voices.h"

#include <gtest/gtest.h>

namespace {

TEST(DecodedClip, KeepsOneChannelOnlyWhereBothSidesAreTheSameEverywhere) {
    const DecodedClip mono = DecodedClip::FromStereo(std::vector<float>{0.5f, 0.5f, -1, -1});
    EXPECT_EQ(mono.channels, 1);
    EXPECT_EQ(mono.samples, std::vector<float>({0.5f, -1}));
    const DecodedClip stereo = DecodedClip::FromStereo(std::vector<float>{0.5f, 0.5f, -1, 0.25f});
    EXPECT_EQ(stereo.channels, 2);
    EXPECT_EQ(stereo.samples, std::vector<float>({0.5f, 0.5f, -1, 0.25f}));
    EXPECT_EQ(stereo.Frames(), 2u);
}

TEST(EffectVoices, MixOnTopOfTheMusicAtTheirVolumesUntilTheyEndOrForEverInALoop) {
    const DecodedClip mono{1, {0.5f, -1}}, stereo{2, {0.25f, -0.25f, 1, 0}};
    EffectVoices voices;
    const auto once = voices.Play(mono, 0.5f, false);
    const auto loop = voices.Play(stereo, 1, true);
    std::vector<float> mix(8, 0.125f);  // four frames of music
    voices.MixInto(mix);
    // In the second frame the left side is 0.125 - 0.5 + 1 = 0.625. The mono clip ends there, the
    // loop starts again in the third, and 1.125 shows that mixing does not clip.
    EXPECT_EQ(mix, std::vector<float>({0.625f, 0.125f, 0.625f, -0.375f, 0.375f, -0.125f, 1.125f, 0.125f}));
    EXPECT_FALSE(voices.IsPlaying(once));
    EXPECT_FALSE(voices.Uses(mono));
    EXPECT_TRUE(voices.IsPlaying(loop));

    voices.SetVolume(loop, 0.5f);
    std::vector<float> next(2, 0);
    voices.MixInto(next);
    // Two whole rounds are behind the loop, so it resumes at its first frame: 0.25 at half volume
    // is 0.125.
    EXPECT_EQ(next, std::vector<float>({0.125f, -0.125f}));
    voices.Stop(loop);
    EXPECT_FALSE(voices.IsPlaying(loop));
    EXPECT_FALSE(voices.Uses(stereo));
}

TEST(EffectVoices, WhenAllAreInUseTheOldestGivesWay) {
    const DecodedClip clip{1, {1}}, last{1, {1}};
    EffectVoices voices;
    std::vector<AudioDevice::Voice> played;
    for (int i = 0; i < EffectVoices::kVoices; ++i) played.push_back(voices.Play(clip, 1, true));
    const auto newest = voices.Play(last, 1, false);
    EXPECT_FALSE(voices.IsPlaying(played.front()));
    EXPECT_TRUE(voices.IsPlaying(played[1]));
    EXPECT_TRUE(voices.IsPlaying(newest));
    EXPECT_TRUE(voices.Uses(last));
    // Zero is the handle of no voice.
    EXPECT_FALSE(voices.IsPlaying(0));
}

}  // namespace
