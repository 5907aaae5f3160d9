#pragma once

#include <string_view>

#include "engine/base/Color.h"

namespace tuskwatch {
class Graphic;
class Image;
class Material;
class Rig;
class Sprite;
}  // namespace tuskwatch

/// Colours and pictures.

namespace tuskwatch::GameExtension {

/// RGB, RGBA, RRGGBB or RRGGBBAA, with or without "#". Anything else is opaque white.
Color HexToColor(std::string_view hex);
void ChangeAlpha(Graphic& graphic, float alpha);
void ChangeAlpha(Material& material, float alpha);
/// Shows the sprite in the image, scaled so that its longer side is `viewSize`.
void SetScaleByViewSize(Image& image, const Sprite& sprite, float viewSize);
/// `current` takes over the other rig's art, each part on its own bone of the same name.
void UpdateMeshRenderer(Rig& current, const Rig& other);

}  // namespace tuskwatch::GameExtension
