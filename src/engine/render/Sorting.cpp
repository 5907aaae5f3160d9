/*
 * Builds the keys that put renderers in drawing order. Enabled groups register in a map by their
 * transform; `KeyOf` climbs to the root, writes a step for each registered group from the
 * outermost in, and ends with the member's own.
 */
#include "engine/render/Sorting.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {
namespace {

using RunningGroups = std::unordered_map<const Transform*, const SortingGroup*>;

/// Adds the steps of the groups on and above `place`, outermost first, and returns how many there are.
size_t AddGroupSteps(const Transform* place, const RunningGroups& groups, SortKey& key) {
    if (!place) return 0;
    size_t count = AddGroupSteps(place->Parent(), groups, key);
    const auto group = groups.find(place);
    // Keeps the last slot free for the member: of 4 steps, groups take 3 at most.
    if (group != groups.end() && count + 1 < key.steps.size()) key.steps[count++] = group->second->SortStep();
    return count;
}

}  // namespace

Sortable::Sortable() : _serial(++Runtime::Local<uint32_t, Sortable>()) {}

SortKey::Step Sortable::SortStep() const {
    // The layer fills the upper half, so no order can outweigh it: layer 4 with order -1 still
    // exceeds layer 3 with the greatest order.
    return {(static_cast<int64_t>(_sortingLayer) << 32) + _sortingOrder, -GetTransform().Position().y, _serial};
}

void Sortable::Describe(Fields& fields) {
    fields("sortingLayer", _sortingLayer);
    fields("sortingOrder", _sortingOrder);
}

SortKey SortingGroup::KeyOf(const Sortable& member) {
    SortKey key;
    const size_t groups = AddGroupSteps(&member.GetTransform(), Runtime::Local<RunningGroups>(), key);
    key.steps[groups] = member.SortStep();
    return key;
}

void SortingGroup::OnEnable() {
    Runtime::Local<RunningGroups>()[&GetTransform()] = this;
}

void SortingGroup::OnDisable() {
    Runtime::Local<RunningGroups>().erase(&GetTransform());
}

}  // namespace tuskwatch
