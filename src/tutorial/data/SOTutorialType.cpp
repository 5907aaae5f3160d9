/*
 * Keeps a tutorial's completion flag in local storage with a copy in memory, and checks that its
 * steps suit the place where it is played. Reads fill the copy on first use and writes update
 * both, so the two agree as long as changes go through `Store`.
 */
#include "tutorial/data/SOTutorialType.h"

#include "core/storage/LocalStorageUtils.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

// Also true for classes derived from `Kind`, and false for null.
template <class Kind>
bool Is(const SOBaseTutorialStep* step) {
    return dynamic_cast<const Kind*>(step) != nullptr;
}

}  // namespace

std::string SOTutorialType::Key() const {
    // The type's name is part of the storage key, so renaming a type leaves its saved flag behind
    // under the old key.
    return fmt::format("Tut_{}", NameOf(tutorialType));
}

bool SOTutorialType::IsComplete() const {
    // An unset optional means not read yet, which differs from a stored false. The member is
    // mutable so that this const query can fill it.
    if (!_isComplete) _isComplete = LocalStorageUtils::GetBoolean(Key());
    return *_isComplete;
}

void SOTutorialType::Store(bool complete) {
    _isComplete = complete;
    LocalStorageUtils::SetBoolean(Key(), complete);
}

void SOTutorialType::Describe(Fields& fields) {
    fields.Required("tutorialType", tutorialType);
    fields("stepInfos", stepInfos);
}

void SOTutorialType::Check(Checker& checker) const {
    // Returns at once, because `front()` and `back()` below need at least one step.
    if (!checker.Require(!stepInfos.empty(), "stepInfos", "must not be empty")) return;
    if (!IsInBattle()) {
        checker.Require(std::ranges::all_of(stepInfos, Is<SOUITutorial>), "stepInfos",
                        "can only hold SOUITutorial steps: there is no shop at home");
        return;
    }
    // The shop rolls once, just after the tutorial has started, and offers the items of the step that is current then.
    const auto* opening = dynamic_cast<const SOGridTutorial*>(stepInfos.front());
    // The cast gives null when the first step is of another kind, so `opening` is tested before
    // `isFree` is read. The count of 1 then rules out a second grid step later on.
    checker.Require(opening && !opening->isFree && std::ranges::count_if(stepInfos, Is<SOGridTutorial>) == 1,
                    "stepInfos", "must open with its only grid step, which is not free");
    checker.Require(stepInfos.back()->destinationFocus == DestinationType::FightBtn, "stepInfos",
                    "must end on the Fight button, which the grid step has hidden");
}

}  // namespace tuskwatch
