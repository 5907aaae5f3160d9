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
        const auto limit = [](void* limiter, Uint8* mix, int bytes) {
            static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
        };
        Mix_SetPostMix(limit, &limiter);
    }

    ~Mixer() {
        Mix_SetPostMix(nullptr, nullptr);
        StopTune();
        for (const auto& [key, chunk] : decoded) Mix_FreeChunk(chunk);
    }

    void PlayTune(int voice, const AudioClip& clip, float volume, bool loop) {
        StopTune();
        tuneVoice = voice;
        tuneBytes = clip.Bytes();
        tune = Mix_LoadMUS_RW(StreamOf(tuneBytes), SDL_TRUE);
        Mix_VolumeMusic(Level(volume));
        if (!tune || Mix_PlayMusic(tune, loop ? -1 : 1) != 0) LogWarning("{}: {}", clip.Key(), Mix_GetError());
    }

    void StopTune() {
        if (tune) Mix_FreeMusic(std::exchange(tune, nullptr));
        tuneVoice = 0;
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
    std::map<std::string, Mix_Chunk*> decoded;
    std::array<int, kChannels> voices{};  ///< the last on each channel
    Mix_Music* tune = nullptr;
    std::string tuneBytes;  ///< the audio thread reads them
    int tuneVoice = 0;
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
    // The mixer streams one tune at a time; a second one has to be decoded whole.
    if (clip.Length() >= kShortestTuneSeconds && !Mix_PlayingMusic()) {
        _mixer->PlayTune(voice, clip, volume, loop);
    } else {
        _mixer->PlayShort(voice, clip, volume, loop);
    }
    return voice;
}

void Speaker::SetVolume(int voice, float volume) {
    if (voice == _mixer->tuneVoice) Mix_VolumeMusic(Level(volume));
    if (const auto channel = _mixer->ChannelOf(voice)) Mix_Volume(*channel, Level(volume));
}

void Speaker::Stop(int voice) {
    if (voice == _mixer->tuneVoice) _mixer->StopTune();
    if (const auto channel = _mixer->ChannelOf(voice)) Mix_FadeOutChannel(*channel, kStopFadeMilliseconds);
}

void Speaker::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace tuskwatch
