#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class Rig;
class SpriteRenderer;

/// Flashes a body that was hit once: sprites are tinted red, a rig's overlay turns white and fades.
class EntityFadingOnHit : public Component {
public:
    static constexpr int FADING_COUNT = 1;
    static constexpr Color HitColor{0.63f, 0, 0, 1};
    static constexpr Color HitColorWhite{1, 1, 1, 1};
    static constexpr Color None{1, 1, 1, 1};
    /// The overlay is mixed in by its alpha, so at rest it is `None` with none of it.
    static constexpr Color OverlayNone = None.WithAlpha(0);

    bool isUseSpriteRenderer = false;
    Ref<SpriteRenderer> spriteRenderer;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;  ///< used when there is no single one
    Ref<Rig> entityRender;

    void Init() { HideFade(); }
    void ShowFade();
    void HideFade();

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    Routine IEFadeSprites();
    Routine IEFadeOverlay();
    void Tint(Color color) const;
    void SetOverlay(Color color) const;

    RoutineHandle _fadeCt;
    Tween _overlayTween;
};

}  // namespace tuskwatch
