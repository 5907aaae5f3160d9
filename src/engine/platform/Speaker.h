#pragma once

#include <memory>

#include "engine/sound/Sound.h"

namespace tuskwatch {

/// The sound device. Short clips are decoded when first played and kept; a tune is decoded as it plays, one at a time:
/// a tune that begins takes the place of the one before.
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
