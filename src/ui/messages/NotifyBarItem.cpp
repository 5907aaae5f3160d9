/*
 * Animates one notice from the pool and back. `OnSpawn` parks it out of sight until the bar calls
 * `ShowNotify`, which plays a single sequence; `MoveUp` runs beside that sequence on the other
 * axis and can cut it short. Either ending goes through `Finish`, which returns the notice to the
 * pool and takes it off the bar's list.
 */
#include "ui/messages/NotifyBarItem.h"

#include "core/extension/Visibility.h"
#include "core/pool/WzPool.h"
#include "engine/scene/Fields.h"
#include "ui/messages/NotifyBar.h"

namespace tuskwatch {
namespace {

constexpr float kWaitingX = 10000;
constexpr Vec2 kStart{900, -150};
constexpr float kRowHeight = 210;
constexpr float kSwellScale = 1.2f;

constexpr float kSlideSeconds = 0.3f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kPushSeconds = 0.2f;
constexpr float kPushedOutFadeSeconds = 0.1f;

}  // namespace

NotifyBarItem& NotifyBarItem::OnSpawn() {
    // A push left from the last use would otherwise go on moving the reused notice.
    _push.Kill();
    cv->SetAlpha(1);
    _isCompleteMoveShow = _completeShow = false;
    SetDefaultPos();
    GameExtension::Show(*this);
    return *this;
}

void NotifyBarItem::SetNotify(const NotifyInfo& info) {
    txtDes->SetText(info.description);
    ic->SetSprite(info.icon);
    // Must follow `SetSprite`, as the size comes from the sprite.
    ic->SetNativeSize();
}

NotifyBarItem& NotifyBarItem::SetTimeShow(float seconds) {
    _timeDelay = seconds;
    return *this;
}

NotifyBarItem& NotifyBarItem::ShowNotify() {
    Anim();
    return *this;
}

void NotifyBarItem::SetDefaultPos() {
    Place(kWaitingX);
}

void NotifyBarItem::SetStartPos() {
    _countMoveUp = 0;
    _lastPosY = kStart.y;
    Place(kStart.x);
}

void NotifyBarItem::Anim() {
    SetStartPos();
    _sequence.Kill();
    _sequence = Tweens::NewSequence(*this);
    // The flag is set after the 0.3 second slide, not at the end, so the bar can start the next
    // notice while this one still swells and rests.
    _sequence.Append(Tweens::AnchorMoveX(*content, 0, kSlideSeconds))
        .AppendCallback([this] { _isCompleteMoveShow = true; })
        .Append(Tweens::Scale(*content, kSwellScale, kSwellSeconds))
        .Append(Tweens::Scale(*content, 1, kSwellSeconds))
        .AppendInterval(_timeDelay)
        .Append(Tweens::Fade(*cv, 0, kFadeSeconds))
        .OnComplete([this] { Finish(); });
}

void NotifyBarItem::MoveUp() {
    if (!_isCompleteMoveShow || _completeShow) return;
    // The target adds up from the stored height, not the current one, so a push that cuts off an
    // earlier one loses nothing: -150, then 60, then 270.
    _lastPosY += kRowHeight;
    _push.Kill();
    _push = Tweens::AnchorMoveY(*content, _lastPosY, kPushSeconds);
    if (++_countMoveUp != 2) return;

    // Stops the normal ending, so that `Finish` is reached from the quick fade alone.
    _sequence.Kill();
    Tweens::Fade(*cv, 0, kPushedOutFadeSeconds).OnComplete([this] { Finish(); });
}

void NotifyBarItem::Describe(Fields& fields) {
    fields("cv", cv);
    fields("txtDes", txtDes);
    fields("ic", ic);
    fields("content", content);
}

void NotifyBarItem::Place(float x) {
    content->SetLocalScale(1);
    content->SetAnchoredPosition({x, _lastPosY});
}

void NotifyBarItem::Finish() {
    _completeShow = true;
    WzPool::DeSpawn(*this);
    NotifyBar::Instance().RemoveNotify(*this);
}

}  // namespace tuskwatch
