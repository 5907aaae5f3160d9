#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

/// An upright, orthographic view centred on its object.
/// Viewport points run from (0, 0) at the bottom left to (1, 1); screen points are pixels from the bottom left.
class Camera final : public Component {
public:
    /// The running camera that is marked as the main one, or null.
    static Camera* Main();
    /// The running cameras in the order they draw: by rising depth.
    static std::vector<Camera*> All();
    /// The last of them that sees the object layer, or null.
    static Camera* Seeing(int layer);

    /// Half the view's height, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Width over height: that of its target, unless one was set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    bool Sees(int layer) const { return (_layerMask >> layer & 1) != 0; }
    void SetLayerMask(uint32_t mask) { _layerMask = mask; }
    /// None: it draws over what is there.
    const std::optional<Color>& ClearColor() const { return _clearColor; }
    void SetClearColor(std::optional<Color> color) { _clearColor = color; }
    /// Null: the screen.
    RenderTexture* TargetTexture() const { return _target; }
    void SetTargetTexture(RenderTexture* target) { _target = target; }

    /// What it sees of the world.
    Rect View() const;
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;

    /// Draws into its target now.
    void Render();

    void Describe(Fields& fields) override;
    void Check(Checker& check) const override;
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 PixelSize() const;

    float _orthographicSize = 9.6f;
    int _depth = 0;
    bool _main = false;
    std::vector<int> _layers;  ///< as authored; none stands for all
    uint32_t _layerMask = ~0u;
    std::optional<Color> _clearColor;
    std::optional<float> _aspect;
    Ref<RenderTexture> _target;
};

}  // namespace tuskwatch
