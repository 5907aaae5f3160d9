#pragma once

#include "audio/SoundHandle.h"
#include "board/skills/SkillDamage.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class BaseCharacter;

/// Slows every enemy inside a circle, once a tick, for a fixed number of ticks. It starts whenever it is shown.
class MudZone : public Component {
public:
    int timeUse = 0;      ///< number of ticks
    float radius = 0;     ///< world units
    float slowValue = 1;  ///< speed factor of a slowed enemy
    float timeSlow = 0;   ///< seconds of slow per tick

    /// Starts its life anew.
    virtual void Init();
    /// Also when the battle is ended in mid-fight.
    void OnEngFight();

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override;

protected:
    virtual void Affect(BaseCharacter& enemy);

private:
    Routine IETick();

    RoutineHandle _ticks;
};

/// Mud that also damages at each tick, and bubbles while it lasts.
class PoisonZone : public MudZone {
public:
    SkillDamage damage;

    void Init() override;
    void Describe(Fields& fields) override;
    void OnDisable() override;

protected:
    void Affect(BaseCharacter& enemy) override;

private:
    SoundHandle _sound;  ///< its own, so that zones which overlap each stop theirs
};

}  // namespace tuskwatch
