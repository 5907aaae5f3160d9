#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/ShownTexts.h"

/// What a player could see and touch on the current runtime's screen. Rectangles are in screen points.
namespace tuskwatch::Sight {

struct ReachableButton {
    std::string name;
    Rect rect;
    Vec2 at;  ///< a point where a tap reaches it: its centre, unless that is covered
};

std::vector<ReachableButton> Buttons();
/// A tap would reach a button of that name.
bool Reaches(std::string_view button);
/// A shown text contains it.
bool Shows(std::string_view text);

/// Scripts and dumps count pixels from the top left, as a picture does. This converts either way.
Vec2 Flipped(Vec2 point);

}  // namespace tuskwatch::Sight
