/*
 * Feeds raw presses, moves and releases to `Pointer` and checks which object is hit and which
 * handlers hear of it. Input is queued and takes effect when frames run, so a test can pack
 * several actions into one frame or spread them out. A recorder placed on the button notes down,
 * up and click in order. `HitAt` asks for the topmost target directly, without any press.
 */
#include <gmock/gmock.h>

#include "CanvasTest.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerArea.h"
#include "engine/render/Camera.h"

namespace tuskwatch {
namespace {

using ::testing::ElementsAre;

class Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
    // Hands over what was heard and leaves the list empty, so each round of a loop starts afresh.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

class PointerTest : public CanvasTest<> {
protected:
    // The image that gets hit is on the child `face`, while the handlers sit on its parent, so
    // every press here also relies on events being passed up. The recorder is added after the
    // button and thus comes second.
    Recorder& ShowButton() {
        Show(R"("button": {"rect": {}, "components": {"Button": {}, "CanvasGroup": {}},
                           "children": {"face": {"rect": {}, "components": {"Image": {}}}}})");
        return At("button").AddComponent<Recorder>();
    }

    static std::string HitAt(Vec2 point) {
        const Object* hit = PointerTargets::Get().HitAt(kMiddle + point).object;
        return hit ? hit->Name() : "nothing";
    }
};

TEST_F(PointerTest, AScreenCanvasCoversItsCamerasViewFromTheMomentItWakes) {
    device.screen = {1536, 2048};
    Restart();
    Show(R"("corner": {"rect": {"anchor": [1, 1]}})");
    // The width is held at 1080 at first: 2048 × 1080 / 1536 = 1440. Matching the height of 2160
    // instead gives 1536 × 2160 / 2048 = 1620.
    EXPECT_NEAR(canvas->GetRect().Size().y, 1440, 0.01);
    canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
    EXPECT_NEAR(canvas->GetRect().Size().x, 1620, 0.01);

    Camera& camera = *canvas->GetComponent<Canvas>()->GetCamera();
    camera.SetOrthographicSize(4);
    camera.GetTransform().SetPosition({7, 2});
    Frames();
    // Half the view is 4 high and, at 1536 to 2048, 3 wide. From the centre (7, 2) the top right
    // corner is (10, 6).
    EXPECT_LT(glm::distance(At("corner").GetTransform().Position(), Vec2{10, 6}), 1e-3);
}

TEST_F(PointerTest, TwoTapsInOneFrameArriveInOrderAndEachReleaseIsSeenWhereItHappened) {
    Recorder& recorder = ShowButton();
    Pointer::Get().Down(0, kMiddle);
    Pointer::Get().Up(0, kMiddle);
    // The second tap misses the button. Its release is held back for the next frame, so this one
    // still reports the first release, at its own position and with the button selected.
    Tap({300, 0});
    EXPECT_THAT(recorder.Take(), ElementsAre("down", "up", "click"));
    EXPECT_TRUE(Pointer::WasReleased());
    EXPECT_EQ(Pointer::Position(), kMiddle);
    EXPECT_EQ(EventSystem::Get().SelectedObject(), &At("button"));
    Frames();
    EXPECT_TRUE(Pointer::WasReleased());
    // The tap beside the button has now been handled, and it clears the selection.
    EXPECT_EQ(EventSystem::Get().SelectedObject(), nullptr);
    Frames();
    EXPECT_FALSE(Pointer::WasReleased());
}

TEST_F(PointerTest, ASecondFingerChangesNothing) {
    Recorder& recorder = ShowButton();
    Pointer& pointer = Pointer::Get();
    // Finger 7 holds the pointer until it lifts. Fingers 8 and 9 neither move it nor press
    // anything, not even 9, which lands on the button, so a single click remains.
    pointer.Down(7, kMiddle);
    pointer.Down(8, {10, 10});
    pointer.Move(8, {20, 20});
    pointer.Up(8, {20, 20});
    pointer.Down(9, kMiddle);
    Frames();
    EXPECT_TRUE(Pointer::IsHeld());
    EXPECT_EQ(Pointer::Position(), kMiddle);
    pointer.Up(7, kMiddle);
    pointer.Up(9, kMiddle);
    Frames(2);
    EXPECT_THAT(recorder.Take(), ElementsAre("down", "up", "click"));
}

TEST_F(PointerTest, APressThatIsLostOrEndsElsewhereIsReleasedButNoClick) {
    Recorder& recorder = ShowButton();
    Pointer& pointer = Pointer::Get();
    // The press is cancelled, cancelled along with all others, released away from the button, or
    // followed by a new press of the same finger with no release between. In each case one frame
    // ends it with an "up" and no "click".
    const std::function<void()> endings[] = {[&] { pointer.Cancel(0); }, [&] { pointer.CancelAll(); },
                                             [&] {
                                                 pointer.Up(0, {0, 0});
                                             },
                                             [&] {
                                                 pointer.Down(0, {0, 0});
                                             }};
    for (const auto& end : endings) {
        pointer.Down(0, kMiddle);
        end();
        Frames();
        EXPECT_TRUE(Pointer::WasReleased());
        EXPECT_FALSE(Pointer::IsHeld());
        EXPECT_THAT(recorder.Take(), ElementsAre("down", "up"));
    }
}

TEST_F(PointerTest, AClickReachesEveryHandlerEvenWhenTheFirstHidesTheObject) {
    Recorder& recorder = ShowButton();
    // The button's listener runs before the recorder is told, so the click has to go on to an
    // object that is already hidden.
    Get<Button>("button").onClick.AddListener([&] { At("button").SetActive(false); });
    Tap({0, 0});
    EXPECT_FALSE(At("button").IsActive());
    EXPECT_THAT(recorder.Take(), ElementsAre("down", "up", "click"));
}

TEST_F(PointerTest, AnObjectThatGoesWhilePressedIsNotClicked) {
    ShowButton();
    Get<Button>("button").onClick.AddListener([] { ADD_FAILURE(); });
    // Destroying comes last because nothing can bring the object back, whereas hiding is undone at
    // the top of the next round.
    for (const bool destroy : {false, true}) {
        At("button").SetActive(true);
        Pointer::Get().Down(0, kMiddle);
        Frames();
        destroy ? At("button").Destroy() : At("button").SetActive(false);
        Frames();
        Pointer::Get().Up(0, kMiddle);
        Frames();
        // The release itself is still reported, although the object that was pressed is gone.
        EXPECT_TRUE(Pointer::WasReleased());
    }
}

TEST_F(PointerTest, AGroupSilencesItsButtonsOrLetsThePointerThrough) {
    ShowButton();
    int clicks = 0;
    Get<Button>("button").onClick.AddListener([&] { ++clicks; });
    Get<CanvasGroup>("button").SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    // A group that is not interactive mutes the button but still stops the pointer there. Only
    // when it no longer blocks raycasts does the hit pass through.
    EXPECT_EQ(EventSystem::ReachedAt(kMiddle), &At("button"));
    Get<CanvasGroup>("button").SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({0, 0}), "nothing");
}

