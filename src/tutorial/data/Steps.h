#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "ui/anchors/DestinationPoint.h"

namespace tuskwatch {

class SOBaseHexagonItem;

/// Base of one thing that a tutorial has the player do.
class SOBaseTutorialStep : public DataAsset {
public:
    bool isTalk = false;
    std::string destinationTalk;  ///< rich text; a backslash and an n break the line
    DestinationType destinationFocus = DestinationType::None;
    /// Where the talk box stands: the height of its middle above the middle of the screen, in canvas units. Unset, it
    /// keeps its place at the top, over the lane; a step on a home screen sets it, to clear the screen's title.
    std::optional<float> talkAt;

    /// Never cleared, so a step can be played once in a run of the game.
    bool Complete() const { return _isComplete; }
    void MarkComplete() { _isComplete = true; }
    /// What it points at is on the screen.
    bool CheckPoint() const { return DestinationPoint::HasDestination(destinationFocus); }

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    bool _isComplete = false;
};

/// One slot of the shop during a grid step, and the cell that its item has to be dropped on.
struct ItemTutorial {
    bool isNull = false;  ///< the slot stays empty
    const SOBaseHexagonItem* item = nullptr;
    Vec2Int idOnGrid{0};
    bool IsComplete = false;

    void SetComplete() { IsComplete = true; }
    /// Where the hand ends, for an item whose shape has that first cell offset.
    Vec2Int HandCell(Vec2Int firstOffset) const;

    void Describe(Fields& fields);
};

/// The shop offers given items, and the player drags them onto given cells, one after the other.
class SOGridTutorial : public SOBaseTutorialStep {
public:
    bool haveItem = false;            ///< kept with the data; nothing reads it
    bool isFree = false;              ///< completes at once and accepts any drop
    std::vector<ItemTutorial> items;  ///< by shop slot

    void ResetStatus();
    /// Only empty slots come after it.
    bool IsLastStep(const ItemTutorial& step) const;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
};

/// The player taps a spotlighted button of the screen's canvas.
class SOUITutorial : public SOBaseTutorialStep {
public:
    bool isFocusItem = false;    ///< kept with the data; nothing reads it
    bool isUseOnlyHand = false;  ///< kept with the data: the screen's spotlight always darkens all else

    void Describe(Fields& fields) override;
};

/// The player taps a button that stands in the world, as the shop's do.
class SOUIWorldTutorial : public SOBaseTutorialStep {
public:
    bool activeFightBtn = false;
    bool activeRerollBtn = false;
    bool isFocusItem = false;    ///< kept with the data; nothing reads it
    bool isUseOnlyHand = false;  ///< only what the hand points at can be used: all else is darkened

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
};

}  // namespace tuskwatch
