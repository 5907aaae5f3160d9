#pragma once

namespace tuskwatch {

class Fields;

/// The damage of a skill, which grows with the heroes' upgrades.
struct SkillDamage {
    float baseDmg = 0;
    float percentDmg = 0;  ///< share of the Normal heroes' summed attack

    float CurrentDmg() const;
    void Describe(Fields& fields);
};

}  // namespace tuskwatch
