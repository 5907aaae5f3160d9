#pragma once

namespace tuskwatch {

/// Discards standard error while it lives. Display and sound libraries print there about every device that they try
/// in vain, which would bury the one sentence that is meant for the player.
class QuietLibraries {
public:
    QuietLibraries();
    ~QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

private:
    int _standardError;
};

}  // namespace tuskwatch
