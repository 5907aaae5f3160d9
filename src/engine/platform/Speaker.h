#pragma once

#include <memory>

#include "engine/sound/Sound.h"

namespace tuskwatch {

/// The sound device. Short clips are decoded when first played and kept; tunes are decoded as they play, any number
/// at once.
class Speaker final : public SoundOutput {
public:
    /// Null when the machine has no sound device.
    static std::unique_ptr<Speaker> Open();
    ~Speaker() override;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;

    /// Holds every voice where it is.
    void SetPaused(bool paused);

private:
    Speaker();

    struct Mixer;
    std::unique_ptr<Mixer> _mixer;
    int _lastVoice = 0;
};

}  // namespace tuskwatch
