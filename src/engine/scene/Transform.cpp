/*
 * Keeps a tree of 2D placements and works out world matrices only when they are read. Local
 * setters store a value and mark the transform and its descendants stale; `ToWorld` then refreshes
 * on demand, parents first. The world-space setters convert into the parent's frame and go through
 * the local ones.
 */
#include "engine/scene/Transform.h"

#include <stdexcept>

#include "engine/scene/Scenes.h"

namespace tuskwatch {
namespace {

/// Inside a mirrored frame, angles run the other way.
float Handedness(const Transform& frame) {
    return frame.ToWorld().Determinant() < 0 ? -1.0f : 1.0f;
}

}  // namespace

void Transform::Place(Vec2 localPosition) {
    _position = localPosition;
    Invalidate();
}

void Transform::SetLocalPosition(Vec2 position) {
    Place(position);
    OnMoved();
}

void Transform::SetLocalRotation(float degrees) {
    _rotation = degrees;
    Invalidate();
}

void Transform::SetLocalScale(Vec2 scale) {
    _scale = scale;
    Invalidate();
}

void Transform::SetYaw(float degrees) {
    _yaw = degrees;
    Invalidate();
}

void Transform::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->ToWorld().Inverse().Point(position) : position);
}

float Transform::Rotation() const {
    // Under a mirrored parent at 30 degrees, a local 10 reads as 30 - 10 = 20. `SetRotation(20)`
    // inverts that: (20 - 30) * -1 = 10.
    return _parent ? _parent->Rotation() + Handedness(*_parent) * _rotation : _rotation;
}

void Transform::SetRotation(float degrees) {
    SetLocalRotation(_parent ? (degrees - _parent->Rotation()) * Handedness(*_parent) : degrees);
}

Vec2 Transform::Scale() const {
    return _parent ? _parent->Scale() * _scale : _scale;
}

Transform& Transform::Root() {
    return _parent ? _parent->Root() : *this;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // Checked before anything changes, so a refusal leaves the tree as it was. A cycle would make
    // every walk up the parents endless.
    for (const Transform* above = parent; above; above = above->_parent) {
        if (above == this) throw std::invalid_argument("an object cannot be put under itself");
    }
    // Read while the old parent is still attached, since all three depend on it.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = Scale();

    // Must come before `Detach`: a child that becomes a root joins the scene of its old root,
    // which is found through the old parent.
    Scenes::Assign(_object, parent ? nullptr : Root()._object._scene);
    Detach();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    Invalidate();
    OnReparented();

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // A parent flattened to 0 on either axis has no inverse scale, so the local scale is then
        // left alone.
        const Vec2 outer = parent ? parent->Scale() : Vec2{1};
        if (outer.x != 0 && outer.y != 0) SetLocalScale(scale / outer);
    }
    _object.Reconcile();
}

void Transform::SetAsLastSibling() {
    if (!_parent) return;
    std::erase(_parent->_children, this);
    _parent->_children.push_back(this);
}

void Transform::Detach() {
    if (_parent) std::erase(_parent->_children, this);
    _parent = nullptr;
}

void Transform::Invalidate() {
    // A stale transform has only stale descendants, so the walk can stop here. `Refresh` keeps
    // that true by refreshing the parent before it clears its own flag.
    if (_stale) return;
    _stale = true;
    for (Transform* child : _children) child->Invalidate();
}

void Transform::Refresh() const {
    // A yaw of 60 degrees halves the width; 180 makes it negative, which mirrors the object.
    // `Scale` leaves yaw out, but `Handedness` sees it through the matrix.
    const Vec2 scale = _yaw == 0 ? _scale : Vec2{_scale.x * std::cos(_yaw * kRadiansPerDegree), _scale.y};
    const Affine local = Affine::From(_position, _rotation, scale);
    _toWorld = _parent ? _parent->ToWorld() * local : local;
    _stale = false;
}

}  // namespace tuskwatch
