/*
 * Runs the hit flash as a routine, on one of two paths that isUseSpriteRenderer picks: tinting
 * sprite renderers, or writing the overlay color of the rig's material. ShowFade starts the
 * routine and HideFade puts the resting color back. On the overlay path a tween writes the same
 * color, so it is killed before the overlay is set by hand.
 */
#include "battle/feedback/EntityFadingOnHit.h"

#include "engine/animation/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

constexpr Seconds kFlashStep{0.2f};

}  // namespace

void EntityFadingOnHit::ShowFade() {
    if (!GetObject().IsActiveSelf()) return;
    // A second hit during a flash starts it over, so that two routines do not tint the same body
    // in turn.
    _fadeCt.Stop();
    _fadeCt = StartRoutine(isUseSpriteRenderer ? IEFadeSprites() : IEFadeOverlay());
}

void EntityFadingOnHit::HideFade() {
    // A tween still running would write the overlay again after the reset below.
    _overlayTween.Kill();
    isUseSpriteRenderer ? Tint(kWhite) : SetOverlay(OverlayNone);
}

Routine EntityFadingOnHit::IEFadeSprites() {
    co_await NextFrame{};
    Tint(kWhite);
    for (int flash = 0; flash < FADING_COUNT; ++flash) {
        Tint(HitColor);
        co_await kFlashStep;
        Tint(None);
        co_await kFlashStep;
    }
}

Routine EntityFadingOnHit::IEFadeOverlay() {
    co_await NextFrame{};
    // One flash takes 0.4 seconds: 0.2 at the full color, then 0.2 for the way back to rest.
    for (int flash = 0; flash < FADING_COUNT; ++flash) {
        _overlayTween.Kill();
        SetOverlay(HitColorWhite);
        co_await kFlashStep;
        _overlayTween = Tweens::To(
            *this, [] { return HitColorWhite; }, [this](Color color) { SetOverlay(color); }, OverlayNone,
            kFlashStep.value);
        _overlayTween.SetUnscaled();
        co_await kFlashStep;
    }
}

void EntityFadingOnHit::Tint(Color color) const {
    if (spriteRenderer) return spriteRenderer->SetColor(color);
    for (const Ref<SpriteRenderer>& renderer : spriteRenderers) renderer->SetColor(color);
}

void EntityFadingOnHit::SetOverlay(Color color) const {
    entityRender->GetMaterial().SetColor(ShaderProperty::OverlayColor, color);
}

void EntityFadingOnHit::Describe(Fields& fields) {
    fields("isUseSpriteRenderer", isUseSpriteRenderer);
    fields.Optional("spriteRenderer", spriteRenderer);
    fields("spriteRenderers", spriteRenderers);
    fields.Optional("entityRender", entityRender);
}

void EntityFadingOnHit::Check(Checker& checker) const {
    if (isUseSpriteRenderer) {
        checker.Require(spriteRenderer || !spriteRenderers.empty(), "spriteRenderer", "names nothing to tint");
    } else {
        checker.Require(entityRender, "entityRender", "is needed without isUseSpriteRenderer");
    }
}

}  // namespace tuskwatch
