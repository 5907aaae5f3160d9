/*
 * Holds a runtime-local reference to the battle's status source and asks it anew for each query,
 * so no status is cached.
 */
#include "data/BattleStatus.h"

#include "engine/base/Ref.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

namespace {

Ref<const IBattleStatusSource>& Source() {
    return Runtime::Local<Ref<const IBattleStatusSource>>();
}

}  // namespace

BattleStatus BattleStatus::Current() {
    return Source() ? Source()->Status() : BattleStatus{};
}

void BattleStatus::SetSource(const IBattleStatusSource* source) {
    Source() = source;
}

}  // namespace tuskwatch
