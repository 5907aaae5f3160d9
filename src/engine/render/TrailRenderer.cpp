/*
 * Records where the object has been as timed marks, newest first, and draws a ribbon from its
 * present position back through them. LateUpdate adds and expires marks; Draw only reads them and
 * shortens the last stretch smoothly.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/flow/Time.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void TrailRenderer::LateUpdate() {
    const double expired = Time::Now() - _time;
    // If even the newest mark has expired, so have the rest. Otherwise the loop keeps one expired
    // mark at the end, which Draw needs as the point that the tail slides away from.
    if (!_marks.empty() && _marks.front().time <= expired) Clear();
    while (_marks.size() > 1 && _marks[_marks.size() - 2].time <= expired) _marks.pop_back();

    const Vec2 position = GetTransform().Position();
    if (_marks.empty() || glm::distance(_marks.front().position, position) >= _minVertexDistance) {
        _marks.push_front({position, Time::Now()});
    }
}

void TrailRenderer::Draw(DrawList& list) {
    const double expired = Time::Now() - _time;
    Mark newer{GetTransform().Position(), Time::Now()};
    std::vector<Vec2> points{newer.position};
    points.reserve(_marks.size() + 1);
    for (const Mark& mark : _marks) {
        // The tail slides towards the next mark instead of jumping to it.
        const double left = mark.time >= expired ? 1 : (newer.time - expired) / (newer.time - mark.time);
        // With expiry at 9.75, a newer mark at 9.8 and an old one at 9.7, `left` is 0.5 and the
        // tail ends halfway between them.
        points.push_back(glm::mix(newer.position, mark.position, Clamp01(static_cast<float>(left))));
        newer = mark;
    }
    DrawRibbon(list, points);
}

void TrailRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    fields("time", _time);
    fields("minVertexDistance", _minVertexDistance);
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

}  // namespace tuskwatch
