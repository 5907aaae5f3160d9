/*
 * Plays battles through taps and drags, choosing each move from a fresh look at the screen, and
 * writes one line of JSON for each battle. PlayBattle gets from the home screen into a battle,
 * then alternates between building and fighting until the result offers its continue button. A
 * look is a snapshot, so the steps act, wait for the screen to settle and look again. Success is
 * mostly judged by whether gold or diamonds went down. One player lives through the whole run,
 * carrying its counts and whether its first battle is over.
 */
#include "lab/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>

#include "engine/base/Value.h"
#include "engine/flow/Time.h"
#include "lab/Look.h"
#include "lab/Session.h"
#include "lab/Sight.h"

namespace tuskwatch {

namespace {

// Also bounds how long the tutorial's hand is followed, both at home and before a wave, so that a
// screen which does not respond cannot hold the player there.
constexpr int kMostActionsPerWave = 24;
constexpr int kMostRerollsPerWave = 2;
constexpr int kMostClocks = 3;
// Heroes with this many stars are left out of merging.
constexpr int kHighestStars = 5;

/// What one player has done and seen, for the lines it writes.
struct Record {
    // The counts add up over the whole run, except for the two on shops, which start again after
    // each battle's line, and the heroes, which are replaced at each visit.
    int diamondPurchases = 0;
    int evolutions = 0;
    int heroes = 0;  ///< unlocked, as the tribe screen last showed
    int dailyClaims = 0;
    int weeklyClaims = 0;
    // Shops in which the player chose for itself; those that the tutorial led are not counted.
    int shops = 0;
    // Shops that opened with at least two different offers the gold could pay for.
    int shopsWithChoice = 0;
};

class Player {
public:
    Player(Session& session, PlayerKind kind, std::ostream& output) : _session(session), _kind(kind), _output(output) {}

    void PlayBattle() {
        AtHome();
        // Taken after the way through the menus, so that claiming quests and buying heroes do not
        // count towards the battle's seconds.
        const double start = Time::RealNow();
        size_t peak = 0;
        int waves = 0;
        Value::List fights;
        while (true) {
            Build();
            // The tutorial's hand may have started the wave already.
            if (Look::Now().state != "Fight") _session.Tap("fightBtn");
            ++waves;
            const double fightStart = Time::RealNow();
            peak = std::max(peak, Fight());
            // Rounded to tenths: 12.34 seconds become 123.4, then 123, then 12.3.
            fights.emplace_back(std::round((Time::RealNow() - fightStart) * 10) / 10);
            _session.Until(
                [] { return Sight::Reaches("continueBtn") || Sight::Reaches("fightBtn") || Look::Now().hint; },
                "the shop, the tutorial's hand or the result after a fight");
            // The result may still be coming up when the wait ends, so the continue button is
            // asked for only after the screen has settled.
            _session.Wait(kSettleSeconds);
            if (Sight::Reaches("continueBtn")) break;
        }
        _session.Until([] { return Sight::Shows("Victory!") || Sight::Shows("Defeat"); }, "the result");
        // Read before the tap on the continue button, which takes the outcome off the screen. The
        // diamonds further down are read after the result has closed.
        const Look result = Look::Now();
        const bool won = result.Shows("Victory!");
        const double seconds = Time::RealNow() - start;
        _session.Tap("continueBtn");
        _session.Until([] { return !Sight::Reaches("continueBtn"); }, "the result to close");
        _firstDone = true;

        Value line;
        line["map"] = result.map;
        line["mission"] = result.mission;
        line["won"] = won;
        line["seconds"] = std::round(seconds * 10) / 10;
        line["peak_characters"] = static_cast<double>(peak);
        line["waves"] = waves;
        line["fights"] = Value(std::move(fights));
        line["diamonds"] = Look::Now().Currency("DiamondCoin");
        line["heroes"] = _record.heroes;
        line["evolutions"] = _record.evolutions;
        line["diamond_purchases"] = _record.diamondPurchases;
        line["daily_claims"] = _record.dailyClaims;
        line["weekly_claims"] = _record.weeklyClaims;
        // Written as a pair, such as 3/5 for three shops with a choice out of five, and then both
        // counts are reset for the next battle.
        line["shops_with_choice"] = fmt::format("{}/{}", _record.shopsWithChoice, _record.shops);
        _record.shops = _record.shopsWithChoice = 0;
        // The flush puts each battle's line out at once, so that a failure in a later battle does
        // not lose it.
        _output << line.ToText() << std::endl;
    }

private:
    /// Plays as `Good` or `NoUpgrades` would; `Idle` does so in the first battle unless the tutorial shows its hand.
    bool Builds(const Look& look) const {
        if (_kind != PlayerKind::Idle) return true;
        return !_firstDone && !look.tellsHints;
    }

