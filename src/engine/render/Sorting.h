#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "engine/base/Names.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

/// Back to front.
TUSKWATCH_ENUM(SortingLayer, Background, Ground, Grid, ItemGrid, Default, Effects, UI, Overlay);

/// A renderer's place in the picture of one camera: a greater key is drawn later, on top.
struct SortKey {
    /// The place of a group or renderer among those of the same group.
    struct Step {
        int64_t layerAndOrder = 0;
        float nearness = 0;  ///< minus y
        uint32_t serial = 0;

        auto operator<=>(const Step&) const = default;
    };

    /// Outermost group first. Of groups nested deeper than this holds, the inner ones count for nothing.
    std::array<Step, 4> steps{};

    auto operator<=>(const SortKey&) const = default;
};

/// What renderers and sorting groups are ordered by: layer, then order, then higher y first, then older first.
class Sortable : public Component {
public:
    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    SortKey::Step SortStep() const;

    void Describe(Fields& fields) override;

protected:
    Sortable();

private:
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
    uint32_t _serial;
};

/// While enabled, sorts the renderers on and under its object as one.
class SortingGroup final : public Sortable {
public:
    /// The key of `member` inside the groups on and above its object.
    static SortKey KeyOf(const Sortable& member);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tuskwatch
