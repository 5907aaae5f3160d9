/*
 * Shows and removes pooled spinners. `Open` fades out whatever is showing and spawns a new
 * spinner, so for a moment two can overlap; each one leaves for the pool only when its fade-out
 * ends. `OnEnable` and `OnDisable` keep the list of shown spinners, and closing works through that
 * list, not through a stored current spinner.
 */
#include "ui/overlays/Loading.h"

#include "core/pool/WzPool.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/flow/Time.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

constexpr float kFadeSeconds = 0.2f;

std::vector<LoadingItem*>& ShownSpinners() {
    return Runtime::Local<std::vector<LoadingItem*>>();
}

}  // namespace

void LoadingItem::OpenLoading(bool isAutoClose) {
    GetObject().SetActive(true);
    group->SetAlpha(0);
    FadeTo(1);
    // A timer from an earlier opening would close the spinner too soon.
    _timerCt.Stop();
    if (isAutoClose) _timerCt = StartRoutine(CloseLater());
}

void LoadingItem::RemoveLoading() {
    FadeTo(0).OnComplete([this] { WzPool::DeSpawn(*this); });
}

void LoadingItem::RemoveOtherLoading() {
    const std::vector<LoadingItem*>& spinners = ShownSpinners();
    // The despawn waits for the fade to complete, so no spinner leaves the list during this loop.
    std::for_each(spinners.rbegin(), spinners.rend(), std::mem_fn(&LoadingItem::RemoveLoading));
}

Tween LoadingItem::FadeTo(float alpha) {
    // One fade at a time: a left-over one would take the spinner from whoever opens it next.
    _fadeTween.Kill();
    return _fadeTween = Tweens::Fade(*group, alpha, kFadeSeconds);
}

Routine LoadingItem::CloseLater() {
    co_await Seconds(timeAutoStop);
    RemoveLoading();
}

void LoadingItem::Describe(Fields& fields) {
    fields("rotateGo", rotateGo);
    fields("group", group);
    fields("rotateSpeed", rotateSpeed);
    fields("timeAutoStop", timeAutoStop);
}

void LoadingItem::OnEnable() {
    ShownSpinners().push_back(this);
}

void LoadingItem::Update() {
    // Wraps at a full turn so that the angle does not keep growing: 350 degrees plus 0.1 second at
    // 200 gives 370, stored as 10.
    rotateGo->SetLocalRotation(std::fmod(rotateGo->LocalRotation() + rotateSpeed * Time::Delta(), 360.0f));
}

void LoadingItem::OnDisable() {
    _timerCt.Stop();
    if (rotateGo) rotateGo->SetLocalRotation(0);
    // The list holds plain pointers, so an entry must not stay once its spinner is disabled.
    std::erase(ShownSpinners(), this);
}

void Loading::Open(bool isAutoClose) {
    LoadingItem::RemoveOtherLoading();
    const Loading& overlay = Instance();
    const Ref<LoadingItem> spinner = WzPool::Spawn(overlay.prefabItem, overlay.contentHolder);
    if (!spinner) return;
    // The pool leaves a reused one wherever it was parked.
    spinner->GetRect().SetLocalScale(1);
    // Zero offsets put the spinner's edges back on its anchors.
    spinner->GetRect().SetOffsets(Vec2{0}, Vec2{0});
    spinner->OpenLoading(isAutoClose);
}

void Loading::Describe(Fields& fields) {
    fields("prefabItem", prefabItem);
    fields("contentHolder", contentHolder);
}

}  // namespace tuskwatch
