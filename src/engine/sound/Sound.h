#pragma once

#include "engine/scene/Runtime.h"

namespace tuskwatch {

class AudioClip;

/// What makes clips heard. A voice is one playing of a clip; calls on one that has ended do nothing.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    /// Returns the new voice, which is never 0.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
};

/// What audio sources share: the output, if there is one, and a clock that stands still while the game is paused.
class Sound {
public:
    Sound();
    static Sound& Get() { return Runtime::Local<Sound>(); }

    SoundOutput* Output() const { return _output; }
    /// The output must outlive the runtime.
    void SetOutput(SoundOutput* output) { _output = output; }
    double Now() const { return _now; }

private:
    SoundOutput* _output = nullptr;
    double _now = 0;
};

}  // namespace tuskwatch
