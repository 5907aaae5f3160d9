#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/Value.h"

namespace tuskwatch {

class Driver;

/// What the save holds of the player's wealth: the currencies, the campaign position, each hero's level and unlock
/// flag, and each quest's progress. Between two frames it may change only as the game's rules allow: each price
/// together with what it bought, each won mission together with its reward, and no income from anywhere else.
struct Ledger {
    struct Quest {
        int progress = 0;
        bool collected = false;
        bool operator==(const Quest&) const = default;
    };

    std::map<std::string, double> currencies;  ///< by name
    int campaign = 0;                          ///< the campaign position reached
    int map = 0;                               ///< the index of its map
    std::map<std::string, int> heroLevels;     ///< by the hero's save key
    std::map<std::string, bool> heroUnlocks;   ///< the saved flag, by its key
    std::map<int, Quest> quests;               ///< by id

    /// As the current runtime's save holds it now; none while the game's data is still loading.
    static std::optional<Ledger> Saved();
    /// The mission's index in its map. Needs the game's data loaded.
    int Mission() const;
    static Ledger FromValue(const Value& value);
    Value ToValue() const;

    bool operator==(const Ledger&) const = default;
};

/// Why the step from `before` to `after` breaks a rule, if it does: money below zero, a price without what it
/// bought or a purchase without its price, a won mission without its reward, or diamonds, gems or green coins that
/// neither a battle's result nor a claimed quest paid. Needs the game's data loaded.
std::optional<std::string> FaultInStep(const Ledger& before, const Ledger& after);

/// Waits for the game that `player` has just started on a save to load it, and checks what it holds against the last
/// whole line of a monkey's journal: the same, or one step on that breaks no rule, as when the game was killed between
/// saving a frame and noting it. Raises `LabFailure` otherwise; returns what the save holds.
Ledger CheckSaveAgainstJournal(const Driver& player, const std::string& journal);

}  // namespace tuskwatch
