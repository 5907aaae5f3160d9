#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace tuskwatch {

/// Streams tunes, decoding them as they play, so that two can sound together while one fades into the other. A change
/// of volume glides, and a stop fades out, so that neither clicks. The sound thread mixes while others call the rest.
class TuneMixer {
public:
    /// Of full volume, per second: a change from silence to full takes 20 ms.
    static constexpr float kGlidePerSecond = 50;

    explicit TuneMixer(int sampleRate);
    ~TuneMixer();

    /// False when the bytes are no stereo Ogg Vorbis at the mixer's rate.
    bool Play(int voice, std::string bytes, float volume, bool loop);
    void SetVolume(int voice, float volume);
    /// Fades out at once; the voice is dropped once silent.
    void Stop(int voice);
    /// Until it has ended or faded out after a stop.
    bool IsPlaying(int voice) const;
    /// Adds the tunes to left and right samples in turn. Nothing moves on while paused.
    void Mix(std::span<float> samples);
    void SetPaused(bool paused);

private:
    struct Deck;

    int _sampleRate;
    float _glidePerSample;
    mutable std::mutex _lock;
    std::vector<std::unique_ptr<Deck>> _decks;
    std::vector<float> _decoded;  ///< the sound thread's
    bool _paused = false;
};

}  // namespace tuskwatch
