#include "core/extension/Looks.h"

#include <list>

#include "engine/animation/Rig.h"
#include "engine/canvas/Image.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch::GameExtension {

Color HexToColor(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    return Color::Parse("#" + std::string(hex)).value_or(kWhite);
}

void ChangeAlpha(Graphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
}

void ChangeAlpha(Material& material, float alpha) {
    material.SetColor(material.GetColor().WithAlpha(alpha));
}

void SetScaleByViewSize(Image& image, const Sprite& sprite, float viewSize) {
    image.GetObject().SetActive(true);
    image.SetSprite(&sprite);
    image.SetNativeSize();
    image.GetTransform().SetLocalScale(viewSize / std::max(sprite.NativeSize().x, sprite.NativeSize().y));
}

void UpdateMeshRenderer(Rig& current, const Rig& other) {
    if (!current.Data() || !other.Data()) return;
    // Like all rig data, the mixture must live as long as the runtime.
    RigData& mixed = Runtime::Local<std::list<RigData>, struct MixedRigsTag>().emplace_back(*current.Data());
    mixed.parts.clear();
    mixed.bounds = other.Data()->bounds;
    for (const RigData::Part& part : other.Data()->parts) {
        const int bone = mixed.FindBone(other.Data()->bones[part.bone].name);
        if (bone >= 0) mixed.parts.push_back({part.sprite, bone});
    }
    current.SetData(&mixed);
}

}  // namespace tuskwatch::GameExtension
