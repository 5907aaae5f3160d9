/*
 * Gathers the battle's classes in one function that adds them to the Types registry the caller
 * passes in. The groups follow their roles: battle management and quests, view fitting, visual
 * feedback, units, state machines and their tickers, states, attacks and projectiles. Nothing is
 * kept here, so the whole effect lies in the registry.
 */
#include "battle/BattleTypes.h"

#include "battle/BaseCastle.h"
#include "battle/BattleController.h"
#include "battle/CameraController.h"
#include "battle/SODefeatEnemyQuest.h"
#include "battle/SpawnObjInBattle.h"
#include "battle/ViewFitting.h"
#include "battle/feedback/DamageTextTween.h"
#include "battle/feedback/EntityFadingOnHit.h"
#include "battle/feedback/HealthBar.h"
#include "battle/feedback/KeepUnderHud.h"
#include "battle/fsm/BaseCharacterStateMachine.h"
#include "battle/fsm/Tickers.h"
#include "battle/projectile/RageProjectile.h"
#include "battle/states/BaseIdleState.h"
#include "battle/states/BaseMoveState.h"
#include "battle/states/BaseStunState.h"
#include "battle/states/DieStates.h"
#include "battle/states/RangedAttacks.h"
#include "battle/unit/EnemyUnit.h"
#include "battle/unit/PlayerUnit.h"
#include "engine/scene/Types.h"

namespace tuskwatch {

// Add takes the classes as template arguments, so the set is fixed at compile time: a further
// class needs its header included above and its name in one of these lists.
void RegisterBattleTypes(Types& types) {
    types.Add<BattleController, SpawnObjInBattle, CameraController, BaseCastle, SODefeatEnemyQuest>();
    types.Add<FightViewFit, WaitingViewFit>();
    types.Add<HealthBar, EntityFadingOnHit, DamageTextTween, KeepUnderHud>();
    types.Add<BaseCharacter, PlayerUnit, MammothRider, EnemyUnit, EnemyGlyptodon, EnemyMegalonyx>();
    types.Add<BaseCharacterStateMachine, FsmUpdateManagerJob, CharacterMovementUpdater>();
    types.Add<BaseIdleState, BaseMoveState, BaseStunState, BaseDieState, KingSlimeDie>();
    types.Add<BaseNormalAttackState, OrcAttack, MammothRiderAttack, BaseFarAttackState, DragonAttack>();
    types.Add<BaseProjectile, RageProjectile>();
}

}  // namespace tuskwatch
