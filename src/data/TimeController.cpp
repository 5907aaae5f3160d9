/*
 * Sets the game speed and counts down a timed speed-up. Start loads the stored record and resumes
 * a countdown that has time left. GameSpeedUp marks the speed-up as doubled, fills the counter and
 * starts the routine, which saves and announces the remaining time after each second. When the
 * time is up, the state is cleared and the speed returns to the base speed.
 */
#include "data/TimeController.h"

#include "core/storage/JsonHelper.h"
#include "core/storage/LocalStorageUtils.h"
#include "data/model/GameSettingsModel.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void SaveTimeData::Serialize(RecordFields& fields) {
    fields("timeCounter", timeCounter);
    fields("isX2Speed", isX2Speed);
}

Signal<float>& TimeController::OnGameSpeedUp() {
    return Runtime::Local<Signal<float>, struct OnGameSpeedUpTag>();
}

Signal<>& TimeController::OnGameSpeedChange() {
    return Runtime::Local<Signal<>, struct OnGameSpeedChangeTag>();
}

void TimeController::SetGameSpeed(float speed) {
    Instance()._gameSpeed = speed;
    OnGameSpeedChange().Dispatch();
}

float TimeController::BaseGameSpeed() {
    return GameSettingsModel::Instance().GameUnlockSpeedUp.Value();
}

float TimeController::GameSpeedUpValue() const {
    // A base speed of 1.1 gives 1.7, or 2 with the flag set. A base of 1.7 gives 2 even without
    // the flag, as 1.7 would then be no gain.
    const bool doubled = _saveTimeData.isX2Speed || BaseGameSpeed() >= Constant::SpeedUpX15;
    return doubled ? Constant::SpeedUpX2 : Constant::SpeedUpX15;
}

void TimeController::GameSpeedUp() {
    IncreaseX2GameSpeed();
    OnGameSpeedUp().Dispatch(Instance().TimeSpeedUpCounter());
    Instance().StartCountdown();
}

void TimeController::IncreaseX2GameSpeed() {
    TimeController& self = Instance();
    // Written before the speed is set, because GameSpeedUpValue reads the flag.
    self._saveTimeData = {.timeCounter = self.timeSpeedUp, .isX2Speed = true};
    SetGameSpeed(self.GameSpeedUpValue());
}

void TimeController::OnX2SpeedBtn() {
    // The exact comparison works because double speed is set from this same constant. Any other
    // speed, such as 1.7, goes to double first.
    SetGameSpeed(_gameSpeed == Constant::SpeedUpX2 ? Constant::SpeedBase : Constant::SpeedUpX2);
}

void TimeController::StopSpeedUp() {
    _speedUpCt.Stop();
    SetGameSpeed(BaseGameSpeed());
}

void TimeController::StopSpeedUpTimer() {
    _saveTimeData.timeCounter = 0;
    StopSpeedUp();
    OnGameSpeedUp().Dispatch(0);
    Save();
}

void TimeController::Describe(Fields& fields) {
    fields("timeSpeedUp", timeSpeedUp);
}

void TimeController::OnEnable() {
    Listen(GameSettingsModel::Instance().GameUnlockSpeedUp.OnValueChange, &TimeController::OnBaseGameSpeedChange);
}

void TimeController::Start() {
    const bool stored = LocalStorageUtils::HasKey(Key);
    const SaveTimeData saved =
        stored ? JsonHelper::RecordFromJson<SaveTimeData>(LocalStorageUtils::GetString(Key)) : SaveTimeData{};
    // A record with no time left is dropped whole, so a double flag stored with it is not taken
    // up.
    _saveTimeData = saved.timeCounter > 0 ? saved : SaveTimeData{};
    OnBaseGameSpeedChange();
    OnGameSpeedUp().Dispatch(_saveTimeData.timeCounter);
    if (_saveTimeData.timeCounter > 0) RestartCountdown();
    if (!stored) Save();
}

void TimeController::OnBaseGameSpeedChange() {
    SetGameSpeed(_saveTimeData.timeCounter > 0 ? GameSpeedUpValue() : BaseGameSpeed());
}

void TimeController::StartCountdown() {
    if (_saveTimeData.timeCounter <= 0) _saveTimeData.timeCounter = timeSpeedUp;
    if (_saveTimeData.timeCounter > 0) {
        _gameSpeed = GameSpeedUpValue();
        RestartCountdown();
    } else {
        _gameSpeed = BaseGameSpeed();
    }
}

void TimeController::RestartCountdown() {
    // Two routines at once would each take off a second, and the counter would run at twice the
    // pace.
    _speedUpCt.Stop();
    _speedUpCt = StartRoutine(IECountdown());
}

Routine TimeController::IECountdown() {
    while (_saveTimeData.timeCounter > 0) {
        co_await RealSeconds(1);
        _saveTimeData.timeCounter -= 1;
        // A fractional counter can end below 0: 0.5 becomes -0.5, and listeners get 0.
        OnGameSpeedUp().Dispatch(std::max(_saveTimeData.timeCounter, 0.0f));
        // Saving after each second lets a restart resume within about a second of where the
        // countdown stood.
        Save();
    }
    _saveTimeData = {};
    SetGameSpeed(BaseGameSpeed());
}

void TimeController::Save() const {
    LocalStorageUtils::SetString(Key, JsonHelper::RecordToJson(_saveTimeData));
}

}  // namespace tuskwatch
