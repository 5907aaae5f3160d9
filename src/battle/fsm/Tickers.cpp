#include "battle/fsm/Tickers.h"

#include "battle/BattleController.h"
#include "battle/fsm/BaseCharacterStateMachine.h"
#include "battle/unit/BaseCharacter.h"
#include "battle/unit/NearestTarget.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void FsmUpdateManagerJob::Describe(Fields& fields) {
    fields("unitsPerFrame", unitsPerFrame);
}

void FsmUpdateManagerJob::Check(Checker& checker) const {
    checker.Require(unitsPerFrame > 0, "unitsPerFrame", "must be above 0");
}

void FsmUpdateManagerJob::Update() {
    const std::vector<BaseCharacter*>& characters = BattleController::Characters();
    const int count = static_cast<int>(characters.size());
    if (count == 0) return;
    const int end = std::min(_currentIndex + unitsPerFrame, count);
    for (int i = _currentIndex; i < end; ++i) characters[i]->Fsm().Tick();
    _currentIndex = end < count ? end : 0;
}

void CharacterMovementUpdater::Update() {
    // A movement step only says where to go; the agents walk later in the frame.
    const NearestTarget::Standstill standstill;
    for (const BaseCharacter* character : BattleController::Characters()) character->Fsm().TickMovement();
}

}  // namespace tuskwatch
