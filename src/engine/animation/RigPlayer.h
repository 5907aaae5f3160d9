#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/RigData.h"
#include "engine/base/Color.h"
#include "engine/flow/Signal.h"

namespace tuskwatch {

class Checker;
class DrawList;
class Fields;
class Material;

/// One playing of a clip. Its listeners go with it when the track is cleared or given another clip.
class TrackEntry {
public:
    TrackEntry(const RigClip& clip, bool loop) : _clip(clip), _loop(loop) {}
    const RigClip& Clip() const { return _clip; }
    /// Seconds into the clip.
    float Time() const { return _time; }

    float timeScale = 1;
    Signal<const std::string&> onEvent;
    /// At the end of the clip, and of each loop of a looping one.
    Signal<> onComplete;

private:
    friend class RigPlayer;
    const RigClip& _clip;
    bool _loop;
    bool _finished = false;
    float _time = 0;
    size_t _nextEvent = 0;
};

/// A bone as it is posed now.
struct BonePose {
    Affine toRig;  ///< its origin is the joint
    float alpha = 1;
};

/// Plays a rig's clips on tracks, the higher ones over the lower: what `Rig` and `RigGraphic` share.
/// Time and events advance each frame while it is shown; the pose is worked out only when someone asks for it.
class RigPlayer {
public:
    const RigData* Data() const { return _data; }
    /// Starts over as another figure, on the authored `clip`.
    void SetData(const RigData* data);

    /// Raises `std::invalid_argument` when the rig has no such clip. The entry lasts while it is on its track.
    TrackEntry& SetAnimation(int track, std::string_view clip, bool loop);
    TrackEntry* GetCurrent(int track) const;
    /// The figure holds its pose, and the next clip eases out of that.
    void ClearTracks();
    /// Drops the held pose, so that the next clip starts clean.
    void SetToSetupPose();

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float timeScale) { _timeScale = timeScale; }

    /// One entry for each bone of `Data()`.
    std::span<const BonePose> Pose() const;
    /// For a `Check`: the rig has the clip that `field` names, with that event in it if one is given.
    void RequireClip(Checker& checker, std::string_view field, std::string_view clip,
                     std::string_view event = {}) const;

protected:
    ~RigPlayer() = default;
    /// "rig", "clip" (played from the start), "loop" and "timeScale".
    void DescribeRig(Fields& fields);
    void SetRunning(bool running);
    void DrawRig(DrawList& list, const Affine& toWorld, Color tint, const Material& material) const;

private:
    friend class RigSystem;

    struct LocalPose {
        Vec2 move{0};
        Vec2 scale{1};
        float rotation = 0;
        float alpha = 1;
    };

    void Advance(float seconds);
    void AdvanceTrack(size_t track, float seconds);
    void HoldPose();
    void SampleTracks() const;

    const RigData* _data = nullptr;
    std::string _clip;
    bool _loop = true;
    bool _running = false;
    mutable bool _posed = false;
    float _timeScale = 1;
    float _heldWeight = 0;  ///< how much of `_held` still shows
    std::vector<std::shared_ptr<TrackEntry>> _tracks;
    mutable std::vector<LocalPose> _local;
    std::vector<LocalPose> _held;
    mutable std::vector<BonePose> _pose;
};

}  // namespace tuskwatch
