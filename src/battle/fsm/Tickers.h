#pragma once

#include "engine/scene/Component.h"

namespace tuskwatch {

/// Gives the characters their decision ticks, a window of the list each frame.
/// A cooldown loses one frame's time a tick, so it stretches when there are more characters than the window holds.
class FsmUpdateManagerJob : public Component {
public:
    int unitsPerFrame = 10;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void Update() override;

private:
    int _currentIndex = 0;
};

/// Gives every character its movement step, each frame.
class CharacterMovementUpdater : public Component {
public:
    void Update() override;
};

}  // namespace tuskwatch
