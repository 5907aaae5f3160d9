#pragma once

#include "engine/flow/Tween.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Template.h"

/// Transforms and layout rectangles.

namespace tuskwatch::GameExtension {

/// Moves under `parent`, to its origin, unturned and at scale one.
void Reset(Transform& transform, Transform* parent = nullptr);
void SetTransformLayer(Transform& transform, int layer, bool isAllChild);
/// Turns about the upright axis towards the target's side, by frame time times `speed` of the way.
void RotateTarget(Transform& transform, Vec2 target, float speed);
void LookAtDirection(Transform& transform, Vec2 direction);
/// The same angle, from 0 up to 360.
float Clamp0360(float degrees);

/// The anchored position of a component's layout rectangle.
void SetAnchor(const Component& image, Vec2 anchor);
void ChangeAnchorX(LayoutRect& rect, float x);
void ChangeAnchorY(LayoutRect& rect, float y);
void ChangeSizeX(LayoutRect& rect, float x);
void ChangeSizeY(LayoutRect& rect, float y);
void SetLeft(LayoutRect& rect, float left);
void SetRight(LayoutRect& rect, float right);

/// Pops the button up from nothing.
Sequence ShowButton(const Component& button);

/// Gives every child back to the pool, the last one first.
void DeSpawnAllChild(Transform& transform);
/// Leaves exactly `count` children shown, making those that are missing.
void DetachAndReSpawnChild(Transform& transform, const Template<>& child, int count);

}  // namespace tuskwatch::GameExtension
