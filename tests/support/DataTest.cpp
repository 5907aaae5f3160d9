/*
 * Loads the game's data for tests and lets them write over members of a shipped file.
 */
#include "support/DataTest.h"

#include "core/assets/AddressableDataHolder.h"

namespace tuskwatch {

void DataTest::Prepare() {
    GameTest::Prepare();
    BattleStatus::SetSource(&battle);
    AddressableDataHolder::Instance()->Initialize();
    Frames();
}

void DataTest::Override(const std::string& key, const std::string& members) {
    // Always read from the pack behind, so a second override of a key starts from the shipped text
    // and not from the first override.
    content->files["shipped/" + key] = content->behind->Read(key);
    content->files[key] = fmt::format(R"({{"extends": "shipped/{}", {}}})", key, members);
    Restart();
}

}  // namespace tuskwatch
