#pragma once

#include <string>
#include <string_view>

namespace tuskwatch {

/// A sound or a tune, still in its Ogg Vorbis form. It lives as long as the runtime.
class AudioClip {
public:
    /// Raises `ContentError` when the bytes are no Ogg Vorbis.
    AudioClip(std::string key, std::string bytes);
    /// By its content key ("sound/click"). Raises `ContentError`.
    static const AudioClip& Load(std::string_view key);

    const std::string& Key() const { return _key; }
    const std::string& Bytes() const { return _bytes; }
    /// Seconds.
    float Length() const { return _length; }

private:
    std::string _key;
    std::string _bytes;
    float _length = 0;
};

}  // namespace tuskwatch
