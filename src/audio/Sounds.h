#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/AssetReferences.h"
#include "data/AudioClipType.h"
#include "engine/sound/AudioSource.h"

namespace tuskwatch {

/// What a sound is played with. Each clip is loaded at its first play, and one that fails stays silent.
class SoundSettings {
public:
    float volume = 1;
    bool isLoop = false;

    /// Stops the source that it played on last, whatever that plays by now.
    void StopAudio() const;

protected:
    void Play(const AudioClipReference& clip, AudioSource* source, bool loop);
    void Describe(Fields& fields);

private:
    std::map<std::string, Async<const AudioClip*>> _cacheOperations;
    Ref<AudioSource> _lastSource;
};

/// A row of the sound table.
class AudioInfoWithType : public SoundSettings {
public:
    std::string name;
    AudioClipType type = AudioClipType::None;
    std::vector<AudioClipReference> clipReferences;

    /// One of its clips, at random.
    void PlayClip(AudioSource* source, std::optional<bool> forceLoop = std::nullopt);
    void SetName() { name = NameOf(type); }

    void Describe(Fields& fields);
};

/// A sound of one clip that a component holds itself.
class BaseAudio : public SoundSettings {
public:
    AudioClipReference clipRef;

    void PlayClip(AudioSource* source) { Play(clipRef, source, isLoop); }

    void Describe(Fields& fields);
};

}  // namespace tuskwatch
