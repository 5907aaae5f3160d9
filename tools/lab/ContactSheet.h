#pragma once

#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/RenderTexture.h"

namespace tuskwatch {

class Camera;
class WorldText;

/// Finds the part of a stage in which anything is ever drawn. It goes by pixels: renderers' bounds are loose.
class Framing {
public:
    explicit Framing(const Rect& stage);

    /// Widens the view to all that is drawn now.
    void TakeIn();
    /// With a margin; the whole stage when nothing was seen.
    Rect View() const;

private:
    RenderTexture _picture;
    Ref<Camera> _camera;
    std::optional<Rect> _seen;
};

/// A grid of square, captioned pictures of the world. The runtime must be drawing.
class ContactSheet {
public:
    /// Every cell shows all of `view`.
    ContactSheet(Vec2Int cells, const Rect& view);

    /// Draws the world as it is now into a cell, counted from the top left.
    void Capture(Vec2Int cell, std::string caption);
    const Bitmap& Picture() const { return _picture; }

private:
    Bitmap _picture;
    RenderTexture _cell;
    Ref<Camera> _camera;
    Ref<WorldText> _caption;
};

}  // namespace tuskwatch
