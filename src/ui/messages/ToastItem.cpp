/*
 * Plays one toast and keeps the list of those enabled. An item enters the list in `OnEnable` and
 * leaves it in `OnDisable`, so `RemoveOtherToast` can reach them without help from the caller. The
 * height and the time must be set before `ShowToast`, which builds the animation from them.
 */
#include "ui/messages/ToastItem.h"

#include "core/extension/Visibility.h"
#include "core/pool/WzPool.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

constexpr float kRiseIn = 100;
constexpr float kRiseInSeconds = 0.2f;
constexpr float kRiseOut = 50;
constexpr float kRiseOutSeconds = 0.1f;

std::vector<Ref<ToastItem>>& Showing() {
    return Runtime::Local<std::vector<Ref<ToastItem>>>();
}

}  // namespace

void ToastItem::RemoveOtherToast() {
    // Taken from the back one by one rather than in a range loop, since despawning can disable the
    // item, and `OnDisable` erases from this same list.
    while (!Showing().empty()) {
        const Ref<ToastItem> last = Showing().back();
        Showing().pop_back();
        WzPool::DeSpawn(last.Get());
    }
}

ToastItem& ToastItem::SetTimeShow(float seconds) {
    _timeShow = seconds;
    return *this;
}

ToastItem& ToastItem::SetStartPosY(float y) {
    _showPosY = y;
    return *this;
}

ToastItem& ToastItem::SetText(std::string text) {
    toastTxt->SetText(std::move(text));
    return *this;
}

void ToastItem::ShowToast() {
    rectTrs->SetAnchoredPosition({rectTrs->AnchoredPosition().x, _showPosY - kRiseIn});
    PlayAnim();
}

void ToastItem::PlayAnim() {
    GameExtension::Show(*this);
    group->SetAlpha(0);
    // A sequence left from an earlier play would fight over the same height and alpha, and despawn
    // the item early.
    _moveSeq.Kill();
    _moveSeq = Tweens::NewSequence(*this);
    // With a resting height of 0 the toast goes from -100 to 0, rests, and leaves at 50; `Join`
    // runs each fade along with its move. A rest of 1.3 seconds makes 1.6 in all.
    _moveSeq.Append(Tweens::Fade(*group, 1, kRiseInSeconds))
        .Join(Tweens::AnchorMoveY(*rectTrs, _showPosY, kRiseInSeconds))
        .AppendInterval(_timeShow)
        .Append(Tweens::AnchorMoveY(*rectTrs, _showPosY + kRiseOut, kRiseOutSeconds))
        .Join(Tweens::Fade(*group, 0, kRiseOutSeconds))
        .OnComplete([this] { WzPool::DeSpawn(*this); });
}

void ToastItem::Describe(Fields& fields) {
    fields("group", group);
    fields("toastTxt", toastTxt);
    fields("rectTrs", rectTrs);
}

void ToastItem::OnEnable() {
    Showing().emplace_back(this);
}

void ToastItem::OnDisable() {
    std::erase(Showing(), this);
}

}  // namespace tuskwatch
