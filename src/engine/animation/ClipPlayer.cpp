/*
 * Plays one authored clip at a time by sampling its tracks into their target objects. `Play` picks
 * a clip and poses it at time 0; each `Update` then moves the time on, poses, raises the events
 * that have come due, and at the end either stops or wraps round. Event handlers may call `Play`
 * or `Stop` in the middle of this, so `_run` changes with each start and stop and tells `Update`
 * to leave the new state alone. Sampling and events both depend on the time order that `Check`
 * demands.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/flow/Time.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

// Holds the first value before the first key and the last value after the last one. In between,
// `next` is strictly later than `time`, so the division never meets a zero gap, even with two keys
// at the same time. Linear keys of 10 at 0 and 20 at 2 give 12.5 at 0.5. The list must not be
// empty; `Apply` tests that before each call.
Vec2 Sample(const std::vector<ClipKey>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &ClipKey::time);
    if (next == keys.begin()) return next->value;
    const ClipKey& key = *(next - 1);
    if (next == keys.end()) return key.value;
    return glm::mix(key.value, next->value, Eased(key.ease, (time - key.time) / (next->time - key.time)));
}

}  // namespace

void ReadField(const Field& field, ClipKey& key) {
    size_t numbers = field.List().size();
    // Taking the trailing ease off the count leaves just the numbers to tell the two forms apart.
    if (numbers > 0 && field.List().back().IsText()) ReadField(field.Element(--numbers), key.ease);
    if (numbers != 2 && numbers != 3) field.Fail("is no [time, value...] key");
    ReadField(field.Element(0), key.time);
    ReadField(field.Element(1), key.value.x);
    // With a single value this reads the same element again: `[0.5, 2]` gives (2, 2), an even
    // scale, while `[0.5, 2, 3]` gives (2, 3).
    ReadField(field.Element(numbers - 1), key.value.y);
}

void ReadField(const Field& field, ClipEvent& event) {
    if (field.List().size() != 2) field.Fail("is no [time, name] event");
    ReadField(field.Element(0), event.time);
    ReadField(field.Element(1), event.name);
}

void ClipPlayer::Track::Describe(Fields& fields) {
    fields("target", target);
    fields("position", position);
    fields("scale", scale);
    fields("rotation", rotation);
    fields("alpha", alpha);
}

// A channel without keys leaves that property of the target untouched. Rotation and alpha use only
// the x of their keys.
void ClipPlayer::Track::Apply(float time) const {
    if (!target) return;
    Transform& transform = target->GetTransform();
    if (!position.empty()) {
        if (LayoutRect* rect = transform.AsRect()) {
            rect->SetAnchoredPosition(Sample(position, time));
        } else {
            transform.SetLocalPosition(Sample(position, time));
        }
    }
    if (!scale.empty()) transform.SetLocalScale(Sample(scale, time));
    if (!rotation.empty()) transform.SetLocalRotation(Sample(rotation, time).x);
    if (alpha.empty()) return;
    // The canvas group wins when the target has both.
    if (auto* group = target->GetComponent<CanvasGroup>()) {
        group->SetAlpha(Sample(alpha, time).x);
    } else if (auto* graphic = target->GetComponent<Graphic>()) {
        graphic->SetAlpha(Sample(alpha, time).x);
    }
}

void ClipPlayer::Clip::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("duration", duration);
    fields("loop", loop);
    fields("tracks", tracks);
    fields("events", events);
}

void ClipPlayer::Describe(Fields& fields) {
    fields("clips", _clips);
    fields("autoPlay", _autoPlay);
}

void ClipPlayer::Check(Checker& checker) const {
    checker.Require(_autoPlay.empty() || std::ranges::count(_clips, _autoPlay, &Clip::name) > 0, "autoPlay",
                    "names no clip");
    for (const Clip& clip : _clips) {
        const auto require = [&](bool holds, std::string_view problem) {
            checker.Require(holds, "clips", fmt::format("\"{}\" {}", clip.name, problem));
        };
        require(std::ranges::count(_clips, clip.name, &Clip::name) == 1, "is named twice");
        require(clip.duration > 0, "has no duration");
        // `RaiseDueEvents` stops at the first event not yet due, so one out of order would hold
        // back those behind it. The next test also needs the order, since it looks at the last
        // event only.
        require(std::ranges::is_sorted(clip.events, {}, &ClipEvent::time), "has events out of order");
        // An event exactly at the end is allowed: `Update` raises events before it tests for the
        // end.
        require(clip.events.empty() || clip.events.back().time <= clip.duration, "has an event after its end");
        for (const Track& track : clip.tracks) {
            for (const auto* keys : {&track.position, &track.scale, &track.rotation, &track.alpha}) {
                require(std::ranges::is_sorted(*keys, {}, &ClipKey::time), "has keys out of order");
            }
            require(track.alpha.empty() || track.target->GetComponent<CanvasGroup>() ||
                        track.target->GetComponent<Graphic>(),
                    "fades an object without a canvas group or a graphic");
        }
    }
}

// Events at time 0 are not raised here but in the next `Update`. An unknown name leaves the
// current clip running.
bool ClipPlayer::Play(std::string_view name) {
    const auto clip = std::ranges::find(_clips, name, &Clip::name);
    if (clip == _clips.end()) return false;
    ++_run;
    // Points into `_clips`, so that list must not change while a clip plays.
    _playing = &*clip;
    _time = 0;
    _nextEvent = 0;
    Pose();
    return true;
}

void ClipPlayer::Stop() {
    ++_run;
    _playing = nullptr;
}

std::vector<std::string> ClipPlayer::ClipNames() const {
    std::vector<std::string> names;
    for (const Clip& clip : _clips) names.push_back(clip.name);
    return names;
}

void ClipPlayer::OnEnable() {
    // Disabling stops the clip, so each enabling starts this one from its beginning.
    if (!_autoPlay.empty()) Play(_autoPlay);
}

void ClipPlayer::Update() {
    if (!_playing) return;
    _time += Time::Delta();
    Pose();
    // The order matters: after a handler has called `Stop`, `_playing` is null and must not be
    // read.
    if (!RaiseDueEvents() || _time < _playing->duration) return;
    if (!_playing->loop) return Stop();
    // Keeps the overshoot so that a loop does not drift: 1.3 in a clip of length 1 becomes 0.3.
    // Events up to 0.3 come in the next `Update`. A frame that spans several rounds still raises
    // each event only once for them.
    _time = std::fmod(_time, _playing->duration);
    _nextEvent = 0;
    Pose();
}

void ClipPlayer::Pose() const {
    // The time is capped so that a finished clip rests exactly on its end pose, however late the
    // frame.
    for (const Track& track : _playing->tracks) track.Apply(std::min(_time, _playing->duration));
}

bool ClipPlayer::RaiseDueEvents() {
    // Comparing the clip pointer would miss a handler that restarts the same clip; the counter
    // changes then too.
    const unsigned run = _run;
    const std::vector<ClipEvent>& events = _playing->events;
    while (run == _run && _nextEvent < events.size() && events[_nextEvent].time <= _time) {
        // The index moves on before the handlers run. Done afterwards, it would skip the first
        // event of a clip that a handler has just started.
        const ClipEvent& event = events[_nextEvent++];
        // All handlers of this event are still called when one of them stops the clip; only later
        // events are dropped.
        for (IClipEventHandler* handler : GetObject().GetComponents<IClipEventHandler>()) {
            Guarded(this, [&] { handler->OnClipEvent(event.name); });
        }
    }
    return run == _run;
}

}  // namespace tuskwatch
