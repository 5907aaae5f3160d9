#include "audio/AudioManager.h"

#include <numbers>

#include "data/BattleStatus.h"
#include "data/model/GameSettingsModel.h"
#include "engine/scene/Fields.h"
#include "engine/sound/Sound.h"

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
    ++manager->_latestRequests[_source];
    _source->Stop();
    AudioManager::ReleaseBusy(_source);
}

SoundHandle AudioManager::PlayAudio(AudioClipType type) {
    AudioInfoWithType* row = IsSoundOn() ? Instance().FindRow(type) : nullptr;
    if (!row) return {};
    const double now = Sound::Get().Now();
    std::unordered_map<AudioClipType, double>& begunAt = Instance()._begunAt;
    if (const auto begun = begunAt.find(type); begun != begunAt.end() && now - begun->second < kRepeatSeconds)
        return {};
    begunAt[type] = now;
    SoundHandle sound;
    sound._source = GetSource();
    row->PlayClip(sound._source);
    sound._request = Instance()._latestRequests[sound._source];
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
    if (!row || row->clipReferences.empty()) return;
    self.HandOver();
    row->PlayClip(self.musicSource, true);
}

void AudioManager::StopMusic() {
    AudioManager* self = Existing();
    if (!self || !self->musicSource) return;
    ++self->_latestRequests[self->musicSource];  // A tune that is still loading must not begin.
    self->musicSource->Stop();
    self->musicSource->SetClip(nullptr);
    if (AudioSource* fading = self->_fadingMusic) {
        fading->Stop();
        fading->SetClip(nullptr);
    }
}

float AudioManager::FadeIn(double seconds) {
    return static_cast<float>(std::sin(std::clamp(seconds / kCrossfadeSeconds, 0.0, 1.0) * std::numbers::pi / 2));
}

float AudioManager::FadeOut(double seconds) {
    return static_cast<float>(std::cos(std::clamp(seconds / kCrossfadeSeconds, 0.0, 1.0) * std::numbers::pi / 2));
}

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
        if (!self || !source || self->_latestRequests[source] != request) return;
        source->SetClip(loaded.Result());
        source->SetVolume(source == self->musicSource ? volume * self->BeginMusic(volume) : volume);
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

void AudioManager::OnLoaded() {
    for (AudioInfoWithType& row : audioInfos) row.SetName();
    maxSource = std::max(maxSource, 1);
}

void AudioManager::Check(Checker& checker) const {
    for (const AudioClipType type : ValuesOf<AudioClipType>()) {
        if (type == AudioClipType::None) continue;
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

void AudioManager::Start() {
    while (std::ssize(_sources) < std::max(1, maxSource / 2)) AddSource();
    if (musicSource) _fadingMusic = &musicSource->GetObject().AddComponent<AudioSource>();
    OnMusicSwitch(IsMusicOn());
}

AudioInfoWithType* AudioManager::FindRow(AudioClipType type) {
    const auto row = std::ranges::find(audioInfos, type, &AudioInfoWithType::type);
    return type == AudioClipType::None || row == audioInfos.end() ? nullptr : &*row;
}

AudioSource& AudioManager::AddSource() {
    return *_sources.emplace_back(&GetObject().AddComponent<AudioSource>());
}

void AudioManager::OnMusicSwitch(bool isOn) {
    for (AudioSource* source : {musicSource.Get(), _fadingMusic.Get()}) {
        if (source) source->SetMute(!isOn);
    }
    if (!isOn) return StopMusic();
    const bool inBattle = BattleStatus::Current().state != BattleState::None;
    PlayMusic(inBattle ? AudioClipType::BGM_BattleScreen : AudioClipType::BGM_HomeScreen);
}

void AudioManager::HandOver() {
    // Nothing sounds, or the tune that is to fade in still loads and gives way to this one.
    if (!musicSource || !_fadingMusic || !musicSource->IsPlaying()) return;
    // A third tune within one crossfade: the oldest goes at once.
    _fadingMusic->Stop();
    std::swap(musicSource, _fadingMusic);
    _fadingVolume = _fadingMusic->Volume();
    _fadeBegan.reset();
    if (!_crossfade.IsRunning()) _crossfade = StartRoutine(Crossfade());
}

float AudioManager::BeginMusic(float volume) {
    _musicVolume = volume;
    if (!_fadingMusic || !_fadingMusic->IsPlaying()) return 1;
    _fadeBegan = Sound::Get().Now();
    return FadeIn(0);
}

Routine AudioManager::Crossfade() {
    // The clock stands still in a pause, and so does the fade.
    while (_fadingMusic && _fadingMusic->IsPlaying()) {
        const double seconds = _fadeBegan ? Sound::Get().Now() - *_fadeBegan : 0;
        if (seconds >= kCrossfadeSeconds) break;
        if (_fadeBegan) {
            _fadingMusic->SetVolume(_fadingVolume * FadeOut(seconds));
            if (musicSource->IsPlaying()) musicSource->SetVolume(_musicVolume * FadeIn(seconds));
        }
        co_await NextFrame{};
    }
    if (_fadingMusic) {
        _fadingMusic->Stop();
        _fadingMusic->SetClip(nullptr);
    }
    if (musicSource && musicSource->IsPlaying()) musicSource->SetVolume(_musicVolume);
}

}  // namespace tuskwatch
