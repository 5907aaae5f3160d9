#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/flow/Ease.h"

namespace tuskwatch {

class Sprite;

/// One named movement of a rig.
struct RigClip {
    enum class Channel { Rotate, Move, Scale, Alpha };

    struct Key {
        float time = 0;
        Vec2 value{0};             ///< a rotation or an alpha is in x
        Ease ease = Ease::Linear;  ///< of the way to the next key
    };

    struct Track {
        int bone = 0;
        Channel channel = Channel::Rotate;
        std::vector<Key> keys;  ///< at least one, in order of time

        Vec2 Sample(float time) const;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float duration = 0;
    std::vector<Track> tracks;
    std::vector<Event> events;  ///< in order of time

    bool HasEvent(std::string_view eventName) const;
};

/// A cut-out figure: its bones, the sprites on them and its clips, in world units with y upwards.
/// It lives as long as the runtime, so a plain pointer to one is safe.
struct RigData {
    struct Bone {
        std::string name;
        int parent = -1;  ///< always an earlier bone
        Vec2 joint{0};    ///< in the set-up pose, from the point that the figure stands on
        float alpha = 1;
    };

    struct Part {
        const Sprite* sprite = nullptr;
        int bone = 0;
    };

    /// Raises `ContentError` when it is missing or faulty.
    static const RigData& Load(std::string_view key);

    const RigClip* FindClip(std::string_view name) const;
    /// The bone's index, or -1.
    int FindBone(std::string_view name) const;

    std::string key;
    std::vector<Bone> bones;
    std::vector<Part> parts;  ///< back to front
    std::vector<RigClip> clips;
    float pixelsPerUnit = 1;  ///< of its sheet
    Rect bounds;              ///< round the parts that show in the set-up pose
};

}  // namespace tuskwatch
