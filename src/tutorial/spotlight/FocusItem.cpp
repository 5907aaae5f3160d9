#include "tutorial/spotlight/FocusItem.h"

#include "battle/CameraController.h"
#include "core/extension/Layout.h"
#include "core/extension/Visibility.h"
#include "engine/scene/Fields.h"
#include "tutorial/PointerShield.h"
#include "tutorial/data/Steps.h"
#include "tutorial/spotlight/TutorialClickHandler.h"

namespace tuskwatch {

using namespace GameExtension;

namespace {

constexpr float kHoleSeconds = 0.4f;
/// In canvas units: how much larger the hole is than its target, than the screen before, and than the screen after.
constexpr Vec2 kPadding{40, 40};
constexpr Vec2 kBeyondScreenBefore{200, 200};
constexpr Vec2 kBeyondScreenAfter{200, 800};
/// In canvas units: the most that the frame is drawn inside the hole, past which it goes on beyond the edge with it.
constexpr float kRimGive = 40;
/// In canvas units: how far the frame keeps from the safe area's edge, so that its outline never runs into it.
constexpr float kRimMargin = 8;

}  // namespace

Rect FocusItem::Target::Bounds() const {
    const Rect bounds = rect->WorldRect();
    const Vec2 lift{0, isInWorld ? CameraController::Instance().OffsetYCam() : 0};
    return {bounds.min + lift, bounds.max + lift};
}

void FocusItem::ShowViewNormal(LayoutRect& target, SOBaseTutorialStep& step, bool hideBlack) {
    Open({&target, false}, step, hideBlack);
}

void FocusItem::ShowViewUiWord(LayoutRect& target, SOBaseTutorialStep& step, bool hideBlack) {
    Open({&target, true}, step, hideBlack);
}

void FocusItem::Open(Target target, SOBaseTutorialStep& step, bool hideBlack) {
    Show(*this);
    for (const LayoutRect* part : {rightTrs, leftTrs, upTrs, downTrs, focusTrs})
        part->GetObject().SetActive(!hideBlack);
    shield->GetObject().SetActive(!hideBlack);
    shield->LetThrough([](const Object& reached) { return reached.GetComponent<TutorialClickHandler>() != nullptr; });
    Hide(*hand);
    hand->GetTransform().SetPosition(parent->Position());
    _step = &step;

    target.rect->GetObject().AddComponent<TutorialClickHandler>().SetClickAction([this] { MarkComplete(); });
    Aim(target);
}

void FocusItem::Aim(Target target) {
    const Rect bounds = target.Bounds();
    ShowViews(bounds.Center(), bounds.Size() / holderTrs->Scale() + kPadding);
}

Tween FocusItem::ShowViews(Vec2 position, Vec2 pivotDeltaSize) {
    focusTrs->SetSizeDelta(holderTrs->Size() + kBeyondScreenBefore);
    focusTrs->SetPosition(position);
    UpdateViewByCover();
    return ResizeHole(pivotDeltaSize).OnComplete([this] {
        hand->GetTransform().SetPosition(parent->Position());
        Show(*hand);
    });
}

Tween FocusItem::CloseToComplete() {
    return ResizeHole(holderTrs->Size() + kBeyondScreenAfter);
}

Tween FocusItem::ResizeHole(Vec2 size) {
    _tween.Kill();
    _tween = Tweens::Resize(*focusTrs, size, kHoleSeconds).OnUpdate([this] { UpdateViewByCover(); });
    return _tween;
}

void FocusItem::UpdateViewByCover() const {
    const Vec2 gap = (holderTrs->Size() - focusTrs->Size()) / 2.0f;
    const Vec2 leftAndDown = gap + focusTrs->AnchoredPosition();
    const Vec2 rightAndUp = gap - focusTrs->AnchoredPosition();
    ChangeSizeX(*leftTrs, leftAndDown.x);
    ChangeSizeX(*rightTrs, rightAndUp.x);
    for (LayoutRect* between : {upTrs, downTrs}) {
        SetLeft(*between, leftAndDown.x);
        SetRight(*between, rightAndUp.x);
    }
    ChangeSizeY(*upTrs, rightAndUp.y);
    ChangeSizeY(*downTrs, leftAndDown.y);
    FitRim();
}

void FocusItem::FitRim() const {
    if (!rim || !rimBounds) return;
    // A button close to the screen's edge has its hole reach past it; its frame stays whole, drawn over the button's
    // own edge instead.
    const Rect hole = focusTrs->WorldRect();
    const Vec2 scale = holderTrs->Scale();
    const Rect safe = rimBounds->WorldRect();
    const Rect bounds{safe.min + kRimMargin * scale, safe.max - kRimMargin * scale};
    const auto inside = [scale](Vec2 overshoot) { return glm::clamp(overshoot / scale, Vec2{0}, Vec2{kRimGive}); };
    rim->SetOffsets(inside(bounds.min - hole.min), -inside(hole.max - bounds.max));
}

void FocusItem::MarkComplete() {
    if (_step) _step->MarkComplete();
    Hide(*this);
}

void FocusItem::Describe(Fields& fields) {
    fields("holderTrs", holderTrs);
    fields("rightTrs", rightTrs);
    fields("leftTrs", leftTrs);
    fields("upTrs", upTrs);
    fields("downTrs", downTrs);
    fields("focusTrs", focusTrs);
    fields("hand", hand);
    fields("parent", parent);
    fields("shield", shield);
    fields.Optional("rim", rim);
    fields.Optional("rimBounds", rimBounds);
}

void FocusItem::OnDisable() {
    _tween.Kill();
}

}  // namespace tuskwatch
