#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/flow/Ease.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

struct Field;

/// Hears the events of the clips that a `ClipPlayer` on the same object plays.
class IClipEventHandler {
public:
    virtual ~IClipEventHandler() = default;
    virtual void OnClipEvent(std::string_view name) = 0;
};

/// `[time, value, ease]` or `[time, x, y, ease]`. The ease, if given, shapes the way to the next key.
struct ClipKey {
    float time = 0;
    Vec2 value{0};
    Ease ease = Ease::Linear;
};

/// `[time, name]`.
struct ClipEvent {
    float time = 0;
    std::string name;
};

void ReadField(const Field& field, ClipKey& key);
void ReadField(const Field& field, ClipEvent& event);

/// Plays authored clips that move, scale, turn and fade objects, one clip at a time, on frame time.
class ClipPlayer : public Component {
public:
    struct Track {
        Ref<Object> target;
        std::vector<ClipKey> position;  ///< anchored on a layout rectangle, else local
        std::vector<ClipKey> scale;
        std::vector<ClipKey> rotation;
        std::vector<ClipKey> alpha;  ///< of the target's canvas group, else of its graphic

        void Describe(Fields& fields);
        void Apply(float time) const;
    };

    struct Clip {
        std::string name;
        float duration = 0;
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<ClipEvent> events;

        void Describe(Fields& fields);
    };

    /// Shows the clip's first pose at once. False, with nothing changed, when there is no such clip.
    bool Play(std::string_view name);
    /// Leaves the objects as they are; no further event is raised. Hiding the object stops the clip too.
    void Stop();
    bool IsPlaying() const { return _playing != nullptr; }
    std::vector<std::string> ClipNames() const;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    void Pose() const;
    /// False when a handler has stopped the clip or started another.
    bool RaiseDueEvents();

    std::vector<Clip> _clips;
    std::string _autoPlay;
    const Clip* _playing = nullptr;
    float _time = 0;
    size_t _nextEvent = 0;
    unsigned _run = 0;  ///< counts every start and stop
};

}  // namespace tuskwatch
