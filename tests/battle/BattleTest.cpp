/*
 * Sets up battles for tests on a small scene of services, cameras and battlefield, with a host
 * that notes each request instead of carrying it out. A custom wave has to be in the content
 * before the field opens; then the field is loaded, the battle is taken to its fight, and units
 * are spawned by template key. What the host notes goes straight into the fixture, so a test reads
 * it there.
 */
#include "BattleTest.h"

#include "core/assets/AddressableDataHolder.h"
#include "engine/scene/Scenes.h"

namespace tuskwatch {
namespace {

class RecordingHost final : public IBattleHost {
public:
    // Keeps references, not copies: the string list and the gold counter have to outlive the host.
    RecordingHost(std::vector<std::string>& calls, int& gold) : _calls(calls), _gold(gold) {}

    void PayGold(int amount, Vec2) override {
        _gold += amount;
        _calls.push_back("gold");
    }
    void ShowResult(bool isWin, int wavesCleared) override {
        _calls.push_back(fmt::format("{} after {}", isWin ? "win" : "loss", wavesCleared));
    }
    void CheckTutorial() override { _calls.push_back("tutorial"); }

private:
    std::vector<std::string>& _calls;
    int& _gold;
};

}  // namespace

void BattleTest::OpenField() {
    content->files["scenes/Field"] = R"({"children": {
        "services": {"extends": "templates/main/services"},
        "cameras": {"extends": "templates/main/cameras"},
        "battlefield": {"extends": "templates/main/battlefield"}}})";
    Restart();
    // A test may open the field several times, so the record starts empty each time.
    hostCalls.clear();
    gold = 0;
    BattleHost::Set(std::make_unique<RecordingHost>(hostCalls, gold));
    AddressableDataHolder::Instance()->Initialize();
    ASSERT_TRUE(WaitUntil([] { return AddressableDataHolder::Instance()->Initialized(); }));
    Scenes::Get().Load("Field");
    Frames(2);
}

void BattleTest::OpenArena(int map) {
    OpenField();
    ResetArena(map);
}

void BattleTest::ResetArena(int map) {
    // Passing through None ends the battle in progress, so this also works on a field in use. The
    // spawner is stopped last, once the fight has begun.
    BattleController::SetStateBattle(BattleState::None);
    Battle().BeginStartBattle(map);
    BattleController::SetStateBattle(BattleState::Fight);
    Spawner().StopSpawn();
}

void BattleTest::UseWave(const std::string& enemySpawns) {
    const std::string waves =
        R"([{"waveIndex": 1, "rateEnemyByWave": {"rateEnemies": [{"idEnemy": 0, "rate": 1}]}, "enemySpawns": )" +
        enemySpawns + "}]";
    content->files["data/Campaign"] = R"({"class": "SOCampaign", "perLoopThemeEnemy": [0, 0],
        "chapterInfos": [{"missionWaveInfos": [{"wave": 1}]}], "campaignWaves": )" +
                                      waves + R"(, "campaignWavesTutorial": )" + waves + "}";
}

BaseCharacter& BattleTest::Character(const std::string& key, Vec2 at) {
    return Spawner().SpawnCharacter(&Content::Get().LoadTemplate("templates/battle/" + key), at);
}

BaseCharacter& BattleTest::Dummy(BaseCharacter& character) {
    // With both values alike, Lost starts at 0. Calling this again on a wounded character
    // therefore clears the tally, and the next Lost counts fresh damage alone.
    character.Stats()[CharacterStatType::Hp] = {.initValue = 10000, .currentValue = 10000};
    character.Fsm().ForceSetState(StateID::Stun);
    character.BuffStats(CharacterStatType::MoveSpeed, 0, false);
    character.ResetSpeed();
    return character;
}

float BattleTest::Lost(const BaseCharacter& character) {
    return character.Stats()[CharacterStatType::Hp].initValue - Health(character);
}

void BattleTest::Settle() {
    ASSERT_TRUE(
        WaitUntil([] { return std::ranges::all_of(BattleController::Characters(), &BaseCharacter::IsCanBattle); }));
}

}  // namespace tuskwatch
