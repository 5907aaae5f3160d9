/*
 * Works out what a player could tap or read at this moment, asking the engine afresh on each call
 * and keeping no state. Buttons() probes points on screen for each button that is running and
 * interactable, and Reaches() searches that list by name. Shows() goes through the shown texts
 * instead and matches any part of one.
 */
#include "lab/Sight.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Scenes.h"

namespace tuskwatch::Sight {

namespace {

// Tries 25 points row by row, the centre first because both shares start at 0.5. For a rectangle
// at (100, 200) of size 200 by 100 that is (200, 250), then (160, 250). A point counts only if the
// event system names this very object there, so a button that is wholly covered or off screen
// gives nullopt.
std::optional<Vec2> PointThatReaches(const Object& object, const Rect& rect) {
    constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    const Rect screen{Vec2{0}, Vec2(Runtime::Current().GetDevice().screen)};
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 point = rect.min + rect.Size() * Vec2{x, y};
            if (screen.Contains(point) && EventSystem::ReachedAt(point) == &object) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<ReachableButton> Buttons() {
    std::vector<ReachableButton> buttons;
    for (const Button* button : Scenes::FindAll<Button>()) {
        const LayoutRect* layout = button->GetTransform().AsRect();
        if (!layout || !button->IsRunning() || !button->IsInteractable()) continue;
        const Object& object = button->GetObject();
        const std::optional<Rect> rect = ScreenRectOf(object, BoxAround(layout->ToWorld(), layout->LocalRect()));
        if (const auto at = rect ? PointThatReaches(object, *rect) : std::nullopt) {
            buttons.push_back({object.Name(), *rect, *at});
        }
    }
    return buttons;
}

bool Reaches(std::string_view button) {
    return std::ranges::count(Buttons(), button, &ReachableButton::name) > 0;
}

bool Shows(std::string_view text) {
    return std::ranges::any_of(ShownTexts(),
                               [text](const ShownText& shown) { return shown.text.find(text) != std::string::npos; });
}

Vec2 Flipped(Vec2 point) {
    return {point.x, Runtime::Current().GetDevice().screen.y - point.y};
}

}  // namespace tuskwatch::Sight
