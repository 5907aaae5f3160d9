#pragma once

#include <deque>
#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

/// The one finger that the game follows: the first to come down, until it lifts. All others are ignored.
/// Points are screen pixels from the bottom left.
class Pointer {
public:
    Pointer();
    static Pointer& Get() { return Runtime::Local<Pointer>(); }

    /// Where it is, or where it lifted.
    static Vec2 Position() { return Get()._position; }
    static bool IsHeld() { return Get()._finger.has_value(); }
    /// It lifted, or was lost, in this frame.
    static bool WasReleased() { return Get()._released; }
    /// It lifted in this frame, rather than being lost.
    static bool WasLifted() { return Get()._lifted; }

    /// What the platform reports. It takes effect in the next `Phase::Pointer`, in order; whatever follows a release
    /// waits one frame more, so that every release is seen where it happened.
    void Down(int finger, Vec2 point) { _queue.push_back({Change::Down, finger, point}); }
    void Move(int finger, Vec2 point) { _queue.push_back({Change::Move, finger, point}); }
    void Up(int finger, Vec2 point) { _queue.push_back({Change::Up, finger, point}); }
    /// The finger is lost: a release where it was last seen, but no click.
    void Cancel(int finger) { _queue.push_back({Change::Cancel, finger}); }
    /// Every finger is lost, as when the game is paused.
    void CancelAll() { _queue.push_back({Change::CancelAll}); }

private:
    enum class Change { Down, Move, Up, Cancel, CancelAll };
    struct Report {
        Change change;
        int finger = 0;
        Vec2 point{0};
    };

    void Deliver();
    void Apply(const Report& report);
    void Release(bool mayClick);

    std::deque<Report> _queue;
    std::optional<int> _finger;
    Vec2 _position{0};
    bool _released = false;
    bool _lifted = false;
};

}  // namespace tuskwatch
