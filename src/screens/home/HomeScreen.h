#pragma once

#include "engine/scene/Component.h"

namespace tuskwatch {

class BattleScreen;
class WaitBattleScreen;

/// The home tab: the battle screen during a battle, and the waiting screen otherwise.
class HomeScreen : public Component {
public:
    Ref<WaitBattleScreen> waitBattleScreen;
    Ref<BattleScreen> battleScreen;

    void Describe(Fields& fields) override;
    void Awake() override { ShowBattle(false); }
    void OnEnable() override;

private:
    void ShowBattle(bool inBattle);
};

}  // namespace tuskwatch
