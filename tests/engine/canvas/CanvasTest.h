#pragma once

#include <fmt/core.h>

#include "engine/input/Pointer.h"
#include "engine/scene/LayoutRect.h"
#include "support/RuntimeTest.h"

namespace tuskwatch {

/// A camera and a screen canvas. On the default screen, a canvas point is a screen point less `kMiddle`.
template <class Base = RuntimeTest>
class CanvasTest : public Base {
protected:
    static constexpr Vec2 kMiddle{540, 1080};

    /// `children` are the members of the canvas's "children".
    void Show(const std::string& children) {
        this->Spawn(R"({"position": [100, 0], "components": {"Camera": {"depth": 1, "layers": [5]}}})");
        canvas = &this->Spawn(fmt::format(
            R"({{"layer": 5, "rect": {{}}, "components": {{"Canvas": {{}}, "CanvasScaler": {{}}}}, "children": {{{}}}}})",
            children));
    }

    Object& At(std::string_view path) { return *Ref<Object>(canvas->FindChild(path)); }

    template <class T>
    T& Get(std::string_view path) {
        return *Ref<T>(At(path).template GetComponent<T>());
    }

    void Tap(Vec2 canvasPoint) {
        Pointer::Get().Down(0, kMiddle + canvasPoint);
        Pointer::Get().Up(0, kMiddle + canvasPoint);
        this->Frames();
    }

    Ref<Object> canvas;
};

}  // namespace tuskwatch
