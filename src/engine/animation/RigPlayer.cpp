/*
 * Moves a rig's tracks through time and turns them into a pose for drawing. Advance adds time to
 * the entries, tells their listeners of events and endings, and marks the pose as stale. Pose then
 * samples the tracks into offsets for each bone, mixes in the held pose and joins each bone to its
 * parent. The held pose is a copy of the sampled one, taken before a playing track is replaced or
 * the tracks are cleared, so that the figure does not jump.
 */
#include "engine/animation/RigPlayer.h"

#include "engine/flow/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RunList.h"

namespace tuskwatch {
namespace {

/// How long one clip takes to ease out of the pose that the last one left.
constexpr float kBlendSeconds = 0.1f;

}  // namespace

class RigSystem {
public:
    RigSystem() {
        Runtime::Current().On(
            Phase::Rigs, [this] { running.ForEach([delta = Time::Delta()](RigPlayer& rig) { rig.Advance(delta); }); });
    }

    RunList<RigPlayer> running;
};

void RigPlayer::DescribeRig(Fields& fields) {
    fields.Optional("rig", _data);
    fields("clip", _clip);
    fields("loop", _loop);
    fields("timeScale", _timeScale);
}

void RigPlayer::RequireClip(Checker& checker, std::string_view field, std::string_view clip,
                            std::string_view event) const {
    const RigClip* found = _data ? _data->FindClip(clip) : nullptr;
    if (!checker.Require(found, field, fmt::format("the rig has no clip \"{}\"", clip)) || event.empty()) return;
    checker.Require(found->HasEvent(event), field, fmt::format("the clip \"{}\" has no event \"{}\"", clip, event));
}

void RigPlayer::SetRunning(bool running) {
    _running = running;
    RunList<RigPlayer>& list = Runtime::Local<RigSystem>().running;
    running ? list.Add(*this) : list.Remove(*this);
}

// The tracks are dropped before SetAnimation runs, so it finds no entry to hold. The zero weight
// keeps `_held`, which may be sized for another rig's bones, from being read.
void RigPlayer::SetData(const RigData* data) {
    _data = data;
    _tracks.clear();
    SetToSetupPose();
    if (_data && !_clip.empty()) SetAnimation(0, _clip, _loop);
}

TrackEntry& RigPlayer::SetAnimation(int track, std::string_view clip, bool loop) {
    const RigClip* found = _data ? _data->FindClip(clip) : nullptr;
    if (!found) throw std::invalid_argument(fmt::format("the rig has no clip \"{}\"", clip));
    // Sampling needs the old entry, so the pose is held before that entry is replaced.
    if (GetCurrent(track)) HoldPose();
    if (std::ssize(_tracks) <= track) _tracks.resize(track + 1);
    _posed = false;
    return *(_tracks.at(track) = std::make_shared<TrackEntry>(*found, loop));
}

TrackEntry* RigPlayer::GetCurrent(int track) const {
    return track >= 0 && track < std::ssize(_tracks) ? _tracks[track].get() : nullptr;
}

void RigPlayer::ClearTracks() {
    if (!_tracks.empty()) HoldPose();
    _tracks.clear();
}

void RigPlayer::SetToSetupPose() {
    _heldWeight = 0;
    _posed = false;
}

void RigPlayer::HoldPose() {
    // The sample includes what is left of an earlier blend, so a clip that is cut short in
    // mid-blend eases on from there.
    SampleTracks();
    _held = _local;
    _heldWeight = 1;
}

void RigPlayer::Advance(float seconds) {
    // Without tracks the weight stays as it is, so a cleared figure keeps its held pose until a
    // clip plays.
    if (_tracks.empty()) return;
    _posed = false;
    // A step of 0.025 seconds lowers the weight from 1 to 0.75, whatever the time scale.
    _heldWeight = std::max(0.0f, _heldWeight - seconds / kBlendSeconds);
    for (size_t track = 0; track < _tracks.size() && _running; ++track) {
        if (_tracks[track]) AdvanceTrack(track, seconds * _timeScale);
    }
}

void RigPlayer::AdvanceTrack(size_t track, float seconds) {
    // Held: a listener may replace the entry or hide the rig, and then the rest of this step is void.
    const std::shared_ptr<TrackEntry> entry = _tracks[track];
    const RigClip& clip = entry->_clip;
    if (entry->_finished) return;
    entry->_time += std::max(0.0f, seconds * entry->timeScale);

    // When a looping clip of 1 second reaches 1.3, its remaining events fire first, then the time
    // becomes 0.3 and onComplete is told, and further passes fire the events up to 0.3. Listeners
    // run inside the loop, so its conditions are tested anew on each pass.
    while (_running && track < _tracks.size() && _tracks[track] == entry && !entry->_finished) {
        if (entry->_nextEvent < clip.events.size() && clip.events[entry->_nextEvent].time <= entry->_time) {
            entry->onEvent.Dispatch(clip.events[entry->_nextEvent++].name);
        } else if (entry->_time >= clip.duration) {
            // The state is settled before onComplete is told, so that a listener sees the new
            // time.
            entry->_finished = !entry->_loop;
            entry->_time = entry->_loop ? entry->_time - clip.duration : clip.duration;
            entry->_nextEvent = 0;
            entry->onComplete.Dispatch();
        } else {
            break;
        }
    }
}

void RigPlayer::SampleTracks() const {
    if (_tracks.empty() && _heldWeight > 0) {
        _local = _held;
        return;
    }
    _local.resize(_data->bones.size());
    for (size_t bone = 0; bone < _local.size(); ++bone) _local[bone] = {.alpha = _data->bones[bone].alpha};

    for (const auto& entry : _tracks) {
        if (!entry) continue;
        // A higher track overwrites a channel outright; the values of two tracks are not mixed.
        for (const RigClip::Track& track : entry->_clip.tracks) {
            const Vec2 value = track.Sample(entry->_time);
            LocalPose& bone = _local[track.bone];
            switch (track.channel) {
                case RigClip::Channel::Rotate: bone.rotation = value.x; break;
                case RigClip::Channel::Move: bone.move = value; break;
                case RigClip::Channel::Scale: bone.scale = value; break;
                case RigClip::Channel::Alpha: bone.alpha = Clamp01(value.x); break;
            }
        }
    }

    // Alpha is not eased over: it switches parts such as open and shut eyes.
    for (size_t i = 0; _heldWeight > 0 && i < _local.size(); ++i) {
        LocalPose& bone = _local[i];
        bone.move += (_held[i].move - bone.move) * _heldWeight;
        bone.scale += (_held[i].scale - bone.scale) * _heldWeight;
        // The remainder turns the short way round: from 10 degrees towards a held 350 the
        // difference is -20, not 340, so half the weight gives 0.
        bone.rotation += std::remainder(_held[i].rotation - bone.rotation, 360.0f) * _heldWeight;
    }
}

std::span<const BonePose> RigPlayer::Pose() const {
    if (!_data) return {};
    if (std::exchange(_posed, true)) return _pose;
    SampleTracks();
    _pose.resize(_local.size());
    for (size_t i = 0; i < _pose.size(); ++i) {
        const RigData::Bone& bone = _data->bones[i];
        const LocalPose& local = _local[i];
        _pose[i] = {Affine::From(bone.joint + local.move, local.rotation, local.scale), local.alpha};
        if (bone.parent < 0) continue;
        // The parent's frame starts at its joint, so the child is first placed relative to that.
        // With joints at (0, 2) and (0, 3) the offset is (0, 1), and a parent turned by 90 degrees
        // carries the child to (-1, 2).
        _pose[i].toRig.origin -= _data->bones[bone.parent].joint;
        _pose[i].toRig = _pose[bone.parent].toRig * _pose[i].toRig;
        _pose[i].alpha *= _pose[bone.parent].alpha;
    }
    return _pose;
}

void RigPlayer::DrawRig(DrawList& list, const Affine& toWorld, Color tint, const Material& material) const {
    if (!_data) return;
    const std::span<const BonePose> pose = Pose();
    for (const RigData::Part& part : _data->parts) {
        const BonePose& bone = pose[part.bone];
        if (bone.alpha <= 0) continue;
        Affine frame = toWorld * bone.toRig;
        frame.origin = frame.Point(part.sprite->SheetPosition() - _data->bones[part.bone].joint);
        list.AddSprite(*part.sprite, frame, tint.WithAlpha(tint.a * bone.alpha), &material);
    }
}

}  // namespace tuskwatch
