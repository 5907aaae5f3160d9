#include "engine/canvas/ScrollList.h"

#include "engine/flow/Time.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

constexpr float kFriction = 2.5f;     ///< per second, of the coasting speed
constexpr float kSpring = 14;         ///< per second, of the way back from beyond an end
constexpr float kFlingMemory = 25;    ///< per second, of how soon earlier movement of a drag is forgotten
constexpr float kRestSpeed = 5;       ///< canvas units a second
constexpr float kMostStretch = 0.4f;  ///< share of the list's height by which it can be pulled beyond an end

/// How far a list of that height follows a pull beyond its end: half at first, then less and less.
float StretchOf(float pull, float height) {
    const float most = kMostStretch * height;
    return pull * most / std::max(std::abs(pull) + 2 * most, 1e-3f);
}

/// The reverse, so that a list which is caught while it springs back does not jump.
float PullOf(float stretch, float height) {
    const float most = kMostStretch * height;
    return stretch * 2 * most / std::max(most - std::abs(stretch), 1.0f);
}

}  // namespace

void ScrollList::Describe(Fields& fields) {
    fields.Required("rows", _templates);
    fields("spacing", _spacing);
    fields("padding", _padding);
}

void ScrollList::Check(Checker& checker) const {
    RectClip::Check(checker);
    if (!checker.Require(!_templates.empty(), "rows", "is empty")) return;
    for (const Template<>& row : _templates) {
        const LayoutRect* rect = row.Prototype().GetTransform().AsRect();
        if (!checker.Require(rect && rect->SizeDelta().y > 0, "rows", "need a rect with a height")) return;
        checker.Require(rect->SizeDelta().y == RowHeight(), "rows", "differ in height");
    }
    checker.Require(_spacing >= 0, "spacing", "is negative");
}

void ScrollList::Init(int count, RowSource source) {
    _source = std::move(source);
    SetCount(count);
}

Object& ScrollList::NewRow(std::string_view templateName) {
    for (PooledRow& row : _pool) {
        if (row.inUse || !row.object || row.source->Name() != templateName) continue;
        row.inUse = true;
        row.object->SetActive(true);
        return *row.object;
    }
    for (const Template<>& source : _templates) {
        if (source.Asset()->Name() != templateName) continue;
        Object& row = source.Instantiate(&GetTransform());
        _pool.push_back({&row, source.Asset(), true});
        return row;
    }
    throw std::invalid_argument(fmt::format("The list has no row template named {}", templateName));
}

void ScrollList::SetCount(int count) {
    _count = std::max(0, count);
    _scroll = Clamped(_scroll);
    RefreshShownRows();
}

void ScrollList::RefreshShownRows() {
    _shown.clear();
    for (PooledRow& row : _pool) row.inUse = false;
    ShowRowsInView();
}

void ScrollList::MoveToRow(int index, float offset) {
    _scroll = Clamped(index * Pitch() - offset);
    _velocity = 0;
    _grip.reset();
    ShowRowsInView();
}

Object* ScrollList::ShownRow(int index) const {
    const auto found = _shown.find(index);
    return found == _shown.end() ? nullptr : found->second.Get();
}

void ScrollList::Update() {
    const float seconds = Time::Delta();
    if (!_grip) {
        Coast(seconds);
    } else if (seconds > 0) {
        _velocity = std::lerp((_scroll - _lastScroll) / seconds, _velocity, std::exp(-kFlingMemory * seconds));
    }
    _lastScroll = _scroll;
    ShowRowsInView();
}

void ScrollList::OnDisable() {
    _grip.reset();
    _velocity = 0;
    _scroll = Clamped(_scroll);
}

void ScrollList::OnBeginDrag(const PointerEvent& event) {
    const float end = Clamped(_scroll);
    _grip = end + PullOf(_scroll - end, GetRect().Size().y) - HeightOf(event);
}

void ScrollList::OnDrag(const PointerEvent& event) {
    if (!_grip) return;
    const float wanted = *_grip + HeightOf(event);
    const float end = Clamped(wanted);
    _scroll = end + StretchOf(wanted - end, GetRect().Size().y);
}

float ScrollList::RowHeight() const {
    return _templates.at(0).Prototype().GetRect().SizeDelta().y;
}

float ScrollList::Clamped(float scroll) const {
    const float length = _count * Pitch() - _spacing + 2 * _padding;
    return std::clamp(scroll, 0.0f, std::max(0.0f, length - GetRect().Size().y));
}

float ScrollList::HeightOf(const PointerEvent& event) const {
    return GetTransform().ToWorld().Inverse().Point(event.worldPosition).y;
}

void ScrollList::Coast(float seconds) {
    const float end = Clamped(_scroll);
    if (const float beyond = _scroll - end; beyond != 0) {
        // A critically damped spring, solved exactly so that it is the same at every frame rate.
        const float drift = (_velocity + kSpring * beyond) * seconds;
        const float decay = std::exp(-kSpring * seconds);
        _scroll = end + (beyond + drift) * decay;
        _velocity = (_velocity - kSpring * drift) * decay;
    } else {
        const float decay = std::exp(-kFriction * seconds);
        _scroll += _velocity * (1 - decay) / kFriction;
        _velocity *= decay;
    }
    if (std::abs(_velocity) < kRestSpeed && std::abs(_scroll - Clamped(_scroll)) < 0.5f) {
        _velocity = 0;
        _scroll = Clamped(_scroll);
    }
}

void ScrollList::Recycle(const Object* row) {
    for (PooledRow& pooled : _pool) {
        if (pooled.object == row) pooled.inUse = false;
    }
}

void ScrollList::ShowRowsInView() {
    if (!_source) return;
    const float top = _scroll - _padding;
    const int first = std::max(0, static_cast<int>(std::floor(top / Pitch())));
    const int end = std::min(_count, static_cast<int>(std::ceil((top + GetRect().Size().y) / Pitch())));
    std::erase_if(_shown, [&](const auto& shown) {
        const bool left = shown.first < first || shown.first >= end;
        if (left) Recycle(shown.second);
        return left;
    });
    for (int index = first; index < end; ++index) {
        if (_shown.try_emplace(index).second) _shown[index] = _source(*this, index);
        if (Object* row = ShownRow(index)) Place(row->GetRect(), index);
    }
    // Only now, so that a row which is used again at once is never hidden in between.
    for (const PooledRow& row : _pool) {
        if (!row.inUse && row.object) row.object->SetActive(false);
    }
}

void ScrollList::Place(LayoutRect& row, int index) const {
    const float depth = _padding + index * Pitch() + (1 - row.Pivot().y) * RowHeight();
    row.SetAnchors({row.AnchorMin().x, 1}, {row.AnchorMax().x, 1});
    row.SetAnchoredPosition({row.AnchoredPosition().x, _scroll - depth});
}

}  // namespace tuskwatch