    /// Does what the tutorial's hand asks for, for as long as it shows. True if it showed.
    bool FollowHints() {
        bool followed = false;
        for (int step = 0; step < kMostActionsPerWave; ++step) {
            // Looked at anew for each step, because the hand moves on once it is obeyed. If the
            // cap is reached while it still shows, the answer is still true.
            const Look look = Look::Now();
            if (!look.hint) return followed;
            followed = true;
            // A hint with a second point asks for a drag, one without for a tap.
            if (look.hint->to) {
                _session.Drag(look.hint->at, *look.hint->to);
            } else {
                _session.Tap(look.hint->at);
            }
            _session.Wait(kSettleSeconds);
        }
        return followed;
    }

    /// From the home screen, or from a battle that began by itself, to a battle that has begun.
    void AtHome() {
        // The hand counts as ready on its own, because the Fight button may be out of reach while
        // a tutorial leads.
        const auto ready = [] { return InBattle() || Sight::Reaches("fightBtn") || Look::Now().hint; };
        _session.Until(ready, "the home screen, a battle or the tutorial's hand");
        _session.Wait(kSettleSeconds);
        // A tutorial at home leads step by step, its hand gone for a moment between two steps.
        for (int step = 0; step < kMostActionsPerWave && FollowHints(); ++step) _session.Wait(1);
        // The tutorial may have ended on another tab, where the Fight button cannot be reached.
        if (!InBattle() && !Sight::Reaches("fightBtn") && Sight::Reaches("homeTab")) {
            _session.Tap("homeTab");
            _session.Wait(kSettleSeconds * 2);
        }
        // Any state but "None" means that a battle is already under way, so the quests and the
        // tribe are left for another time.
        if (Look::Now().state != "None") return;
        if (_kind != PlayerKind::Idle) {
            ClaimQuests();
            VisitTribe();
        }
        _session.Tap("fightBtn");
        _session.Until(InBattle, "the battle to begin");
        _session.Wait(kSettleSeconds);
    }

    /// How many taps it took.
    int TapEvery(const std::string& name) {
        // Taps the first button of that name, then looks again, since the list changes with each
        // claim. A button that stays after its tap is tapped ten times at most. The count is of
        // taps, not of rewards seen.
        int taps = 0;
        for (; taps < 10; ++taps) {
            const Look look = Look::Now();
            const auto found = std::ranges::find(look.buttons, name, &Look::Button::name);
            if (found == look.buttons.end()) break;
            _session.Tap(Touch(*found));
            _session.Wait(kSettleSeconds * 2);
        }
        return taps;
    }

    // Must start from the home screen and ends back there. Both tabs call their button claimBtn,
    // so the tab has to be picked before each count.
    void ClaimQuests() {
        _session.Tap("questBtn");
        _session.Wait(kSettleSeconds);
        // The list opens on the tab that it last showed.
        _session.Tap("dailyBtn");
        _session.Wait(kSettleSeconds);
        _record.dailyClaims += TapEvery("claimBtn");
        _session.Tap("weeklyBtn");
        _session.Wait(kSettleSeconds);
        _record.weeklyClaims += TapEvery("claimBtn");
        _session.Tap("closeBtn");
        _session.Until([] { return Sight::Reaches("fightBtn"); }, "the quests to close");
    }

