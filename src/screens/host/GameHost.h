#pragma once

#include "engine/scene/Component.h"

namespace tuskwatch {

/// Ties the battle to the game around it: gold, the result popup, the tutorial, and the quests that count its deaths.
class GameHost : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tuskwatch
