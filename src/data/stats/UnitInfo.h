#pragma once

#include <string>
#include <vector>

#include "data/stats/StatInfo.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

class BaseCharacter;

/// What heroes and enemies have in common: base stats and a template to spawn.
class UnitInfo {
public:
    int id = 0;
    StatInfo baseStatInfo;
    Template<BaseCharacter> prefabUnit;

    virtual ~UnitInfo() = default;

    int Id() const { return id; }
    StatInfo GetStatInfo() const { return baseStatInfo; }
    float BaseHp() const { return baseStatInfo.stats.at(kHp).initValue; }
    float BaseAtk() const { return baseStatInfo.stats.at(kAtk).initValue; }

    virtual Template<BaseCharacter> GetPrefabUnit() const { return prefabUnit; }
    virtual bool IsPlayer() const { return false; }
    virtual bool IsUnitEnemy() const { return false; }
    virtual std::vector<BaseStat> GetBaseStat() const { return baseStatInfo.CloneBaseStat(); }
    virtual std::vector<BaseStat> GetBaseStat(int /*level*/) const { return baseStatInfo.CloneBaseStat(); }

    void Describe(Fields& fields);
    /// `path` is where the record stands in its file.
    void Check(Checker& checker, const std::string& path) const;

protected:
    /// The base stats with these two initial values.
    std::vector<BaseStat> StatsWith(float hp, float atk) const;

private:
    static constexpr size_t kHp = 0;
    static constexpr size_t kAtk = 1;
};

}  // namespace tuskwatch