    /// Looks at the heroes and, as `Good`, unlocks whatever the diamonds buy, then upgrades the cheapest.
    void VisitTribe() {
        _session.Tap("cardsTab");
        _session.Wait(kSettleSeconds * 2);
        for (int purchase = 0; purchase < 200; ++purchase) {
            Look look = Look::Now();
            // A popup is closed before anything else is judged, since it stands in front of the
            // heroes. This also uses up one of the 200 rounds.
            if (look.Reaches("continueBtn")) {
                // An evolution shows its own popup.
                if (look.Shows("Evolved")) ++_record.evolutions;
                _session.Tap("continueBtn");
                _session.Wait(kSettleSeconds * 2);
                continue;
            }
            // An unlocked hero has an upgrade button, so these are counted. It comes before the
            // check of the kind, so that a player who buys nothing still reports its heroes.
            _record.heroes = static_cast<int>(std::ranges::count(look.buttons, "btnUpgrade", &Look::Button::name));
            if (_kind != PlayerKind::Good) break;
            const double diamonds = look.Currency("DiamondCoin");
            const Look::Button* best = nullptr;
            double bestCost = 0;
            for (const Look::Button& button : look.buttons) {
                if (button.name != "btnUpgrade" && button.name != "btnUnlock") continue;
                const std::optional<double> cost = look.AmountOn(button);
                if (!cost || *cost > diamonds) continue;
                const bool unlock = button.name == "btnUnlock";
                const bool bestUnlocks = best && best->name == "btnUnlock";
                // An unlock beats any upgrade, and among equals the lower price wins. With 60
                // diamonds, upgrades at 20 and 10 and an unlock at 50, the choice goes from 20 to
                // 10 and ends on the unlock.
                if (!best || (unlock && !bestUnlocks) || (unlock == bestUnlocks && *cost < bestCost)) {
                    best = &button;
                    bestCost = *cost;
                }
            }
            if (!best) break;
            _session.Tap(Touch(*best));
            _session.Wait(kSettleSeconds * 2);
            // Only fewer diamonds count as a purchase. If they are unchanged but a popup is up,
            // the next round closes it and goes on.
            if (Look::Now().Currency("DiamondCoin") < diamonds) {
                ++_record.diamondPurchases;
            } else if (!Look::Now().Reaches("continueBtn")) {
                break;  // the tap bought nothing, and will not the next time either
            }
        }
        _session.Tap("homeTab");
        _session.Wait(kSettleSeconds * 2);
    }

    /// Spends the gold before a wave.
    void Build() {
        _session.Wait(kSettleSeconds);
        // While a tutorial leads, its hand comes and goes between steps and the Fight button stays hidden.
        bool led = false;
        for (int step = 0; step < kMostActionsPerWave; ++step) {
            // The state "Fight" is waited for too, because the hand's last step may have started
            // the wave.
            _session.Until(
                [] {
                    const Look look = Look::Now();
                    return look.hint || look.state == "Fight" || look.Reaches("fightBtn");
                },
                "the shop or the tutorial's hand");
            if (!FollowHints()) break;
            led = true;
        }
        // When the tutorial led, the player buys nothing of its own before this wave.
        if (led || !Builds(Look::Now())) return;
        Look look = Look::Now();
        ++_record.shops;
        // A set of names, so two offers of the same hero are no choice. With 20 gold and offers of
        // A for 10, A for 10 and B for 30, it holds only A.
        std::set<std::string> affordable;
        for (const Look::Offer& offer : look.offers) {
            if (offer.cost <= look.Currency("GoldCoin")) affordable.insert(offer.name);
        }
        if (affordable.size() >= 2) ++_record.shopsWithChoice;

        int rerolls = 0;
        for (int action = 0; action < kMostActionsPerWave; ++action) {
            look = Look::Now();
            if (look.Reaches("closeBtn")) {
                _session.Tap("closeBtn");
                _session.Wait(kSettleSeconds);
                continue;
            }
            // Merging comes first, since it frees a cell and costs no gold. Each success starts
            // over with a new look, because the cells and the gold in the old one no longer hold.
            if (MergeOnBoard(look) || BuyOffer(look)) continue;
            if (rerolls < kMostRerollsPerWave && Reroll(look)) {
                ++rerolls;
                continue;
            }
            return;
        }
    }

