#include "tutorial/TutorialController.h"

#include "battle/BattleController.h"
#include "battle/CameraController.h"
#include "board/grid/BaseShapeOnGrid.h"
#include "board/grid/DragDrop.h"
#include "board/grid/GridController.h"
#include "board/shop/ShopItem.h"
#include "core/assets/AddressableDataHolder.h"
#include "core/extension/Visibility.h"
#include "core/pool/WzPool.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Fields.h"
#include "tutorial/PointerShield.h"
#include "tutorial/data/SOTutorial.h"
#include "tutorial/spotlight/FocusItem.h"
#include "ui/messages/Toast.h"
#include "ui/views/UIPopup.h"

namespace tuskwatch {

using namespace GameExtension;

namespace {

constexpr float kHandSeconds = 1.5f;

void ShowShopButtons(bool fight, bool reroll) {
    const ShopItem& shop = GridController::Instance().GetShopItem();
    shop.OnActiveBtnFight(fight);
    shop.OnActiveBtnReroll(reroll);
}

/// A shade over a popup would cover its buttons and let through only what the popup hides: a tutorial shows its blocker
/// or spotlight only while no popup is open, closing or on its way.
bool IsClearOfPopups() {
    return !UIPopup::IsPopupOn() && !UIPopup::IsPopupComing();
}

std::string WithLineBreaks(std::string text) {
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

/// Where the character after the first `length` bytes ends. Neither a tag nor a UTF-8 sequence is ever cut.
size_t OneCharacterOn(std::string_view text, size_t length) {
    while (length < text.size() && text[length] == '<' && text.find('>', length) != std::string_view::npos) {
        length = text.find('>', length) + 1;
    }
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    do ++length;
    while (length < text.size() && continues(text[length]));
    return length;
}

}  // namespace

void TutorialController::CheckTutorial() {
    StartDue(true);
}

/// Each tutorial waits for its place. The hero's waits for the end of a battle: started in one, it would talk all
/// through it of a tab that the battle hides, and then spotlight that tab. One of the first mission's waits for the
/// next battle when that mission is lost: at home its blocker would wait for the shop, and take every tap meanwhile. A
/// run that the other place overtakes, the hero's by a quest's battle say, is put away with what it showed.
void TutorialController::StartDue(bool isInBattle) {
    if (!GetObject().IsActive()) return;
    SOTutorialType* due = SOTutorial::Instance()->Due();
    if (due && due->IsInBattle() == isInBattle) return StartTutorial(*due);
    if (_tutorialRoutine.IsRunning() && SOTutorial::Tutorials().at(_currentTutType)->IsInBattle() != isInBattle) {
        PutAway();
    }
}

void TutorialController::PutAway() {
    _tutorialRoutine.Stop();
    MakeCompleteStep();
    Hide(*focusItem);
    _itemTargets.clear();
    _currentStep = nullptr;
}

void TutorialController::StartTutorial(SOTutorialType& tutorial) {
    _tutorialRoutine.Stop();
    _currentTutType = tutorial.tutorialType;
    _tutorialRoutine = StartRoutine(IERunTutorial(&tutorial));
}

void TutorialController::Run() {
    StartTutorial(*SOTutorial::Instance()->tutorials.back());
}

void TutorialController::CheckAllTutDone() {
    if (SOTutorial::Instance()->IsCompleteAll()) Hide(*this);
}

Routine TutorialController::IERunTutorial(SOTutorialType* tutorial) {
    // The shop rolls a few frames into a battle, meanwhile perhaps, and offers the items of the step that is current.
    if (!tutorial->stepInfos.empty()) _currentStep = tutorial->stepInfos.front();
    co_await Until(IsClearOfPopups);
    for (SOBaseTutorialStep* step : tutorial->stepInfos) {
        if (!step) throw std::out_of_range("step");
        _currentStep = step;
        co_await NextFrame{};
        PlaceTalkBox(*step);
        // The step's own talk, typed from its start, comes once no popup is in the way: in this frame when none is.
        RunRevealText({}, false);
        if (SOGridTutorial* grid = CurrentGridStep()) {
            co_await IEGridStep(grid);
            if (grid->isFree) continue;
        } else if (dynamic_cast<SOUITutorial*>(step)) {
            co_await IEClearOfPopups(step, [step] { return step->CheckPoint(); });
            Hide(*blockClickUI);
            focusItem->ShowViewNormal(FirstDestination(*step), *step, false);
            co_await Until([step] { return step->Complete(); });
        } else if (const auto* world = dynamic_cast<SOUIWorldTutorial*>(step)) {
            Hide(*blockClickUI);
            // The shop's buttons wait for the popups too, so that neither is tapped before the spotlight is on it.
            co_await IEClearOfPopups(step);
            ShowShopButtons(world->activeFightBtn, world->activeRerollBtn);
            // The shown button is an anchor at once, and the spotlight comes with it.
            co_await IEClearOfPopups(step, [step] { return step->CheckPoint(); });
            focusItem->ShowViewUiWord(FirstDestination(*step), *step, !world->isUseOnlyHand);
            co_await Until([step] { return step->Complete(); });
        } else {
            throw std::out_of_range("step");
        }
        MakeCompleteStep();
        tutorial->SetComplete();
        _currentStep = nullptr;
    }
    CheckAllTutDone();
}

Routine TutorialController::IEClearOfPopups(const SOBaseTutorialStep* step, std::function<bool()> ready) {
    for (;;) {
        const bool isClear = IsClearOfPopups();
        const bool talks = isClear && step->isTalk;
        if (talks != boxDestinationTalk->IsActiveSelf()) RunRevealText(talks ? step->destinationTalk : "", talks);
        if (isClear && (!ready || ready())) co_return;
        co_await NextFrame{};
    }
}

Routine TutorialController::IEGridStep(SOGridTutorial* step) {
    co_await IEClearOfPopups(step);
    Show(*blockClickUI);
    step->ResetStatus();
    if (step->isFree) {
        step->MarkComplete();
        co_return;
    }
    for (ItemTutorial& entry : step->items) {
        if (entry.isNull) continue;
        _itemTutorial = &entry;
        ShowShopButtons(false, false);
        co_await Until([this] { return !_itemTargets.empty(); });
        _currentShapeItem = _itemTargets.front();
        const Vec2Int cell = entry.HandCell(_currentShapeItem->FirstNodeOnItem());
        RunTutDragDrop(_currentShapeItem->PositionTut(), GridController::Instance().GetNode(cell)->GetTransform());
        co_await Until([this] { return _itemTutorial->IsComplete; });
    }
    co_await Until([step] { return step->Complete(); });
}

LayoutRect& TutorialController::FirstDestination(const SOBaseTutorialStep& step) {
    return DestinationPoint::GetFirstDestination(step.destinationFocus)->GetObject().GetRect();
}

void TutorialController::MakeCompleteStep() {
    StopDragDrop();
    RunRevealText({}, false);
    _currentShapeItem = nullptr;
    _itemTutorial = nullptr;
}

void TutorialController::RunRevealText(std::string fullText, bool isTalk) {
    _textRoutine.Stop();
    boxDestinationTalk->SetActive(isTalk);
    if (isTalk) _textRoutine = StartRoutine(IERevealText(WithLineBreaks(std::move(fullText))));
}

void TutorialController::PlaceTalkBox(const SOBaseTutorialStep& step) {
    LayoutRect& box = boxDestinationTalk->GetRect();
    if (step.talkAt) {
        box.SetAnchors(Vec2{0.5f}, Vec2{0.5f});
        box.SetAnchoredPosition({_talkTop.position.x, *step.talkAt});
    } else {
        box.SetAnchors(_talkTop.anchorMin, _talkTop.anchorMax);
        box.SetAnchoredPosition(_talkTop.position);
    }
}

Routine TutorialController::IERevealText(std::string fullText) {
    for (size_t length = 0; length < fullText.size(); length = OneCharacterOn(fullText, length)) {
        destinationTalkTxt->SetText(fullText.substr(0, length));
        co_await FixedTick{};
    }
    destinationTalkTxt->SetText(fullText);
}

void TutorialController::RunTutDragDrop(const Transform& begin, const Transform& target) {
    _tweenDragDrop.Kill();
    _handPath = HandPath{begin.Position(), target.Position()};
    Transform& hand = WzPool::Spawn(tutHand, &GetTransform())->GetTransform();
    const auto place = [&hand, path = *_handPath](float share) {
        hand.SetPosition(CameraController::WorldToUILocalPosition(glm::mix(path.from, path.to, share)));
    };
    place(0);
    _tweenDragDrop =
        Tweens::Number(hand, 0, 1, kHandSeconds, place).SetEase(Ease::InOutQuint).SetLoops(Tween::kForever);
}

void TutorialController::StopDragDrop() {
    Hide(*blockClickUI);
    _tweenDragDrop.Kill();
    if (std::exchange(_handPath, std::nullopt)) WzPool::DeSpawnAll(tutHand);
}

std::optional<Hint> TutorialController::CurrentHint() const {
    if (_handPath) {
        const Camera& camera = CameraController::MainCamera();
        return Hint{camera.WorldToScreenPoint(_handPath->from), camera.WorldToScreenPoint(_handPath->to)};
    }
    if (!focusItem->hand->IsActive()) return std::nullopt;
    return Hint{CameraController::MainCameraUI().WorldToScreenPoint(focusItem->hand->GetTransform().Position()), {}};
}

SOGridTutorial* TutorialController::CurrentGridStep() const {
    return dynamic_cast<SOGridTutorial*>(_currentStep);
}

bool TutorialController::HaveGearItem(const BaseShapeOnGrid& baseGearItem) {
    if (!_currentStep || !_currentShapeItem || _currentShapeItem == &baseGearItem) return true;
    Toast::Show("Select item as instructed");
    return false;
}

bool TutorialController::IsPlaceCorrect(Vec2Int node) {
    SOGridTutorial* step = CurrentGridStep();
    if (!step || step->isFree) return true;
    // Another shape can be in hand if it was picked up before the instruction came.
    const bool isInstructed =
        _currentShapeItem && _currentShapeItem == GridController::Instance().dragDrop->CurrentShape();
    if (!isInstructed || _itemTutorial->IsComplete || node != _itemTutorial->idOnGrid) return false;

    _itemTutorial->SetComplete();
    std::erase(_itemTargets, _currentShapeItem);
    StopDragDrop();
    if (step->IsLastStep(*_itemTutorial)) step->MarkComplete();
    return true;
}

std::optional<Offers> TutorialController::InstructedOffers() const {
    if (!HaveItemTut()) return std::nullopt;
    Offers offers;
    for (const ItemTutorial& entry : CurrentGridStep()->items) offers.push_back(entry.item);
    return offers;
}

bool TutorialController::AllowsShopButtons() const {
    return SOTutorial::Tutorials().at(TutorialType::ShowAllItem)->IsComplete();
}

void TutorialController::Describe(Fields& fields) {
    fields("focusItem", focusItem);
    fields("blockClickUI", blockClickUI);
    fields("tutHand", tutHand);
    fields("destinationTalkTxt", destinationTalkTxt);
    fields("boxDestinationTalk", boxDestinationTalk);
}

void TutorialController::Check(Checker& checker) const {
    std::vector<DestinationType> buttons;
    for (const auto* point : GetTransform().Root().GetObject().GetComponentsInChildren<DestinationPoint>(true)) {
        if (point->GetObject().GetComponent<Button>()) buttons.push_back(point->PointType());
    }
    const auto* catalogue = AddressableDataHolder::LoadForCheck<SOTutorial>();
    if (!catalogue) return;
    for (const SOTutorialType* tutorial : catalogue->tutorials) {
        for (const SOBaseTutorialStep* step : tutorial->stepInfos) {
            if (dynamic_cast<const SOGridTutorial*>(step)) continue;
            checker.Require(std::ranges::count(buttons, step->destinationFocus) > 0, "focusItem",
                            fmt::format("{} points at {}, but no button of the scene is that DestinationPoint",
                                        step->ContentKey(), NameOf(step->destinationFocus)));
        }
    }
}

void TutorialController::Awake() {
    const LayoutRect& box = boxDestinationTalk->GetRect();
    _talkTop = {box.AnchorMin(), box.AnchorMax(), box.AnchoredPosition()};
    BoardGuide::Register(this);
    blockClickUI->LetThrough([](const Object& reached) { return reached.GetComponent<BaseShapeOnGrid>() != nullptr; });
    SOTutorial::Instance()->CheckBeginGame();
    CheckAllTutDone();
}

void TutorialController::OnEnable() {
    _currentStep = nullptr;
    _itemTutorial = nullptr;
    Listen(BattleController::OnStartBattle(), &TutorialController::CheckTutorial);
    Listen(BattleController::OnEndBattle(), [this] { StartDue(false); });
}

}  // namespace tuskwatch
