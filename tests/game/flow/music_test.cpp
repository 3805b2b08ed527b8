#include "game/flow/music.h"

#include <gmock/gmock.h>

#include "platform/scene/scene.h"
#include "support/test_platform.h"

namespace {

// A game begun before the set-up piece has come in must not have it rise under the battle.
TEST(Music, AGameBegunEarlyLeavesTheSetUpPieceSilent) {
    TestPlatform platform;
    const Options options;
    Sounds sounds(platform.scene, options);
    Music music(platform.scene.Root().AddChild("music"), sounds);
    ASSERT_FALSE(sounds.Sources(Sound::introMusicRelax).empty());
    music.PlayForSetUp();
    platform.RunSeconds(0.5f);
    music.PlayForGame();
    platform.RunSeconds(3);
    for (const AudioSource& intro : sounds.Sources(Sound::introMusicRelax)) EXPECT_FALSE(intro.IsPlaying());
}

}  // namespace
