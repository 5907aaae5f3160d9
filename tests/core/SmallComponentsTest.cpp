/*
 * Puts small components on objects built from JSON and lets time pass to see when they hide, fade,
 * dissolve or turn. Checks usually stand just before and just after the moment something is due,
 * so the lengths of the waits belong to what is tested. The last test draws into an offscreen
 * window and reads the saved pictures back.
 */
#include "core/components/AutoDisable.h"
#include "core/components/ScreenshotCapture.h"
#include "core/pool/WzPool.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Files.h"
#include "support/GameTest.h"

namespace tuskwatch {
namespace {

using SmallComponents = GameTest;

TEST_F(SmallComponents, APooledObjectGoesBackOnRealTime) {
    content->files["templates/brief"] = R"({"components": {"AutoDisableObject": {"showTime": 2}}})";
    const Ref<Object> object = WzPool::Spawn(Template<>(&Content::Get().LoadTemplate("templates/brief")));
    // Two frames make 1.5 seconds, short of the showTime of 2, and the third makes 2.25.
    frameSeconds = 0.75;
    Frames(2);
    EXPECT_TRUE(object->IsActiveSelf());
    Frames();
    EXPECT_FALSE(object->IsActiveSelf());
}

TEST_F(SmallComponents, AFadeThatIsShownAgainStartsOver) {
    // Both components go through the same course. The second has a showTime of only 0.5 but, with
    // its fade, is also gone between 0.9 and 1.1 seconds after being shown.
    for (const char* fader : {R"("AutoDisableObjectWithFade": {"showTime": 1})",
                              R"("AutoDisableWithEffect": {"showTime": 0.5, "useFade": true, "canvasGroup": "."})"}) {
        Object& object = Spawn(fmt::format(R"({{"components": {{"CanvasGroup": {{}}, {}}}}})", fader));
        Wait(0.9f);
        EXPECT_LT(object.GetComponent<CanvasGroup>()->Alpha(), 0.6f);
        // Hiding it in mid-fade must leave nothing behind: the alpha is back at 1 before any frame
        // has run, and after another 0.9 seconds the object is still there, though 1.8 have passed
        // in all.
        object.SetActive(false);
        object.SetActive(true);
        EXPECT_EQ(object.GetComponent<CanvasGroup>()->Alpha(), 1);
        Wait(0.9f);
        EXPECT_TRUE(object.IsActive());
        Wait(0.2f);
        EXPECT_FALSE(object.IsActive());
    }
}

TEST_F(SmallComponents, ADissolveWaitsHalfASecondAndThenRunsEvenly) {
    Object& object = Spawn(R"({"rect": {}, "components": {"CanvasGroup": {}, "Image": {},
        "AutoDisableWithEffect": {"showTime": 1, "canvasGroup": ".", "effect": "."}}})");
    // A reference, so each check below reads the material's present value. It is valid only while
    // the object exists.
    const float& amount = object.GetComponent<Image>()->GetMaterial().values.fade;
    Wait(0.45f);
    EXPECT_EQ(amount, -0.1f);
    Wait(0.55f);
    // Half a second into the dissolve the value is midway between -0.1 and 1, which is 0.45. At
    // that pace it ends 1.5 seconds after the start, just before the last check at 1.55.
    EXPECT_NEAR(amount, 0.45f, 0.04f);
    Wait(0.55f);
    EXPECT_FALSE(object.IsActive());
}

TEST_F(SmallComponents, ASpinGoesOnClockwise) {
    Object& object =
        Spawn(R"({"rotation": 10, "components": {"AutoRotateObject": {"rotateTime": 2, "rotateTrns": "."}}})");
    Wait(2.5f);
    // One turn in 2 seconds is 180 degrees a second, so 2.5 seconds take off 450: 10 - 450 = -440,
    // which is the same angle as -80.
    EXPECT_NEAR(object.GetTransform().LocalRotation(), -80, 4);
}

TEST_F(SmallComponents, TheGameAsksForSixtyFramesAndAWakefulScreen) {
    Launch();
    Frames();
    EXPECT_EQ(Application::Get().TargetFrameRate(), 60);
    EXPECT_TRUE(Application::Get().KeepsAwake());
}

TEST_F(SmallComponents, AScreenshotHasTheInterfaceOverTheGameAndLeavesTheCamerasAlone) {
    const Window window("Test", {64, 64}, Window::Mode::Offscreen);
    RenderSystem::Get().Attach({64, 64});
    // The main camera sees layer 0 and clears to blue, while the other sees the canvas on layer 5.
    // The red image fills the upper left quarter, so the two pixels read below tell the interface
    // from the game.
    Object& scene = Spawn(R"({
        "components": {"ScreenshotCapture": {"uiCamera": "ui", "targetResolutions": [[60, 80], [40, 90]]}},
        "children": {
            "game": {"components": {"Camera": {"main": true, "layers": [0], "clearColor": "#0000ff"}}},
            "ui": {"components": {"Camera": {"layers": [5]}}},
            "canvas": {"layer": 5, "rect": {}, "components": {"Canvas": {}}, "children": {"topLeft": {
                "rect": {"anchorMin": [0, 0.5], "anchorMax": [0.5, 1], "inset": 0},
                "components": {"Image": {"color": "#ff0000"}}}}}}})");
    // A value set by hand, so the check at the end can tell whether the capture put back what it
    // found.
    Camera::Seeing(5)->SetAspect(2);
    scene.GetComponent<ScreenshotCapture>()->CaptureScreenshot();

    // One call writes a picture for each target resolution, with the size and the device's time in
    // its name.
    for (const Vec2Int size : {Vec2Int{60, 80}, Vec2Int{40, 90}}) {
        const auto png = Files::Read(
            fmt::format("{}/Screenshots/Screenshot_{}x{}_2027-01-04_00-00-00.png", device.home, size.x, size.y));
        const Bitmap picture = Bitmap::DecodePng(png.value_or(""));
        EXPECT_EQ(picture.size, size);
        EXPECT_EQ(picture.Pixel(1, 1), kRed);
        EXPECT_EQ(picture.Pixel(size.x - 2, 1), (Color{0, 0, 1, 1}));
    }
    EXPECT_EQ(Camera::Main()->TargetTexture(), nullptr);
    EXPECT_EQ(Camera::Main()->Aspect(), 0.5f);
    EXPECT_EQ(Camera::Seeing(5)->Aspect(), 2);
    runtime.reset();  // It must go before the window does.
}

}  // namespace
}  // namespace tuskwatch
