#include "engine/platform/Speaker.h"

#include <array>
#include <map>
#include <optional>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/platform/QuietLibraries.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/Limiter.h"
#include "engine/sound/TuneStream.h"

namespace tuskwatch {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr float kShortestTuneSeconds = 8;
/// A sound that is stopped fades out for this long, since cutting a wave off midway clicks.
constexpr int kStopFadeMilliseconds = 15;

int Level(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

SDL_RWops* StreamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), bytes.size());
}

}  // namespace

struct Speaker::Mixer {
    Mixer() {
        // The mix begins with the tune, which the mixer leaves to us, and ends with the limiter.
        const auto stream = [](void* tune, Uint8* mix, int bytes) {
            static_cast<TuneStream*>(tune)->Mix({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
        };
        const auto limit = [](void* limiter, Uint8* mix, int bytes) {
            static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
        };
        Mix_HookMusic(stream, &tune);
        Mix_SetPostMix(limit, &limiter);
    }

    ~Mixer() {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HookMusic(nullptr, nullptr);
        for (const auto& [key, chunk] : decoded) Mix_FreeChunk(chunk);
    }

    void PlayShort(int voice, const AudioClip& clip, float volume, bool loop) {
        const auto [entry, isNew] = decoded.try_emplace(clip.Key());
        if (isNew) entry->second = Mix_LoadWAV_RW(StreamOf(clip.Bytes()), SDL_TRUE);
        if (isNew && !entry->second) LogWarning("{}: {}", clip.Key(), Mix_GetError());
        const int channel = Mix_GroupAvailable(-1);
        if (!entry->second || channel < 0) return;
        voices.at(channel) = voice;
        Mix_Volume(channel, Level(volume));
        Mix_PlayChannel(channel, entry->second, loop ? -1 : 0);
    }

    std::optional<int> ChannelOf(int voice) const {
        const auto found = std::ranges::find(voices, voice);
        return found == voices.end() ? std::nullopt : std::optional<int>(found - voices.begin());
    }

    Limiter limiter{kSampleRate};  ///< the audio thread's
    TuneStream tune{kSampleRate};
    std::map<std::string, Mix_Chunk*> decoded;
    std::array<int, kChannels> voices{};  ///< the last on each channel
};

std::unique_ptr<Speaker> Speaker::Open() {
    const QuietLibraries quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // Mixed in floats, so that the sum reaches the limiter unclipped, and in this format whatever the device's is.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::Speaker() : _mixer(std::make_unique<Mixer>()) {}

Speaker::~Speaker() {
    _mixer.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Speaker::Play(const AudioClip& clip, float volume, bool loop) {
    const int voice = ++_lastVoice;
    // A tune is streamed; what it cannot stream is decoded whole, as a short clip is.
    if (clip.Length() < kShortestTuneSeconds || !_mixer->tune.Play(voice, clip.Bytes(), volume, loop)) {
        _mixer->PlayShort(voice, clip, volume, loop);
    }
    return voice;
}

void Speaker::SetVolume(int voice, float volume) {
    _mixer->tune.SetVolume(voice, volume);
    if (const auto channel = _mixer->ChannelOf(voice)) Mix_Volume(*channel, Level(volume));
}

void Speaker::Stop(int voice) {
    _mixer->tune.Stop(voice);
    if (const auto channel = _mixer->ChannelOf(voice)) Mix_FadeOutChannel(*channel, kStopFadeMilliseconds);
}

void Speaker::SetPaused(bool paused) {
    _mixer->tune.SetPaused(paused);
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace tuskwatch
