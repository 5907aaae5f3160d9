/*
 * Wraps a GL framebuffer with one RGBA8 renderbuffer, and binds, clears and reads either it or the
 * window's. Colours are stored premultiplied. Binding also sets the viewport, and both
 * construction and Read leave their target bound.
 */
#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>

namespace tuskwatch {

Framebuffer::Framebuffer(Vec2Int size) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (std::max(size.x, size.y) > largest) {
        throw std::invalid_argument(fmt::format("A render texture is at most {} pixels on a side", largest));
    }
    glGenRenderbuffers(1, &_colors);
    glBindRenderbuffer(GL_RENDERBUFFER, _colors);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &_framebuffer);
    // Attaching and clearing act on the bound framebuffer, so this has to come before both.
    Bind(this, size);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colors);
    Clear(kBlack.WithAlpha(0));
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_colors);
}

void Framebuffer::Bind(const Framebuffer* target, Vec2Int size) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->_framebuffer : 0);
    glViewport(0, 0, size.x, size.y);
}

void Framebuffer::Clear(Color color) {
    // Half-transparent red (1, 0, 0, 0.5) is cleared to (0.5, 0, 0, 0.5), which matches the
    // blending in MeshPainter.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap Framebuffer::Read(const Framebuffer* source, Vec2Int size) {
    Bitmap bitmap(size);
    Bind(source, size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    // GL returns the bottom row first, so rows are swapped end for end. With 5 rows, 0 trades with
    // 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y + 1), bitmap.At(0, size.y - 1 - y));
    }
    return bitmap;
}

}  // namespace tuskwatch
