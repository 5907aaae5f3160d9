#pragma once

#include <string>
#include <vector>

#include "battle/ITargetAble.h"
#include "core/singleton/MonoSingleton.h"
#include "data/BattleStatus.h"
#include "engine/flow/Signal.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

class BaseCastle;
class BaseCharacter;
class DamageTextTween;
class FsmUpdateManagerJob;
class SpawnObjInBattle;
class SpriteRenderer;
struct ScaleEnemyData;

/// The hub of a battle: its state and signals, the mission's counters, and who is on the field.
/// A battle runs StartBattle, then Fight and EndFight once for each wave, then None.
class BattleController : public MonoSingleton<BattleController>, public IBattleStatusSource {
public:
    Ref<FsmUpdateManagerJob> fsmUpdateManagerJob;  ///< shown for the length of a fight
    Ref<SpawnObjInBattle> spawnObjInBattle;
    Template<DamageTextTween> damageNormal;
    std::vector<Ref<SpriteRenderer>> bgs;
    std::vector<Ref<SpriteRenderer>> bgWaters;
    std::vector<Ref<SpriteRenderer>> bgTrays;   ///< each gets the map's tray
    std::vector<Ref<SpriteRenderer>> bgEarths;  ///< each is tinted the map's earth
    Ref<Transform> vfxHolder;                   ///< parent of effects, damage numbers and projectiles
    Template<> smokeVfx;
    Template<> dieVfx;

    /// Its number is always 0.
    static Signal<int>& OnStartBattle();
    static Signal<>& OnStartFight();
    static Signal<>& OnEndFight();
    static Signal<>& OnEndBattle();
    /// After the death animation, with the character back in the pool.
    static Signal<BaseCharacter&>& OnCharacterDead();
    static Signal<BaseCastle&>& OnCastleDead();

    static BattleState StateBattle() { return Instance()._stateBattle; }
    /// A wave is on: the only time that enemies come, clocks turn and tokens act.
    static bool IsFighting() { return StateBattle() == BattleState::Fight; }
    /// Dispatches the state's signal, also when the state is the same as before.
    static void SetStateBattle(BattleState value);

    /// In the order they came. A character stays listed until its death animation has ended.
    static std::vector<BaseCharacter*>& Characters() { return Instance()._characters; }
    static std::vector<BaseCharacter*>& EnemyUnits() { return Instance()._enemyUnits; }
    static std::vector<BaseCharacter*>& PlayerUnits() { return Instance()._playerUnits; }
    static std::vector<BaseCharacter*>& UnitsOf(TeamId team) {
        return team == TeamId::Player ? PlayerUnits() : EnemyUnits();
    }
    static std::vector<BaseCastle*>& PlayerCastle() { return Instance()._playerCastle; }

    /// `level` is the map's index.
    void BeginStartBattle(int level);

    int CurrentLevelPlaying() const { return _currentLevelPlaying; }
    int CurrentMissionPlaying() const { return _currentMissionPlaying; }
    /// From 1.
    int CurrentWave() const { return _currentWave; }
    int TotalWave() const { return _totalWave; }
    /// Rises by 2 with each lost battle; not saved.
    int CountLose() const { return _countLose; }
    /// The mission's place in the whole campaign.
    int CurrentRealLevel() const;
    /// Null when there is none.
    BaseCastle* CurrentCastle() const { return _playerCastle.empty() ? nullptr : _playerCastle.front(); }
    float CurrentMaxHp() const;
    const ScaleEnemyData& CurrentScaleEnemyData() const;
    Transform* VfxHolder() const { return vfxHolder; }
    SpawnObjInBattle& GetSpawnObjInBattle() const { return *spawnObjInBattle; }
    BattleStatus Status() const override;

    void SpawnNormalDmg(Vec2 pos, const std::string& dmg) const;
    void SpawnCritDmg(Vec2 pos, const std::string& dmg) const;
    void SpawnSmoke(Vec2 pos) const;
    void SpawnDie(Vec2 pos) const;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    /// Has the stage of the battle that the campaign offers next brought to the GPU while the home screen shows, so
    /// that the battle's first frame does not decode it.
    static void PrepareNextStage();
    void StartBattle();
    void StartFight();
    void EndFight();
    void EndBattle();
    void OnCharacterDeadSignal(BaseCharacter& character);
    void OnCastleDeadSignal(BaseCastle& castle);
    void CheckWin();
    void CheckLose();
    void ClearField();
    void ClearMapEffect();

    std::vector<BaseCharacter*> _characters;
    std::vector<BaseCharacter*> _enemyUnits;
    std::vector<BaseCharacter*> _playerUnits;
    std::vector<BaseCastle*> _playerCastle;
    int _currentLevelPlaying = 0;
    int _currentMissionPlaying = 0;
    int _currentWave = 0;
    int _totalWave = 0;
    int _countLose = 0;
    Ref<Object> _vfxMap;
    BattleState _stateBattle = BattleState::None;
};

}  // namespace tuskwatch
