/*
 * Sets up the test runtime as the game's, with the real pack behind the test's content, and
 * launches the game on a new or a prepared save.
 */
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include "app/Game.h"
#include "core/storage/LocalStorageUtils.h"
#include "data/model/PlayerProgressData.h"
#include "engine/assets/Pack.h"
#include "engine/scene/Scenes.h"

namespace tuskwatch {

GameTest::GameTest() {
    device = AsGameDevice(device);
    content->behind = std::make_shared<Pack>(Pack::DefaultFolder(), device.home);
}

void GameTest::Prepare() {
    PrepareGame(std::dynamic_pointer_cast<Pack>(content->behind), saveKey);
}

void GameTest::Launch() {
    Restart();
    StartGame();
    Frames();
}

void GameTest::LaunchPastTheTutorial() {
    PlayerProgressData progress;
    progress.CurrentMission = 1;
    // Saved through the runtime that is already up. Launch then replaces it, and the new one finds
    // the save in the same home folder.
    progress.Save();
    LocalStorageUtils::SetBoolean("Tut_HeroUpgrade", true);
    Launch();
    ASSERT_TRUE(WaitUntil([] { return Scenes::Get().Find("MainScene") != nullptr; }));
}

}  // namespace tuskwatch
