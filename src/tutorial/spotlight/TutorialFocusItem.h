#pragma once

#include <vector>

#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class CanvasGroup;
class FocusItem;
class Text;

/// A spotlight with a title, a text and an arrow that keeps walking along a path.
class TutorialFocusItem : public Component {
public:
    Ref<Text> mainTitleTxt;
    Ref<Text> descriptionTxt;
    Ref<FocusItem> focusItem;
    Ref<Transform> arrow;
    Ref<CanvasGroup> arrowGroup;
    Ref<CanvasGroup> textGroup;
    float timeMove = 0.05f;  ///< seconds for each point of the path

    void ShowViews(Vec2 position, Vec2 deltaSize, std::vector<Vec2> blockPositions);
    void ShowArrows(const std::vector<Vec2>& blockPositions);
    void CloseCompleteStep();
    void FailOnTutorial() const;

    void Describe(Fields& fields) override;

private:
    Tween _moveArrowSeq;
};

/// The parts of a panel with a heading and a text.
class TextTutorial : public Component {
public:
    Ref<Text> mainText;
    Ref<Text> descriptionTxt;
    Ref<CanvasGroup> textGroup;
    Ref<LayoutRect> textTrs;

    void Describe(Fields& fields) override;

private:
    Tween _showTween;  ///< the panel has no behaviour of its own, so nothing plays it
};

}  // namespace tuskwatch
