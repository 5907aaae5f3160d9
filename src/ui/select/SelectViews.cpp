/*
 * Turns a selected state into visible changes: objects shown or hidden, a slide, a tint, a new
 * sprite or a resized one. ChangeSelect in the base class stores the state and then calls
 * ApplyLook, so the overrides here deal only with the look. The animated views keep a handle to
 * their tween and kill it before starting the next, so quick toggles do not leave two tweens
 * pulling at one rect. The navigation tab adds its icon's tweens through JoinResize, which its
 * base calls while it builds the resize.
 */
#include "ui/select/SelectViews.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

constexpr float kChangeSeconds = 0.2f;
// Compared with a squared distance, so it accepts sizes that lie within 1e-5 of each other.
constexpr float kSameSizeSqrDistance = 1e-10f;

}  // namespace

void ChangeActiveGameObject::Describe(Fields& fields) {
    fields("activeObjects", activeObjects);
    fields("disableObjects", disableObjects);
}

void ChangeActiveGameObject::ApplyLook(bool selected) {
    for (const Ref<Object>& object : activeObjects) object->SetActive(selected);
    for (const Ref<Object>& object : disableObjects) object->SetActive(!selected);
}

void ChangeAndMoveTransform::Describe(Fields& fields) {
    fields("moveItemTrs", moveItemTrs);
    fields("disablePos", disablePos);
    fields("enablePos", enablePos);
}

void ChangeAndMoveTransform::ApplyLook(bool selected) {
    _changePosTween.Kill();
    _changePosTween = Tweens::AnchorMoveX(*moveItemTrs, selected ? enablePos : disablePos, kChangeSeconds);
}

void ChangeGraphicColorView::Describe(Fields& fields) {
    fields("graphics", graphics);
    fields("imColors", imColors);
}

void ChangeGraphicColorView::Check(Checker& checker) const {
    checker.Require(imColors.size() == 2, "imColors", "must be two: selected, then not");
}

void ChangeGraphicColorView::ApplyLook(bool selected) {
    // Index 0 is the selected color and 1 the other; `at` throws on a shorter list, which Check
    // rules out by requiring two.
    for (const Ref<Graphic>& graphic : graphics) graphic->SetColor(imColors.at(selected ? 0 : 1));
}

void ChangeImageSpriteView::Describe(Fields& fields) {
    fields("btnIm", btnIm);
    fields("selectSprite", selectSprite);
    fields("disableSprite", disableSprite);
}

void ChangeImageSpriteView::ApplyLook(bool selected) {
    btnIm->SetSprite(selected ? selectSprite : disableSprite);
}

void ChangeSpriteAndTweenNativeSize::Describe(Fields& fields) {
    fields("targetImage", targetImage);
    fields("selectSprite", selectSprite);
    fields("disableSprite", disableSprite);
    fields("isBegin", isBegin);
}

void ChangeSpriteAndTweenNativeSize::OnLoaded() {
    // Only the sprite changes here, not the stored state, so IsSelected answers as it did before.
    if (isBegin) targetImage->SetSprite(selectSprite);
    targetImage->SetNativeSize();
}

void ChangeSpriteAndTweenNativeSize::ApplyLook(bool selected) {
    targetImage->SetSprite(selected ? selectSprite : disableSprite);
    LayoutRect& rect = targetImage->GetRect();
    // Read after the swap, so this is the size of the new sprite, which must not be null.
    const Vec2 size = targetImage->GetSprite()->NativeSize();
    // A resize that has not begun to move would carry the image away from the right size.
    if (_scaleSequence.IsDone() && SqrDistance(rect.SizeDelta(), size) < kSameSizeSqrDistance) return;

    _scaleSequence.Kill();
    _scaleSequence = Tweens::NewSequence(*this).Append(Tweens::Resize(rect, size, kChangeSeconds));
    JoinResize(_scaleSequence, selected);
}

void ChangeSpriteResizeTweenNav::Describe(Fields& fields) {
    ChangeSpriteAndTweenNativeSize::Describe(fields);
    fields("targetIconImage", targetIconImage);
    fields("obj", obj);
    fields.Required("sizeNotSelectIcon", sizeNotSelectIcon);
    fields("posSelect", posSelect);
    fields("posNotSelect", posNotSelect);
}

void ChangeSpriteResizeTweenNav::OnLoaded() {
    ChangeSpriteAndTweenNativeSize::OnLoaded();
    if (isBegin) obj->SetActive(true);
}

void ChangeSpriteResizeTweenNav::Check(Checker& checker) const {
    checker.Require(targetIconImage->GetSprite() != nullptr, "targetIconImage", "has no sprite");
}

void ChangeSpriteResizeTweenNav::ApplyLook(bool selected) {
    // Done here and not in JoinResize, which is not reached when the base finds the size already
    // right and returns early.
    obj->SetActive(selected);
    ChangeSpriteAndTweenNativeSize::ApplyLook(selected);
}

void ChangeSpriteResizeTweenNav::JoinResize(const Sequence& resize, bool selected) {
    LayoutRect& icon = targetIconImage->GetRect();
    const Vec2 size = selected ? targetIconImage->GetSprite()->NativeSize() : sizeNotSelectIcon;
    // The marker's height is read once, so moving the marker later does not redirect a tween that
    // is running.
    const float height = (selected ? posSelect : posNotSelect)->Position().y;
    resize.Join(Tweens::Resize(icon, size, kChangeSeconds)).Join(Tweens::MoveY(icon, height, kChangeSeconds));
}

}  // namespace tuskwatch
