/*
 * Fills a hero's card and turns its two buttons into purchases. The hero is looked up afresh from
 * the player data on each use, so the card holds no copy that could go stale. `Init` redraws
 * everything when the card is enabled and after a purchase, while a change of diamonds redraws
 * just the buttons. The payment and its check of the balance are left to `Heroes`.
 */
#include "screens/hero/UpgradeItemView.h"

#include "audio/AudioManager.h"
#include "core/text/StringUtils.h"
#include "data/model/PlayerModel.h"
#include "data/player/SOPlayerData.h"
#include "data/player/SOUnitPlayerHexa.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "screens/hero/Heroes.h"
#include "ui/buttons/CustomSelectButton.h"
#include "ui/select/CustomSelectViews.h"

namespace tuskwatch {

bool UpgradeItemView::CanUpgrade() const {
    return Heroes::CanAfford(Hero().CostUpgrade());
}

bool UpgradeItemView::CanUnlock() const {
    return Heroes::CanAfford(Hero().CostUnlock());
}

void UpgradeItemView::Init() {
    const SOUnitPlayerHexa& hero = Hero();
    iconHero->SetSprite(hero.GetIconOnHexagon());
    iconHero->SetColor(Heroes::Tint(hero));
    viewsCard->SetIsSelect(hero.IsUnlock());
    if (hero.IsUnlock()) {
        InitDetail();
    } else {
        InitWhenNotUnlock();
    }
    InitBtn();
}

void UpgradeItemView::OnBtnUpgradeClick() {
    AudioManager::PlayAudio(AudioClipType::Click);
    if (!Heroes::BuyUpgrade(Hero())) return;
    // Diamonds are paid before the level rises, so a button refresh set off by the payment may
    // still have used the old price. This redraw uses the new one.
    Init();
    effectUpgrade->Restart();
    Heroes::ShowEvolutionIfDue(Hero());
    // Wider than the popup's condition: a hero past its last new look still gets the sound,
    // without a popup.
    if (Heroes::IsAtTierLevel(Hero())) AudioManager::PlayAudio(AudioClipType::Upgrade_Success);
}

void UpgradeItemView::OnBtnUnlockClick() {
    AudioManager::PlayAudio(AudioClipType::Click);
    if (Heroes::BuyUnlock(Hero())) Init();
}

void UpgradeItemView::Describe(Fields& fields) {
    fields("heroType", heroType);
    fields("iconHero", iconHero);
    fields("levelTxt", levelTxt);
    fields("nameHeroTxt", nameHeroTxt);
    fields("atkValeTxt", atkValeTxt);
    fields("hpValeTxt", hpValeTxt);
    fields("costUpgradeTxt", costUpgradeTxt);
    fields("costUnlockTxt", costUnlockTxt);
    fields("btnUpgrade", btnUpgrade);
    fields("btnUnlock", btnUnlock);
    fields("viewsCard", viewsCard);
    fields("effectUpgrade", effectUpgrade);
}

void UpgradeItemView::Awake() {
    btnUpgrade->onClick.AddListener(this, &UpgradeItemView::OnBtnUpgradeClick);
    btnUnlock->onClick.AddListener(this, &UpgradeItemView::OnBtnUnlockClick);
}

void UpgradeItemView::OnEnable() {
    // The hero screen or the campaign may have changed the hero since the card was last shown.
    Init();
    Listen(PlayerModel::PlayerDiamondCoin().OnValueChange, &UpgradeItemView::InitBtn);
}

// `at` throws if the player data has no entry for `heroType`, so the type set on a card must have
// one.
SOUnitPlayerHexa& UpgradeItemView::Hero() const {
    return *SOPlayerData::Instance()->UnitInfos().at(heroType);
}

void UpgradeItemView::InitDetail() {
    const SOUnitPlayerHexa& hero = Hero();
    nameHeroTxt->SetText(NameOf(heroType));
    // Saved levels start at zero and are shown from one: a saved 9 reads as 10.
    levelTxt->SetText(std::to_string(hero.CurrentLevel() + 1));
    atkValeTxt->SetText("<sprite=0>" + StringUtils::FormatDmg(hero.CurrentAtk()));
    hpValeTxt->SetText("<sprite=0>" + StringUtils::FormatDmg(hero.CurrentHp()));
    costUpgradeTxt->SetText(Heroes::PriceText(hero.CostUpgrade()));
}

void UpgradeItemView::InitWhenNotUnlock() {
    nameHeroTxt->SetText(NameOf(Hero().playerUnitType));  // Normal or Special, not the soldier kind
    levelTxt->SetText("?");
    atkValeTxt->SetText("<sprite=0>???");
    hpValeTxt->SetText("<sprite=0>???");
    costUnlockTxt->SetText(Heroes::PriceText(Hero().CostUnlock()));
}

void UpgradeItemView::InitBtn() {
    const bool unlocked = Hero().IsUnlock();
    // Selected here means affordable. Which button is visible depends on the unlock alone, so an
    // upgrade that costs too much still shows.
    btnUpgrade->SetIsSelect(CanUpgrade());
    btnUnlock->SetIsSelect(CanUnlock());
    btnUpgrade->GetObject().SetActive(unlocked);
    btnUnlock->GetObject().SetActive(!unlocked);
}

}  // namespace tuskwatch
