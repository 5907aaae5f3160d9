/*
 * Applies arithmetic to a stat's initial and current value together, and reads stats and buffs
 * from their records.
 */
#include "data/stats/BaseStat.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

void BaseStat::AdditionStat(float value) {
    initValue += value;
    currentValue += value;
}

void BaseStat::SubtractionStat(float value) {
    AdditionStat(-value);
}

void BaseStat::MultiplicationStat(float value) {
    initValue *= value;
    currentValue *= value;
}

void BaseStat::DivisionStat(float value) {
    initValue /= value;
    currentValue /= value;
}

void BaseStat::Describe(Fields& fields) {
    fields("statType", statType);
    fields.Required("initValue", initValue);
    // Runs between the two reads so that a record without a current value starts full: `initValue`
    // 40 alone gives 40 for both.
    Init();
    fields("currentValue", currentValue);
}

void StatsAddVale::Describe(Fields& fields) {
    fields("isAddValue", isAddValue);
    fields.Required("currentStat", currentStat);
    fields.Required("valueAdd", valueAdd);
}

void StatsAddVale::Check(Checker& checker, std::string_view field) const {
    // Relies on the order of the enumerators: Hp to MoveSpeed pass, ProjectileSpeed to Shield are
    // refused.
    checker.Require(currentStat <= CharacterStatType::MoveSpeed, field,
                    "not every character has " + NameOf(currentStat));
}

}  // namespace tuskwatch
