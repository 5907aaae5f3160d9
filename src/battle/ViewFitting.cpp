/*
 * Adapts authored positions to the actual screen, once on waking, from the values CameraController
 * has measured. FightViewFit may raise the marker of a view, and WaitingViewFit shifts each part
 * by its share of the extra depth at the bottom. Both need CameraController::Awake to have run
 * before their own.
 */
#include "battle/ViewFitting.h"

#include <algorithm>

#include "battle/CameraController.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void FightViewFit::Describe(Fields& fields) {
    fields.Required("boardBottom", boardBottom);
    fields.Required("backdropTop", backdropTop);
}

void FightViewFit::Check(Checker& checker) const {
    checker.Require(backdropTop > boardBottom, "backdropTop", "must lie above the board's bottom");
}

void FightViewFit::Awake() {
    const CameraController& cameras = CameraController::Instance();
    Transform& marker = GetTransform();
    // The camera stands offsetY below the marker, and its view reaches from bottomBound to topBound about it.
    const float onBoard = boardBottom - cameras.bottomBound + cameras.offsetY;
    const float underTop = backdropTop - cameras.topBound + cameras.offsetY;
    const float authored = marker.Position().y;
    // onBoard puts the view's lower edge on boardBottom and underTop puts its upper edge on
    // backdropTop. The lower of the two wins, but the marker never drops below its authored place:
    // 6 and 5 with an authored 3 give 5, with an authored 7 they give 7.
    marker.SetPosition({marker.Position().x, std::max(authored, std::min(onBoard, underTop))});
}

void WaitingViewFit::Describe(Fields& fields) {
    fields("parts", parts);
    fields("shares", shares);
}

void WaitingViewFit::Check(Checker& checker) const {
    checker.Require(parts.size() == shares.size(), "shares", "needs one for each part");
}

float WaitingViewFit::ExtraDepth() {
    const CameraController& cameras = CameraController::Instance();
    const float referenceBottom = -cameras.orthographicSize;
    // Both bottoms are taken for a marker at a y of 0. With an offsetY of 0.67, a bottomBound of
    // -10.67 and a bottom inset of 0.3 this is -11.04, and against -9.6 the depth is 1.44. On the
    // reference screen an inset makes the depth negative, which raises the parts.
    const float safeBottom = -cameras.offsetY + cameras.bottomBound + cameras.safeAreaWorldInsets.x;
    return referenceBottom - safeBottom;
}

void WaitingViewFit::Awake() {
    const float depth = ExtraDepth();
    // Shares are indexed by the part's number, which relies on the equal lengths that Check
    // requires.
    for (size_t i = 0; i < parts.size(); ++i) {
        Transform& part = *parts[i];
        part.SetPosition(part.Position() - Vec2{0, shares[i] * depth});
    }
}

}  // namespace tuskwatch
