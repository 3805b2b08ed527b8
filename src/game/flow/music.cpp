/*
 * Runs the scene's music as named routines on the owner, one for each phase. Starting a phase
 * stops the other's routine first and then fades out its sources, so that the old routine cannot
 * start them again.
 */
#include "game/flow/music.h"

#include "platform/platform.h"
#include "platform/scene/scene.h"

namespace {

constexpr float kIntroDelay = 1;
constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutSeconds = 2;
constexpr float kListenerPeriod = 6;

}  // namespace

void Music::PlayForSetUp() {
    owner_.StopRoutine("MusicListener");
    // Null until the listener has picked its first track.
    if (currentMusicPlaying_) FadeOut(*currentMusicPlaying_);
    owner_.StartRoutine(StartMusic(), "StartMusic");
}

void Music::PlayForGame() {
    owner_.StopRoutine("StartMusic");  // still waiting or rising, it would bring the set-up piece back under the game
    for (AudioSource& intro : sounds_.Sources(Sound::introMusicRelax)) FadeOut(intro);
    owner_.StartRoutine(MusicListener(), "MusicListener");
}

void Music::FadeOut(AudioSource& source) {
    owner_.StartRoutine(sounds_.FadeOutSound(source, kFadeOutSeconds, SoundGroup::Music));
}

FrameRoutine Music::StartMusic() {
    co_await Seconds(kIntroDelay);
    for (AudioSource& intro : sounds_.Sources(Sound::introMusicRelax)) {
        co_await sounds_.FadeInSound(intro, kFadeInSeconds, SoundGroup::Music);
    }
}

// The wait comes first in each pass, so the continue below cannot spin within a frame. A finished
// track is noticed at the next check, up to six seconds later. Without tracks the routine ends at
// once.
FrameRoutine Music::MusicListener() {
    const std::span<AudioSource> musics = sounds_.Sources(Sound::musics);
    while (!musics.empty()) {
        co_await Seconds(kListenerPeriod);
        if (currentMusicPlaying_ && currentMusicPlaying_->IsPlaying()) continue;
        currentMusicPlaying_ = &musics[owner_.scene.platform.cosmeticDice.Range(0, static_cast<int>(musics.size()))];
        currentMusicPlaying_->SetVolume(sounds_.VolumeOf(SoundGroup::Music));  // a fade-out leaves it silent
        currentMusicPlaying_->Play();
    }
}
