/*
 * Holds the battle's link to the surrounding game in a Runtime::Local slot, which Get fills with a
 * do-nothing host when it finds it empty.
 */
#include "battle/BattleHost.h"

#include "engine/scene/Runtime.h"

namespace tuskwatch {
namespace {

class NoHost final : public IBattleHost {
public:
    void PayGold(int, Vec2) override {}
    void ShowResult(bool, int) override {}
    void CheckTutorial() override {}
};

std::unique_ptr<IBattleHost>& Slot() {
    return Runtime::Local<std::unique_ptr<IBattleHost>>();
}

}  // namespace

IBattleHost& BattleHost::Get() {
    if (!Slot()) Set(std::make_unique<NoHost>());
    return *Slot();
}

void BattleHost::Set(std::unique_ptr<IBattleHost> host) {
    // Assigning destroys the previous host, so a reference obtained from Get must not be kept
    // across this call.
    Slot() = std::move(host);
}

}  // namespace tuskwatch