    // True means that the drag was made, not that the game accepted it. A caller that needs to
    // know compares the gold, as Bought does.
    bool DragAndSettle(Vec2 from, Vec2 to) {
        _session.Drag(from, to);
        _session.Wait(kSettleSeconds);
        return true;
    }

    bool MergeOnBoard(const Look& look) {
        for (size_t a = 0; a < look.cells.size(); ++a) {
            const Look::Cell& first = look.cells[a];
            // No stars means there is no hero to merge in this cell, which also passes over empty
            // ones.
            if (first.stars == 0 || first.stars >= kHighestStars) continue;
            for (size_t b = a + 1; b < look.cells.size(); ++b) {
                const Look::Cell& second = look.cells[b];
                if (second.item == first.item && second.stars == first.stars) {
                    // The later cell goes onto the earlier one, so merged heroes gather towards
                    // the front of the list.
                    return DragAndSettle(Touch(second), Touch(first));
                }
            }
        }
        return false;
    }

    // Tries three things in order: an offer that merges, a clock that opens cells, and an offer
    // for a free cell. The first two can work on a full board, so the test for a free cell stands
    // only before the third.
    bool BuyOffer(const Look& look) {
        const double gold = look.Currency("GoldCoin");
        std::vector<const Look::Cell*> free;
        int clocks = 0;
        for (const Look::Cell& cell : look.cells) {
            if (cell.active && cell.item.empty()) free.push_back(&cell);
            if (IsClock(cell.item)) ++clocks;
        }
        // A merge first: it costs no cell.
        for (const Look::Offer& offer : look.offers) {
            if (offer.cost > gold || IsSkill(offer.name) || IsClock(offer.name)) continue;
            const auto same = std::ranges::find_if(
                look.cells, [&](const Look::Cell& cell) { return cell.item == offer.name && cell.stars == 1; });
            if (same != look.cells.end()) return Bought(look, offer, Touch(*same));
        }
        // A clock when the board is nearly full.
        for (const Look::Offer& offer : look.offers) {
            // Two or more free cells rule a clock out, as do three clocks already on the board.
            if (offer.cost > gold || !IsClock(offer.name) || clocks >= kMostClocks || free.size() > 1) continue;
            if (PlaceClock(look, offer)) return true;
        }
        if (free.empty()) return false;
        // Heroes before skills, and of those the dearest, which is the strongest; skills once two heroes stand.
        const int heroes =
            static_cast<int>(std::ranges::count_if(look.cells, [](const Look::Cell& cell) { return cell.stars > 0; }));
        const Look::Offer* best = nullptr;
        // Rank 0 is not bought here. With one hero standing and 50 gold, a skill at 40 ranks 0, so
        // of heroes at 10 and 30 the one at 30 is taken. With two standing, the skill ranks 1 and
        // is bought only if no hero can be paid for.
        const auto rank = [&](const Look::Offer& offer) {
            if (IsClock(offer.name)) return 0;
            if (IsSkill(offer.name)) return heroes >= 2 ? 1 : 0;
            return 2;
        };
        for (const Look::Offer& offer : look.offers) {
            if (offer.cost > gold || rank(offer) == 0) continue;
            if (!best || rank(offer) > rank(*best) || (rank(offer) == rank(*best) && offer.cost > best->cost)) {
                best = &offer;
            }
        }
        return best && Bought(look, *best, Touch(*free.front()));
    }

    /// Drags an offer there; true if it was paid for.
    bool Bought(const Look& look, const Look::Offer& offer, Vec2 to) {
        // The look must date from before the drag, because its gold is compared with the gold
        // afterwards. A refused drag leaves the gold as it was and gives false.
        DragAndSettle(offer.at, to);
        return Look::Now().Currency("GoldCoin") < look.Currency("GoldCoin");
    }

