/*
 * Answers which tutorial is due, from the list's order and each tutorial's own saved flag, and
 * checks that order. The check matters to the rest of the class, because `CheckBeginGame` picks
 * the first mission's tutorials by position, not by type.
 */
#include "tutorial/data/SOTutorial.h"

#include <set>

#include "data/model/PlayerModel.h"
#include "engine/scene/Fields.h"
#include "tutorial/data/FirstMissionCheck.h"

namespace tuskwatch {

SOTutorialType* SOTutorial::Due() const {
    const auto due = std::ranges::find_if_not(tutorials, &SOTutorialType::IsComplete);
    return due == tutorials.end() ? nullptr : *due;
}

void SOTutorial::CheckBeginGame() {
    const bool isWon = PlayerModel::ProgressData().CurrentAmount() != 0;
    // Rewrites the saved flags at each call; tutorials past the first three keep theirs. `at`
    // throws if the list is shorter than that.
    for (int index = 0; index < kFirstMissionTutorials; ++index) {
        isWon ? tutorials.at(index)->SetComplete() : tutorials.at(index)->UnComplete();
    }
}

void SOTutorial::Describe(Fields& fields) {
    fields("tutorials", tutorials);
}

void SOTutorial::OnLoaded() {
    // `emplace` keeps the first entry if a type is listed twice.
    for (SOTutorialType* tutorial : tutorials) _cacheTutorials.emplace(tutorial->tutorialType, tutorial);
}

void SOTutorial::Check(Checker& checker) const {
    // Shared by all tutorials, so a step used in two of them is caught as well as one repeated
    // within a single tutorial.
    std::set<const SOBaseTutorialStep*> seen;
    for (const SOTutorialType* tutorial : tutorials) {
        for (const SOBaseTutorialStep* step : tutorial->stepInfos) {
            checker.Require(seen.insert(step).second, "tutorials",
                            fmt::format("use {} twice, but a step stays complete", step->ContentKey()));
        }
    }
    // `equal` also compares the lengths, so passing means there are enough entries for
    // `first(kFirstMissionTutorials)` below, which is undefined on a shorter span.
    const bool isInOrder = std::ranges::equal(tutorials, ValuesOf<TutorialType>(), {}, &SOTutorialType::tutorialType);
    if (checker.Require(isInOrder, "tutorials", "must list each type once, in the order of the types")) {
        CheckFirstMission(std::span(tutorials).first(kFirstMissionTutorials), checker);
    }
}

}  // namespace tuskwatch
