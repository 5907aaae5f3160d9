/*
 * Fills the popup from a hero that has already been upgraded or unlocked, then runs a shine over
 * the picture once the opening animation completes. Init decides whether there is a shine by
 * switching `evolveImg` on or off, and Effect reads that state back. Both buttons close the popup
 * through the same handler.
 */
#include "screens/hero/EvolveHeroPopup.h"

#include <fmt/format.h>

#include "audio/AudioManager.h"
#include "data/player/SOUnitPlayerHexa.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Fields.h"
#include "screens/hero/Heroes.h"
#include "ui/animation/IAnimation.h"

namespace tuskwatch {

namespace {

constexpr float kShineSeconds = 1;

}  // namespace

void EvolveHeroPopup::Init(const SOUnitPlayerHexa& hero, bool isUnlock) {
    // Counts from 0 and is already the new level. After an upgrade to 5 the text reads 5 to 6, and
    // the stats compare those of level 4 with the current ones.
    const int level = hero.CurrentLevel();
    nameHero->SetText(NameOf(hero.playerUnitType));  // Normal or Special, not the soldier kind
    modelHero->SetSprite(hero.CurrentIcon());
    textLevel->SetText(isUnlock ? fmt::format("Lv.{}", level + 1)
                                : fmt::format("Lv. {} <color=#9EFF04>> Lv.{}", level, level + 1));
    attackText->SetText(Heroes::StatChangeText(hero.unitPlayerInfo.GetAtk(level - 1), hero.CurrentAtk()));
    hpText->SetText(Heroes::StatChangeText(hero.unitPlayerInfo.GetHp(level - 1), hero.CurrentHp()));
    Anim().SetStartCompleteCallback([this] { OnCompleteOpen(); });
    evolveImg->GetObject().SetActive(!isUnlock);
}

void EvolveHeroPopup::Effect() {
    if (!evolveImg->GetObject().IsActiveSelf()) return;
    // Puts the shine at its starting point at once, before the tween's first step.
    UpdateShine(1);
    // Two tweens running together would both write the same shader property.
    _fillTransitionTween.Kill();
    // Runs from 1 down to 0, slowly at first: with the quadratic ease it is still at 0.75 after
    // half a second.
    _fillTransitionTween =
        Tweens::Number(*this, 1, 0, kShineSeconds, [this](float value) { UpdateShine(value); }).SetEase(Ease::InQuad);
}

void EvolveHeroPopup::UpdateShine(float value) {
    evolveImg->GetMaterial().SetFloat(ShaderProperty::ShineLocation, Clamp01(value));
}

void EvolveHeroPopup::OnCloseClick() {
    AudioManager::PlayAudio(AudioClipType::Click);
    Close();
}

void EvolveHeroPopup::Describe(Fields& fields) {
    UIPopup::Describe(fields);
    fields("evolveImg", evolveImg);
    fields("modelHero", modelHero);
    fields("nameHero", nameHero);
    fields("textLevel", textLevel);
    fields("attackText", attackText);
    fields("hpText", hpText);
    fields("closeBtn", closeBtn);
    fields("continueBtn", continueBtn);
}

void EvolveHeroPopup::Start() {
    closeBtn->onClick.AddListener(this, &EvolveHeroPopup::OnCloseClick);
    continueBtn->onClick.AddListener(this, &EvolveHeroPopup::OnCloseClick);
}

}  // namespace tuskwatch
