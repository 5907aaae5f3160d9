/*
 * Plays two clips on a canvas object and checks its pose, its events and the change from one clip
 * to the next inside an event.
 */
#include "engine/animation/ClipPlayer.h"

#include "CanvasTest.h"
#include "engine/canvas/CanvasGroup.h"

namespace tuskwatch {
namespace {

class EventRelay : public Component, public IClipEventHandler {
public:
    void OnClipEvent(std::string_view name) override { heard(name); }
    // Must be set before the first event arrives, as calling an empty function throws.
    std::function<void(std::string_view)> heard;
};

using ClipPlayerTest = CanvasTest<>;

TEST_F(ClipPlayerTest, ItPosesAtOnceAndAnEndEventMayStartTheNextClip) {
    Show(R"("view": {"rect": {}, "components": {"CanvasGroup": {}, "ClipPlayer": {"clips": [
        {"name": "open", "duration": 1, "events": [[1, "opened"]], "tracks": [
            {"target": ".", "alpha": [[0, 0], [1, 1]], "position": [[0, 0, 100, "InQuad"], [1, 0, 0]]}]},
        {"name": "pulse", "duration": 1, "loop": true, "events": [[0.5, "beat"]]}]}}})");
    ClipPlayer& player = Get<ClipPlayer>("view");
    std::vector<std::string> events;
    At("view").AddComponent<EventRelay>().heard = [&](std::string_view name) {
        events.emplace_back(name);
        if (name == "opened") player.Play("pulse");
    };

    EXPECT_FALSE(player.Play("missing"));
    player.Play("open");
    EXPECT_EQ(Get<CanvasGroup>("view").Alpha(), 0);
    Wait(0.5f);
    // `InQuad` at half time covers a quarter of the way from 100 to 0.
    EXPECT_NEAR(At("view").GetRect().AnchoredPosition().y, 75, 0.1);
    // At 2.8 seconds `pulse` has run for 1.8 since "opened", so it has beaten at 0.5 and 1.5.
    // Stopping it prevents a third beat.
    Wait(2.3f);
    EXPECT_EQ(Get<CanvasGroup>("view").Alpha(), 1);
    player.Stop();
    Wait(2);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "beat", "beat"}));
}

}  // namespace
}  // namespace tuskwatch
