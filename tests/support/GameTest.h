#pragma once

#include "lab/Driver.h"
#include "lab/Sight.h"
#include "support/RuntimeTest.h"

namespace tuskwatch {

/// A runtime prepared as the game's is: the real pack (behind whatever the test writes into `content`), every type,
/// and a save of its own that survives `Restart`. It begins with no scene.
class GameTest : public RuntimeTest {
protected:
    GameTest();
    void Prepare() override;

    /// Restarts and opens the first scene, as the program does.
    void Launch();
    /// Launches on a save that has won the first mission and seen every tutorial, and waits for the main scene.
    void LaunchPastTheTutorial();

    std::optional<std::string> saveKey;  ///< the configured cipher key
    Driver player{[this] { Frames(); }};
};

}  // namespace tuskwatch
