/*
 * Drains the queued reports in the pointer phase and passes those of the followed finger to the
 * `EventSystem` as press, move and release. `Deliver` stops after a release and leaves the rest
 * queued, so a frame holds at most one.
 */
#include "engine/input/Pointer.h"

#include "engine/input/EventSystem.h"

namespace tuskwatch {

Pointer::Pointer() {
    Runtime::Current().On(Phase::Pointer, [this] { Deliver(); });
}

void Pointer::Deliver() {
    _released = _lifted = false;
    while (!_queue.empty() && !_released) {
        const Report report = _queue.front();
        // The followed finger comes down again only when its lifting was never reported.
        if (report.change == Change::Down && report.finger == _finger) {
            // The report stays in the queue, so the next frame takes it as a new press.
            Release(false);
            return;
        }
        _queue.pop_front();
        Apply(report);
    }
}

void Pointer::Apply(const Report& report) {
    if (!_finger) {
        if (report.change != Change::Down) return;
        _finger = report.finger;
        _position = report.point;
        EventSystem::Get().Press(_position);
    } else if (report.change == Change::CancelAll) {
        Release(false);
    } else if (report.finger == _finger) {
        // Lifting also moves to its point first, which may still turn the press into a drag and so
        // rule out the click.
        if (report.change != Change::Cancel) {
            _position = report.point;
            EventSystem::Get().Move(_position);
        }
        if (report.change != Change::Move) Release(report.change == Change::Up);
    }
}

void Pointer::Release(bool mayClick) {
    _finger.reset();
    _released = true;
    _lifted = mayClick;
    EventSystem::Get().Release(_position, mayClick);
}

}  // namespace tuskwatch
