#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace tuskwatch {

/// Streams one tune at a time, decoding it as it plays. A tune that begins takes the place of the one that sounds,
/// once that has ramped out; every start, change of volume and stop ramps over `kRampSeconds`, so that none clicks.
/// The sound thread mixes while others call the rest.
class TuneStream {
public:
    /// From silence to full volume, or back.
    static constexpr float kRampSeconds = 0.01f;

    explicit TuneStream(int sampleRate);
    ~TuneStream();

    /// From its start. False, with the tune that sounds left alone, when the bytes are no stereo Ogg Vorbis at the
    /// stream's rate.
    bool Play(int voice, std::string bytes, float volume, bool loop);
    void SetVolume(int voice, float volume);
    /// Ramps out at once; the voice is dropped once silent.
    void Stop(int voice);
    /// Until it has ended or ramped out after a stop; also while it waits for the one before to ramp out.
    bool IsPlaying(int voice) const;
    /// Adds the tune to left and right samples in turn. Nothing moves on while paused.
    void Mix(std::span<float> samples);
    void SetPaused(bool paused);

private:
    struct Tune;

    /// Adds the tune from the first of the frames on, and gives how many it filled before it ended or fell silent
    /// after a stop: all of them while it goes on.
    int MixInto(Tune& tune, std::span<float> samples);

    int _sampleRate;
    float _rampPerSample;
    mutable std::mutex _lock;
    std::unique_ptr<Tune> _tune;  ///< the one that sounds
    std::unique_ptr<Tune> _next;  ///< begins once that one has ramped out
    std::vector<float> _decoded;  ///< the sound thread's
    bool _paused = false;
};

}  // namespace tuskwatch
