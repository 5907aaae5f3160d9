/*
 * Draws one cell of a shape. For a clock it finds the board cell beneath on the update signal, and
 * a frame later picks the sprite by how many clocks share that cell. For other items _node stays
 * null, so the signals for firing and for drag starts pass them by.
 */
#include "board/grid/NodeOnItem.h"

#include "battle/BattleController.h"
#include "board/grid/BaseShapeOnGrid.h"
#include "board/grid/DragDrop.h"
#include "board/grid/GridController.h"
#include "board/items/ItemClock.h"
#include "core/extension/Waits.h"
#include "data/items/SOShape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

namespace {

constexpr float kPopGrowth = 0.2f;
constexpr float kPopSeconds = 0.1f;  ///< each way

}  // namespace

void NodeOnItem::InitSprite(const BaseItem& baseItem) {
    _spriteDataByTheme = &SOShape::Instance()->GetSpriteDataByTheme(BattleController::Instance().CurrentLevelPlaying());
    _isItemClock = baseItem.CurrentShape().IsClock();
    _node = nullptr;
    spriteRenderer->SetSprite(_isItemClock ? _spriteDataByTheme->activeDefault : _spriteDataByTheme->nodeDefault);
}

void NodeOnItem::TriggerEffect() {
    Transform& picture = spriteRenderer->GetTransform();
    // Without the reset, a pop that begins during another would start from an enlarged picture.
    Tweens::Kill(picture);
    picture.SetLocalScale(_baseScale);
    Tweens::NewSequence(picture)
        .Append(Tweens::Scale(picture, _baseScale + kPopGrowth, kPopSeconds))
        .Append(Tweens::Scale(picture, _baseScale, kPopSeconds).SetEase(Ease::OutBack));
}

void NodeOnItem::ShowPicture(bool shown) const {
    spriteRenderer->SetEnabled(shown);
}

void NodeOnItem::OnUpdateGridNode() {
    if (!_isItemClock) return;
    _node = GridController::Instance().GetNode(GetTransform().Position());
    // The cell may hear of this update after its picture does.
    GameExtension::WaitNewFrame(this, [this] {
        // Looked at again because InitSprite may have cleared it during the wait.
        if (!_node) return;
        // This clock counts as well once it is placed, so 1 means unshared.
        const bool shared = _node->CountShapeClock() > 1;
        spriteRenderer->SetSprite(shared ? _spriteDataByTheme->activeMulti : _spriteDataByTheme->activeDefault);
    });
}

void NodeOnItem::OnTriggerLock(GridNode& fired) {
    if (&fired == _node) TriggerEffect();
}

void NodeOnItem::OnStartDrag(BaseShapeOnGrid& shape) {
    // Lifting a clock that covers this cell brings back the plain sprite at once; the next update
    // signal counts afresh.
    if (_node && shape.IsClock() && shape.Covers(*_node)) spriteRenderer->SetSprite(_spriteDataByTheme->activeDefault);
}

void NodeOnItem::Describe(Fields& fields) {
    fields("spriteRenderer", spriteRenderer);
}

void NodeOnItem::OnLoaded() {
    // Read once here, as a pop in progress would change the value.
    _baseScale = spriteRenderer->GetTransform().LocalScale();
}

void NodeOnItem::OnEnable() {
    Listen(GridNode::OnUpdateGridNode(), &NodeOnItem::OnUpdateGridNode);
    Listen(ItemClock::OnTriggerLock(), &NodeOnItem::OnTriggerLock);
    Listen(DragDrop::OnStartDrag(), &NodeOnItem::OnStartDrag);
}

}  // namespace tuskwatch
