#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tutorial/data/Steps.h"

namespace tuskwatch {

TUSKWATCH_ENUM(TutorialType, FirstUnit, UnitAndSkill, ShowAllItem, HeroUpgrade);

/// One tutorial: its steps, and the saved flag that keeps it from being played again.
class SOTutorialType : public DataAsset {
public:
    TutorialType tutorialType = TutorialType::FirstUnit;
    std::vector<SOBaseTutorialStep*> stepInfos;

    /// Played before a wave of the first mission; otherwise at home, after a battle.
    bool IsInBattle() const { return tutorialType != TutorialType::HeroUpgrade; }

    std::string Key() const;
    bool IsComplete() const;
    void SetComplete() { Store(true); }
    void UnComplete() { Store(false); }

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    void Store(bool complete);

    mutable std::optional<bool> _isComplete;
};

}  // namespace tuskwatch
