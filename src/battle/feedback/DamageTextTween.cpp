/*
 * Plays one damage number from its spawn to its return to the pool: SpawnDamageText sets text,
 * color and place, then builds a sequence that drives the transform and at its end despawns the
 * component.
 */
#include "battle/feedback/DamageTextTween.h"

#include "core/pool/WzPool.h"
#include "engine/base/Random.h"
#include "engine/canvas/WorldText.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

/// How far one number may differ from the next, so that they do not cover each other.
constexpr Vec2 kScatter{0.5f, 0.25f};
constexpr float kScaleScatter = 0.15f;

float Scatter(float most) {
    return Random::Cosmetic().Range(-most, most);
}

}  // namespace

void DamageTextTween::SpawnDamageText(Vec2 spawnPos, const std::string& damageValue, Color color, bool isCrit) {
    Transform& transform = GetTransform();
    transform.SetPosition(spawnPos);
    text->SetText(isCrit ? "<sprite=0>" + damageValue : damageValue);
    text->SetColor(color);

    // With the default moveDistance of 1 the peak lies 0.75 to 1.25 above the spawn point and up
    // to 0.5 to either side.
    const Vec2 peak = spawnPos + Vec2{Scatter(kScatter.x), moveDistance + Scatter(kScatter.y)};
    _sequence.Kill();
    _sequence = Tweens::NewSequence(*this);
    // Shrinking takes half of the sinking time, so with the defaults the number reaches scale 0
    // after 1.75 seconds and goes back to the pool after 2.
    _sequence.Append(Tweens::Move(transform, peak, moveDuration))
        .Join(Tweens::Scale(transform, scaleFactor + Scatter(kScaleScatter), moveDuration))
        .AppendInterval(waitDuration)
        .Append(Tweens::Move(transform, spawnPos, moveDuration).SetEase(Ease::InQuad))
        .Join(Tweens::Scale(transform, 0.0f, moveDuration / 2).SetEase(Ease::InQuad))
        .OnComplete([this] { WzPool::DeSpawn(*this); });
}

void DamageTextTween::Describe(Fields& fields) {
    fields("text", text);
    fields("moveDistance", moveDistance);
    fields("scaleFactor", scaleFactor);
    fields("moveDuration", moveDuration);
    fields("waitDuration", waitDuration);
}

}  // namespace tuskwatch