    /// A clock goes where its whole ring is on the board, its centre is free, and it touches a clock's cells. The
    /// cells that it would open first.
    bool PlaceClock(const Look& look, const Look::Offer& offer) {
        // The smallest distance between two cells is that between neighbours, so the size of the
        // grid on the screen need not be known.
        float spacing = std::numeric_limits<float>::max();
        for (size_t a = 0; a < look.cells.size(); ++a) {
            for (size_t b = a + 1; b < look.cells.size(); ++b) {
                spacing = std::min(spacing, glm::distance(look.cells[a].at, look.cells[b].at));
            }
        }
        struct Candidate {
            const Look::Cell* cell;
            int opens;
        };
        std::vector<Candidate> candidates;
        for (const Look::Cell& cell : look.cells) {
            if (!cell.item.empty()) continue;
            int ring = 0;
            int active = 0;
            for (const Look::Cell& other : look.cells) {
                // The factor gives some slack: with neighbours 100 apart, cells up to 120 away
                // belong to the ring, while the next ones on a hexagonal grid are about 173 away.
                if (&other == &cell || glm::distance(other.at, cell.at) > spacing * 1.2f) continue;
                ++ring;
                active += other.active ? 1 : 0;
            }
            // Centre and ring make seven cells, less those already active. With two of the ring
            // active and the centre not, the clock would open 7 - 2 - 0 = 5. A cell at the edge
            // has fewer than six neighbours and drops out.
            if (ring == 6 && active > 0) candidates.push_back({&cell, 7 - active - (cell.active ? 1 : 0)});
        }
        std::ranges::stable_sort(candidates, std::greater{}, &Candidate::opens);
        // Tries the three best places at most. A refused one costs nothing, so the same look still
        // serves to compare the gold for the next.
        for (size_t i = 0; i < std::min<size_t>(candidates.size(), 3); ++i) {
            if (Bought(look, offer, Touch(*candidates[i].cell))) return true;
        }
        return false;
    }

    bool Reroll(const Look& look) {
        const auto button = std::ranges::find(look.buttons, "rerollBtn", &Look::Button::name);
        if (button == look.buttons.end()) return false;
        // The price stands beside the word.
        std::optional<double> cost = look.AmountOn(*button);
        const double gold = look.Currency("GoldCoin");
        const bool freeCell =
            std::ranges::any_of(look.cells, [](const Look::Cell& cell) { return cell.active && cell.item.empty(); });
        // At least 10 gold must be left after paying: a price of 5 needs 15. Without a free cell
        // there is no reroll, as there would be no empty place for a new offer.
        if (!cost || !freeCell || gold < *cost + 10) return false;
        _session.Tap(Touch(*button));
        _session.Wait(kSettleSeconds * 2);
        // Only a reroll that was paid for counts towards the limit in Build.
        return Look::Now().Currency("GoldCoin") < gold;
    }

    /// Waits for the end of the fight; the most characters seen at once.
    size_t Fight() {
        size_t peak = 0;
        // The peak is taken over the looks that are handed to this callback, so a crowd that comes
        // and goes between two of them is not seen.
        WatchFight(_session, [&peak](const Look& look) { peak = std::max(peak, look.characters); });
        return peak;
    }

    Session& _session;
    PlayerKind _kind;
    std::ostream& _output;
    // Concerns this run only: it is false again for a new player, however far the game has got.
    bool _firstDone = false;
    Record _record;
};

}  // namespace

// The names must match exactly, in lower case.
PlayerKind PlayerKindNamed(std::string_view name) {
    if (name == "good") return PlayerKind::Good;
    if (name == "no-upgrades") return PlayerKind::NoUpgrades;
    if (name == "idle") return PlayerKind::Idle;
    throw LabFailure("--player takes good, no-upgrades or idle.");
}

// The same player serves all battles, which keeps its totals and lets an idle one stop building
// after the first. With zero battles or fewer, nothing is played or written.
void Autoplay(Session& session, int battles, PlayerKind kind, std::ostream& output) {
    Player player(session, kind, output);
    for (int battle = 0; battle < battles; ++battle) player.PlayBattle();
}

}  // namespace tuskwatch
