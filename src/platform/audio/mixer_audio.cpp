#include "platform/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <span>

#include "platform/audio/effect_voices.h"
#include "platform/audio/limiter.h"
#include "platform/log.h"
#include "platform/sdl_owner.h"
#include "platform/store/assets.h"

namespace {

constexpr size_t kMostDecodedBytes = 6 << 20;  // some 35 seconds

// The mixer has 128 steps, and what is meant to be heard at all gets at least the first.
int ToSteps(float volume) {
    return volume > 0 ? std::max(1, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME))) : 0;
}

// The mixer streams the music; the effects are ours, mixed in after it, and then the whole is limited.
class MixerAudio final : public AudioDevice {
public:
    explicit MixerAudio(const Assets& assets) : assets_(assets) {
        Mix_AllocateChannels(0);
        Mix_SetPostMix(MixEffects, this);
    }

    ~MixerAudio() override {
        Mix_SetPostMix(nullptr, nullptr);
        music_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const AudioClip& clip, float volume) override {
        return clip.streamed ? PlayMusic(clip, volume) : PlayEffect(clip, volume);
    }

    void Stop(Voice voice) override {
        if (voice == musicVoice_) Mix_HaltMusic();
        effects_.Stop(voice);
    }

    void SetVolume(Voice voice, float volume) override {
        if (voice == musicVoice_) Mix_VolumeMusic(ToSteps(volume));
        effects_.SetVolume(voice, volume);
    }

    bool IsPlaying(Voice voice) const override {
        return voice == musicVoice_ ? Mix_PlayingMusic() : effects_.IsPlaying(voice);
    }

private:
    // The audio thread's.
    static void MixEffects(void* self, Uint8* stream, int bytes) {
        const std::span samples(reinterpret_cast<float*>(stream), bytes / sizeof(float));
        static_cast<MixerAudio*>(self)->effects_.MixInto(samples);
        static_cast<MixerAudio*>(self)->limiter_.Process(samples);
    }

    Voice PlayMusic(const AudioClip& clip, float volume) {
        music_.reset(Mix_LoadMUS(assets_.FullPath(clip.path).c_str()));
        Mix_VolumeMusic(ToSteps(volume));
        if (music_ && Mix_PlayMusic(music_.get(), clip.loop ? -1 : 1) == 0) return musicVoice_ = ++lastMusic_;
        LogError("Cannot play " + clip.path + ": " + Mix_GetError());
        return 0;
    }

    Voice PlayEffect(const AudioClip& clip, float volume) {
        const DecodedClip* effect = Decoded(clip.path);
        return effect ? effects_.Play(*effect, volume, clip.loop) : 0;
    }

    // Null for a clip that cannot be read, which is logged only the first time.
    const DecodedClip* Decoded(const std::string& path) {
        if (const auto found = decoded_.find(path); found != decoded_.end()) return found->second.get();
        if (decodedBytes_ > kMostDecodedBytes) ForgetSilentEffects();
        // The mixer would leave a broken file open.
        const SdlOwner<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(assets_.FullPath(path).c_str(), "rb"));
        const SdlOwner<Mix_Chunk, Mix_FreeChunk> chunk(file ? Mix_LoadWAV_RW(file.get(), false) : nullptr);
        std::unique_ptr<DecodedClip>& effect = decoded_[path];
        if (!chunk) {
            LogError("Cannot play " + path + ": " + Mix_GetError());
            return nullptr;
        }
        // In the device's own format: floats, left and right in turn.
        effect = std::make_unique<DecodedClip>(
            DecodedClip::FromStereo({reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float)}));
        decodedBytes_ += effect->Bytes();
        return effect.get();
    }

    void ForgetSilentEffects() {
        std::erase_if(decoded_, [&](const auto& entry) {
            const DecodedClip* effect = entry.second.get();
            if (!effect || effects_.Uses(*effect)) return false;
            decodedBytes_ -= effect->Bytes();
            return true;
        });
    }

    Assets assets_;
    std::map<std::string, std::unique_ptr<DecodedClip>> decoded_;
    size_t decodedBytes_ = 0;
    EffectVoices effects_;  // after the clips that it plays, so that it goes first
    Limiter limiter_;       // the audio thread's
    SdlOwner<Mix_Music, Mix_FreeMusic> music_;
    // Music and effects count their voices apart; an effect's are never this high.
    Voice musicVoice_ = ~Voice{0};
    Voice lastMusic_ = Voice{1} << 63;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice(const Assets& assets) {
    const bool hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Mixed in floats, so that a loud sum reaches the limiter unclipped.
    if (hasAudio && Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 2, 1024, nullptr, 0) == 0) {
        return std::make_unique<MixerAudio>(assets);
    }
    Log(std::string("Playing without sound: ") + SDL_GetError());
    if (hasAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudio>();
}
