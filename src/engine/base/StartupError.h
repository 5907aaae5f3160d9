#pragma once

#include <stdexcept>

namespace tuskwatch {

/// A reason why the game cannot start. The message is one sentence for the player; whoever raises it has changed
/// nothing on disk.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tuskwatch
