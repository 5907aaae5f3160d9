#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/BoardGuide.h"
#include "core/singleton/MonoSingleton.h"
#include "engine/flow/Tween.h"
#include "engine/scene/Template.h"
#include "tutorial/data/SOTutorialType.h"

namespace tuskwatch {

class FocusItem;
class PointerShield;
class SOBaseTutorialStep;
class SOGridTutorial;
class SOUIWorldTutorial;
class Text;
struct ItemTutorial;

/// What the hand asks for, in screen points: a tap, or a drag.
struct Hint {
    Vec2 at{0};
    std::optional<Vec2> to;
};

/// Plays the tutorial that is due, step by step, and guides the board meanwhile. It hides once all are complete.
class TutorialController : public MonoSingleton<TutorialController>, public BoardGuide {
public:
    Ref<FocusItem> focusItem;
    Ref<PointerShield> blockClickUI;  ///< during a grid step, only the board's shapes can be pressed
    Template<> tutHand;
    Ref<Text> destinationTalkTxt;
    Ref<Object> boxDestinationTalk;

    /// A battle starts or a fight ends. A due tutorial that belongs in a battle starts in place of whatever runs, and
    /// what the replaced run showed stays until the new one changes it. Otherwise a run that belongs at home is put
    /// away, and all that it showed is hidden.
    void CheckTutorial();
    /// From its first step, in place of whatever runs.
    void StartTutorial(SOTutorialType& tutorial);
    /// Starts the last tutorial.
    void Run();
    void CheckAllTutDone();

    SOBaseTutorialStep* CurrentStep() const { return _currentStep; }
    /// Of the tutorial last started.
    TutorialType CurrentTutType() const { return _currentTutType; }
    bool IsHaveStep() const { return _currentStep != nullptr; }
    bool HaveItemTut() const { return CurrentGridStep() != nullptr; }
    /// The instructed offers that are still in the shop; the first is the one to drag.
    const std::vector<BaseShapeOnGrid*>& ItemTargets() const { return _itemTargets; }
    /// None while no hand is shown.
    std::optional<Hint> CurrentHint() const;

    /// Has the hand go from one point of the world to another, over and over.
    void RunTutDragDrop(const Transform& begin, const Transform& target);
    /// Moves the talk box to where the step has it stand.
    void PlaceTalkBox(const SOBaseTutorialStep& step);
    /// Types the text into the talk box, or hides the box.
    void RunRevealText(std::string fullText, bool isTalk);
    /// Clears all that a step has shown.
    void MakeCompleteStep();

    bool HaveGearItem(const BaseShapeOnGrid& baseGearItem) override;
    /// A drop on the instructed cell also completes its entry.
    bool IsPlaceCorrect(Vec2Int node) override;
    std::optional<Offers> InstructedOffers() const override;
    void AddItemTarget(BaseShapeOnGrid& shape) override { _itemTargets.push_back(&shape); }
    bool AllowsShopButtons() const override;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void Awake() override;
    void OnEnable() override;

private:
    /// The talk box's own place, at the top.
    struct TalkPlace {
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 position{0};
    };

    /// In the world, so that the hand stays true while the camera glides back from a fight.
    struct HandPath {
        Vec2 from;
        Vec2 to;
    };

    /// The tutorial that is due, if it belongs in a battle or at home as `isInBattle` says.
    void StartDue(bool isInBattle);
    /// Ends the run where it is, with all that it showed.
    void PutAway();
    void StopDragDrop();
    SOGridTutorial* CurrentGridStep() const;
    static LayoutRect& FirstDestination(const SOBaseTutorialStep& step);

    Routine IERunTutorial(SOTutorialType* tutorial);
    /// A step waits as a whole for the popups: while one is open, closing or on its way, its talk box is hidden, and
    /// once none is, the box comes with its first words. Ends in the first frame in which `ready`, if given, holds too,
    /// at once when all is ready already.
    Routine IEClearOfPopups(const SOBaseTutorialStep* step, std::function<bool()> ready = {});
    Routine IEGridStep(SOGridTutorial* step);
    Routine IERevealText(std::string fullText);

    SOBaseTutorialStep* _currentStep = nullptr;
    TutorialType _currentTutType = TutorialType::FirstUnit;
    ItemTutorial* _itemTutorial = nullptr;
    BaseShapeOnGrid* _currentShapeItem = nullptr;
    std::vector<BaseShapeOnGrid*> _itemTargets;
    std::optional<HandPath> _handPath;
    TalkPlace _talkTop;
    Tween _tweenDragDrop;
    RoutineHandle _tutorialRoutine;
    RoutineHandle _textRoutine;
};

}  // namespace tuskwatch
