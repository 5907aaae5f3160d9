/*
 * Shows one chosen hero in detail beside a row of buttons for all the heroes listed.
 * SetUpViewHeroDetail sets `_currentUnit` and `_currentIndex`, from which the other SetUp methods
 * fill texts, buttons, pictures and nodes. A click on a hero button changes the choice; a purchase
 * leaves it as it is and redraws through ShowPurchase. Init has to run before the upgrade and
 * unlock buttons are used, since their handlers dereference `_currentUnit` unchecked.
 */
#include "screens/hero/HeroScreen.h"

#include <fmt/format.h>

#include "audio/AudioManager.h"
#include "data/player/SOPlayerData.h"
#include "data/player/SOUnitPlayerHexa.h"
#include "engine/animation/RigGraphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "screens/hero/Heroes.h"
#include "ui/buttons/CustomSelectButton.h"

namespace tuskwatch {

namespace {

constexpr float kBlinkSeconds = 0.5f;

// Button, icon and level text number i all stand for entry i of `unitInfos`, so the order of that
// list and of the buttons must agree.
SOUnitPlayerHexa& HeroAt(size_t index) {
    return *SOPlayerData::Instance()->unitInfos.at(index);
}

}  // namespace

bool HeroScreen::CanUpgrade() const {
    return Heroes::CanAfford(_currentUnit->CostUpgrade());
}

// True when the hero is already unlocked, not when it could be. SetUpBtnDetail and SetUpExpNode
// rely on that meaning.
bool HeroScreen::CanUnlock() const {
    return _currentUnit->IsUnlock();
}

void HeroScreen::Init() {
    // Comes first because SetUpBtnHeroes marks the button at `_currentIndex`, which this sets.
    SetUpViewHeroDetail(0);
    SetUpBtnHeroes();
    SetUpIconOnBtn();
    SetUpLevelOnBtn();
}

void HeroScreen::SetUpViewHeroDetail(int index) {
    _currentUnit = &HeroAt(index);
    _currentIndex = index;
    SetUpTextStat();
    SetUpBtnDetail();
    SetUpGraphic();
    SetUpExpNode();
}

void HeroScreen::OnBtnChoseHero(int index) {
    AudioManager::PlayAudio(AudioClipType::Click);
    // Icons and level texts on the buttons do not depend on the choice, so only the details and
    // the selection mark are redrawn.
    SetUpViewHeroDetail(index);
    SetUpBtnHeroes();
}

void HeroScreen::OnBtnUpgradeHero() {
    AudioManager::PlayAudio(AudioClipType::Click);
    // Without a purchase nothing is redrawn. With one, the screen shows the new level before the
    // evolution popup is considered.
    if (!Heroes::BuyUpgrade(*_currentUnit)) return;
    ShowPurchase();
    Heroes::ShowEvolutionIfDue(*_currentUnit);
}

void HeroScreen::OnBtnUnlockHero() {
    AudioManager::PlayAudio(AudioClipType::Click);
    if (Heroes::BuyUnlock(*_currentUnit)) ShowPurchase();
}

void HeroScreen::Describe(Fields& fields) {
    fields("nameHero", nameHero);
    fields("levelHero", levelHero);
    fields("atkHero", atkHero);
    fields("hpHero", hpHero);
    fields("levelBefore", levelBefore);
    fields("levelAfter", levelAfter);
    fields("priceUpgradeHero", priceUpgradeHero);
    fields("priceUnlockHero", priceUnlockHero);
    fields("btnUpgradeHero", btnUpgradeHero);
    fields("btnUnlockHero", btnUnlockHero);
    fields("currentModelHero", currentModelHero);
    fields("iconBefore", iconBefore);
    fields("iconAfter", iconAfter);
    fields("effectUpgrade", effectUpgrade);
    fields("expNodes", expNodes);
    fields("highlight", highlight);
    fields("btnChoseHeroes", btnChoseHeroes);
    fields("iconOnBtn", iconOnBtn);
    fields("levelOnBtn", levelOnBtn);
}

void HeroScreen::Check(Checker& checker) const {
    checker.Require(expNodes.size() == kLevelsPerBand, "expNodes", "needs one for each level of a band");
    checker.Require(iconOnBtn.size() == btnChoseHeroes.size(), "iconOnBtn", "needs one for each button");
    checker.Require(levelOnBtn.size() == btnChoseHeroes.size(), "levelOnBtn", "needs one for each button");
    // The three lists name the same buttons: entry i of the other two lies on button i.
    for (size_t i = 0; i < btnChoseHeroes.size(); ++i) {
        // Looks for the button above the part in the hierarchy, so an icon may be nested deeper;
        // an empty entry fails.
        const auto isOnButton = [&](const Component* part) {
            return part && part->GetObject().GetComponentInParent<CustomSelectButton>() == btnChoseHeroes[i].Get();
        };
        // A list that is too short was reported above; the size test keeps this from reading past
        // its end.
        checker.Require(i >= iconOnBtn.size() || isOnButton(iconOnBtn[i]), fmt::format("iconOnBtn[{}]", i),
                        fmt::format("is not on btnChoseHeroes[{}]", i));
        checker.Require(i >= levelOnBtn.size() || isOnButton(levelOnBtn[i]), fmt::format("levelOnBtn[{}]", i),
                        fmt::format("is not on btnChoseHeroes[{}]", i));
    }
}

void HeroScreen::Start() {
    btnUpgradeHero->onClick.AddListener(this, &HeroScreen::OnBtnUpgradeHero);
    btnUnlockHero->onClick.AddListener(this, &HeroScreen::OnBtnUnlockHero);
    for (int i = 0; i < std::ssize(btnChoseHeroes); ++i) {
        // `i` is captured by value, so each button keeps its own number after the loop has moved
        // on.
        btnChoseHeroes[i]->onClick.AddListener(this, [this, i] { OnBtnChoseHero(i); });
    }
}

void HeroScreen::SetUpBtnHeroes() {
    for (int i = 0; i < std::ssize(btnChoseHeroes); ++i) btnChoseHeroes[i]->SetIsSelect(i == _currentIndex);
}

void HeroScreen::SetUpIconOnBtn() {
    for (size_t i = 0; i < iconOnBtn.size(); ++i) {
        iconOnBtn[i]->SetSprite(HeroAt(i).CurrentIcon());
        iconOnBtn[i]->SetColor(Heroes::Tint(HeroAt(i)));
    }
}

void HeroScreen::SetUpLevelOnBtn() {
    for (size_t i = 0; i < levelOnBtn.size(); ++i) {
        levelOnBtn[i]->SetText(HeroAt(i).IsUnlock() ? std::to_string(HeroAt(i).CurrentLevel() + 1) : "??");
    }
}

void HeroScreen::SetUpTextStat() {
    const SOUnitPlayerHexa& hero = *_currentUnit;
    const UnitPlayerInfo& info = hero.unitPlayerInfo;
    nameHero->SetText(NameOf(info.playerUnitType));
    if (hero.IsUnlock()) {
        const int level = hero.CurrentLevel();
        // Levels count from 0 and are shown from 1: at level 4 this reads 5 to 6, the present
        // level and the one an upgrade would bring.
        levelHero->SetText(fmt::format("Lv. {} <color=#9EFF04>> Lv. {}", level + 1, level + 2));
        atkHero->SetText(Heroes::StatChangeText(hero.CurrentAtk(), hero.GetAtkNextLevel()));
        hpHero->SetText(Heroes::StatChangeText(hero.CurrentHp(), hero.GetHpNextLevel()));
        levelBefore->SetText(fmt::format("Lv. {}", GetStartTextValue(level)));
        levelAfter->SetText(fmt::format("Lv. {}", GetEndTextValue(level)));
    } else {
        levelHero->SetText("Lv. ?? <color=#9EFF04>> Lv. ??");
        atkHero->SetText("<sprite=0> ??  <color=#9EFF04>> ??");
        hpHero->SetText("<sprite=0> ??  <color=#9EFF04>>  ??");
        levelBefore->SetText("Lv. ??");
        levelAfter->SetText("Lv. ??");
    }
    priceUpgradeHero->SetText(Heroes::PriceText(hero.CostUpgrade()));
    // Not a price but the place in the game that unlocks the hero, also counted from 0:
    // `levelUnlock` 1 and `missionUnlock` 4 give "Chapter 2 - Mission5".
    priceUnlockHero->SetText(fmt::format("Chapter {} - Mission{}", info.levelUnlock + 1, info.missionUnlock + 1));
}

void HeroScreen::SetUpBtnDetail() {
    const bool unlocked = CanUnlock();
    btnUpgradeHero->SetIsSelect(CanUpgrade());
    btnUnlockHero->SetIsSelect(unlocked);
    // Exactly one of the two buttons shows: upgrade for an unlocked hero, unlock for a locked one.
    btnUpgradeHero->GetObject().SetActive(unlocked);
    btnUnlockHero->GetObject().SetActive(!unlocked);

    // The highlight blinks for a locked hero, and for an unlocked one only while its upgrade can
    // be paid for.
    const bool invites = !unlocked || CanUpgrade();
    highlight->GetObject().SetActive(invites);
    if (invites) {
        StartBlink();
    } else {
        StopBlink();
    }
}

void HeroScreen::SetUpGraphic() {
    currentModelHero->SetData(_currentUnit->AnimationDataAsset());
    iconBefore->SetSprite(_currentUnit->CurrentIcon());
    iconAfter->SetSprite(_currentUnit->CurrentNextIcon());

    // The same tint as on the hero's button, so that both look alike.
    const Color tint = Heroes::Tint(*_currentUnit);
    currentModelHero->SetColor(tint);
    iconBefore->SetColor(tint);
    iconAfter->SetColor(tint);
}

void HeroScreen::SetUpExpNode() {
    // The position within the band, counted from 1: its first level lights one node, its last
    // lights all, and the next level starts again at one. A locked hero lights none.
    const int reached = CanUnlock() ? _currentUnit->CurrentLevel() % kLevelsPerBand + 1 : 0;
    for (int i = 0; i < std::ssize(expNodes); ++i) expNodes[i]->SetActive(i < reached);
}

void HeroScreen::StartBlink() {
    // Runs on each redraw that invites, so an earlier blink may still be going. Ending it and
    // restoring full alpha lets the new fade start from 1 instead of from wherever the old one
    // stood.
    StopBlink();
    // Half a second down and half a second back, so a full blink takes one second.
    _blinkTween =
        Tweens::Fade(*highlight, 0, kBlinkSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void HeroScreen::StopBlink() {
    _blinkTween.Kill();
    if (highlight) highlight->SetAlpha(1);
}

// Redraws all that a purchase can change, then plays the effect and the sound. The selection marks
// are left alone because the index stays the same.
void HeroScreen::ShowPurchase() {
    SetUpViewHeroDetail(_currentIndex);
    SetUpIconOnBtn();
    SetUpLevelOnBtn();
    // Restarted, so that quick purchases in a row each show the effect from its beginning.
    effectUpgrade->Restart();
    AudioManager::PlayAudio(AudioClipType::Upgrade_Success);
}

}  // namespace tuskwatch
