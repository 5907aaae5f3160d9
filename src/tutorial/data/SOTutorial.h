#pragma once

#include <map>
#include <vector>

#include "core/singleton/ScriptableObjectSingleton.h"
#include "tutorial/data/SOTutorialType.h"

namespace tuskwatch {

/// All tutorials, in the order they are played: one for each wave of the first mission, then the one at home.
class SOTutorial : public ScriptableObjectSingleton<SOTutorial> {
public:
    static constexpr int kFirstMissionTutorials = 3;

    std::vector<SOTutorialType*> tutorials;

    static const std::map<TutorialType, SOTutorialType*>& Tutorials() { return Instance()->_cacheTutorials; }
    /// The first that is not complete, or null.
    SOTutorialType* Due() const;
    bool IsCompleteAll() const { return Due() == nullptr; }
    /// The first mission's tutorials are due again at every start of the game, until that mission has been won.
    void CheckBeginGame();

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Check(Checker& checker) const override;

private:
    std::map<TutorialType, SOTutorialType*> _cacheTutorials;
};

}  // namespace tuskwatch
