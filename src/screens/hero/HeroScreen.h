#pragma once

#include <vector>

#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class CustomSelectButton;
class Image;
class ParticleSystem;
class RigGraphic;
class SOUnitPlayerHexa;
class Text;

/// One hero at a time on a stand, with its stats, its way to the next look, and the button that upgrades or unlocks it.
class HeroScreen : public Component {
public:
    static constexpr int kLevelsPerBand = 10;

    Ref<Text> nameHero;
    Ref<Text> levelHero;
    Ref<Text> atkHero;
    Ref<Text> hpHero;
    Ref<Text> levelBefore;  ///< the two ends of the band of levels that the hero is in
    Ref<Text> levelAfter;
    Ref<Text> priceUpgradeHero;
    Ref<Text> priceUnlockHero;  ///< the mission at which it unlocks by itself
    Ref<CustomSelectButton> btnUpgradeHero;
    Ref<CustomSelectButton> btnUnlockHero;
    Ref<RigGraphic> currentModelHero;
    Ref<Image> iconBefore;
    Ref<Image> iconAfter;
    Ref<ParticleSystem> effectUpgrade;
    std::vector<Ref<Object>> expNodes;  ///< one for each level of a band
    Ref<Image> highlight;
    std::vector<Ref<CustomSelectButton>> btnChoseHeroes;  ///< these three in the order of `SOPlayerData::unitInfos`
    std::vector<Ref<Image>> iconOnBtn;                    ///< each on the button of its place
    std::vector<Ref<Text>> levelOnBtn;                    ///< each on the button of its place

    /// The first and the last level, as shown, of the band that a saved level is in.
    static int GetStartTextValue(int level) { return level / kLevelsPerBand * kLevelsPerBand + 1; }
    static int GetEndTextValue(int level) { return level / kLevelsPerBand * kLevelsPerBand + kLevelsPerBand; }

    bool CanUpgrade() const;
    /// Whether the hero is unlocked already; a card's `CanUnlock` is about the price instead.
    bool CanUnlock() const;

    /// Chooses the first hero.
    void Init();
    void SetUpViewHeroDetail(int index);
    void OnBtnChoseHero(int index);
    void OnBtnUpgradeHero();
    void OnBtnUnlockHero();
    void SetUpBtnHeroes();
    void SetUpIconOnBtn();
    void SetUpLevelOnBtn();
    void SetUpTextStat();
    void SetUpBtnDetail();
    void SetUpGraphic();
    void SetUpExpNode();
    void StartBlink();
    void StopBlink();

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override { Init(); }
    void Start() override;
    void OnDisable() override { StopBlink(); }

private:
    void ShowPurchase();

    Ref<SOUnitPlayerHexa> _currentUnit;
    int _currentIndex = 0;
    Tween _blinkTween;
};

}  // namespace tuskwatch
