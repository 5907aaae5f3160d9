#pragma once

#include "engine/base/Names.h"

namespace tuskwatch {

class Checker;
class Fields;

TUSKWATCH_ENUM(CharacterStatType, Hp, Atk, Range, AttackSpeed, MoveSpeed, ProjectileSpeed, DmgHit, HitCount, Shield);

/// One stat. Its operations change both values, so a buff raises the maximum and what is left alike.
struct BaseStat {
    CharacterStatType statType = CharacterStatType::Hp;
    float initValue = 0;
    float currentValue = 0;

    BaseStat Clone() const { return *this; }
    void Init() { currentValue = initValue; }
    void AdditionStat(float value);
    void SubtractionStat(float value);
    void MultiplicationStat(float value);
    void DivisionStat(float value);
    float GetPercent() const { return currentValue / initValue; }

    void Describe(Fields& fields);
};

/// An authored buff.
struct StatsAddVale {
    bool isAddValue = false;  ///< adds when set, multiplies otherwise
    CharacterStatType currentStat = CharacterStatType::Hp;
    float valueAdd = 0;

    void Describe(Fields& fields);
    void Check(Checker& checker, std::string_view field) const;
};

}  // namespace tuskwatch
