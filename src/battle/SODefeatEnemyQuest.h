#pragma once

#include "data/enemy/EnemyUnitType.h"
#include "data/quest/SOBaseDailyQuest.h"

namespace tuskwatch {

class BaseCharacter;

/// A quest to defeat a number of enemies, of any rank or of one.
class SODefeatEnemyQuest : public SOBaseDailyQuest {
public:
    bool isAllUnit = false;
    EnemyUnitType enemyType = EnemyUnitType::Normal;  ///< the rank that counts, unless all do

    void RegisterHandler() override;
    void UnRegisterHandler() override;
    std::string QuestDescription() const override;

    void Describe(Fields& fields) override;

private:
    void OnCharacterDie(BaseCharacter& character);
};

}  // namespace tuskwatch
