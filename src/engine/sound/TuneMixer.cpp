/*
 * Decodes Ogg Vorbis tunes from memory as they play and adds them to a stereo buffer. `Play` opens
 * a deck for a voice, while `SetVolume` and `Stop` merely set the gain it should glide to. `Mix`
 * does the rest: it decodes, moves the gains and drops decks that have ended or faded out. One
 * lock guards the decks and the pause flag, so `Mix` can run on a different thread from the
 * controls.
 */
#include "engine/sound/TuneMixer.h"

#include <algorithm>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace tuskwatch {

namespace {

constexpr int kChannels = 2;

}  // namespace

// The decoder reads straight from `bytes`, so it is closed in the destructor's body, before the
// members go. Decks are held by pointer and stay put, as moving a short string would move its
// characters.
struct TuneMixer::Deck {
    ~Deck() {
        if (decoder) stb_vorbis_close(decoder);
    }

    int voice = 0;
    std::string bytes;  ///< what the decoder reads
    stb_vorbis* decoder = nullptr;
    bool loop = false;
    float gain = 0;
    float target = 0;
    bool stopping = false;
    bool ended = false;
};

TuneMixer::TuneMixer(int sampleRate) : _sampleRate(sampleRate), _glidePerSample(kGlidePerSecond / sampleRate) {}

// Defined here because deleting the decks needs the complete `Deck`.
TuneMixer::~TuneMixer() = default;

bool TuneMixer::Play(int voice, std::string bytes, float volume, bool loop) {
    auto deck = std::make_unique<Deck>();
    deck->voice = voice;
    deck->bytes = std::move(bytes);
    deck->loop = loop;
    // Gain and target start equal, so a tune begins at its volume without a fade.
    deck->gain = deck->target = std::clamp(volume, 0.0f, 1.0f);
    int error = 0;
    deck->decoder = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(deck->bytes.data()),
                                           static_cast<int>(deck->bytes.size()), &error, nullptr);
    if (!deck->decoder) return false;
    const stb_vorbis_info info = stb_vorbis_get_info(deck->decoder);
    // There is no resampling here, so a tune must match the mixer in rate and channels. On refusal
    // the deck's destructor closes the decoder.
    if (info.channels != kChannels || static_cast<int>(info.sample_rate) != _sampleRate) return false;
    // Taken only now, so that opening a tune does not hold up `Mix`.
    const std::scoped_lock locked(_lock);
    _decks.push_back(std::move(deck));
    return true;
}

void TuneMixer::SetVolume(int voice, float volume) {
    const std::scoped_lock locked(_lock);
    for (const auto& deck : _decks) {
        // A deck on its way out keeps its target of 0; otherwise a late volume change would bring
        // it back up.
        if (deck->voice == voice && !deck->stopping) deck->target = std::clamp(volume, 0.0f, 1.0f);
    }
}

void TuneMixer::Stop(int voice) {
    const std::scoped_lock locked(_lock);
    for (const auto& deck : _decks) {
        if (deck->voice != voice) continue;
        // The deck stays in the list, and `IsPlaying` stays true, until `Mix` has faded it to 0.
        deck->stopping = true;
        deck->target = 0;
    }
}

bool TuneMixer::IsPlaying(int voice) const {
    const std::scoped_lock locked(_lock);
    return std::ranges::any_of(_decks, [voice](const auto& deck) { return deck->voice == voice; });
}

void TuneMixer::Mix(std::span<float> samples) {
    const std::scoped_lock locked(_lock);
    // The buffer is left as it came, and tunes and fades stand still.
    if (_paused) return;
    const int frames = static_cast<int>(samples.size() / kChannels);
    _decoded.resize(samples.size());
    for (const auto& deck : _decks) {
        int decoded = 0;
        bool restarted = false;
        while (decoded < frames) {
            // The decoder is given room in floats but answers in frames, and one call may yield
            // fewer than asked, hence the loop.
            const int got = stb_vorbis_get_samples_float_interleaved(
                deck->decoder, kChannels, _decoded.data() + decoded * kChannels, (frames - decoded) * kChannels);
            decoded += got;
            if (got > 0) {
                restarted = false;
                continue;
            }
            // A tune that gives nothing straight after its start is broken, and ends.
            if (!deck->loop || restarted || !stb_vorbis_seek_start(deck->decoder)) break;
            restarted = true;
        }
        // What was decoded before the end is still mixed below. A tune that ends exactly with the
        // buffer is found out at the next call, which decodes nothing.
        deck->ended = decoded < frames;
        for (int frame = 0; frame < decoded; ++frame) {
            // Clamped to the target, so the gain lands on it exactly: with a step of 0.01, 0.005
            // falls to 0, not to -0.005. The removal below relies on that when it compares with 0.
            deck->gain = deck->gain < deck->target ? std::min(deck->target, deck->gain + _glidePerSample)
                                                   : std::max(deck->target, deck->gain - _glidePerSample);
            for (int channel = 0; channel < kChannels; ++channel) {
                const int at = frame * kChannels + channel;
                // Added to what the buffer already holds, so several decks together can go beyond
                // 1.
                samples[at] += _decoded[at] * deck->gain;
            }
        }
    }
    std::erase_if(_decks, [](const auto& deck) { return deck->ended || (deck->stopping && deck->gain == 0); });
}

void TuneMixer::SetPaused(bool paused) {
    const std::scoped_lock locked(_lock);
    _paused = paused;
}

}  // namespace tuskwatch
