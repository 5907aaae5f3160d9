#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Names.h"
#include "engine/scene/DataAsset.h"

namespace tuskwatch {

struct Field;

/// The id of a material's property. Its name in content and for `PropertyToId` begins with an underscore.
TUSKWATCH_ENUM(ShaderProperty, Color, OverlayColor, ClipUvRight, ClipUvUp, ShineLocation, FadeAmount, Progress);
/// How a cover goes away as "_Progress" rises.
TUSKWATCH_ENUM(WipeLook, Fade, Iris, Diagonal, Hexagons, Blinds);

/// What a material does to the pictures drawn with it. The defaults do nothing.
struct MaterialValues {
    Color color;                ///< multiplies
    Color overlay{1, 1, 1, 0};  ///< mixed in by its alpha
    float clipRight = 0;        ///< share cut from the right
    float clipUp = 0;           ///< share cut from the top
    float shine = 0;            ///< a bright band crosses from the top left (0) to the bottom right (1)
    float fade = 0;             ///< dissolved: not at all up to 0, wholly at 1
    float progress = 0;         ///< wiped away: not at all at 0, wholly at 1
    WipeLook wipe = WipeLook::Fade;
    bool invertClipUp = false;  ///< `clipUp` is the share that is shown, from the bottom
    bool additive = false;
    bool greyscale = false;
};

/// Values that change how a picture is drawn. Every renderer and graphic owns one, and they never split a batch.
/// A `Material` field is authored inline or as the key of a data asset, whose values it then copies.
class Material final : public DataAsset {
public:
    /// From a name such as "_ClipUvRight". Raises `std::invalid_argument` on an unknown one.
    static ShaderProperty PropertyToId(std::string_view name);

    /// These four raise `std::invalid_argument` when the property is of the other kind.
    float GetFloat(ShaderProperty property) const;
    void SetFloat(ShaderProperty property, float value);
    Color GetColor(ShaderProperty property = ShaderProperty::Color) const;
    void SetColor(ShaderProperty property, Color value);
    void SetColor(Color value) { values.color = value; }

    void CopyFrom(const Material& other) { values = other.values; }
    void Describe(Fields& fields) override;

    MaterialValues values;
};

void ReadField(const Field& field, Material& target);

}  // namespace tuskwatch
