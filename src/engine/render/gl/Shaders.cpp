/*
 * Supplies the GLSL ES 3.00 text for one vertex shader and a family of fragment shaders. The
 * vertex shader maps world positions to clip space and hands on the other vertex values; the
 * fragment shader turns them into a premultiplied colour from a picture layer or a distance-field
 * glyph. Feature bits become preprocessor defines, so unwanted code is gone before compiling.
 */
#include "engine/render/gl/Shaders.h"

#include "engine/render/gl/Mesh.h"

namespace tuskwatch {
namespace {

// The version directive must be the first line, so the text starts right after the parenthesis.
// The `flat` outputs are not interpolated: a triangle takes them from its last vertex, so its
// corners should agree on overlay, source and effects.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec4 view;  // scale, then offset
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec2 inPlace;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inOverlay;
layout(location = 5) in vec4 inSource;
layout(location = 6) in vec4 inEffects;
out vec2 uv;
out vec2 place;
out vec4 color;
flat out vec4 overlay;
flat out vec4 source;
flat out vec4 effects;

void main() {
    gl_Position = vec4(inPosition * view.xy + view.zw, 0.0, 1.0);
    uv = inUv;
    place = inPlace;
    color = inColor;
    overlay = inOverlay;
    source = inSource;
    effects = inEffects;
}
)";

// Has no version line, since FragmentShaderSource puts it and the defines in front. In Glyph, an
// edge of 0.5, an outline edge of 0.4 and sharpness 10 give, at depth 0.52, 0.7 of the colour and
// 0.3 of the outline. Shine starts and ends its band just outside the picture, so 0 and 1 show
// none. The 1.05 in Dissolve makes sure that amount 1 removes everything. Wipe returns the paint
// untouched at progress 0, because its soft edge would otherwise already thin points whose moment
// is 0.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform mediump sampler2DArray pictures;
uniform mediump sampler2D glyphs;
in vec2 uv;
in vec2 place;
in vec4 color;
flat in vec4 overlay;
flat in vec4 source;
flat in vec4 effects;
out vec4 result;

float Clamp01(float value) { return clamp(value, 0.0, 1.0); }

vec4 Glyph() {
    float depth = textureLod(glyphs, uv, 0.0).r;
    vec2 inside = clamp((depth - effects.xy) * place.x + 0.5, 0.0, 1.0);
    return color * inside.x + overlay * (inside.y - inside.x);
}

vec4 Grey(vec4 paint, float amount) {
    return vec4(mix(paint.rgb, vec3(dot(paint.rgb, vec3(0.299, 0.587, 0.114))), amount), paint.a);
}

vec4 Shine(vec4 paint, float location) {
    const float reach = 0.14;
    float along = Clamp01((place.x + 1.0 - place.y) * 0.5);
    float band = Clamp01(1.0 - abs(along - mix(-reach, 1.0 + reach, location)) / reach);
    return vec4(mix(paint.rgb, vec3(paint.a), 0.85 * smoothstep(0.0, 0.7, band)), paint.a);
}

// Crossed triangle waves make blotches from 0 to 1 for far less than true noise.
float Blotches(vec2 at) {
    vec2 bent = at + 0.7 * abs(fract(at.yx * vec2(0.73, 0.61) + at * 0.29) * 2.0 - 1.0);
    vec4 waves = abs(fract(vec4(bent, bent.x * 1.9 + bent.y * 1.3, bent.y * 2.3 - bent.x * 1.1)) * 2.0 - 1.0);
    return dot(waves, vec4(0.35, 0.35, 0.15, 0.15));
}

vec4 Dissolve(vec4 paint, float amount) { return paint * Clamp01((Blotches(place * 4.0) - amount * 1.05) * 20.0 + 1.0); }

// Each look gives the moment, from 0 to 1, at which a point is uncovered. The cases follow WipeLook.
vec4 Wipe(vec4 paint, float progress, float look) {
    vec2 size = 1.0 / max(fwidth(place), 1e-6);
    vec2 at = (place - 0.5) * size / length(size) * 2.0;  // from the middle; a corner is 1 away
    float moment = length(at);
    if (look == 2.0) moment = (place.x + 3.0 * (1.0 - place.y)) * 0.25;
    if (look == 3.0) {
        const vec2 tile = vec2(1.0, 1.7320508);
        vec2 a = abs(mod(at * 6.0, tile) - tile * 0.5);
        vec2 b = tile * 0.5 - a;
        float rim = 2.0 * min(max(a.x, dot(a, tile * 0.5)), max(b.x, dot(b, tile * 0.5)));
        moment = 0.55 * moment + 0.45 * (1.0 - rim);
    }
    if (look == 4.0) moment = 0.55 * (1.0 - place.y) + 0.45 * abs(fract(place.y * 10.0) * 2.0 - 1.0);
    float softness = max(fwidth(moment), 1e-4);
    float cover = look == 0.0 ? 1.0 - progress : Clamp01((moment - progress) / softness + 0.5);
    return progress > 0.0 ? paint * cover : paint;
}

vec4 Picture() {
    vec4 texel = textureLod(pictures, vec3(uv, source.x), source.y);
    vec4 paint = texel * color;
    // The overlay lights the fills, at most OVERLAY_REACH of the way, and leaves the dark ink of the outlines, so that
    // a figure that is flashed again and again still shows its lines and its colours and never looks washed out.
    const float OVERLAY_REACH = 0.5;
    float ink = max(texel.r, max(texel.g, texel.b)) / max(texel.a, 1e-3);
    paint.rgb = mix(paint.rgb, texel.a * overlay.rgb, overlay.a * OVERLAY_REACH * smoothstep(0.2, 0.32, ink));
#if EFFECTS
    paint = Dissolve(Shine(Grey(paint, effects.w), effects.x), effects.y);
#endif
#if WIPES
    paint = Wipe(paint, effects.z, source.w);
#endif
    return paint;
}

void main() {
#if PICTURES && GLYPHS
    result = mix(Picture(), Glyph(), source.z);
#elif GLYPHS
    result = Glyph();
#else
    result = Picture();
#endif
}
)";

}  // namespace

std::string VertexShaderSource() {
    return kVertexShader;
}

// Each define holds the masked bit itself, which `#if` takes as true when not zero: features of 5
// give PICTURES 1, GLYPHS 0, EFFECTS 4 and WIPES 0. The shader body goes in as an argument, not as
// part of the format string, so its braces need no escaping. With both pictures and glyphs,
// `source.z` picks between them.
std::string FragmentShaderSource(uint8_t features) {
    return fmt::format(
        "#version 300 es\n#define PICTURES {}\n#define GLYPHS {}\n#define EFFECTS {}\n#define WIPES {}\n{}",
        features & MeshBatch::kPictures, features & MeshBatch::kGlyphs, features & MeshBatch::kEffects,
        features & MeshBatch::kWipes, kFragmentShader);
}

}  // namespace tuskwatch
