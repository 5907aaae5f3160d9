/*
 * Plays one battle through taps and drags and reports how it went. Play() goes from the home
 * screen into the battle, then alternates between shop and fight until the result can be
 * dismissed. In the shop, Build() decides from a fresh Look on each pass, because a tap or drag
 * makes the last one stale. What is still to buy, the rerolls and the kills carry over from wave
 * to wave, so one TrialPlayer serves one battle.
 */
#include "lab/Trial.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleController.h"
#include "battle/unit/BaseCharacter.h"
#include "data/player/SOPlayerData.h"
#include "engine/flow/Time.h"
#include "lab/Look.h"
#include "lab/Session.h"
#include "lab/Sight.h"

namespace tuskwatch {

namespace {

/// Rerolls in one battle; the price rises with each, so the gold runs out long before.
constexpr int kMostRerolls = 40;

/// The shop price of the hero's or skill's token of that name, as its picture tells a player.
double PriceOf(const std::string& name) {
    // Heroes are searched before skills, so a hero wins if both have the name. Play() also calls
    // this for the board's names just for the exception, which stops a plan with an unknown token
    // before the battle begins.
    const SOPlayerData& data = *SOPlayerData::Instance();
    for (const SOUnitPlayerHexa* hero : data.unitInfos) {
        if (hero->itemName == name) return hero->cost;
    }
    for (const SOSkillHexa* skill : data.skillHexas) {
        if (skill->itemName == name) return skill->cost;
    }
    throw LabFailure(fmt::format("The shop sells no \"{}\".", name));
}

class TrialPlayer {
public:
    // The plan is held by reference and must outlive the player. The board is copied into
    // _missing, because buying removes names from it.
    TrialPlayer(Session& session, const TrialPlan& plan) : _session(session), _plan(plan), _missing(plan.board) {}

    Value Play() {
        _kills = BattleController::OnCharacterDead().AddListener([this](BaseCharacter& character) {
            // One that strikes the castle falls too, with health left.
            if (character.Team() == TeamId::Enemy && character.Stat(CharacterStatType::Hp) <= 0) ++_enemiesKilled;
        });
        // The shop has a fightBtn too, so the button alone would not prove that this is the home
        // screen.
        _session.Until([] { return Sight::Reaches("fightBtn") && !InBattle(); }, "the home screen");
        _session.Wait(kSettleSeconds);
        // The game has read its data by now.
        for (const std::string& name : _plan.board) PriceOf(name);
        if (!_plan.added.empty()) _addedPrice = PriceOf(_plan.added);
        const double start = Time::RealNow();
        _session.Tap("fightBtn");
        _session.Until(InBattle, "the battle to begin");
        int waves = 0;
        std::optional<double> castle;
        while (true) {
            _session.Until([] { return Sight::Reaches("fightBtn"); }, "the shop");
            _session.Wait(kSettleSeconds);
            // The wave about to be fought is counted from 1, so a token bought in the first shop
            // reports an added wave of 1.
            Build(waves + 1);
            _session.Tap("fightBtn");
            ++waves;
            Fight(castle);
            _session.Until([] { return Sight::Reaches("continueBtn") || Sight::Reaches("fightBtn"); },
                           "the shop or the result after a fight");
            _session.Wait(kSettleSeconds);
            // continueBtn means that the battle is over. Otherwise the next shop is already open,
            // and the wait at the top of the loop finds its fightBtn.
            if (Sight::Reaches("continueBtn")) break;
        }
        _session.Until([] { return Sight::Shows("Victory!") || Sight::Shows("Defeat"); }, "the result");
        const Look result = Look::Now();
        const bool won = result.Shows("Victory!");
        Value line;
        line["won"] = won;
        // After a win the result screen's figure comes first, then the last one seen in a fight,
        // then 0. A defeat counts as 0 whatever was last seen.
        line["castle"] = won ? result.castle.value_or(castle.value_or(0)) : 0.0;
        line["waves"] = waves;
        line["kills"] = _enemiesKilled;
        line["added_wave"] = _addedWave ? Value(*_addedWave) : Value();
        // Rounded to a tenth: 83.46 becomes 834.6, then 835, then 83.5.
        line["seconds"] = std::round((Time::RealNow() - start) * 10) / 10;
        _kills.Disconnect();
        _session.Tap("continueBtn");
        return line;
    }

private:
    /// The board first, then the added token; nothing else is bought.
    void Build(int wave) {
        // The bound, 48 passes, ends the visit even if the shop keeps showing something to close.
        // The other ways out are a purchase that cannot be made, a finished plan and a refused
        // reroll.
        for (int action = 0; action < kMostRerolls + 8; ++action) {
            const Look look = Look::Now();
            if (look.Reaches("closeBtn")) {
                _session.Tap("closeBtn");
                _session.Wait(kSettleSeconds);
                continue;
            }
            const double gold = look.Currency("GoldCoin");
            if (!_missing.empty()) {
                // While the board is incomplete there is no reroll: what this shop lacks, or the
                // gold cannot pay for, waits for the next wave.
                if (!BuyMissing(look, gold)) return;
                continue;
            }
            if (_plan.added.empty() || _addedWave) return;
            if (const Look::Offer* offer = Offered(look, _plan.added); offer && offer->cost <= gold) {
                if (!Place(look, *offer)) return;
                _addedWave = wave;
                return;
            }
            if (!Reroll(look, gold)) return;
        }
    }

