/*
 * Runs a spotlight in three stages: the hole shrinks onto its target, an arrow then walks a path
 * in an endless loop, and closing opens the hole again before the text fades. `_moveArrowSeq`
 * holds the loop, and it has to be killed before the arrow is hidden or given another path.
 */
#include "tutorial/spotlight/TutorialFocusItem.h"

#include "core/extension/Visibility.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Fields.h"
#include "tutorial/spotlight/FocusItem.h"

namespace tuskwatch {

using namespace GameExtension;

void TutorialFocusItem::ShowViews(Vec2 position, Vec2 deltaSize, std::vector<Vec2> blockPositions) {
    Show(*this);
    Hide(*arrow);
    // The callback runs after this method has returned, so it owns the points by move.
    focusItem->ShowViews(position, deltaSize).OnComplete([this, points = std::move(blockPositions)] {
        Show(*arrow);
        ShowArrows(points);
    });
}

void TutorialFocusItem::ShowArrows(const std::vector<Vec2>& blockPositions) {
    // Copies the start point, because the loop calls this long after `blockPositions` may be gone.
    // `at` throws on an empty path.
    const auto rewind = [this, start = blockPositions.at(0)] {
        arrow->SetPosition(start);
        arrowGroup->SetAlpha(0);
    };
    rewind();
    // Kept outside the sequence, so the text fades in once and not on each round of the arrow.
    Tweens::Fade(*textGroup, 1, 0.2f);

    // The time grows with the number of points and not with the distance: 12 points at 0.05 take
    // 0.6 seconds. The pauses and fades add 2.4, so such a round lasts 3 seconds.
    const float walkSeconds = timeMove * static_cast<float>(blockPositions.size());
    // Without this, a second call would leave two loops moving the same arrow.
    _moveArrowSeq.Kill();
    _moveArrowSeq = Tweens::NewSequence(*this)
                        .AppendInterval(0.2f)
                        .AppendCallback([this, rewind] {
                            Show(*arrow);
                            rewind();
                        })
                        .AppendInterval(0.4f)
                        .Append(Tweens::Fade(*arrowGroup, 1, 0.2f))
                        .Append(Tweens::Path(*arrow, blockPositions, walkSeconds).SetEase(Ease::Linear))
                        .AppendInterval(0.4f)
                        .Append(Tweens::Fade(*arrowGroup, 0, 0.2f))
                        .AppendInterval(1)
                        .SetLoops(Tween::kForever);
}

void TutorialFocusItem::CloseCompleteStep() {
    // The loop shows the arrow again on each round, so hiding it alone would not last.
    _moveArrowSeq.Kill();
    Hide(*arrow);
    // The object is hidden last, after the hole's 0.4 seconds, the pause of 0.2 and the fade of
    // 0.3.
    Tweens::NewSequence(*this)
        .Append(focusItem->CloseToComplete())
        .AppendInterval(0.2f)
        .Append(Tweens::Fade(*textGroup, 0, 0.3f))
        .AppendCallback([this] { Hide(*this); });
}

void TutorialFocusItem::FailOnTutorial() const {
    // Replaces the two texts only; the hole and the arrow carry on as they were.
    mainTitleTxt->SetText("Oh no!!");
    descriptionTxt->SetText("Try again");
}

void TutorialFocusItem::Describe(Fields& fields) {
    fields("mainTitleTxt", mainTitleTxt);
    fields("descriptionTxt", descriptionTxt);
    fields("focusItem", focusItem);
    fields("arrow", arrow);
    fields("arrowGroup", arrowGroup);
    fields("textGroup", textGroup);
    fields("timeMove", timeMove);
}

void TextTutorial::Describe(Fields& fields) {
    fields("mainText", mainText);
    fields("descriptionTxt", descriptionTxt);
    fields("textGroup", textGroup);
    fields("textTrs", textTrs);
}

}  // namespace tuskwatch
