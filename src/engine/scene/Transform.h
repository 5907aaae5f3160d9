#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace tuskwatch {

class LayoutRect;
class Object;

/// An object's place: its position, rotation and scale inside its parent, and its children.
/// Whatever is not called local is in world space.
class Transform : public Entity {
public:
    Object& GetObject() const { return _object; }
    /// This transform as a layout rectangle; null when it is a plain one.
    virtual LayoutRect* AsRect() { return nullptr; }

    Vec2 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec2 position);
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2{scale}); }
    /// A turn about the upright axis, seen from the front: the object narrows, and past 90 degrees it is mirrored.
    float Yaw() const { return _yaw; }
    void SetYaw(float degrees);

    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of the local scales up to the root.
    Vec2 Scale() const;
    const Affine& ToWorld() const {
        if (_stale) Refresh();
        return _toWorld;
    }

    Transform* Parent() const { return _parent; }
    Transform& Root();
    /// Copy the list before a loop that moves children.
    const std::vector<Transform*>& Children() const { return _children; }
    /// Becomes the last child of `parent`, or a root. It keeps its world placement, or else its local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void SetAsLastSibling();

protected:
    explicit Transform(Object& object) : _object(object) {}
    /// Moves without telling a layout rectangle, which is how one places itself.
    void Place(Vec2 localPosition);
    virtual void OnMoved() {}
    virtual void OnReparented() {}

private:
    friend class Object;
    friend class Scenes;
    void Invalidate();
    void Refresh() const;
    void Detach();

    Object& _object;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec2 _position{0};
    Vec2 _scale{1};
    float _rotation = 0;
    float _yaw = 0;
    mutable bool _stale = true;  ///< when set, it is set on every descendant too
    mutable Affine _toWorld;
};

}  // namespace tuskwatch
