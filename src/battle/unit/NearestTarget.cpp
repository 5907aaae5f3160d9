/*
 * Finds a team's nearest living unit by copying positions and death flags into a buffer for that
 * team and scanning the copy. Each search makes a fresh copy, except during a Standstill, when the
 * copies made at its start serve them all. The winner's index is then looked up in the live unit
 * list, so that list must keep its order between copy and lookup.
 */
#include "battle/unit/NearestTarget.h"

#include "battle/BattleController.h"
#include "battle/unit/BaseCharacter.h"
#include "engine/flow/Parallel.h"

namespace tuskwatch {

namespace {

constexpr size_t kSearchBatch = 32;

}  // namespace

void FindClosestTargetJob::Execute(size_t i) {
    const TargetData& target = targets[i];
    if (target.isDead) return;
    // Squared distances rank the candidates just as real ones would, without a square root.
    const float sqrDistance = SqrDistance(selfPos, target.position);
    // Of equally near ones the lower index, whichever batch came first.
    if (sqrDistance < resultDistance || (sqrDistance == resultDistance && target.index < resultIndex)) {
        resultDistance = sqrDistance;
        resultIndex = target.index;
    }
}

int FindClosestTargetJob::Run() {
    ParallelFor(targets.size(), kSearchBatch, [this](size_t i) { Execute(i); });
    return resultIndex;
}

NearestTarget::Standstill::Standstill() {
    // Both teams are copied before the flag is set, because Gather returns the old copy once it
    // is.
    Get().Gather(TeamId::Player);
    Get().Gather(TeamId::Enemy);
    Get()._isStill = true;
}

NearestTarget::Standstill::~Standstill() {
    // This is a flag and not a count, so the end of any Standstill ends the sharing.
    Get()._isStill = false;
}

BaseCharacter* NearestTarget::Of(TeamId team, Vec2 from) {
    const int index = FindClosestTargetJob{Get().Gather(team), from}.Run();
    // The index stays -1 when the list is empty or everyone in it is dead.
    return index < 0 ? nullptr : BattleController::UnitsOf(team)[index];
}

NearestTarget& NearestTarget::Get() {
    return Runtime::Local<NearestTarget>();
}

std::span<const TargetData> NearestTarget::Gather(TeamId team) {
    std::vector<TargetData>& candidates = _candidates[static_cast<size_t>(team)];
    if (_isStill) return candidates;
    candidates.clear();
    for (const BaseCharacter* unit : BattleController::UnitsOf(team)) {
        // The size before the push is the unit's place in the team's list. Dead units are copied
        // too, since leaving them out would shift the later indices.
        candidates.push_back({unit->GetTransform().Position(), static_cast<int>(candidates.size()), unit->IsDie()});
    }
    return candidates;
}

}  // namespace tuskwatch
