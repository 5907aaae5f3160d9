#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class WorldText;

/// A damage number: it rises and grows, waits, sinks and shrinks away, and goes back to the pool.
class DamageTextTween : public Component {
public:
    Ref<WorldText> text;
    float moveDistance = 1;  ///< world units
    float scaleFactor = 1.5f;
    float moveDuration = 0.5f;  ///< seconds, each way
    float waitDuration = 1;

    void SpawnDamageText(Vec2 spawnPos, const std::string& damageValue, Color color, bool isCrit);

    void Describe(Fields& fields) override;

private:
    Sequence _sequence;
};

}  // namespace tuskwatch
