#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tuskwatch {

/// How long the frames in the window take, written to the log: a line for each frame that the player sees stall,
/// and every so many frames the spread of them all. A frame's time runs from its start to the picture being handed
/// to the window, and leaves out the wait for the next.
class FrameLog {
public:
    static constexpr int kFramesASummary = 600;
    /// A frame that takes longer than this many frames at 60 a second shows as a stall.
    static constexpr int kStallFrames = 2;

    /// Seconds. For a frame that shows as a stall, `where` tells where its time went.
    void Add(double taken, const std::function<std::string()>& where = {});

    /// Of the frames since the last summary; empty if there were none.
    std::string Summary() const;

private:
    std::vector<double> _taken;
};

}  // namespace tuskwatch
