#pragma once

#include "data/player/PlayerUnitType.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class CustomSelectButton;
class CustomSelectViews;
class Image;
class ParticleSystem;
class SOUnitPlayerHexa;
class Text;

/// The card of one hero, which upgrades or unlocks it. Its buttons follow the player's diamonds.
class UpgradeItemView : public Component {
public:
    PlayerUnitType heroType = PlayerUnitType::Melee;
    Ref<Image> iconHero;
    Ref<Text> levelTxt;
    Ref<Text> nameHeroTxt;
    Ref<Text> atkValeTxt;
    Ref<Text> hpValeTxt;
    Ref<Text> costUpgradeTxt;
    Ref<Text> costUnlockTxt;
    Ref<CustomSelectButton> btnUpgrade;
    Ref<CustomSelectButton> btnUnlock;
    Ref<CustomSelectViews> viewsCard;  ///< selected while the hero is unlocked
    Ref<ParticleSystem> effectUpgrade;

    bool CanUpgrade() const;
    bool CanUnlock() const;

    /// Brings the whole card up to date.
    void Init();
    void OnBtnUpgradeClick();
    void OnBtnUnlockClick();
    void InitDetail();
    void InitWhenNotUnlock();
    /// Follows the diamonds.
    void InitBtn();

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;

private:
    SOUnitPlayerHexa& Hero() const;
};

}  // namespace tuskwatch
