#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/AudioClip.h"

namespace tuskwatch {

/// Plays one clip at a time. It keeps its own time, so the game runs the same with or without a sound device.
class AudioSource : public Component {
public:
    const AudioClip* Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(const AudioClip* clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool IsLooping() const { return _loop; }
    /// Counts from the next `Play`.
    void SetLoop(bool loop) { _loop = loop; }
    bool IsMuted() const { return _mute; }
    void SetMute(bool mute);

    /// From the beginning. Does nothing without a clip, or while the component is not running.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void Describe(Fields& fields) override;
    void OnDisable() override { Stop(); }

private:
    float Loudness() const { return _mute ? 0 : _volume; }
    void ApplyLoudness();

    const AudioClip* _clip = nullptr;
    float _volume = 1;
    bool _loop = false;
    bool _mute = false;
    double _endsAt = 0;  ///< on the clock of `Sound`
    int _voice = 0;      ///< 0: none
};

}  // namespace tuskwatch