    // Buys at most one token per call, the first in plan order that is on offer and affordable.
    // False ends this shop visit, either because nothing could be bought or because the drag cost
    // no gold.
    bool BuyMissing(const Look& look, double gold) {
        for (auto name = _missing.begin(); name != _missing.end(); ++name) {
            const Look::Offer* offer = Offered(look, *name);
            if (!offer || offer->cost > gold) continue;
            if (!Place(look, *offer)) return false;
            // Removes this one entry, so a name listed twice is bought twice. The erase
            // invalidates the iterator, hence the return straight after it.
            _missing.erase(name);
            return true;
        }
        return false;
    }

    // The pointer leads into look.offers and is valid only as long as that Look.
    static const Look::Offer* Offered(const Look& look, const std::string& name) {
        const auto found = std::ranges::find(look.offers, name, &Look::Offer::name);
        return found == look.offers.end() ? nullptr : &*found;
    }

    /// Onto a free cell that a clock reaches, never onto a token: true if it was paid for.
    bool Place(const Look& look, const Look::Offer& offer) {
        const auto free =
            std::ranges::find_if(look.cells, [](const Look::Cell& cell) { return cell.active && cell.item.empty(); });
        if (free == look.cells.end()) return false;
        _session.Drag(offer.at, Touch(*free));
        _session.Wait(kSettleSeconds);
        // The drop is judged by the gold before and after it, so a drag that the game refused
        // counts as not bought.
        return Look::Now().Currency("GoldCoin") < look.Currency("GoldCoin");
    }

    /// Only while the gold would still pay for the token once it shows.
    bool Reroll(const Look& look, double gold) {
        if (_rerolls >= kMostRerolls) return false;
        const auto button = std::ranges::find(look.buttons, "rerollBtn", &Look::Button::name);
        if (button == look.buttons.end()) return false;
        const std::optional<double> cost = look.AmountOn(*button);
        // With a reroll at 10 and the token at 50, 60 gold is enough and 59 is not. A price that
        // cannot be read also stops the rerolls.
        if (!cost || gold < *cost + _addedPrice) return false;
        _session.Tap(Touch(*button));
        _session.Wait(kSettleSeconds * 2);
        ++_rerolls;
        return Look::Now().Currency("GoldCoin") < gold;
    }

    /// Waits for the end of the fight, noting the castle's health as it goes.
    void Fight(std::optional<double>& castle) {
        WatchFight(_session, [&castle](const Look& look) {
            // A look without a castle reading leaves the last known value in place.
            if (look.castle) castle = look.castle;
        });
    }

    Session& _session;
    const TrialPlan& _plan;
    std::vector<std::string> _missing;
    double _addedPrice = 0;
    std::optional<int> _addedWave;
    // Counts over the whole battle, not per shop, so kMostRerolls is shared by all waves.
    int _rerolls = 0;
    int _enemiesKilled = 0;
    Connection _kills;
};

}  // namespace

Value PlayTrial(Session& session, const TrialPlan& plan) {
    return TrialPlayer(session, plan).Play();
}

}  // namespace tuskwatch
