/*
 * Feeds a few frame times to the log and compares its one-line summary, which is empty while
 * nothing has been added.
 */
#include "engine/platform/FrameLog.h"

#include <gmock/gmock.h>

namespace tuskwatch {
namespace {

TEST(FrameLogTest, SummarisesTheSpreadAndCountsTheLateFrames) {
    FrameLog frames;
    EXPECT_EQ(frames.Summary(), "");
    // Sorted they are 4, 5, 6, 12 and 20 ms; only the 20 counts as late.
    for (const double taken : {0.004, 0.012, 0.006, 0.020, 0.005}) frames.Add(taken);
    EXPECT_EQ(frames.Summary(),
              "Frames: 5, taking 6 ms in the middle, 12 ms at the 99th hundredth and 20 ms at most; 1 late");
}

}  // namespace
}  // namespace tuskwatch
