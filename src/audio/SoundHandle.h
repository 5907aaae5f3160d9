#pragma once

#include "engine/base/Ref.h"

namespace tuskwatch {

class AudioSource;

/// Names one playing of a sound, for whoever has to end exactly that one.
class SoundHandle {
public:
    /// Also keeps it from beginning while its clip loads. Harmless once its source has moved on to another sound.
    void Stop() const;

private:
    friend class AudioManager;

    Ref<AudioSource> _source;
    int _request = 0;
};

}  // namespace tuskwatch
