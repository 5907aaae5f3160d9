#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class Rig;
class SpriteRenderer;

/// Flashes a body that was hit: sprites take on `hitColor`, a rig turns white.
class EntityFadingOnHit : public Component {
public:
    static constexpr int FADING_COUNT = 1;
    static constexpr Color HitColorWhite{1, 1, 1, 1};
    /// The overlay at rest.
    static constexpr Color None{1, 1, 1, 0};

    bool isUseSpriteRenderer = false;
    Ref<SpriteRenderer> spriteRenderer;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;  ///< used when there is no single one
    Ref<Rig> entityRender;
    float overlayStrength = 1;  ///< below 1, a body that is hit all the time can still be made out
    /// Multiplies the sprites at the hit, `hitStrength` of the way from white, and eases back.
    Color hitColor{0.63f, 0, 0, 1};
    float hitStrength = 1;

    /// The tint at the moment of the hit.
    Color HitTint() const { return kWhite + (hitColor - kWhite) * hitStrength; }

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
    Tween _tintTween;
};

}  // namespace tuskwatch
