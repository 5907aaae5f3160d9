#pragma once

#include <string>

#include "engine/flow/Signal.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

/// What the game asks of the program around it, and hears from it. The main loop carries it out.
class Application {
public:
    static Application& Get() { return Runtime::Local<Application>(); }

    /// True when the game is put away, false when it is back. No frame runs between the two, but real time passes.
    static Signal<bool>& OnPause() { return Get()._onPause; }
    static Signal<const std::string&>& OnCopy() { return Get()._onCopy; }

    /// Frames a second; 0 or less follows the display.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }
    bool KeepsAwake() const { return _keepAwake; }
    void SetKeepAwake(bool keepAwake) { _keepAwake = keepAwake; }

    /// What the game last put on the system's clipboard.
    const std::string& Clipboard() const { return _clipboard; }
    void SetClipboard(std::string text);

    bool IsPaused() const { return _paused; }
    /// Lets go of the pointer, tells the game, and saves what it then writes: a paused game may never be resumed.
    void Pause();
    void Resume(double secondsAway);

private:
    Signal<bool> _onPause;
    Signal<const std::string&> _onCopy;
    std::string _clipboard;
    int _targetFrameRate = 0;
    bool _keepAwake = false;
    bool _paused = false;
};

}  // namespace tuskwatch
