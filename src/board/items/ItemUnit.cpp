/*
 * Turns firings of the token's cell into soldiers, and merges into a higher level. Each accepted
 * firing adds the level's spawn rate to the gauge; once that is full, Release starts the cooldown
 * and a routine that sets out the soldiers one by one. _playerUnit holds the last of them until it
 * dies or the fight ends, and through CanSpawn it keeps a one-at-a-time token from firing. The
 * level also sets the stars and the sale price.
 */
#include "board/items/ItemUnit.h"

#include "audio/AudioManager.h"
#include "battle/BattleController.h"
#include "battle/SpawnObjInBattle.h"
#include "battle/unit/BaseCharacter.h"
#include "core/extension/Visibility.h"
#include "core/pool/WzPool.h"
#include "core/text/NumberText.h"
#include "data/items/SOShape.h"
#include "data/player/SOUnitPlayerHexa.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "ui/messages/Toast.h"

namespace tuskwatch {

namespace {

constexpr Seconds kSoldierInterval{0.1f};
constexpr float kSoldierSpacing = 0.5f;
constexpr float kStarSpacing = 0.25f;

}  // namespace

void ItemUnit::Init(const SOBaseHexagonItem& soItem) {
    BaseItem::Init(soItem);
    GetFillCoolDown(SoUnitPlayerHexa().GetIconOnHexagon());
    // The shop takes its items from a pool, so the soldier and the level of an earlier use are
    // cleared here.
    ForgetSoldier();
    _currentLevel = 0;
    SetStar();
}

const SOUnitPlayerHexa& ItemUnit::SoUnitPlayerHexa() const {
    // Throws std::bad_cast if the item's data is not a unit's.
    return dynamic_cast<const SOUnitPlayerHexa&>(Data());
}

bool ItemUnit::IsSpecial() const {
    return SoUnitPlayerHexa().playerUnitType == UnitPlayerType::Special;
}

bool ItemUnit::IsMaxLevel() const {
    return _currentLevel >= kMaxMergeLevel;
}

bool ItemUnit::CanSpawn() const {
    return !SoUnitPlayerHexa().isOnlyOneSpawn || !_playerUnit;
}

int ItemUnit::SalePrice() const {
    // With a base price of 10, a token of level 2 sells for 30.
    return BaseItem::SalePrice() * (_currentLevel + 1);
}

float ItemUnit::CurrentSpawnRate() const {
    return Data().SpawnRate(_currentLevel);
}

bool ItemUnit::CanMerge(const ItemUnit& itemUnit) const {
    if (IsSpecial() || &itemUnit == this || itemUnit._currentLevel != _currentLevel) return false;
    // This type is the one inside unitPlayerInfo, not the one that IsSpecial reads.
    return itemUnit.SoUnitPlayerHexa().unitPlayerInfo.playerUnitType ==
           SoUnitPlayerHexa().unitPlayerInfo.playerUnitType;
}

void ItemUnit::LevelUp() {
    // Taken before the level rises, like the effect below, which goes by the old level.
    const float oldRate = CurrentSpawnRate();
    const auto effect = SOShape::Instance()->MergeParticleSystem(_currentLevel);
    ++_currentLevel;
    WzPool::Spawn(effect, GetTransform().Position(), effect.Prototype().GetTransform().LocalRotation(),
                  BattleController::Instance().VfxHolder());
    SetStar();
    Toast::Show(fmt::format("Spawn rate: {} <color=#9EFF04>> {}", NumberText::General(oldRate),
                            NumberText::General(CurrentSpawnRate())));
    AudioManager::PlayAudio(AudioClipType::Block_Merge);
}

void ItemUnit::SetStar() {
    startGr->GetObject().SetActive(!IsSpecial());
    for (int i = 0; i < std::ssize(starts); ++i) starts[i]->SetActive(i <= _currentLevel);
    // Level 2 lights three stars and puts the row at x = -0.25, half of the 0.5 that they span.
    startGr->SetLocalPosition({-kStarSpacing / 2 * _currentLevel, startGr->LocalPosition().y});
}

void ItemUnit::OnTriggerLock(GridNode&) {
    FillValue([this] { Release(); });
}

void ItemUnit::Release() {
    CoolDown();
    // FillValue takes off the whole part only after this callback, so a gauge of 2.3 still gives 2
    // soldiers here.
    StartRoutine(IESpawn(static_cast<int>(GaugeValue())));
    if (SoUnitPlayerHexa().isOnlyOneSpawn) GameExtension::Show(*iconLock);
}

Routine ItemUnit::IESpawn(int amount) {
    co_await NextFrame{};
    const SpawnObjInBattle& spawner = BattleController::Instance().GetSpawnObjInBattle();
    for (int i = 0; i < amount && BattleController::IsFighting(); ++i) {
        _playerUnit = &spawner.SpawnCharacter(SoUnitPlayerHexa().unitPlayerInfo.GetPrefabUnit(), PosSpawn(amount, i));
        co_await kSoldierInterval;
    }
}

Vec2 ItemUnit::PosSpawn(int total, int index) const {
    // Three soldiers stand at -0.5, 0 and 0.5 from the token; two stand at -0.25 and 0.25.
    return GetTransform().Position() + Vec2{(index - (total - 1) / 2.0f) * kSoldierSpacing, 0};
}

void ItemUnit::OnCharacterDead(BaseCharacter& unit) {
    if (&unit == _playerUnit) ForgetSoldier();
}

void ItemUnit::ForgetSoldier() {
    _playerUnit = nullptr;
    GameExtension::Hide(*iconLock);
}

void ItemUnit::OnEndFight() {
    ItemHaveCoolDown::OnEndFight();
    // Otherwise a release that is still under way could set _playerUnit again after the fight.
    StopAllRoutines();
    ForgetSoldier();
}

void ItemUnit::Describe(Fields& fields) {
    ItemHaveCoolDown::Describe(fields);
    fields("iconLock", iconLock);
    fields("startGr", startGr);
    fields("starts", starts);
}

void ItemUnit::Check(Checker& checker) const {
    ItemHaveCoolDown::Check(checker);
    // Levels count from 0 and level 0 shows one star, so the top level needs kMaxMergeLevel + 1 of
    // them.
    checker.Require(std::ssize(starts) > kMaxMergeLevel, "starts", "needs a star for each level");
}

void ItemUnit::OnEnable() {
    ItemHaveCoolDown::OnEnable();
    Listen(BattleController::OnCharacterDead(), &ItemUnit::OnCharacterDead);
}

}  // namespace tuskwatch
