/*
 * Gives a render texture its framebuffer if the render system is attached when it is made; one
 * made earlier stays without, and reads as blank.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/gl/Framebuffer.h"

namespace tuskwatch {

RenderTexture::RenderTexture(Vec2Int size) : _size(size) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("A render texture needs a width and a height");
    if (RenderSystem::Get().IsAttached()) _framebuffer = std::make_unique<Framebuffer>(size);
}

RenderTexture::~RenderTexture() = default;

Bitmap RenderTexture::ReadPixels() const {
    if (!_framebuffer) return Bitmap(_size);
    Bitmap bitmap = Framebuffer::Read(_framebuffer.get(), _size);
    // The framebuffer's colours are multiplied by their alpha; callers get them straight.
    bitmap.Unpremultiply();
    return bitmap;
}

}  // namespace tuskwatch
