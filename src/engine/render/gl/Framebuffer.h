#pragma once

#include "engine/render/Bitmap.h"

namespace tuskwatch {

/// A colour buffer on the GPU, transparent at first. Where one is asked for, null stands for the window's.
class Framebuffer {
public:
    explicit Framebuffer(Vec2Int size);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    static void Bind(const Framebuffer* target, Vec2Int size);
    /// Fills the bound one.
    static void Clear(Color color);
    static Bitmap Read(const Framebuffer* source, Vec2Int size);

private:
    unsigned _framebuffer = 0;
    unsigned _colors = 0;
};

}  // namespace tuskwatch
