/*
 * Opens an SDL window with an OpenGL ES context, or an offscreen one, and closes both again. The
 * constructor works in a fixed order: video driver, size, context attributes, window, context,
 * swap interval. Each step relies on those before it, and a failure after the driver has started
 * goes through `Close` before it throws.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <malloc.h>

#include "engine/platform/QuietLibraries.h"
#include "engine/render/Bitmap.h"

namespace tuskwatch {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr Vec2Int kFallbackSize{540, 1080};

Vec2Int UprightSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFallbackSize;
    // A usable desktop of 1920x1040 gives 956 / 2 = 478, so a window of 478x956. On a narrow
    // desktop its width is the limit instead.
    const int width = std::min(desktop.w, static_cast<int>(desktop.h * kShareOfDesktop) / 2);
    return {width, 2 * width};
}

/// Every picture that is decoded for the window needs a few buffers of some megabytes. Taking those from the system
/// anew each time costs more than the decoding does.
void KeepFreedBuffers() {
#ifdef __GLIBC__
    // Blocks under 12 MiB now come from the heap instead of a mapping of their own, and up to 24
    // MiB free at its top is kept for the next picture.
    mallopt(M_MMAP_THRESHOLD, 12 << 20);
    mallopt(M_TRIM_THRESHOLD, 24 << 20);
#endif
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before.
void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

Window::Window(const std::string& title, Vec2Int size, Mode mode) {
    const QuietLibraries quiet;
    // The override priority lets the mode win over a driver named in the environment.
    if (mode == Mode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    }
    const bool hasDisplay = std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
    // Left to choose, SDL falls back on drawing where nobody can see it.
    if (!hasDisplay && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        Close();
        throw std::runtime_error("There is no display to open a window on.");
    }
    if (size == Vec2Int{0}) size = UprightSize();
    KeepFreedBuffers();
    AskForContext();
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        // Copied first, since the SDL calls in `Close` may replace the message. `Close` is called
        // by hand because the destructor does not run when a constructor throws.
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error(fmt::format("The game needs OpenGL ES 3.0, which is not available ({}).", reason));
    }
    // Stays false offscreen, where no display sets the pace.
    _verticalSync = hasDisplay && SDL_GL_SetSwapInterval(1) == 0;
}

Window::~Window() {
    Close();
}

void Window::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2Int Window::Size() const {
    Vec2Int size{0};
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

Vec2Int Window::PixelSize() const {
    Vec2Int size{0};
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

void Window::SetIcon(const Bitmap& icon) {
    // SDL expects straight alpha. The surface borrows the bytes of this copy, which must therefore
    // outlive it.
    Bitmap straight = icon;
    straight.Unpremultiply();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.bytes.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

}  // namespace tuskwatch
