/*
 * Gives the battle its way out to the screens. `Awake` installs a host whose calls go on to the
 * currency, the result popup and the tutorial, so it has to run before a battle needs them. The
 * daily quests' handler is registered while this component is enabled.
 */
#include "screens/host/GameHost.h"

#include "battle/BattleHost.h"
#include "currency/CurrencyController.h"
#include "data/quest/SODailyQuestData.h"
#include "screens/popups/ResultBattlePopup.h"
#include "tutorial/TutorialController.h"

namespace tuskwatch {

namespace {

class ScreensBattleHost final : public IBattleHost {
public:
    void PayGold(int amount, Vec2 worldPosition) override {
        CurrencyController::AddCurrency(PlayerCurrencyType::GoldCoin, static_cast<float>(amount), worldPosition, true);
    }

    void ShowResult(bool isWin, int wavesCleared) override { ResultBattlePopup::Show(isWin, wavesCleared); }

    void CheckTutorial() override {
        if (TutorialController* tutorial = TutorialController::Existing()) tutorial->CheckTutorial();
    }
};

}  // namespace

void GameHost::Awake() {
    BattleHost::Set(std::make_unique<ScreensBattleHost>());
}

void GameHost::OnEnable() {
    SODailyQuestData::Instance()->RegisterHandler();
}

void GameHost::OnDisable() {
    // The null check lets the component be disabled when the quest data no longer exists.
    if (const SODailyQuestData* quests = SODailyQuestData::Instance()) quests->UnRegisterHandler();
}

}  // namespace tuskwatch
