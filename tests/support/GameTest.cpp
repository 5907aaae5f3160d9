#include "support/GameTest.h"

#include "app/Game.h"
#include "engine/assets/Pack.h"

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

}  // namespace tuskwatch
