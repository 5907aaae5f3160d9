/*
 * Counts fallen enemies towards a daily quest by listening to the battle's character deaths
 * between RegisterHandler and UnRegisterHandler. Each death that matches adds one to the progress.
 */
#include "battle/SODefeatEnemyQuest.h"

#include "battle/BattleController.h"
#include "battle/unit/EnemyUnit.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void SODefeatEnemyQuest::RegisterHandler() {
    // Removing the listener first keeps a repeated registration from counting each death twice.
    UnRegisterHandler();
    BattleController::OnCharacterDead().AddListener(this, &SODefeatEnemyQuest::OnCharacterDie);
}

void SODefeatEnemyQuest::UnRegisterHandler() {
    BattleController::OnCharacterDead().RemoveListeners(*this);
}

void SODefeatEnemyQuest::OnCharacterDie(BaseCharacter& character) {
    if (character.Team() != TeamId::Enemy) return;
    const auto* enemy = dynamic_cast<const EnemyUnit*>(&character);
    // With isAllUnit set the cast does not matter, so a character of the enemy team that is not an
    // EnemyUnit counts too.
    if (isAllUnit || (enemy && enemy->enemyUnitType == enemyType)) AddProgress(1);
}

std::string SODefeatEnemyQuest::QuestDescription() const {
    return fmt::format("Defeat {0} {1}", valueToComplete, isAllUnit ? "enemies" : NameOf(enemyType));
}

void SODefeatEnemyQuest::Describe(Fields& fields) {
    SOBaseDailyQuest::Describe(fields);
    fields("isAllUnit", isAllUnit);
    fields("enemyType", enemyType);
}

}  // namespace tuskwatch
