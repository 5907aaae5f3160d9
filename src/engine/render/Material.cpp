/*
 * Gives access to a material's values by property id, by name and through described fields. Two
 * switches map an id to a pointer to member, one for numbers and one for colours, so each getter
 * and its setter reach the same value. An id of the wrong kind throws before anything is read or
 * written.
 */
#include "engine/render/Material.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

float MaterialValues::*FloatMember(ShaderProperty property) {
    switch (property) {
        case ShaderProperty::ClipUvRight: return &MaterialValues::clipRight;
        case ShaderProperty::ClipUvUp: return &MaterialValues::clipUp;
        case ShaderProperty::ShineLocation: return &MaterialValues::shine;
        case ShaderProperty::FadeAmount: return &MaterialValues::fade;
        case ShaderProperty::Progress: return &MaterialValues::progress;
        default: throw std::invalid_argument("_" + NameOf(property) + " is not a number");
    }
}

Color MaterialValues::*ColorMember(ShaderProperty property) {
    switch (property) {
        case ShaderProperty::Color: return &MaterialValues::color;
        case ShaderProperty::OverlayColor: return &MaterialValues::overlay;
        default: throw std::invalid_argument("_" + NameOf(property) + " is not a colour");
    }
}

}  // namespace

ShaderProperty Material::PropertyToId(std::string_view name) {
    // The underscore is required and then dropped: "_Color" is looked up as "Color", while a bare
    // "Color" is refused like an unknown name.
    const auto property = name.starts_with('_') ? ParseEnum<ShaderProperty>(name.substr(1)) : std::nullopt;
    if (!property) throw std::invalid_argument(fmt::format("Materials have no property \"{}\"", name));
    return *property;
}

float Material::GetFloat(ShaderProperty property) const {
    return values.*FloatMember(property);
}

void Material::SetFloat(ShaderProperty property, float value) {
    values.*FloatMember(property) = value;
}

Color Material::GetColor(ShaderProperty property) const {
    return values.*ColorMember(property);
}

void Material::SetColor(ShaderProperty property, Color value) {
    values.*ColorMember(property) = value;
}

void Material::Describe(Fields& fields) {
    fields("_Color", values.color);
    fields("_OverlayColor", values.overlay);
    fields("_ClipUvRight", values.clipRight);
    fields("_ClipUvUp", values.clipUp);
    fields("_ShineLocation", values.shine);
    fields("_FadeAmount", values.fade);
    fields("_Progress", values.progress);
    fields("wipe", values.wipe);
    fields("invertClipUp", values.invertClipUp);
    fields("additive", values.additive);
    fields("greyscale", values.greyscale);
}

// Text is the key of an asset, whose values are copied, so later changes to this material leave
// the asset alone.
void ReadField(const Field& field, Material& target) {
    if (field.value.IsText()) {
        Material* asset = nullptr;
        ReadField(field, asset);
        target.CopyFrom(*asset);
    } else {
        // The explicit template argument picks the general reader. Without it this overload would
        // be the better match and call itself without end.
        ReadField<Material>(field, target);
    }
}

}  // namespace tuskwatch
