/*
 * Carries out the parts of the application's state that others must hear of: copying, pausing and
 * resuming. Pause and Resume act only on a real change, so repeated calls from the platform do not
 * notify listeners twice.
 */
#include "engine/platform/Application.h"

#include "engine/flow/Time.h"
#include "engine/input/Pointer.h"
#include "engine/storage/Preferences.h"

namespace tuskwatch {

void Application::SetClipboard(std::string text) {
    _clipboard = std::move(text);
    _onCopy.Dispatch(_clipboard);
}

void Application::Pause() {
    if (std::exchange(_paused, true)) return;
    Pointer::Get().CancelAll();
    _onPause.Dispatch(true);
    if (Preferences* preferences = Runtime::Find<Preferences>()) preferences->Save();
}

void Application::Resume(double secondsAway) {
    if (!std::exchange(_paused, false)) return;
    // The clock is told first, so that listeners already find the time away accounted for.
    Time::SkipRealTime(secondsAway);
    _onPause.Dispatch(false);
}

}  // namespace tuskwatch
