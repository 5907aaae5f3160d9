/*
 * Turns a sound's settings and clip into a request to AudioManager::PlayWhenLoaded. A table row
 * draws one of its clips and a BaseAudio has just one, but both go through SoundSettings::Play,
 * which remembers the source for StopAudio.
 */
#include "audio/Sounds.h"

#include "audio/AudioManager.h"
#include "core/extension/Picks.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void SoundSettings::StopAudio() const {
    if (_lastSource && _lastSource->IsPlaying()) _lastSource->Stop();
}

void SoundSettings::Play(const AudioClipReference& clip, AudioSource* source, bool loop) {
    if (!source) return;
    _lastSource = source;
    // A reference into the map, so the load started below is kept under the clip's key. Later
    // plays of that clip reuse it, whether it has finished or not.
    Async<const AudioClip*>& load = _cacheOperations[clip.key];
    if (!load.IsValid()) load = clip.LoadAssetAsync();
    AudioManager::PlayWhenLoaded(*source, load, volume, loop);
}

void SoundSettings::Describe(Fields& fields) {
    fields("volume", volume);
    fields("isLoop", isLoop);
}

void AudioInfoWithType::PlayClip(AudioSource* source, std::optional<bool> forceLoop) {
    if (!source) return;
    // Not the generator of the rules: the sound switch must not change a battle's outcome.
    const AudioClipReference* clip = GameExtension::GetRandom(clipReferences, Random::Cosmetic());
    // A given `forceLoop` wins over the row's own setting; music passes true.
    if (clip) Play(*clip, source, forceLoop.value_or(isLoop));
}

void AudioInfoWithType::Describe(Fields& fields) {
    fields.Required("type", type);
    fields("clipReferences", clipReferences);
    SoundSettings::Describe(fields);
}

void BaseAudio::Describe(Fields& fields) {
    fields.Required("clipRef", clipRef);
    SoundSettings::Describe(fields);
}

}  // namespace tuskwatch
