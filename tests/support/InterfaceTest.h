/*
 * Gives interface tests a small scene built from the game's own templates. SetUp writes the scene
 * into the in-memory content, and OpenScene restarts the runtime and loads it. Place then puts a
 * piece of interface on the canvas, and OnScreen tells where it is drawn.
 */
#pragma once

#include "core/ObjectFinder.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "support/GameTest.h"

namespace tuskwatch {

/// The game's services, cameras, counters and toasts round a bare canvas: no screens and no battle.
class InterfaceTest : public GameTest {
protected:
    void SetUp() override {
        // Content outlives a restart, so this is written once and OpenScene can be called again
        // for a fresh scene. OpenScene also does the restart that the base SetUp would have done.
        content->files["scenes/Bare"] = R"({"children": {
            "services": {"extends": "templates/main/services"},
            "cameras": {"extends": "templates/main/cameras"},
            "interface": {"layer": 5, "rect": {},
                "components": {"Canvas": {}, "CanvasScaler": {}, "MultiResolution": {"canvasScaler": "."}, "ObjectFinder": {"objects": [
                    {"type": "PopupHolder", "transform": "popups"}, {"type": "ScreenHolder", "transform": "screens"}]}},
                "children": {
                    "screens": {"rect": {"inset": 0}},
                    "popups": {"rect": {"inset": 0}},
                    "counters": {"extends": "templates/main/counters"},
                    "toasts": {"extends": "templates/main/toasts"}}}}})";
        OpenScene();
    }

    void OpenScene() {
        Restart();
        Scenes::Get().Load("Bare");
        Frames();
    }

    /// A started instance of the JSON on the canvas, behind the popups.
    template <class T>
    T& Place(const std::string& json) {
        // The scene's ObjectFinder maps ScreenHolder to "screens", which comes before "popups"
        // among the canvas's children.
        Object& placed = Spawn(json, ObjectFinder::GetObject(ObjectID::ScreenHolder));
        Frames();
        return Template<T>::Of(placed);
    }

    static Rect OnScreen(const Component& shown) {
        return ScreenRectOf(shown.GetObject(), shown.GetRect().WorldRect()).value();
    }
};

}  // namespace tuskwatch
