#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Sorting.h"
#include "engine/scene/RunList.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

class Camera;
class Renderer;
struct AtlasPage;

/// Draws what the cameras see. Until it is attached to a window it draws nothing and decodes no picture.
class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();
    static RenderSystem& Get() { return Runtime::Local<RenderSystem>(); }

    /// Starts drawing into the current GL context, which must outlive the runtime. `pixels` is the size of its
    /// surface; the device's screen is stretched over it. Call it again when that size changes.
    void Attach(Vec2Int pixels);
    bool IsAttached() const { return _gpu != nullptr; }
    /// Pictures show at their full size on a surface this high. One that is attached at half that height or less
    /// keeps them at half their size: sharp unless blown up. Call it before anything is drawn; 0, the default, keeps
    /// all.
    void SetFullDetailHeight(int pixels);
    /// Whether `Phase::Draw` calls `DrawFrame`, as it does at first.
    void SetDrawsEveryFrame(bool draws) { _drawsEveryFrame = draws; }

    /// Has every camera draw. Showing the result is the window's business.
    void DrawFrame();
    void Render(const Camera& camera);
    /// What was last drawn, opaque. Call it before the window presents.
    Bitmap ReadScreen() const;
    /// Brings the page to the GPU ahead of its first use.
    void Upload(AtlasPage& page);
    /// Brings the page to the GPU ahead of its first use without holding up a frame: it is decoded on another thread
    /// and uploaded in a later frame, with a few others at most. Through `SpriteAtlas::Prepare`.
    void Prepare(AtlasPage& page);
    /// Whether pages that were prepared are not all on the GPU yet.
    bool IsPreparing() const;
    /// Waits until the GPU has done all that it was asked.
    void Finish() const;
    /// Since the last `DrawFrame` began.
    int DrawCalls() const { return _drawCalls; }

private:
    friend class Renderer;
    struct Gpu;

    void CollectVisible(const Camera& camera);
    void RequestNewAtlases();

    RunList<Renderer> _renderers;
    std::vector<std::pair<SortKey, Renderer*>> _visible;
    std::unique_ptr<Gpu> _gpu;
    Vec2Int _pixels{0};
    int _drawCalls = 0;
    int _fullDetailHeight = 0;
    bool _drawsEveryFrame = true;
};

}  // namespace tuskwatch
