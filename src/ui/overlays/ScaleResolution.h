#pragma once

#include "engine/scene/Component.h"

namespace tuskwatch {

/// Enlarges its object on screens that are wider than the shape it was drawn for.
class ScaleResolution : public Component {
public:
    float baseWidth = 1920;
    float baseHeight = 1080;

    void Describe(Fields& fields) override;
    void Check(Checker& check) const override;
    void Start() override;
};

}  // namespace tuskwatch
