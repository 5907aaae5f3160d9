#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "audio/SoundHandle.h"
#include "audio/Sounds.h"
#include "core/singleton/MonoSingleton.h"

namespace tuskwatch {

/// Plays effects and music by sound id, as the player's two switches allow. What cannot be played is dropped silently.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    Ref<AudioSource> musicSource;
    std::vector<AudioInfoWithType> audioInfos;  ///< the sound table
    int maxSource = 16;                         ///< the most effects that sound at once

    /// The handle ends this one playing and no other: a zone that ends stops its own sound.
    static SoundHandle PlayAudio(AudioClipType type);
    static void PlayAudio(BaseAudio& clip);
    /// Stops the source that the id's row played on last, whatever that plays by now.
    static void StopAudio(AudioClipType type);
    /// On the music source, from the beginning of one of its clips, also when it is playing already.
    static void PlayMusic(AudioClipType type);
    static void StopMusic();

    /// An effect source that is neither playing nor busy; null when the pool is full and all are taken.
    static AudioSource* GetSource();
    /// A busy source is promised to a sound that may not have begun yet.
    static void MarkBusy(const AudioSource* source);
    static void ReleaseBusy(const AudioSource* source);
    static Routine ReleaseBusyNextFrame(Ref<AudioSource> source);
    /// Keeps the source busy meanwhile. A later request for the same source takes the place of this one.
    static void PlayWhenLoaded(AudioSource& source, const Async<const AudioClip*>& load, float volume, bool loop);

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Check(Checker& checker) const override;
    void OnEnable() override;
    void Start() override;

private:
    friend class SoundHandle;

    AudioInfoWithType* FindRow(AudioClipType type);
    AudioSource& AddSource();
    void OnMusicSwitch(bool isOn);
    /// The home's tune without a battle, else the battle's.
    static void PlayStateMusic();

    std::vector<Ref<AudioSource>> _sources;
    std::unordered_set<const AudioSource*> _busySources;
    std::unordered_map<const AudioSource*, int> _latestRequests;
};

}  // namespace tuskwatch
