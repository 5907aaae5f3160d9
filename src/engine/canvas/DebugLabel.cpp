/*
 * Keeps one label object, made at the first call and reused, that draws only in the frame in which
 * it was last shown. ShowDebugLabel stores the text and the frame number, and Draw compares that
 * number with the current one, so the label vanishes when the calls stop. A second call in the
 * same frame replaces the first text.
 */
#include "engine/canvas/DebugLabel.h"

#include <limits>

#include "engine/canvas/text/TextBlock.h"
#include "engine/flow/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace tuskwatch {
namespace {

constexpr int kLastLayer = 31;

class DebugLabel : public Renderer, private TextBlock {
public:
    DebugLabel() {
        SetSortingLayer(SortingLayer::Overlay);
        SetSortingOrder(std::numeric_limits<int16_t>::max());
        SetStyle({.font = &Font::Load(Font::kBody), .align = TextAlign::Left, .verticalAlign = TextVerticalAlign::Top});
    }

    void Show(std::string text, float size, Color color) {
        SetText(std::move(text));
        SetFontSize(size);
        _color = color;
        _frame = Time::FrameCount();
    }

    void Draw(DrawList& list) override {
        if (_frame != Time::FrameCount()) return;
        const Device& device = Runtime::Current().GetDevice();
        const Rect& view = list.Visible();
        // Maps screen pixels onto the visible world: a view 10 units wide on a screen of 1000
        // pixels gives a scale of 0.01.
        PaintText(list, Affine::From(view.min, 0, view.Size() / Vec2(device.screen)), device.SafeArea(), _color);
    }

private:
    Color _color;
    int64_t _frame = -1;
};

}  // namespace

void ShowDebugLabel(std::string text, float size, Color color) {
    const std::vector<Camera*> cameras = Camera::All();
    if (cameras.empty()) return;
    Ref<DebugLabel>& label = Runtime::Local<Ref<DebugLabel>>();
    if (!label) label = &Object::Create("DebugLabel").AddComponent<DebugLabel>();
    int layer = 0;
    while (layer < kLastLayer && !cameras.back()->Sees(layer)) ++layer;
    label->GetObject().SetLayer(layer);
    label->Show(std::move(text), size, color);
}

}  // namespace tuskwatch
