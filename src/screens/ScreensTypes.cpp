/*
 * Registers the component classes of the screens with the given Types, one Add for each class.
 * Each class is named only as a template argument, which is why the headers that define them are
 * all included here.
 */
#include "screens/ScreensTypes.h"

#include "engine/scene/Types.h"
#include "screens/hero/EvolveHeroPopup.h"
#include "screens/hero/HeroScreen.h"
#include "screens/hero/UpgradeItemView.h"
#include "screens/home/BattleScreen.h"
#include "screens/home/HomeScreen.h"
#include "screens/home/UIManager.h"
#include "screens/home/WaitBattleScreen.h"
#include "screens/host/DebugActions.h"
#include "screens/host/GameHost.h"
#include "screens/popups/DailyQuestPopup.h"
#include "screens/popups/InfoItemPopup.h"
#include "screens/popups/QuestItemView.h"
#include "screens/popups/ResultBattlePopup.h"
#include "screens/popups/SettingPopup.h"
#include "screens/startup/LoadingScene.h"

namespace tuskwatch {

// The list is kept by hand: a class without a line here still compiles, but this function does not
// register it.
void RegisterScreensTypes(Types& types) {
    types.Add<LoadingScene>();
    types.Add<EvolveHeroPopup>();
    types.Add<HeroScreen>();
    types.Add<UpgradeItemView>();
    types.Add<BattleScreen>();
    types.Add<HomeScreen>();
    types.Add<UIManager>();
    types.Add<WaitBattleScreen>();
    types.Add<DebugActions>();
    types.Add<GameHost>();
    types.Add<DailyQuestPopup>();
    types.Add<InfoItemPopup>();
    types.Add<QuestItemView>();
    types.Add<ResultBattlePopup>();
    types.Add<SettingPopup>();
}

}  // namespace tuskwatch
