/*
 * Loads Ogg Vorbis sounds, each key once per runtime, and finds their length by walking the page
 * headers. The constructor refuses bytes for which that walk gives no positive length.
 */
#include "engine/sound/AudioClip.h"

#include <cstdint>
#include <map>

#include "engine/scene/Content.h"

namespace tuskwatch {

namespace {

// Places in an Ogg page, and in the first page of a Vorbis stream.
constexpr size_t kSampleCountAt = 6;
constexpr size_t kSegmentCountAt = 26;
constexpr size_t kPageHeaderSize = 27;
// Just past the header and a segment table of one entry: 27 + 1.
constexpr size_t kCodecAt = 28;
constexpr size_t kSampleRateAt = 40;

uint64_t LittleEndian(std::string_view bytes, size_t at, size_t count) {
    uint64_t number = 0;
    // Goes from the last byte to the first, so the bytes 44 AC 00 00 (hex) give 0xAC44, or 44100.
    // The cast keeps bytes above 127 from turning negative.
    for (size_t i = count; i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

/// The last page counts the samples of the whole stream, so nothing has to be decoded. 0 when malformed.
float LengthOf(std::string_view ogg) {
    if (ogg.size() < kSampleRateAt + 4 || !ogg.substr(kCodecAt).starts_with("\1vorbis")) return 0;
    const uint64_t rate = LittleEndian(ogg, kSampleRateAt, 4);
    uint64_t samples = 0;
    while (!ogg.empty()) {
        if (ogg.size() < kPageHeaderSize || !ogg.starts_with("OggS")) return 0;
        const size_t segments = LittleEndian(ogg, kSegmentCountAt, 1);
        size_t pageSize = kPageHeaderSize + segments;
        // A page is its header, its segment table and the segments: one segment of 30 bytes makes
        // 27 + 1 + 30 = 58. A table cut short is caught below, because its full size is already
        // counted.
        for (const unsigned char segmentSize : ogg.substr(kPageHeaderSize, segments)) pageSize += segmentSize;
        if (pageSize > ogg.size()) return 0;
        // Overwritten on each page, so the last one's count remains: 88200 samples at a rate of
        // 44100 last 2 seconds.
        samples = LittleEndian(ogg, kSampleCountAt, 8);
        ogg.remove_prefix(pageSize);
    }
    return rate == 0 ? 0 : static_cast<float>(samples) / rate;
}

}  // namespace

// `_length` is worked out from the member `_bytes`, so it must stay declared after it.
AudioClip::AudioClip(std::string key, std::string bytes)
    : _key(std::move(key)), _bytes(std::move(bytes)), _length(LengthOf(_bytes)) {
    if (_length <= 0) throw ContentError(_key + " is no Ogg Vorbis sound");
}

const AudioClip& AudioClip::Load(std::string_view key) {
    auto& clips = Runtime::Local<std::map<std::string, AudioClip, std::less<>>>();
    if (const auto found = clips.find(key); found != clips.end()) return found->second;
    // Map entries never move, so the returned reference stays good as more clips load. If reading
    // or construction throws, no entry is left and the next call tries again.
    return clips.try_emplace(std::string(key), std::string(key), Content::Source().Read(key)).first->second;
}

}  // namespace tuskwatch
