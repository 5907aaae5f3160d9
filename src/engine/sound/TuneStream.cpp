/*
 * Decodes Ogg Vorbis tunes held in memory and adds them to the sound thread's buffer. Play checks
 * a tune and parks it in `_next`; Mix moves it to `_tune` once the one there is over, and MixInto
 * decodes and ramps it. One lock covers both slots and the pause flag, so Stop and SetVolume only
 * set targets, which the next Mix ramps towards frame by frame.
 */
#include "engine/sound/TuneStream.h"

#include <algorithm>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace tuskwatch {

namespace {

constexpr int kChannels = 2;

}  // namespace

struct TuneStream::Tune {
    // The body runs before the members go, so the decoder is closed while `bytes`, which it reads,
    // still exists.
    ~Tune() {
        if (decoder) stb_vorbis_close(decoder);
    }

    /// Ends with the gain at 0.
    void Stop() {
        stopping = true;
        target = 0;
    }
    bool IsOver() const { return ended || (stopping && gain == 0); }

    int voice = 0;
    std::string bytes;  ///< what the decoder reads
    stb_vorbis* decoder = nullptr;
    bool loop = false;
    float gain = 0;
    float target = 0;
    bool stopping = false;
    bool ended = false;
};

TuneStream::TuneStream(int sampleRate) : _sampleRate(sampleRate), _rampPerSample(1 / (kRampSeconds * sampleRate)) {}

TuneStream::~TuneStream() = default;

bool TuneStream::Play(int voice, std::string bytes, float volume, bool loop) {
    auto tune = std::make_unique<Tune>();
    tune->voice = voice;
    tune->bytes = std::move(bytes);
    tune->loop = loop;
    tune->target = std::clamp(volume, 0.0f, 1.0f);
    int error = 0;
    // Opened before the lock is taken, so that the sound thread does not wait for it. The tune is
    // on the heap and stays there, so the decoder's pointer into `bytes` holds when the tune
    // changes slots.
    tune->decoder = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(tune->bytes.data()),
                                           static_cast<int>(tune->bytes.size()), &error, nullptr);
    if (!tune->decoder) return false;
    const stb_vorbis_info info = stb_vorbis_get_info(tune->decoder);
    if (info.channels != kChannels || static_cast<int>(info.sample_rate) != _sampleRate) return false;
    const std::scoped_lock locked(_lock);
    if (_tune) _tune->Stop();
    // One that still waits has not been heard, and gives way.
    _next = std::move(tune);
    return true;
}

void TuneStream::SetVolume(int voice, float volume) {
    const std::scoped_lock locked(_lock);
    for (Tune* tune : {_tune.get(), _next.get()}) {
        // A stopping tune must keep its target of 0: raised again, it would not fall silent, and
        // the next tune would not begin.
        if (tune && tune->voice == voice && !tune->stopping) tune->target = std::clamp(volume, 0.0f, 1.0f);
    }
}

void TuneStream::Stop(int voice) {
    const std::scoped_lock locked(_lock);
    if (_next && _next->voice == voice) _next.reset();
    if (_tune && _tune->voice == voice) _tune->Stop();
}

bool TuneStream::IsPlaying(int voice) const {
    const std::scoped_lock locked(_lock);
    return (_tune && _tune->voice == voice) || (_next && _next->voice == voice);
}

void TuneStream::Mix(std::span<float> samples) {
    const std::scoped_lock locked(_lock);
    if (_paused) return;
    // The next tune begins on the frame after the last one of the tune before.
    for (size_t at = 0; at < samples.size();) {
        if (!_tune || _tune->IsOver()) _tune = std::move(_next);
        if (!_tune) break;
        at += static_cast<size_t>(MixInto(*_tune, samples.subspan(at))) * kChannels;
        if (!_tune->IsOver()) break;
    }
    // A tune that ended in this block goes now, so that IsPlaying does not report it until the
    // next Mix.
    if (_tune && _tune->IsOver()) _tune = std::move(_next);
}

int TuneStream::MixInto(Tune& tune, std::span<float> samples) {
    const int frames = static_cast<int>(samples.size() / kChannels);
    _decoded.resize(samples.size());
    int decoded = 0;
    bool restarted = false;
    while (decoded < frames) {
        // Takes a count of floats but returns frames. A loop of 200 frames fills a block of 512 in
        // three reads: 200, 200 and 112.
        const int got = stb_vorbis_get_samples_float_interleaved(
            tune.decoder, kChannels, _decoded.data() + decoded * kChannels, (frames - decoded) * kChannels);
        decoded += got;
        if (got > 0) {
            restarted = false;
            continue;
        }
        // A tune that gives nothing straight after its start is broken, and ends.
        if (!tune.loop || restarted || !stb_vorbis_seek_start(tune.decoder)) break;
        restarted = true;
    }
    tune.ended = decoded < frames;
    for (int frame = 0; frame < decoded; ++frame) {
        tune.gain = tune.gain < tune.target ? std::min(tune.target, tune.gain + _rampPerSample)
                                            : std::max(tune.target, tune.gain - _rampPerSample);
        // The silent frame is not counted, so the next tune starts on that very frame.
        if (tune.stopping && tune.gain == 0) return frame;
        for (int channel = 0; channel < kChannels; ++channel) {
            const int at = frame * kChannels + channel;
            samples[at] += _decoded[at] * tune.gain;
        }
    }
    return decoded;
}

void TuneStream::SetPaused(bool paused) {
    const std::scoped_lock locked(_lock);
    _paused = paused;
}

}  // namespace tuskwatch
