/*
 * Plays a clip by noting when it will end on the clock of `Sound` and, if there is an output,
 * starting a voice there. `IsPlaying` asks only the clock, so it answers the same without a
 * device.
 */
#include "engine/sound/AudioSource.h"

#include <limits>

#include "engine/scene/Fields.h"
#include "engine/sound/Sound.h"

namespace tuskwatch {

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", _clip);
    fields("volume", _volume);
    fields("loop", _loop);
    fields("mute", _mute);
}

void AudioSource::SetClip(const AudioClip* clip) {
    // Setting the same clip again does not interrupt it.
    if (std::exchange(_clip, clip) != clip) Stop();
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    ApplyLoudness();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyLoudness();
}

void AudioSource::Play() {
    Stop();
    if (!_clip || !IsRunning()) return;
    const Sound& sound = Sound::Get();
    // A loop never reaches its end time, so it counts as playing until `Stop`.
    _endsAt = _loop ? std::numeric_limits<double>::infinity() : sound.Now() + _clip->Length();
    if (sound.Output()) _voice = sound.Output()->Play(*_clip, Loudness(), _loop);
}

void AudioSource::Stop() {
    _endsAt = 0;
    // The voice is cleared as it is handed over, so a second `Stop` does not reach the output.
    if (_voice) Sound::Get().Output()->Stop(std::exchange(_voice, 0));
}

bool AudioSource::IsPlaying() const {
    return Sound::Get().Now() < _endsAt;
}

void AudioSource::ApplyLoudness() {
    if (_voice) Sound::Get().Output()->SetVolume(_voice, Loudness());
}

}  // namespace tuskwatch
