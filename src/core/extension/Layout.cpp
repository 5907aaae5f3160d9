/*
 * Small helpers that change transforms and layout rectangles in place. The axis setters read the
 * present value and write it back with one part replaced, and the child helpers work from a list
 * taken before they change anything.
 */
#include "core/extension/Layout.h"

#include "core/pool/WzPool.h"
#include "core/utils/Formulas.h"
#include "engine/flow/Time.h"

namespace tuskwatch::GameExtension {

void Reset(Transform& transform, Transform* parent) {
    transform.SetParent(parent);
    transform.SetLocalPosition(Vec2{0});
    transform.SetLocalRotation(0);
    transform.SetYaw(0);
    transform.SetLocalScale(1);
}

void SetTransformLayer(Transform& transform, int layer, bool isAllChild) {
    transform.GetObject().SetLayer(layer);
    if (!isAllChild) return;
    for (Transform* child : transform.Children()) SetTransformLayer(*child, layer, true);
}

void RotateTarget(Transform& transform, Vec2 target, float speed) {
    const glm::quat look = GameUtils::ToRotationY(target, transform.Position());
    // For a turn about the upright axis, y and w are the sine and cosine of half the angle, hence
    // the doubling.
    const float yaw = 2 * std::atan2(look.y, look.w) / kRadiansPerDegree;
    // Takes the shorter way round: from 350 to 10 the difference is -340, which becomes a turn of
    // 20.
    const float turn = std::remainder(yaw - transform.Yaw(), 360.0f);
    // The clamp stops a long frame from overshooting. With a frame of 0.02 s and a speed of 5, a
    // turn of 20 advances by 2 degrees.
    transform.SetYaw(transform.Yaw() + turn * Clamp01(Time::Delta() * speed));
}

void LookAtDirection(Transform& transform, Vec2 direction) {
    transform.SetRotation(AngleOf(direction));
}

float Clamp0360(float degrees) {
    // Rounding up leaves a rest above -360 and at most 0: 450 gives -270 and then 90, -90 stays
    // and gives 270, and 360 gives 0.
    const float rest = degrees - std::ceil(degrees / 360) * 360;
    // A tiny negative rest would round up to a full turn.
    return rest < 0 ? std::fmod(rest + 360, 360.0f) : rest;
}

void SetAnchor(const Component& image, Vec2 anchor) {
    image.GetRect().SetAnchoredPosition(anchor);
}

void ChangeAnchorX(LayoutRect& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void ChangeAnchorY(LayoutRect& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void ChangeSizeX(LayoutRect& rect, float x) {
    rect.SetSizeDelta({x, rect.SizeDelta().y});
}

void ChangeSizeY(LayoutRect& rect, float y) {
    rect.SetSizeDelta({rect.SizeDelta().x, y});
}

void SetLeft(LayoutRect& rect, float left) {
    rect.SetOffsets({left, rect.OffsetMin().y}, rect.OffsetMax());
}

void SetRight(LayoutRect& rect, float right) {
    // The right offset is stored negated, so a `right` of 20 becomes -20, which lies inwards from
    // the right anchor.
    rect.SetOffsets(rect.OffsetMin(), {-right, rect.OffsetMax().y});
}

// Grows past full size to 1.15 in 0.2 seconds and settles at 1 in another 0.05. The scale is
// zeroed at once, so the button does not show at full size beforehand.
Sequence ShowButton(const Component& button) {
    Transform& transform = button.GetTransform();
    transform.SetLocalScale(0);
    return Tweens::NewSequence(transform)
        .Append(Tweens::Scale(transform, 1.15f, 0.2f))
        .Append(Tweens::Scale(transform, 1.0f, 0.05f));
}

void DeSpawnAllChild(Transform& transform) {
    // The list is held separately because giving a child back may change the parent's children
    // during the loop.
    const std::vector<Transform*> children = transform.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) WzPool::DeSpawn((*child)->GetObject());
}

void DetachAndReSpawnChild(Transform& transform, const Template<>& child, int count) {
    const std::vector<Transform*> children = transform.Children();
    // Hiding all of them first deals with any surplus. With three children, a count of 1 shows the
    // first alone, and a count of 5 shows all three and makes two more.
    for (const Transform* existing : children) existing->GetObject().SetActive(false);
    for (int i = 0; i < count; ++i) {
        if (i < std::ssize(children)) {
            children[i]->GetObject().SetActive(true);
        } else {
            child.Instantiate(&transform);
        }
    }
}

}  // namespace tuskwatch::GameExtension
