#pragma once

#include <memory>
#include <span>

#include "engine/scene/Component.h"

namespace tuskwatch {

/// Flags the indices of the character list that this frame's window takes in. Each index writes its own flag only.
struct FsmMarkJob {
    std::span<bool> ShouldUpdate;
    int StartIndex = 0;
    int UpdateCount = 0;

    void Execute(int index) const { ShouldUpdate[index] = index >= StartIndex && index < StartIndex + UpdateCount; }
};

/// Gives the characters their decision ticks, a window of the list each frame.
/// A cooldown loses one frame's time a tick, so it stretches when there are more characters than the window holds.
class FsmUpdateManagerJob : public Component {
public:
    int unitsPerFrame = 10;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// One flag for each place in the character list, kept from frame to frame while the length stays.
    std::unique_ptr<bool[]> _shouldUpdate;
    int _flagCount = 0;
    int _currentIndex = 0;
};

/// Gives every character its movement step, each frame.
class CharacterMovementUpdater : public Component {
public:
    void Update() override;
};

}  // namespace tuskwatch
