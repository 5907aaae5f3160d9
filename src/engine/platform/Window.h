#pragma once

#include <string>

#include "engine/base/Math.h"

struct SDL_Window;

namespace tuskwatch {

struct Bitmap;

/// The surface that the game draws on, with an OpenGL ES 3.0 context that is current for as long as it lives.
/// Make it before the runtime, then `RenderSystem::Get().Attach(window.PixelSize())`.
class Window {
public:
    enum class Mode {
        Visible,
        Offscreen,  ///< needs no display
    };

    /// A size of zero asks for 1:2, as tall as fits the desktop.
    /// Raises `std::runtime_error`, with a sentence for the player, when there is no display or no usable GL.
    Window(const std::string& title, Vec2Int size, Mode mode);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In the units that pointer events come in.
    Vec2Int Size() const;
    Vec2Int PixelSize() const;
    /// From premultiplied pixels, as an atlas holds them.
    void SetIcon(const Bitmap& icon);
    /// Shows what was drawn.
    void Present();
    /// Whether `Present` waits for the display; if not, the caller paces the frames.
    bool HasVerticalSync() const { return _verticalSync; }
    SDL_Window* Handle() const { return _window; }

private:
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _verticalSync = false;
};

}  // namespace tuskwatch
