#pragma once

#include <optional>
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
    /// A sound id that began less than this long ago does not begin again: copies that start together only add up
    /// to one louder sound, which may clip, and take the voices of others.
    static constexpr double kRepeatSeconds = 0.05;
    /// A change of tune takes this long: the tune that sounds fades out while the new one fades in.
    static constexpr double kCrossfadeSeconds = 0.75;

    /// Nothing when the same id began within `kRepeatSeconds`.
    static SoundHandle PlayAudio(AudioClipType type);
    static void PlayAudio(BaseAudio& clip);
    static void StopAudio(AudioClipType type);
    /// From its beginning, also when it is playing already; whatever tune sounds crossfades into it.
    static void PlayMusic(AudioClipType type);
    /// At once, the tune that fades out as well.
    static void StopMusic();
    /// The loudness of the tune that fades in, and of the one that fades out, that long after the new one began, of
    /// their own. Together they sound as loud all through, since the two tunes have nothing in common.
    static float FadeIn(double seconds);
    static float FadeOut(double seconds);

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
    /// When a tune sounds, its source becomes the one that fades out, and the other one the music source.
    void HandOver();
    /// The share of its loudness with which the music source begins a clip.
    float BeginMusic(float volume);
    Routine Crossfade();

    std::vector<Ref<AudioSource>> _sources;
    std::unordered_set<const AudioSource*> _busySources;
    std::unordered_map<const AudioSource*, int> _latestRequests;
    std::unordered_map<AudioClipType, double> _begunAt;  ///< on the clock of `Sound`
    Ref<AudioSource> _fadingMusic;                       ///< beside the music source
    float _fadingVolume = 0;                             ///< of the tune that fades out, when it began to
    float _musicVolume = 1;                              ///< of the tune that fades in, once faded in
    std::optional<double> _fadeBegan;                    ///< once the new tune began, on the clock of `Sound`
    RoutineHandle _crossfade;
};

}  // namespace tuskwatch
