#include "platform/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

#include "platform/audio/limiter.h"
#include "platform/log.h"
#include "platform/sdl_owner.h"
#include "platform/store/assets.h"

namespace {

constexpr int kChannels = 48;
constexpr size_t kMostDecodedBytes = 12 << 20;

// The mixer has 128 steps, and what is meant to be heard at all gets at least the first.
int ToSteps(float volume) {
    return volume > 0 ? std::max(1, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME))) : 0;
}

class MixerAudio final : public AudioDevice {
public:
    explicit MixerAudio(const Assets& assets) : assets_(assets) {
        Mix_AllocateChannels(kChannels);
        Mix_SetPostMix(Limit, &limiter_);
    }

    ~MixerAudio() override {
        Mix_SetPostMix(nullptr, nullptr);
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const AudioClip& clip, float volume) override {
        return clip.streamed ? PlayMusic(clip, volume) : PlayEffect(clip, volume);
    }

    void Stop(Voice voice) override {
        if (voice == musicVoice_) Mix_HaltMusic();
        if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    }

    void SetVolume(Voice voice, float volume) override {
        if (voice == musicVoice_) Mix_VolumeMusic(ToSteps(volume));
        if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToSteps(volume));
    }

    bool IsPlaying(Voice voice) const override {
        return voice == musicVoice_ ? Mix_PlayingMusic() : ChannelOf(voice) >= 0;
    }

private:
    static void Limit(void* limiter, Uint8* stream, int bytes) {
        static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    }

    Voice PlayMusic(const AudioClip& clip, float volume) {
        music_.reset(Mix_LoadMUS(assets_.FullPath(clip.path).c_str()));
        Mix_VolumeMusic(ToSteps(volume));
        if (music_ && Mix_PlayMusic(music_.get(), clip.loop ? -1 : 1) == 0) return musicVoice_ = ++lastVoice_;
        LogError("Cannot play " + clip.path + ": " + Mix_GetError());
        return 0;
    }

    Voice PlayEffect(const AudioClip& clip, float volume) {
        Mix_Chunk* effect = Decoded(clip.path);
        if (!effect) return 0;
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0) channel = static_cast<int>(std::ranges::min_element(voices_) - voices_.begin());  // the oldest
        Mix_Volume(channel, ToSteps(volume));
        if (Mix_PlayChannel(channel, effect, clip.loop ? -1 : 0) < 0) return 0;
        return voices_[channel] = ++lastVoice_;
    }

    // Null for a clip that cannot be read, which is logged only the first time.
    Mix_Chunk* Decoded(const std::string& path) {
        if (const auto found = effects_.find(path); found != effects_.end()) return found->second.get();
        if (decodedBytes_ > kMostDecodedBytes) ForgetSilentEffects();
        // The mixer would leave a broken file open.
        const SdlOwner<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(assets_.FullPath(path).c_str(), "rb"));
        Mix_Chunk* effect = file ? Mix_LoadWAV_RW(file.get(), false) : nullptr;
        if (!effect) LogError("Cannot play " + path + ": " + Mix_GetError());
        decodedBytes_ += effect ? effect->alen : 0;
        effects_[path].reset(effect);
        return effect;
    }

    void ForgetSilentEffects() {
        std::erase_if(effects_, [&](const auto& entry) {
            const Mix_Chunk* effect = entry.second.get();
            if (!effect) return false;
            for (int channel = 0; channel < kChannels; ++channel) {
                if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect) return false;
            }
            decodedBytes_ -= effect->alen;
            return true;
        });
    }

    // -1 once the voice has ended.
    int ChannelOf(Voice voice) const {
        const auto channel = static_cast<int>(std::ranges::find(voices_, voice) - voices_.begin());
        return channel < kChannels && Mix_Playing(channel) ? channel : -1;
    }

    Assets assets_;
    Limiter limiter_;  // the audio thread's
    std::map<std::string, SdlOwner<Mix_Chunk, Mix_FreeChunk>> effects_;
    size_t decodedBytes_ = 0;
    SdlOwner<Mix_Music, Mix_FreeMusic> music_;
    std::array<Voice, kChannels> voices_{};  // the last to play on each channel
    Voice musicVoice_ = ~Voice{0};
    Voice lastVoice_ = 0;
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
