/*
 * Overrides a clock or token with values under which a hand would misfire, one at a time, and
 * expects the content check to name the fault after a restart.
 */
#include <gmock/gmock.h>

#include "support/GameTest.h"

namespace tuskwatch {
namespace {

using BoardCheckTest = GameTest;

TEST_F(BoardCheckTest, ClocksThatWouldMisfireFailThePack) {
    const struct {
        const char* key;
        const char* components;
        const char* fault;
    } changes[] = {
        {"templates/board/clocks/big", R"({"ItemClock": {"triggerRange": 30}})", "must not overlap"},
        {"templates/board/tokens/speed_up", R"({"item": {"speedBoost": 1}})", "skips windows"},
        {"templates/board/clocks/big",
         R"({"BaseShapeOnGrid": {"shapeRenderers": ["center", "up", "upRight", "downRight", "down", "downLeft", "upLeft"]}})",
         "shapeRenderers[2]"},
    };
    for (const auto& [key, components, fault] : changes) {
        // The real file is kept as "original" because the override takes over its key and could
        // not extend itself. Assigning the whole map also drops the previous change.
        content->files = {{"original", content->behind->Read(key)},
                          {key, fmt::format(R"({{"extends": "original", "components": {}}})", components)}};
        Restart();
        EXPECT_THAT(Content::Get().CheckAll(), testing::Contains(testing::HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace tuskwatch
