#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/effects/OverLife.h"

namespace tuskwatch {

/// Where particles are born: inside an ellipse, on its rim, or inside a box.
TUSKWATCH_ENUM(EmitterShape, Circle, Ring, Box);

/// All that is authored about a particle system. docs/drawing.md explains each field.
struct ParticleSettings {
    struct Burst {
        float time = 0;
        int count = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields);
    void Check(Checker& check) const;

    float duration = 1;
    float startDelay = 0;
    bool loop = false;
    bool prewarm = false;
    bool playOnEnable = true;
    bool hideWhenFinished = false;
    bool worldSpace = false;
    float rate = 0;
    float rateOverDistance = 0;
    std::vector<Burst> bursts;
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Circle;
    Vec2 shapeSize{0};
    Spread lifetime{1, 1};
    Spread speed;
    float direction = 90;
    float spread = 360;
    bool radial = false;
    Vec2 velocityScale{1};
    Vec2 gravity{0};
    float drag = 0;
    Vec2 sway{0};
    float swayFrequency = 1;

    std::vector<const Sprite*> sprites;
    bool animate = false;
    Spread size{1, 1};
    Vec2 sizeScale{1};
    OverLife<float> sizeOverLife;
    Spread rotation;
    Spread spin;
    bool alignToVelocity = false;
    float stretch = 0;
    std::vector<Color> colors;
    OverLife<Color> colorOverLife;
    OverLife<float> alphaOverLife;
};

}  // namespace tuskwatch
