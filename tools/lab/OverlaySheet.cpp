/*
 * Captures screen overlays into one contact sheet, a row for each show and eight frames across.
 * OverlaySheet instantiates the template on a world-space canvas, gets from Shows the closures
 * that start the overlays, and runs them in turn while the session's clock advances. The template
 * must come before Shows, which looks the overlays up through their instances.
 */
#include "lab/OverlaySheet.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Content.h"
#include "engine/scene/LayoutRect.h"
#include "lab/ContactSheet.h"
#include "lab/Session.h"
#include "ui/overlays/FlashPanelMediator.h"
#include "ui/overlays/Loading.h"
#include "ui/overlays/LoadingScreen.h"
#include "ui/overlays/UITransition.h"

namespace tuskwatch {
namespace {

constexpr int kFramesInARow = 8;
constexpr Vec2 kReference{1080, 2160};
constexpr float kWorldUnitsPerPixel = 0.01f;

struct Show {
    std::string name;
    float secondsBetweenFrames = 0;
    Action begin;
};

/// It stands in the world, since a canvas in screen space would take the square shape of a cell.
LayoutRect& ScreenShapedCanvas() {
    const Vec2 screen = Runtime::Current().GetDevice().screen;
    const Vec2 shares = screen / kReference;
    const Value document = Value::Parse(R"({
        "rect": {}, "components": {"Canvas": {"space": "World", "sortingLayer": "Effects"}, "RectClip": {}}})");
    LayoutRect& rect = TemplateAsset("canvas", document).Instantiate().GetRect();
    // Dividing by the smaller share keeps the screen's proportions and lets neither side fall
    // below kReference. A 1080 by 1920 screen has shares of 1 and 0.889, so the canvas is 1215 by
    // 2160, or 12.15 by 21.6 world units once scaled.
    rect.SetSize(screen / std::min(shares.x, shares.y));
    rect.SetLocalScale(kWorldUnitsPerPixel);
    return rect;
}

std::vector<Show> Shows() {
    std::vector<Show> shows;
    FlashPanelMediator& cover = FlashPanelMediator::Instance();
    for (const Material& look : cover.imMats) {
        // The closure refers to the mediator and its material in place, so imMats must not change
        // while the list is in use.
        shows.push_back({NameOf(look.values.wipe), cover.timeFadeIn / kFramesInARow, [&cover, &look] {
                             cover.flashIm->SetMaterial(look);
                             cover.RunFlash();
                         }});
    }
    UITransition& transition = UITransition::Instance();
    shows.push_back({"transition", 2 * transition.transitionDuration / kFramesInARow,
                     [&transition] { transition.Transition(nullptr, nullptr); }});
    shows.push_back({"doors", 0.23f, [] { LoadingScreen::Instance().Open().StartShowShortTime(); }});
    shows.push_back({"spinner", 0.07f, [] { Loading::Open(false); }});
    return shows;
}

}  // namespace

Bitmap OverlaySheet(Session& session, const std::string& key) {
    LayoutRect& canvas = ScreenShapedCanvas();
    Content::Get().LoadTemplate(key).Instantiate(&canvas);
    const std::vector<Show> shows = Shows();
    ContactSheet sheet({kFramesInARow, std::ssize(shows)}, canvas.WorldRect());
    for (int row = 0; row < std::ssize(shows); ++row) {
        shows[row].begin();
        for (int column = 0; column < kFramesInARow; ++column) {
            // The wait precedes the capture, so a fade-in of 0.8 s is taken at about 0.1 s, 0.2 s
            // and so on up to 0.8 s.
            session.Wait(shows[row].secondsBetweenFrames);
            sheet.Capture({column, row}, shows[row].name);
        }
        session.Wait(1);
    }
    return sheet.Picture();
}

}  // namespace tuskwatch
