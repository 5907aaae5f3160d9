/*
 * Plays sounds over a pool of effect sources and one separate music source. A request finds a row
 * of the table and a source, then goes through the row to PlayWhenLoaded, which starts the clip
 * once it is loaded. Each request raises its source's number in `_latestRequests`; load callbacks
 * and sound handles compare that number to learn whether the source is still theirs.
 * `_busySources` covers the gap in which a source is taken but not yet playing.
 */
#include "audio/AudioManager.h"

#include "data/BattleStatus.h"
#include "data/model/GameSettingsModel.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

namespace {

bool IsSoundOn() {
    return GameSettingsModel::Instance().IsSoundOn.Value();
}

bool IsMusicOn() {
    return GameSettingsModel::Instance().IsMusicOn.Value();
}

}  // namespace

void SoundHandle::Stop() const {
    AudioManager* manager = _source ? AudioManager::Existing() : nullptr;
    if (!manager || manager->_latestRequests[_source] != _request) return;
    // Makes a load still under way find itself outdated. Its callback then returns early without
    // freeing the source, which is why the busy mark is taken off here.
    ++manager->_latestRequests[_source];
    _source->Stop();
    AudioManager::ReleaseBusy(_source);
}

SoundHandle AudioManager::PlayAudio(AudioClipType type) {
    if (type == AudioClipType::None || !IsSoundOn()) return {};
    AudioSource* source = GetSource();
    AudioInfoWithType* row = source ? Instance().FindRow(type) : nullptr;
    // An empty row would start nothing, and the handle would carry the number of an earlier
    // playing.
    if (!row || row->clipReferences.empty()) return {};
    row->PlayClip(source);
    SoundHandle sound;
    sound._source = source;
    // Read after PlayClip, which has raised it for this playing.
    sound._request = Instance()._latestRequests[source];
    return sound;
}

void AudioManager::PlayAudio(BaseAudio& clip) {
    if (IsSoundOn()) clip.PlayClip(GetSource());
}

void AudioManager::StopAudio(AudioClipType type) {
    AudioManager* self = Existing();
    if (const AudioInfoWithType* row = self ? self->FindRow(type) : nullptr) row->StopAudio();
}

void AudioManager::PlayMusic(AudioClipType type) {
    if (!IsMusicOn()) return;
    AudioManager& self = Instance();
    AudioInfoWithType* row = self.FindRow(type);
    if (row && !row->clipReferences.empty()) row->PlayClip(self.musicSource, true);
}

void AudioManager::StopMusic() {
    AudioManager* self = Existing();
    if (!self || !self->musicSource) return;
    ++self->_latestRequests[self->musicSource];  // A tune that is still loading must not begin.
    self->musicSource->Stop();
    self->musicSource->SetClip(nullptr);
}

// Reuses a free source before it adds one. With a `maxSource` of 16, the last is added while there
// are 15; after that a request gets null until one is free.
AudioSource* AudioManager::GetSource() {
    AudioManager& self = Instance();
    for (AudioSource* source : self._sources) {
        if (source && !source->IsPlaying() && !self._busySources.contains(source)) return source;
    }
    return std::ssize(self._sources) < self.maxSource ? &self.AddSource() : nullptr;
}

void AudioManager::MarkBusy(const AudioSource* source) {
    if (source) Instance()._busySources.insert(source);
}

void AudioManager::ReleaseBusy(const AudioSource* source) {
    Instance()._busySources.erase(source);
}

// Holds the mark for one frame past Play, in which GetSource passes over the source whatever
// IsPlaying answers.
Routine AudioManager::ReleaseBusyNextFrame(Ref<AudioSource> source) {
    co_await NextFrame{};
    ReleaseBusy(source);
}

void AudioManager::PlayWhenLoaded(AudioSource& on, const Async<const AudioClip*>& load, float volume, bool loop) {
    const Ref<AudioManager> self = &Instance();
    const Ref<AudioSource> source = &on;
    const int request = ++self->_latestRequests[source];
    MarkBusy(source);
    load.OnCompleted([=](const Async<const AudioClip*>& loaded) {
        // Two requests on one source may take numbers 5 and 6. When the load of 5 completes it
        // finds 6 and does nothing, in whichever order the two finish. The Refs are tested first
        // because the manager or the source may be gone by then.
        if (!self || !source || self->_latestRequests[source] != request) return;
        source->SetClip(loaded.Result());
        source->SetVolume(volume);
        source->SetLoop(loop);
        source->Play();
        self->StartRoutine(ReleaseBusyNextFrame(source));
    });
}

void AudioManager::Describe(Fields& fields) {
    fields("musicSource", musicSource);
    fields("audioInfos", audioInfos);
    fields("maxSource", maxSource);
}

// The names are derived from the types here, and Check uses them in its messages.
void AudioManager::OnLoaded() {
    for (AudioInfoWithType& row : audioInfos) row.SetName();
    maxSource = std::max(maxSource, 1);
}

void AudioManager::Check(Checker& checker) const {
    for (const AudioClipType type : ValuesOf<AudioClipType>()) {
        if (type == AudioClipType::None) continue;
        // FindRow takes the first match, so a second row for the same id would never play.
        checker.Require(std::ranges::count(audioInfos, type, &AudioInfoWithType::type) == 1, "audioInfos",
                        "needs exactly one row for " + NameOf(type));
    }
    for (const AudioInfoWithType& row : audioInfos) {
        checker.Require(!row.clipReferences.empty(), "audioInfos", "has no clip for " + row.name);
    }
}

void AudioManager::OnEnable() {
    Listen(GameSettingsModel::Instance().IsMusicOn.OnValueChange, &AudioManager::OnMusicSwitch);
}

// Makes half the pool ahead: 8 sources for a `maxSource` of 16, and 1 for a `maxSource` of 1.
// GetSource adds the rest on demand.
void AudioManager::Start() {
    while (std::ssize(_sources) < std::max(1, maxSource / 2)) AddSource();
    PlayStateMusic();
    if (musicSource && !IsMusicOn()) musicSource->SetMute(true);
}

AudioInfoWithType* AudioManager::FindRow(AudioClipType type) {
    const auto row = std::ranges::find(audioInfos, type, &AudioInfoWithType::type);
    return type == AudioClipType::None || row == audioInfos.end() ? nullptr : &*row;
}

AudioSource& AudioManager::AddSource() {
    return *_sources.emplace_back(&GetObject().AddComponent<AudioSource>());
}

void AudioManager::OnMusicSwitch(bool isOn) {
    if (musicSource) musicSource->SetMute(!isOn);
    if (isOn) {
        PlayStateMusic();
    } else {
        StopMusic();
    }
}

void AudioManager::PlayStateMusic() {
    // Each state but None counts as battle, so the choice is the same during a wave and between
    // waves.
    const bool inBattle = BattleStatus::Current().state != BattleState::None;
    PlayMusic(inBattle ? AudioClipType::BGM_BattleScreen : AudioClipType::BGM_HomeScreen);
}

}  // namespace tuskwatch
