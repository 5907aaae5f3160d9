/*
 * Checks that the content check reports each broken template with a fault naming both the template
 * and the reason. The broken ones extend a real template, override one part of it and go into the
 * in-memory files before a restart, so a single pass of the check has to report them all. Two more
 * files stand under the keys of real templates and break rules that a new key would not.
 */
#include <gmock/gmock.h>

#include "support/GameTest.h"

namespace tuskwatch {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using BattleContentRules = GameTest;

TEST_F(BattleContentRules, RefuseACharacterThatWouldBreakAFight) {
    const struct {
        std::string base, components, fault;
    } cases[] = {
        {"heroes/clubber", R"("die": null)", "exactly one Die state"},
        {"heroes/clubber", R"("attack": {"animName": "walk"})", "no event \"Attack\""},
        {"heroes/clubber", R"("move": {"animName": "run"})", "no clip \"run\""},
        {"heroes/clubber", R"("move": {"canEnterToStates": ["Idle"]})", "from Move to Attack"},
        {"heroes/clubber", R"("stunned": {"isExecutedByFsm": true, "canEnterToStates": ["Idle", "Stun"]})", "by force"},
        {"heroes/firecaller", R"("attack": {"countSpawnPrefab2": 0})", "countSpawnPrefab2"},
        {"enemies/megalonyx", R"("unit": {"valueBuffWhenRage": {"currentStat": "Shield"}})", "valueBuffWhenRage"},
        {"enemies/ooze", R"("attack": {"canAoe": true})", "canAoe"},
        {"enemies/ooze", R"("attack": {"class": "OrcAttack"})", "names no attacker"},
        {"enemies/ooze", R"("die": {"class": "KingSlimeDie"})", "never end"},
        {"enemies/spitter_toad", R"("attack": {"projectilePrefab": "templates/battle/projectiles/fireball_big"})",
         "projectilePrefab"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Doubled braces are literal ones to fmt. The first case becomes {"extends":
        // "templates/battle/heroes/clubber", "components": {"die": null}}.
        content->files[fmt::format("templates/case_{}_", i)] = fmt::format(
            R"({{"extends": "templates/battle/{}", "components": {{{}}}}})", cases[i].base, cases[i].components);
    }
    // These two inherit everything from another character, its identity and type included, under a
    // key that calls for a different one.
    content->files["templates/battle/enemies/dire_rat"] = R"({"extends": "templates/battle/enemies/ooze"})";
    content->files["templates/battle/heroes/archer"] = R"({"extends": "templates/battle/heroes/axeman"})";
    Restart();

    const std::vector<std::string> faults = Content::Get().CheckAll();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The underscore after the number keeps case_1_ from matching a fault of case_10_.
        EXPECT_THAT(faults, Contains(AllOf(HasSubstr(fmt::format("case_{}_", i)), HasSubstr(cases[i].fault))));
    }
    EXPECT_THAT(faults, Contains(HasSubstr("dire_rat has another idCharacter")));
    EXPECT_THAT(faults, Contains(HasSubstr("archer is no soldier of the type Range")));
}

}  // namespace

}  // namespace tuskwatch
