#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/canvas/RectClip.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

/// An upright list of equally tall rows, of which only those in view exist. It is dragged, coasts, and springs back
/// from its ends.
class ScrollList : public RectClip, public IDragHandler {
public:
    /// Fills in a row from `NewRow` and returns it; null leaves that row's place empty.
    using RowSource = std::function<Object*(ScrollList& list, int index)>;

    /// Builds the rows in view at once.
    void Init(int count, RowSource source);
    /// For the row source: a row of the template with that name, used before or new. Raises when there is none.
    Object& NewRow(std::string_view templateName);

    int Count() const { return _count; }
    /// Asks for the rows in view again.
    void SetCount(int count);
    void RefreshShownRows();
    /// Stops, and brings the row `offset` below the top, as far as the list's ends allow.
    void MoveToRow(int index, float offset = 0);
    /// Null when the row is out of view.
    Object* ShownRow(int index) const;
    /// How far the rows have moved up.
    float Scroll() const { return _scroll; }

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void Update() override;
    void OnDisable() override;
    bool IsHit(Vec2 worldPoint) const override { return PointInRect(worldPoint).has_value(); }
    void OnDragPossible() override { _velocity = 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _grip.reset(); }

private:
    struct PooledRow {
        Ref<Object> object;
        const TemplateAsset* source = nullptr;
        bool inUse = false;
    };

    float RowHeight() const;
    float Pitch() const { return RowHeight() + _spacing; }
    /// The nearest scroll that shows nothing beyond the list's ends.
    float Clamped(float scroll) const;
    float HeightOf(const PointerEvent& event) const;
    void Coast(float seconds);
    void Recycle(const Object* row);
    void ShowRowsInView();
    void Place(LayoutRect& row, int index) const;

    std::vector<Template<>> _templates;
    float _spacing = 0;
    float _padding = 0;

    RowSource _source;
    int _count = 0;
    std::vector<PooledRow> _pool;
    std::map<int, Ref<Object>> _shown;
    float _scroll = 0;
    float _lastScroll = 0;
    float _velocity = 0;
    std::optional<float> _grip;  ///< while dragged: the scroll less the pointer's height
};

}  // namespace tuskwatch
