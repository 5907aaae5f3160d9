/*
 * Chooses the living enemies in range, nearest to the start first, and draws a growing zigzag line
 * through them while it damages them one by one. `PlayLightning` builds the chain first, then
 * replaces the running bolt with a new `IEBolt` routine, which owns its chain. The enemies'
 * positions are fixed at that moment, but whether a target still lives is tested again when the
 * bolt arrives. Bolts share one line renderer, so `Stop` both ends the routine and clears the
 * line.
 */
#include "board/skills/LightningEffectRenderer.h"

#include "battle/BattleController.h"
#include "battle/BattleUtils.h"
#include "battle/unit/BaseCharacter.h"
#include "board/skills/ItemSkill.h"
#include "core/pool/WzPool.h"
#include "engine/base/Random.h"
#include "engine/flow/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

namespace {

constexpr Seconds kAfterglow{0.2f};
constexpr double kJitterSpeed = 10;  ///< radians a second
constexpr float kKinkLength = 0.7f;  ///< world units

/// Breaks each straight hop into a zigzag that strays up to `amplitude` to either side.
std::vector<Vec2> Zigzag(const std::vector<Vec2>& points, float amplitude) {
    // `points` must hold at least one point; a lone point comes back unchanged.
    std::vector<Vec2> line{points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 hop = points[i] - points[i - 1];
        // A hop of 3 units gets 4 kinks (3 / 0.7 = 4.28, cut to 4), and one shorter than 0.7 stays
        // straight.
        const int kinks = static_cast<int>(glm::length(hop) / kKinkLength);
        Vec2 side = Normalized({hop.y, -hop.x}) * amplitude;
        for (int kink = 1; kink <= kinks; ++kink, side = -side) {
            // The kinks are spread evenly and shifted by at most 0.3 of a step, so they keep their
            // order: the first lies at 1.3 steps at most, the second at 1.7 at least.
            const float share = (kink + Random::Cosmetic().Range(-0.3f, 0.3f)) / (kinks + 1);
            line.push_back(points[i - 1] + hop * share + side * Random::Cosmetic().Range(0.3f, 1.0f));
        }
        // The real point goes in without any offset, so the zigzag passes through it.
        line.push_back(points[i]);
    }
    return line;
}

}  // namespace

void LightningEffectRenderer::PlayLightning(Vec2 startPos, float dmgPerHit) {
    if (!BattleController::IsFighting()) return;
    Chain chain = GetNearestTargets(startPos);
    // Tested before `Stop`, so that a search without result leaves the current bolt running.
    if (chain.targets.empty()) return;
    Stop();
    _bolt = StartRoutine(IEBolt(std::move(chain), dmgPerHit));
}

void LightningEffectRenderer::Stop() {
    _bolt.Stop();
    ClearLine();
}

void LightningEffectRenderer::ClearLine() {
    lineRenderer->SetPositionCount(0);
}

float LightningEffectRenderer::Range() const {
    return ItemSkill::RangeFrom(GetTransform());
}

LightningEffectRenderer::Chain LightningEffectRenderer::GetNearestTargets(Vec2 startPos) const {
    const auto sqrDistance = [startPos](const BaseCharacter* enemy) {
        return SqrDistance(enemy->GetTransform().Position(), startPos);
    };
    const float sqrRange = Range() * Range();
    std::vector<BaseCharacter*> enemies = BattleController::EnemyUnits();
    std::erase_if(enemies, [&](const BaseCharacter* enemy) { return enemy->IsDie() || sqrDistance(enemy) > sqrRange; });

    // The start makes `points` one longer than `targets`: `points[i]` belongs to `targets[i - 1]`.
    Chain chain{{}, {startPos}};
    for (auto next = enemies.begin(); next != enemies.end() && std::ssize(chain.targets) < maxBounces; ++next) {
        // A selection sort that ends after `maxBounces` picks. With enemies at distances 5, 2 and
        // 4 and two bounces, the swaps give 2, 5, 4 and then 2, 4, 5, so those at 2 and 4 are hit.
        // Distance is measured from the start, not from the previous target.
        std::iter_swap(next, std::ranges::min_element(next, enemies.end(), {}, sqrDistance));
        chain.targets.emplace_back(*next);
        chain.points.push_back((*next)->GetTransform().Position());
    }
    return chain;
}

std::vector<Vec2> LightningEffectRenderer::ApplyNoiseToPoints(const std::vector<Vec2>& points) const {
    std::vector<Vec2> jittered = points;
    // The first and last points stay put, so fewer than three points come back as they were.
    // Writing `i + 1 <` keeps the unsigned size from wrapping when the list is empty.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec2 along = Normalized(points[i + 1] - points[i - 1]);
        // The swing runs from -1 to 1. The index shifts the phase from point to point, and the
        // clock changes the shape between redraws.
        const auto swing = static_cast<float>(std::sin(noiseFrequency * i + kJitterSpeed * Time::Now()));
        jittered[i] += Vec2{along.y, -along.x} * noiseAmplitude * swing;
    }
    return jittered;
}

Routine LightningEffectRenderer::IEBolt(Chain chain, float dmgPerHit) {
    std::vector<Vec2> reached;
    // Step 0 draws just the start, so the first hit comes one interval later. With 0.1 s and five
    // targets, the hits fall at about 0.1 to 0.5 s and the line goes at about 0.8 s.
    for (size_t i = 0; i < chain.points.size(); ++i) {
        reached.push_back(chain.points[i]);
        lineRenderer->SetPositions(Zigzag(ApplyNoiseToPoints(reached), noiseAmplitude));
        if (i > 0) Strike(chain.targets[i - 1].Get(), chain.points[i], dmgPerHit);
        co_await Seconds{intervalBetweenTargets};
    }
    co_await kAfterglow;
    ClearLine();
}

void LightningEffectRenderer::Strike(ITargetAble* target, Vec2 point, float damage) const {
    // An enemy can die while the bolt is on its way. It is then skipped, though the line still
    // runs through the point where it stood.
    if (!target || target->IsDie()) return;
    WzPool::Spawn(hitVfx, point, 0, BattleController::Instance().VfxHolder());
    BattleUtils::MakeDamageBySkill(damage, *target, 1);
}

void LightningEffectRenderer::Describe(Fields& fields) {
    fields("width", width);
    fields("noiseAmplitude", noiseAmplitude);
    fields("noiseFrequency", noiseFrequency);
    fields.Optional("lineMaterial", lineMaterial);
    fields.Optional("lineRenderer", lineRenderer);
    fields.Optional("hitVfx", hitVfx);
    fields("intervalBetweenTargets", intervalBetweenTargets);
    fields("maxBounces", maxBounces);
}

void LightningEffectRenderer::OnLoaded() {
    // Falls back to the renderer on the same object; `Awake` uses the field without a null test.
    if (!lineRenderer) lineRenderer = GetObject().GetComponent<LineRenderer>();
}

void LightningEffectRenderer::Check(Checker& checker) const {
    checker.Require(lineRenderer != nullptr, "lineRenderer", "is missing, and the object has none");
}

void LightningEffectRenderer::Awake() {
    ClearLine();
    lineRenderer->SetStartWidth(width);
    lineRenderer->SetEndWidth(width);
    if (lineMaterial) lineRenderer->SetMaterial(*lineMaterial);
}

}  // namespace tuskwatch
