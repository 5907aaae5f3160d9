/*
 * Draws each camera's view to the screen or to its render texture. `DrawFrame` clears the screen
 * and calls `Render` for each camera, which collects the visible renderers in sort order, lets
 * them fill one draw list, then uploads textures and paints the mesh. The state on the GPU lives
 * in `_gpu`; while that is null, drawing and uploading do nothing and `ReadScreen` raises.
 */
#include "engine/render/RenderSystem.h"

#include "engine/flow/Guard.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/MeshPainter.h"
#include "engine/render/gl/TextureStore.h"
#include "engine/scene/Object.h"

namespace tuskwatch {

// `textures` has to stay the first member: the list and the painter are built on it, and it is
// destroyed after them.
struct RenderSystem::Gpu {
    explicit Gpu(int topLevel) : textures(topLevel) {}

    TextureStore textures;
    DrawList list{textures};
    MeshPainter painter{textures};
};

RenderSystem::RenderSystem() {
    Runtime::Current().On(Phase::Draw, [this] {
        if (_drawsEveryFrame) DrawFrame();
    });
}

RenderSystem::~RenderSystem() = default;

// With a full detail height of 2160, a surface 1080 high passes 2 * 1080 <= 2160 and starts at
// level 1; one 1081 high starts at level 0. A later call only changes the size, since the level is
// chosen when `Gpu` is made.
void RenderSystem::Attach(Vec2Int pixels) {
    // The full size would show only where a picture is blown up; the level below takes a quarter of the memory.
    if (!_gpu) _gpu = std::make_unique<Gpu>(_fullDetailHeight > 0 && 2 * pixels.y <= _fullDetailHeight ? 1 : 0);
    _pixels = pixels;
}

void RenderSystem::SetFullDetailHeight(int pixels) {
    _fullDetailHeight = pixels;
    if (!_gpu) return;
    // `Attach` leaves an existing `Gpu` alone, so it has to go first for the new height to count.
    _gpu.reset();
    Attach(_pixels);
}

void RenderSystem::DrawFrame() {
    if (!_gpu) return;
    _drawCalls = 0;
    _gpu->textures.BeginFrame();
    Framebuffer::Bind(nullptr, _pixels);
    Framebuffer::Clear(kBlack);
    for (const Camera* camera : Camera::All()) Render(*camera);
    RequestNewAtlases();
}

void RenderSystem::Render(const Camera& camera) {
    const RenderTexture* target = camera.TargetTexture();
    // A texture made before the system was attached has no framebuffer, so its camera is passed
    // over.
    if (!_gpu || (target && !target->_framebuffer)) return;
    const Vec2Int pixels = target ? target->Size() : _pixels;

    CollectVisible(camera);
    _gpu->list.Begin(camera.View(), pixels);
    for (const auto& visible : _visible) {
        Renderer* renderer = visible.second;
        Guarded(renderer, [&] { renderer->Draw(_gpu->list); });
        // One that raised may have left its clips behind.
        _gpu->list.PopAllClips();
    }

    // Brings over the pages that the renderers have just used, as in `Upload`, so it must come
    // before `Paint`.
    _gpu->textures.Flush();
    Framebuffer::Bind(target ? target->_framebuffer.get() : nullptr, pixels);
    // Without a clear colour, the camera draws over what is already in the target.
    if (camera.ClearColor()) Framebuffer::Clear(*camera.ClearColor());
    _gpu->painter.Paint(_gpu->list.GetMesh(), camera.View());
    _drawCalls += static_cast<int>(_gpu->list.GetMesh().batches.size());
}

void RenderSystem::CollectVisible(const Camera& camera) {
    const Rect view = camera.View();
    _visible.clear();
    _renderers.ForEach([&](Renderer& renderer) {
        if (!camera.Sees(renderer.GetObject().Layer())) return;
        const std::optional<Rect> bounds = renderer.Bounds();
        if (!bounds || Overlap(*bounds, view)) _visible.emplace_back(renderer.GetSortKey(), &renderer);
    });
    // The serial numbers in the keys settle ties, so an unstable sort still gives the same order
    // every frame.
    std::sort(_visible.begin(), _visible.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void RenderSystem::RequestNewAtlases() {
    for (const SpriteAtlas* atlas : _gpu->textures.TakeNewAtlases()) {
        SpriteAtlas::OnRequested().Dispatch(atlas->Name(), [](const SpriteAtlas* answer) {
            if (answer) answer->Preload();
        });
    }
}

Bitmap RenderSystem::ReadScreen() const {
    if (!_gpu) throw std::logic_error("There is no screen to read: nothing is being drawn");
    Bitmap bitmap = Framebuffer::Read(nullptr, _pixels);
    // Alpha is every fourth byte, starting at index 3.
    for (size_t i = 3; i < bitmap.bytes.size(); i += 4) bitmap.bytes[i] = 255;
    return bitmap;
}

void RenderSystem::Upload(AtlasPage& page) {
    if (!_gpu) return;
    _gpu->textures.Use(page);
    _gpu->textures.Flush();
}

void RenderSystem::Prepare(AtlasPage& page) {
    if (_gpu) _gpu->textures.Prepare(page);
}

bool RenderSystem::IsPreparing() const {
    return _gpu && _gpu->textures.IsPreparing();
}

void RenderSystem::Finish() const {
    if (_gpu) MeshPainter::Finish();
}

}  // namespace tuskwatch