TEST_F(PointerTest, HitsAreOrderedAsDrawn) {
    Show(R"("raised": {"rect": {"position": [0, 850]}, "components": {"Canvas": {"sortingOrder": 1}, "Image": {}}},
            "earlier": {"rect": {"position": [0, 800], "size": [400, 400]}, "components": {"Image": {}}},
            "later": {"rect": {"position": [0, 800]}, "components": {"Image": {}}},
            "window": {"rect": {"position": [-150, 800]}, "components": {"RectClip": {}},
                       "children": {"clipped": {"rect": {"size": [100, 300]}, "components": {"Image": {}}}}},
            "shrunk": {"rect": {}, "scale": 0, "components": {"Image": {}}})");
    // The view is 21.6 units high for 2160 canvas points, so 100 points make one unit and the
    // point (0, 300) is (0, 3) in the world.
    Spawn(R"({"components": {"Camera": {"layers": [0], "orthographicSize": 10.8}}})");
    // 1000 × 0.01 makes the shop 10 units wide and high, from y = -1 to 9. It lies behind the
    // screen canvas's images as well, and its order of 9 does not lift it above them.
    Spawn(R"({"name": "shop", "rect": {"position": [0, 4], "size": [1000, 1000]}, "scale": 0.01,
              "components": {"Canvas": {"space": "World", "sortingOrder": 9}, "Image": {}}})");
    const auto spawnPiece = [&](std::string_view name, Vec2 at, std::string_view layer, int priority, float radius) {
        Spawn(fmt::format(
            R"({{"name": "{}", "position": [{}, {}], "components": {{"SpriteRenderer": {{"sortingLayer": "{}"}},
                              "PointerArea": {{"priority": {}, "shapes": [{{"radius": {}}}]}}}}}})",
            name, at.x, at.y, layer, priority, radius));
    };
    spawnPiece("token", {1, -3}, "Grid", 1, 0.5f);
    spawnPiece("clock", {0, -3}, "ItemGrid", 0, 2.5f);
    spawnPiece("offer", {0, 3}, "Overlay", 0, 1);

    // At (-150, 900) the clipped image reaches beyond its window, so the hit falls to `earlier`.
    // At (0, -70) the clock's circle also reaches, 2.3 units from its centre, but the shop lies
    // above it. At (100, -300) token and clock overlap, and the token has the higher priority.
    const std::pair<Vec2, std::string> expected[] = {
        {{0, 820}, "raised"}, {{0, 770}, "later"},   {{-150, 800}, "clipped"}, {{-150, 900}, "earlier"},
        {{0, 300}, "offer"},  {{300, 300}, "shop"},  {{0, -70}, "shop"},       {{100, -300}, "token"},
        {{0, -300}, "clock"}, {{0, -900}, "nothing"}};
    for (const auto& [point, name] : expected) EXPECT_EQ(HitAt(point), name) << point.x << ", " << point.y;
}

}  // namespace
}  // namespace tuskwatch
