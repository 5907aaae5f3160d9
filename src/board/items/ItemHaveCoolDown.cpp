/*
 * Keeps a token's gauge and its cooldown, and draws both on the same three clipped renderers. A
 * clock's signal comes in at OnAnyTrigger, which passes it to the subclass's OnTriggerLock if the
 * token covers the cell, a fight is on and the token is ready. The subclass can then call
 * FillValue, whose callback acts on a full gauge and may start CoolDown. While that runs, firings
 * are dropped, not saved up.
 */
#include "board/items/ItemHaveCoolDown.h"

#include "audio/AudioManager.h"
#include "battle/BattleController.h"
#include "board/grid/BaseShapeOnGrid.h"
#include "board/grid/GridController.h"
#include "board/items/ItemClock.h"
#include "data/items/SOBaseHexagonItem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

namespace {

constexpr Color kNoTint{1, 1, 1, 0};

}  // namespace

void ItemHaveCoolDown::GetFillCoolDown(const Sprite* sprite) {
    icon->SetSprite(sprite);
    iconFill->SetSprite(sprite);
    ResetCoolDown();
}

void ItemHaveCoolDown::ResetCoolDown() {
    _isCoolDown = false;
    // Without this, a running tween would go on drawing over the resting look and would end by
    // calling its callback.
    _fillTween.Kill();
    _fillValue = 0;
    ShowGauge(1, kNoTint);  // At rest a token is in full colour.
}

void ItemHaveCoolDown::SetFillCoolDown(float value) {
    for (SpriteRenderer* part : {iconFill.Get(), plateFill.Get(), plateDim.Get()}) {
        part->GetMaterial().SetFloat(ShaderProperty::ClipUvUp, value);
    }
}

void ItemHaveCoolDown::ShowGauge(float level, Color tint) {
    plateFill->SetColor(tint);
    SetFillCoolDown(level);
}

void ItemHaveCoolDown::CoolDown(Action callback) {
    AudioManager::PlayAudio(Data().audioClipType);
    _isCoolDown = true;
    // The tween only draws: _fillValue keeps its fraction through the whole cooldown.
    _fillTween = Tweens::Number(*this, 1, 0, Data().coolDown, [this](float left) { ShowGauge(left, coolingColor); });
    _fillTween.SetEase(Ease::Linear).OnComplete([this, callback = std::move(callback)] {
        _isCoolDown = false;
        if (callback) callback();
    });
}

void ItemHaveCoolDown::FillValue(const Action& callBack) {
    // With 0.8 in the gauge and a rate of 1.5 this makes 2.3: the callback still reads 2.3, and
    // 0.3 stays afterwards.
    _fillValue += CurrentSpawnRate();
    ShowGauge(_fillValue, fillingColor);
    if (_fillValue < 1) return;
    callBack();
    // The fraction is kept for the next firing, but the gauge shows it only then.
    _fillValue -= std::floor(_fillValue);
    SetFillCoolDown(0);
}

float ItemHaveCoolDown::CurrentSpawnRate() const {
    return Data().SpawnRate(0);
}

void ItemHaveCoolDown::OnAnyTrigger(GridNode& fired) {
    if (!currentShape->Covers(fired) || !BattleController::IsFighting() || !IsReady()) return;
    GridController::Instance().SpawnFeed(GetTransform().Position());
    OnTriggerLock(fired);
}

void ItemHaveCoolDown::Describe(Fields& fields) {
    BaseItem::Describe(fields);
    fields("icon", icon);
    fields("iconFill", iconFill);
    fields("plateFill", plateFill);
    fields("plateDim", plateDim);
    fields("fillingColor", fillingColor);
    fields("coolingColor", coolingColor);
}

void ItemHaveCoolDown::Check(Checker& checker) const {
    checker.Require(currentShape->shapeRenderers.size() == 1, "currentShape", "must be a single cell for a token");
}

void ItemHaveCoolDown::OnEnable() {
    // OnEndFight is virtual, so a subclass's override runs without listening again.
    Listen(BattleController::OnEndFight(), &ItemHaveCoolDown::OnEndFight);
    Listen(BattleController::OnEndBattle(), &ItemHaveCoolDown::OnEndFight);
    Listen(ItemClock::OnTriggerLock(), &ItemHaveCoolDown::OnAnyTrigger);
}

}  // namespace tuskwatch
