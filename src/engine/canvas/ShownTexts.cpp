/*
 * Gathers canvas texts, then world texts, through one shared filter that finds the screen
 * rectangle and drops what is off the screen, without width, faded out or empty. Canvas texts must
 * first pass tests that world texts have no need of: a running canvas, the groups' alpha and the
 * clip.
 */
#include "engine/canvas/ShownTexts.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/WorldText.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Scenes.h"

namespace tuskwatch {

std::vector<ShownText> ShownTexts() {
    const Rect screen{Vec2{0}, Vec2(Runtime::Current().GetDevice().screen)};
    std::vector<ShownText> shown;
    const auto add = [&](const auto& text, const Rect& world) {
        const std::optional<Rect> rect = ScreenRectOf(text.GetObject(), world);
        if (!rect || !Overlap(*rect, screen) || rect->Size().x <= 0 || text.Alpha() <= 0) return;
        if (std::string plain = text.PlainText(); !plain.empty()) shown.push_back({std::move(plain), *rect});
    };

    for (const Text* text : Scenes::FindAll<Text>()) {
        const auto* canvas = text->GetObject().GetComponentInParent<Canvas>();
        if (!text->IsRunning() || !canvas || !canvas->IsRunning()) continue;
        // The text's own alpha is tested in the filter; this one comes from what surrounds it.
        const CanvasState state = CanvasState::Of(text->GetObject());
        // Measures the laid-out lines, not the rectangle, which they may not fill.
        const Rect world = BoxAround(text->GetTransform().ToWorld(), text->Layout().bounds);
        if (state.alpha > 0 && (!state.clip || Overlap(*state.clip, world))) add(*text, world);
    }
    for (const WorldText* text : Scenes::FindAll<WorldText>()) {
        if (text->IsRunning()) add(*text, text->WorldRect());
    }
    return shown;
}

}  // namespace tuskwatch
