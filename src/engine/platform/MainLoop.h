#pragma once

#include "engine/platform/FrameLog.h"

union SDL_Event;

namespace tuskwatch {

class Speaker;
class Window;

/// Runs the current runtime in a window: input in, frames out, at the pace that the game asks for.
class MainLoop {
public:
    /// Connects the runtime to the window and, unless it is null, the speaker. Both must outlive the runtime.
    MainLoop(Window& window, Speaker* speaker);

    /// From now on, a request to end the process (SIGTERM, SIGINT) is kept for `Run` to answer, also one that comes
    /// before the window is open. Call it first thing.
    static void KeepEndingRequests();

    /// Returns when the window is closed or the process is asked to end.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void Pause();
    void Resume();
    void WaitForNextFrame();

    Window& _window;
    Speaker* _speaker;
    FrameLog _frames;
    bool _ending = false;
    double _lastFrameAt = 0;
    double _nextFrameAt = 0;
};

}  // namespace tuskwatch
