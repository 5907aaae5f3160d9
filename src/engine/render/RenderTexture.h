#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Bitmap.h"

namespace tuskwatch {

class Framebuffer;

/// A picture that cameras can draw into instead of the screen. It must go before the window does.
class RenderTexture final : public Entity {
public:
    /// Raises when the size is empty or more than the GPU can hold.
    explicit RenderTexture(Vec2Int size);
    ~RenderTexture() override;

    Vec2Int Size() const { return _size; }
    /// With straight alpha; transparent where nothing was drawn, and everywhere in a runtime that does not draw.
    Bitmap ReadPixels() const;

private:
    friend class RenderSystem;

    Vec2Int _size;
    std::unique_ptr<Framebuffer> _framebuffer;
};

}  // namespace tuskwatch
