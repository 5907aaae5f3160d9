/*
 * Sizes the world and interface cameras once in Awake and derives from them the bounds and the
 * offset that later moves use. From then on the battle's events drive the world camera: it jumps
 * to posWaitBattle when a battle starts or ends, glides to posBattle when a fight starts and
 * glides back when the fight ends. Awake has to run before any of these moves, because
 * ViewPositionAt reads the offset it measures.
 */
#include "battle/CameraController.h"

#include "battle/BattleController.h"
#include "engine/base/Random.h"
#include "engine/flow/Tween.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr int kTweenCapacity = 1250;
constexpr int kSequenceCapacity = 125;

}  // namespace

Vec2 CameraController::WorldToUILocalPosition(Vec2 worldPositionInMainCamera) {
    // Viewport coordinates link the two cameras: a point's share of the world view is looked up as
    // the same share of the interface view, wherever each camera stands.
    return MainCameraUI().ViewportToWorldPoint(MainCamera().WorldToViewportPoint(worldPositionInMainCamera));
}

Vec2 CameraController::CanvasToWorldPosition(const Transform& rectTransform) const {
    return mainCamera->ScreenToWorldPoint(mainCameraUI->WorldToScreenPoint(rectTransform.Position()));
}

float CameraController::OffsetYCam() const {
    return mainCameraUI->GetTransform().Position().y - mainCamera->GetTransform().Position().y;
}

float CameraController::RandomXRange() const {
    // One unit stays free at each side: bounds of -5 and 5 give an x between -4 and 4.
    return Random::Shared().Range(leftBound + 1, rightBound - 1);
}

void CameraController::GameViewMoveToPos(const Transform& pos, bool isIgnoreOffset) const {
    Transform& view = mainCamera->GetTransform();
    const Vec2 target = ViewPositionAt(pos, isIgnoreOffset);
    Tweens::Kill(view);
    // The target is computed once and captured by value, so a marker that moves during the glide
    // does not change its end. The view is captured by reference and must outlive the tween.
    Tweens::Move(view, target, kGlideSeconds).SetEase(Ease::InQuad).OnComplete([&view, target] {
        view.SetPosition(target);
    });
}

void CameraController::ForceGameViewPos(const Transform& pos, bool isIgnoreOffset) const {
    Transform& view = mainCamera->GetTransform();
    // A glide still under way would go on writing the position and undo the jump.
    Tweens::Kill(view);
    view.SetPosition(ViewPositionAt(pos, isIgnoreOffset));
}

Vec2 CameraController::ViewPositionAt(const Transform& marker, bool isIgnoreOffset) const {
    return marker.Position() - Vec2{0, isIgnoreOffset ? 0 : offsetY};
}

void CameraController::Describe(Fields& fields) {
    fields("orthographicSize", orthographicSize);
    fields("mainCamera", mainCamera);
    fields("mainCameraUI", mainCameraUI);
    fields("posWaitBattle", posWaitBattle);
    fields("posBattle", posBattle);
}

void CameraController::Awake() {
    Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);

    // A screen that is taller than the reference keeps the reference's width in view.
    const Device& device = Runtime::Current().GetDevice();
    const Vec2 screen = device.screen;
    // On 1080 by 2400 pixels this is 2400 / 1080 * 0.5, about 1.11, so a size of 9.6 becomes about
    // 10.67 and the half width stays 4.8. On 1080 by 1920 the product is about 0.89 and the floor
    // of 1 keeps the reference height.
    valueSafeArea = std::max(1.0f, screen.y / screen.x * (WIGHT / HEIGHT));
    mainCamera->SetOrthographicSize(valueSafeArea * orthographicSize);
    mainCameraUI->SetOrthographicSize(valueSafeArea * orthographicSize);

    // Views are measured only after both sizes have been set, as they depend on them.
    const float unitsPerPixel = mainCameraUI->View().Size().y / screen.y;
    safeAreaWorldInsets = Vec2(device.insetBottom, device.insetTop) * unitsPerPixel;

    const Vec2 half = mainCamera->View().Size() / 2.0f;
    leftBound = -half.x;
    rightBound = half.x;
    topBound = half.y;
    bottomBound = -half.y;
    // This is the height gained above the reference view, less the top inset: 10.67 - 9.6 - 0.4
    // gives 0.67. On the reference screen nothing is gained, and the floor keeps an inset from
    // making it negative.
    offsetY = std::max(0.0f, topBound - orthographicSize - safeAreaWorldInsets.y);
}

void CameraController::OnEnable() {
    const auto snapToBoard = [this] { ForceGameViewPos(*posWaitBattle); };
    Listen(BattleController::OnStartBattle(), snapToBoard);
    Listen(BattleController::OnEndBattle(), snapToBoard);
    Listen(BattleController::OnStartFight(), [this] { GameViewMoveToPos(*posBattle); });
    Listen(BattleController::OnEndFight(), [this] { GameViewMoveToPos(*posWaitBattle); });
}

}  // namespace tuskwatch
