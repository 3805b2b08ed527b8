// The board scene's music: a quiet piece under the set-up panels, and random tracks during a game.
#pragma once

#include "common/sounds.h"

class SceneObject;

class Music {
public:
    Music(SceneObject& owner, Sounds& sounds) : owner_(owner), sounds_(sounds) {}

    // Each fades out what the other played.
    void PlayForSetUp();
    void PlayForGame();

    AudioSource* CurrentMusicPlaying() const { return currentMusicPlaying_; }
    void SetCurrentMusicPlaying(AudioSource* track) { currentMusicPlaying_ = track; }

private:
    FrameRoutine StartMusic();
    FrameRoutine MusicListener();
    void FadeOut(AudioSource& source);

    SceneObject& owner_;
    Sounds& sounds_;
    AudioSource* currentMusicPlaying_ = nullptr;
};
