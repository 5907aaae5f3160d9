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
    Init();
    fields("currentValue", currentValue);
}

void StatsAddVale::Describe(Fields& fields) {
    fields("isAddValue", isAddValue);
    fields.Required("currentStat", currentStat);
    fields.Required("valueAdd", valueAdd);
}

}  // namespace tuskwatch
