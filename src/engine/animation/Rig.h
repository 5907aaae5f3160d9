#pragma once

#include "engine/animation/RigPlayer.h"
#include "engine/render/Renderer.h"

namespace tuskwatch {

/// A cut-out figure in the world, standing on its object's position.
class Rig final : public Renderer, public RigPlayer {
public:
    /// The tint.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    std::optional<Rect> Bounds() const override;
    void Draw(DrawList& list) override;

    void Describe(Fields& fields) override;
    void OnLoaded() override { SetData(Data()); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color;
};

}  // namespace tuskwatch
