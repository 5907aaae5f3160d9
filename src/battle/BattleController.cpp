/*
 * Runs a battle as a chain of states. SetStateBattle stores the state and dispatches its signal,
 * and the controller listens to its own signals, so its handlers run along with those of other
 * listeners. StartBattle dresses the stage, StartFight begins a wave, EndFight clears the field
 * and moves the wave on, and EndBattle also removes the castles. Deaths come in as signals too:
 * they shorten the lists of who is on the field, and CheckWin and CheckLose read those lists to
 * decide whether the wave is over.
 */
#include "battle/BattleController.h"

#include "audio/AudioManager.h"
#include "battle/BaseCastle.h"
#include "battle/BattleHost.h"
#include "battle/SpawnObjInBattle.h"
#include "battle/feedback/DamageTextTween.h"
#include "battle/fsm/Tickers.h"
#include "battle/unit/EnemyUnit.h"
#include "core/extension/Visibility.h"
#include "core/pool/WzPool.h"
#include "data/campaign/SOCampaign.h"
#include "data/enemy/SOEnemyData.h"
#include "data/model/PlayerModel.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "services/analytics/Analytics.h"
#include "ui/views/UIPopup.h"

namespace tuskwatch {

Signal<int>& BattleController::OnStartBattle() {
    return Runtime::Local<Signal<int>, struct OnStartBattleTag>();
}

// The tag type keeps signals of one type apart; without it this and OnEndFight would ask for the
// same Signal<>.
Signal<>& BattleController::OnStartFight() {
    return Runtime::Local<Signal<>, struct OnStartFightTag>();
}

Signal<>& BattleController::OnEndFight() {
    return Runtime::Local<Signal<>, struct OnEndFightTag>();
}

Signal<>& BattleController::OnEndBattle() {
    return Runtime::Local<Signal<>, struct OnEndBattleTag>();
}

Signal<BaseCharacter&>& BattleController::OnCharacterDead() {
    return Runtime::Local<Signal<BaseCharacter&>, struct OnCharacterDeadTag>();
}

Signal<BaseCastle&>& BattleController::OnCastleDead() {
    return Runtime::Local<Signal<BaseCastle&>, struct OnCastleDeadTag>();
}

void BattleController::SetStateBattle(BattleState value) {
    // Stored before the dispatch, so that listeners who ask for the state read the new one.
    Instance()._stateBattle = value;
    switch (value) {
        case BattleState::None: return OnEndBattle().Dispatch();
        case BattleState::StartBattle: return OnStartBattle().Dispatch(0);
        case BattleState::Fight: return OnStartFight().Dispatch();
        case BattleState::EndFight: {
            // Runs ahead of the signal, so the tutorial check still finds the finished wave's
            // number and the field as it was.
            BattleHost::Get().CheckTutorial();
            return OnEndFight().Dispatch();
        }
    }
    throw std::out_of_range("value");
}

// Sets the counters before the state changes, because StartBattle picks its art by
// CurrentRealLevel, which reads the map and the mission. The mission also has to be known before
// its waves can be counted.
void BattleController::BeginStartBattle(int level) {
    const SOCampaign& campaign = *SOCampaign::Instance();
    _currentLevelPlaying = level;
    _currentWave = 1;
    _currentMissionPlaying = campaign.GetMission(level);
    _totalWave = campaign.AmountWave(level, _currentMissionPlaying);
    SetStateBattle(BattleState::StartBattle);
}

int BattleController::CurrentRealLevel() const {
    return SOCampaign::Instance()->Position(_currentLevelPlaying, _currentMissionPlaying);
}

// Gives 0 while no castle stands.
float BattleController::CurrentMaxHp() const {
    return CurrentCastle() ? CurrentCastle()->MaxHp() : 0;
}

const ScaleEnemyData& BattleController::CurrentScaleEnemyData() const {
    return spawnObjInBattle->CurrentScaleEnemyData();
}

BattleStatus BattleController::Status() const {
    return {.state = _stateBattle, .map = _currentLevelPlaying, .wave = _currentWave, .losses = _countLose};
}

void BattleController::SpawnNormalDmg(Vec2 pos, const std::string& dmg) const {
    WzPool::Spawn(damageNormal, pos, 0, vfxHolder)->SpawnDamageText(pos, dmg, kWhite, false);
}

void BattleController::SpawnCritDmg(Vec2 pos, const std::string& dmg) const {
    WzPool::Spawn(damageNormal, pos, 0, vfxHolder)->SpawnDamageText(pos, dmg, kRed, true);
}

void BattleController::SpawnSmoke(Vec2 pos) const {
    WzPool::Spawn(smokeVfx, pos, 0, vfxHolder);
}

void BattleController::SpawnDie(Vec2 pos) const {
    WzPool::Spawn(dieVfx, pos, 0, vfxHolder);
}

void BattleController::Describe(Fields& fields) {
    fields("fsmUpdateManagerJob", fsmUpdateManagerJob);
    fields("spawnObjInBattle", spawnObjInBattle);
    fields("damageNormal", damageNormal);
    fields("bgs", bgs);
    fields("bgWaters", bgWaters);
    fields("bgTrays", bgTrays);
    fields("bgEarths", bgEarths);
    fields("vfxHolder", vfxHolder);
    fields("smokeVfx", smokeVfx);
    fields("dieVfx", dieVfx);
}

void BattleController::Awake() {
    // Comes before the first state is dispatched, so that a listener that reads BattleStatus finds
    // this controller behind it.
    BattleStatus::SetSource(this);
    SetStateBattle(BattleState::None);
}

void BattleController::OnEnable() {
    Listen(OnStartBattle(), &BattleController::StartBattle);
    Listen(OnStartFight(), &BattleController::StartFight);
    Listen(OnEndFight(), &BattleController::EndFight);
    Listen(OnEndBattle(), &BattleController::EndBattle);
    Listen(OnCharacterDead(), &BattleController::OnCharacterDeadSignal);
    Listen(OnCastleDead(), &BattleController::OnCastleDeadSignal);
}

void BattleController::Start() {
    PrepareNextStage();
}

void BattleController::PrepareNextStage() {
    // The data may not be there yet, in which case the battle decodes its stage as it opens.
    const Ref<SOEnemyData> enemies = SOEnemyData::Instance();
    if (!enemies || !SOCampaign::Instance()) return;
    const ResBackGroup& art = enemies->GetIconMap(PlayerModel::ProgressData().CurrentAmount());
    // StartBattle sets the first two of these pictures; the castle's is set by
    // BaseCastle::OnCreate from the same group. A map may lack one, hence the null test.
    for (const Sprite* sprite : {art.mainBattle, art.bgWater, art.castle}) {
        if (sprite) sprite->Page().atlas->Prepare();
    }
}

void BattleController::StartBattle() {
    spawnObjInBattle->SpawnCastle();

    const ResBackGroup& art = SOEnemyData::Instance()->GetIconMap(CurrentRealLevel());
    for (const Ref<SpriteRenderer>& ground : bgs) ground->SetSprite(art.mainBattle);
    for (const Ref<SpriteRenderer>& water : bgWaters) water->SetSprite(art.bgWater);
    for (const Ref<SpriteRenderer>& tray : bgTrays) tray->SetSprite(art.tray);
    for (const Ref<SpriteRenderer>& earth : bgEarths) earth->SetColor(art.earth);
    // An effect left from an earlier map goes back before the new one takes its place in
    // `_vfxMap`, which holds just one.
    ClearMapEffect();
    if (art.haveVfx) _vfxMap = WzPool::Spawn(art.vfx, art.vfxOffset, 0, vfxHolder);

    Analytics::Sink().LevelStarted(CurrentRealLevel());
}

// Runs once for each wave. The unit lists are emptied before spawning starts, so CheckWin judges
// this wave by its own enemies.
void BattleController::StartFight() {
    _enemyUnits.clear();
    _playerUnits.clear();
    GameExtension::Show(*fsmUpdateManagerJob);
    spawnObjInBattle->StartSpawn();
}

// The wave number moves on after a lost wave as well as a won one. CheckWin and CheckLose
// therefore hand over their results before they set EndFight: after the last of 3 waves the
// counter stands at 4.
void BattleController::EndFight() {
    ++_currentWave;
    ClearField();
}

void BattleController::EndBattle() {
    ClearField();
    // Castles still standing, as after a win, are despawned without Die, so no OnCastleDead is
    // sent and the loss check does not run.
    for (const BaseCastle* castle : _playerCastle) WzPool::DeSpawn(*castle);
    _playerCastle.clear();
    ClearMapEffect();
    // The result has moved the campaign on by now.
    PrepareNextStage();
}

void BattleController::ClearField() {
    GameExtension::Hide(*fsmUpdateManagerJob);
    spawnObjInBattle->StopSpawn();
    // The loop walks the live list, so OnDisappear must not add or remove characters. Dispatching
    // OnCharacterDead from it would erase from this list in the middle of the walk.
    for (BaseCharacter* character : _characters) character->OnDisappear();
    _enemyUnits.clear();
    _playerUnits.clear();
    _characters.clear();
}

void BattleController::ClearMapEffect() {
    WzPool::DeSpawn(_vfxMap.Get());
    // Forgotten at once, so that the next call, such as StartBattle's after EndBattle, does not
    // give the same effect back twice.
    _vfxMap = nullptr;
}

void BattleController::OnCharacterDeadSignal(BaseCharacter& character) {
    // Erasing in place keeps the others in the order they came. It has to happen before CheckWin,
    // which would otherwise still count the last enemy as alive.
    for (std::vector<BaseCharacter*>* list : {&_characters, &_enemyUnits, &_playerUnits}) {
        if (const auto found = std::ranges::find(*list, &character); found != list->end()) list->erase(found);
    }
    if (const auto* enemy = dynamic_cast<const EnemyUnit*>(&character)) {
        BattleHost::Get().PayGold(enemy->GoldDrop(), enemy->GetTransform().Position());
    }
    CheckWin();
}

// The death of a player's unit leads here too, so an empty enemy list is not enough: between two
// spawns the field may be empty while more enemies are due. In a mission of 3 waves, clearing wave
// 2 closes the popups and plays the wave sound, and clearing wave 3 shows the result with 3.
void BattleController::CheckWin() {
    if (!spawnObjInBattle->IsSpawnEnemyAll() || !_enemyUnits.empty()) return;
    if (_currentWave == _totalWave) {
        BattleHost::Get().ShowResult(true, _totalWave);
        SetStateBattle(BattleState::EndFight);
    } else {
        UIPopup::CloseAllPopup();
        SetStateBattle(BattleState::EndFight);
        AudioManager::PlayAudio(AudioClipType::Wave_Win);
    }
}

void BattleController::OnCastleDeadSignal(BaseCastle& castle) {
    // The fallen castle leaves the list first, since CheckLose takes an empty list as defeat.
    std::erase(_playerCastle, &castle);
    CheckLose();
    ++_countLose;
}

void BattleController::CheckLose() {
    if (!_playerCastle.empty()) return;
    // Counts the waves that were completed: a defeat in wave 4 reports 3, and one in wave 1
    // reports 0. It is read before EndFight raises the number.
    BattleHost::Get().ShowResult(false, _currentWave - 1);
    SetStateBattle(BattleState::EndFight);
    ++_countLose;
}

}  // namespace tuskwatch
