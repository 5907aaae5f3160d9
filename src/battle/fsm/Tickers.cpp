/*
 * Drives the state machines of the characters in BattleController's list at two rates.
 * FsmUpdateManagerJob flags a sliding window of indices through ParallelFor, then ticks the
 * flagged machines one after another in list order. CharacterMovementUpdater steps the whole list
 * each frame.
 */
#include "battle/fsm/Tickers.h"

#include "battle/BattleController.h"
#include "battle/fsm/BaseCharacterStateMachine.h"
#include "battle/unit/BaseCharacter.h"
#include "battle/unit/NearestTarget.h"
#include "engine/flow/Parallel.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

constexpr size_t kMarkBatch = 64;

}  // namespace

void FsmUpdateManagerJob::Describe(Fields& fields) {
    fields("unitsPerFrame", unitsPerFrame);
}

void FsmUpdateManagerJob::Check(Checker& checker) const {
    checker.Require(unitsPerFrame > 0, "unitsPerFrame", "must be above 0");
}

void FsmUpdateManagerJob::OnEnable() {
    _flagCount = static_cast<int>(BattleController::Characters().size());
    _shouldUpdate = std::make_unique<bool[]>(_flagCount);
}

void FsmUpdateManagerJob::OnDisable() {
    _shouldUpdate.reset();
    _flagCount = 0;
}

void FsmUpdateManagerJob::Update() {
    const std::vector<BaseCharacter*>& characters = BattleController::Characters();
    const int count = static_cast<int>(characters.size());
    if (count == 0) return;
    const int window = std::min(unitsPerFrame, count);
    if (!_shouldUpdate || _flagCount != count) {
        _flagCount = count;
        // In a plain array each bool is a memory location of its own, so parallel writes to
        // different indices do not race; a packed std::vector<bool> would share them.
        _shouldUpdate = std::make_unique<bool[]>(count);
    }

    const FsmMarkJob mark{{_shouldUpdate.get(), static_cast<size_t>(count)}, _currentIndex, window};
    ParallelFor(count, kMarkBatch, [&mark](size_t i) { mark.Execute(static_cast<int>(i)); });
    // Once the list has shrunk below the window's start, nothing is flagged and this frame ticks no one.
    for (int i = 0, ticked = 0; i < count && ticked < window; ++i) {
        if (!mark.ShouldUpdate[i]) continue;
        characters[i]->Fsm().Tick();
        ++ticked;
    }
    // With 25 characters and a window of 10 the starts are 0, 10, 20 and then 0 again, and the
    // third window ticks 5.
    _currentIndex = _currentIndex + window < count ? _currentIndex + window : 0;
}

// The Standstill must be a named local, so that it lives until the loop is over; a temporary would
// be destroyed before the first step.
void CharacterMovementUpdater::Update() {
    // A movement step only says where to go; the agents walk later in the frame.
    const NearestTarget::Standstill standstill;
    for (const BaseCharacter* character : BattleController::Characters()) character->Fsm().TickMovement();
}

}  // namespace tuskwatch
