#pragma once

#include <string_view>

#include "core/singleton/MonoSingleton.h"

namespace tuskwatch {

class RecordFields;

/// The saved state of a speed-up.
struct SaveTimeData {
    float timeCounter = 0;  ///< seconds left; none at 0 or less
    bool isX2Speed = false;

    void Serialize(RecordFields& fields);
};

/// Owns the game speed: game time is frame time times `GameSpeed()`. It is the saved base speed, except during a
/// timed speed-up, which runs on real time and survives a restart.
class TimeController : public MonoSingleton<TimeController> {
public:
    static constexpr std::string_view Key = "TimeSpeedUp";

    float timeSpeedUp = 1200;  ///< seconds of real time

    /// The seconds of speed-up that are left.
    static Signal<float>& OnGameSpeedUp();
    static Signal<>& OnGameSpeedChange();

    /// 1 until the controller has started.
    static float GameSpeed() { return Instance()._gameSpeed; }
    static void SetGameSpeed(float speed);
    static float BaseGameSpeed();
    float GameSpeedUpValue() const;
    float TimeSpeedUp() const { return timeSpeedUp; }
    float TimeSpeedUpCounter() const { return _saveTimeData.timeCounter; }

    /// Starts a doubled speed-up.
    static void GameSpeedUp();
    /// Doubles the speed and refills the counter, without starting the countdown or saving.
    static void IncreaseX2GameSpeed();
    /// Toggles between double and default speed, whatever the speed-up's state.
    void OnX2SpeedBtn();
    /// The counter keeps what is left.
    void StopSpeedUp();
    void StopSpeedUpTimer();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;

private:
    void OnBaseGameSpeedChange();
    /// A counter that has run out is refilled first.
    void StartCountdown();
    void RestartCountdown();
    Routine IECountdown();
    void Save() const;

    float _gameSpeed = 1;
    RoutineHandle _speedUpCt;
    SaveTimeData _saveTimeData;
};

}  // namespace tuskwatch
