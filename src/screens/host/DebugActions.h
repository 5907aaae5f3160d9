#pragma once

#include "core/ObjectFinder.h"

namespace tuskwatch {

/// Carries out the developer's shortcuts of the `ObjectFinder` on its object.
class DebugActions : public Component, public IDebugActions {
public:
    void AddCurrency() override;
    void TestResultBattle(bool isWin) override;
    void LevelUp() override;
};

}  // namespace tuskwatch
