/*
 * Runs the overlay template on a simulated device and checks when each overlay covers the screen,
 * holds, and clears. The fixture hands the overlays callbacks that append letters to one string,
 * and a predicate that reads one flag. A test starts an overlay, lets game time pass, then sets
 * the flag, and the string shows which callbacks ran and in what order. Reopening the fixture at
 * another size restarts the game but resets neither the string nor the flag.
 */
#include "engine/canvas/Image.h"
#include "engine/scene/LayoutRect.h"
#include "support/GameTest.h"
#include "ui/overlays/FlashPanelMediator.h"
#include "ui/overlays/Loading.h"
#include "ui/overlays/LoadingScreen.h"
#include "ui/overlays/ScaleResolution.h"
#include "ui/overlays/UITransition.h"

namespace tuskwatch {
namespace {

/// The shipped overlays. Each step that they call adds a letter to `steps`.
class Overlays : public GameTest {
protected:
    void SetUp() override { Open({1080, 2160}); }

    void Open(Vec2Int canvasSize) {
        device.screen = canvasSize;
        Restart();
        canvas = &Spawn(R"({"rect": {}, "children": {"overlays": {"extends": "templates/main/overlays"}}})").GetRect();
        canvas->SetSize(canvasSize);
    }

    Action Step(char letter) {
        return [this, letter] { steps += letter; };
    }
    std::function<bool()> IsLoaded() {
        // The flag is read at each call, so a test can hand over the predicate first and end the
        // loading later.
        return [this] { return loaded; };
    }
    LoadingAnimation& Doors() {
        return LoadingScreen::Instance()
            .Open()
            .SetFuncComplete(IsLoaded())
            .SetStartShowCallBack(Step('s'))
            .SetOnHideScreenCallBack(Step('h'))
            .SetStartHideLoadingCallBack(Step('o'))
            .SetCompleteLoadingCallBack(Step('c'));
    }
    // In these tests 0 is the fully covering picture and 1 the cleared one.
    static float Progress(const Image* image) { return image->GetMaterial().values.progress; }

    Ref<LayoutRect> canvas;
    std::string steps;
    bool loaded = false;
};

TEST_F(Overlays, TheCoverChangesAfterTwoFramesAndStaysUntilLoaded) {
    const FlashPanelMediator& cover = FlashPanelMediator::OpenWithPredicate(IsLoaded(), Step('x'), Step('c'));
    Frames();
    EXPECT_EQ(steps, "");
    Frames();
    EXPECT_EQ(steps, "x");
    // Two seconds with the flag still false show that the cover waits for the predicate, not for a
    // timer.
    Wait(2);
    EXPECT_TRUE(cover.flashIm->IsRunning());
    EXPECT_EQ(Progress(cover.flashIm), 0);
    loaded = true;
    Wait(cover.timeFadeIn / 2);
    EXPECT_NEAR(Progress(cover.flashIm), 0.5f, 0.06f);
    Wait(cover.timeFadeIn);
    EXPECT_EQ(steps, "xc");
    EXPECT_FALSE(cover.flashIm->IsRunning());
}

TEST_F(Overlays, TheTransitionLoadsOnlyOnceItCoversEverything) {
    UITransition& transition = UITransition::Instance();
    transition.transitionDuration = 0.5f;
    Frames();
    transition.Transition(Step('x'), IsLoaded());
    // The tolerance is tight enough to tell 0.9989 from 1, and no frame runs between the call and
    // this check.
    EXPECT_NEAR(Progress(transition.rawIm), 0.9989f, 1e-4f);
    ASSERT_TRUE(WaitUntil([&] { return steps == "x"; }));
    Wait(1);
    EXPECT_EQ(Progress(transition.rawIm), 0);
    loaded = true;
    Wait(0.6f);
    EXPECT_EQ(Progress(transition.rawIm), 1);
    EXPECT_FALSE(transition.rawIm->IsRunning());
}

TEST_F(Overlays, AReusedSpinnerOwesNothingToItsLastShow) {
    const auto shown = [&] { return canvas->GetObject().GetComponentsInChildren<LoadingItem>(); };
    // The later call decides: the spinner opened with true is gone between 4.9 and 5.3 seconds,
    // although the first call passed false.
    Loading::Open(false);
    Loading::Open(true);
    Wait(4.9f);
    EXPECT_EQ(shown().size(), 1u);
    Wait(0.4f);
    EXPECT_EQ(shown().size(), 0u);

    Loading::Open(true);
    Wait(4);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0]->GetRect().WorldRect(), canvas->WorldRect());
    Loading::Close();
    Wait(0.15f);
    Loading::Close();
    ASSERT_TRUE(WaitUntil([&] { return shown().empty(); }));
    Loading::Open(false);
    // The earlier timed show was closed after about four seconds, so a timeout left over from it
    // would fall within these ten and remove the spinner.
    Wait(10);
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(Overlays, TheDoorsClearAndThenCoverEveryShapeOfScreenUntilLoaded) {
    for (const Vec2Int size : {Vec2Int{1620, 2160}, Vec2Int{1080, 2160}, Vec2Int{1080, 2520}}) {
        Open(size);
        steps.clear();
        loaded = false;
        LoadingAnimation& doors = Doors();
        doors.StartShowLongTime();
        Wait(5);
        EXPECT_EQ(steps, "sh");
        const Rect screen = canvas->WorldRect();
        // The rect spans from the left door's min corner to the right door's max corner; the
        // intersection equals the screen only if that span contains it.
        EXPECT_EQ(Intersection({doors.leftTrs->WorldRect().min, doors.rightTrs->WorldRect().max}, screen), screen);
        loaded = true;
        ASSERT_TRUE(WaitUntil([&] { return !doors.IsRunning(); }));
        EXPECT_EQ(steps, "shoc");
        EXPECT_LE(doors.middleCircleTrs->AsRect()->WorldRect().max.x, screen.min.x);
    }
}

TEST_F(Overlays, AShortShowTakesOverFromALongOne) {
    LoadingAnimation& doors = Doors();
    doors.StartShowLongTime();
    Wait(5);
    doors.StartShowShortTime();
    loaded = true;
    Wait(5);
    // The short show starts its own "sh", and a single "oc" follows, so the long show must not
    // also finish once loading ends.
    EXPECT_EQ(steps, "shshoc");
    EXPECT_FALSE(doors.IsRunning());
}

TEST_F(Overlays, APictureGrowsOnlyOnScreensWiderThanItsOwnShape) {
    // The expected scale is the screen's aspect over 16:9, but at least 1: 2400/1080 is 2.22, and
    // 2.22/1.78 gives 1.25, while 1440/1080 would give 0.75 and stays at 1.
    const struct {
        Vec2Int screen;
        float scale;
    } cases[] = {{{2400, 1080}, 1.25f}, {{1920, 1080}, 1}, {{1440, 1080}, 1}, {{1080, 2160}, 1}};
    for (const auto& [screen, scale] : cases) {
        Open(screen);
        const Object& picture = Spawn(R"({"components": {"ScaleResolution": {}}})");
        Frames();
        EXPECT_EQ(picture.GetTransform().LocalScale(), Vec2(scale)) << screen.x << "x" << screen.y;
    }
}

}  // namespace
}  // namespace tuskwatch
