#include "battle/unit/NearestTarget.h"

#include <limits>

#include "battle/BattleController.h"
#include "battle/unit/BaseCharacter.h"

namespace tuskwatch {

int FindClosestTargetJob::Run() const {
    float least = std::numeric_limits<float>::max();
    int nearest = -1;
    for (const TargetData& target : targets) {
        const float sqrDistance = SqrDistance(selfPos, target.position);
        if (sqrDistance < least && !target.isDead) {
            least = sqrDistance;
            nearest = target.index;
        }
    }
    return nearest;
}

NearestTarget::Standstill::Standstill() {
    Get().Gather(TeamId::Player);
    Get().Gather(TeamId::Enemy);
    Get()._isStill = true;
}

NearestTarget::Standstill::~Standstill() {
    Get()._isStill = false;
}

BaseCharacter* NearestTarget::Of(TeamId team, Vec2 from) {
    const int index = FindClosestTargetJob{Get().Gather(team), from}.Run();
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
        candidates.push_back({unit->GetTransform().Position(), static_cast<int>(candidates.size()), unit->IsDie()});
    }
    return candidates;
}

}  // namespace tuskwatch
