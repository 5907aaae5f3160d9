#include "lab/Ledger.h"

#include <cmath>
#include <fstream>
#include <numeric>

#include <fmt/format.h>

#include "core/storage/LocalStorageUtils.h"
#include "data/Constant.h"
#include "data/campaign/SOBattleData.h"
#include "data/campaign/SOCampaign.h"
#include "data/model/PlayerModel.h"
#include "data/player/SOPlayerData.h"
#include "data/player/SOUnitPlayerHexa.h"
#include "data/quest/PlayerQuestProgress.h"
#include "data/quest/SODailyQuestData.h"
#include "lab/Driver.h"

namespace tuskwatch {

namespace {

/// Currencies are saved as floats; whole amounts of up to seven digits stay exact, and larger ones nearly so.
bool Same(double a, double b) {
    return std::abs(a - b) <= 1e-6 * std::max({1.0, std::abs(a), std::abs(b)});
}

const UnitPlayerInfo* HeroOfKey(const std::string& key) {
    for (const SOUnitPlayerHexa* hero : SOPlayerData::Instance()->unitInfos) {
        const UnitPlayerInfo& info = hero->unitPlayerInfo;
        if (info.KeyUpgrade() == key || info.KeyUnlock() == key) return &info;
    }
    return nullptr;
}

/// The diamonds that the heroes' new levels and unlocks cost on the way from `before` to `after`.
double DiamondsSpent(const Ledger& before, const Ledger& after, std::string& problem) {
    double spent = 0;
    for (const auto& [key, level] : after.heroLevels) {
        const UnitPlayerInfo* hero = HeroOfKey(key);
        const int was = before.heroLevels.contains(key) ? before.heroLevels.at(key) : level;
        if (level < was) problem = fmt::format("{} went down from level {} to {}", key, was, level);
        for (int each = was; hero && each < level; ++each) spent += hero->GetCost(each);
    }
    for (const auto& [key, unlocked] : after.heroUnlocks) {
        const UnitPlayerInfo* hero = HeroOfKey(key);
        const bool was = before.heroUnlocks.contains(key) && before.heroUnlocks.at(key);
        if (was && !unlocked) problem = fmt::format("{} was locked again", key);
        if (!hero || was || !unlocked) continue;
        // The campaign unlocks a hero for nothing where it has come far enough by the game's own rule. A step that
        // holds a win may have saved the flag on either side of it.
        if (!hero->IsReachedAt(before.map, before.Mission()) && !hero->IsReachedAt(after.map, after.Mission())) {
            spent += hero->BaseCostUnlock();
        }
    }
    return spent;
}

std::vector<const SOBaseDailyQuest*> Quests() {
    const SODailyQuestData* data = SODailyQuestData::Instance();
    std::vector<const SOBaseDailyQuest*> all;
    if (!data) return all;
    all.insert(all.end(), data->dailyQuests.begin(), data->dailyQuests.end());
    all.insert(all.end(), data->weeklyQuests.begin(), data->weeklyQuests.end());
    return all;
}

/// What the quests that were claimed on the way paid, by currency. A quest claimed before its count is reached pays
/// nothing.
std::map<std::string, double> QuestIncome(const Ledger& before, const Ledger& after) {
    std::map<std::string, double> income;
    for (const SOBaseDailyQuest* quest : Quests()) {
        const auto was = before.quests.find(quest->questId);
        const auto is = after.quests.find(quest->questId);
        if (was == before.quests.end() || is == after.quests.end()) continue;
        if (is->second.collected && !was->second.collected && was->second.progress >= quest->valueToComplete) {
            income[NameOf(quest->playerCurrency)] += quest->rewardCount;
        }
    }
    return income;
}

double Amount(const Ledger& ledger, const std::string& currency) {
    const auto found = ledger.currencies.find(currency);
    return found == ledger.currencies.end() ? 0 : found->second;
}

}  // namespace

std::optional<Ledger> Ledger::Saved() {
    if (!SOPlayerData::Instance() || !SOCampaign::Instance()) return std::nullopt;
    Ledger ledger;
    for (const auto& [type, amount] : PlayerModel::PlayerCurrencies()) {
        ledger.currencies[NameOf(type)] = LocalStorageUtils::GetFloat(amount.Key);
    }
    ledger.campaign = PlayerModel::ProgressData().CurrentAmount();
    ledger.map = PlayerModel::ProgressData().CurrentLevel;
    for (const SOUnitPlayerHexa* hero : SOPlayerData::Instance()->unitInfos) {
        const UnitPlayerInfo& info = hero->unitPlayerInfo;
        ledger.heroLevels[info.KeyUpgrade()] = info.CurrentLevel();
        // Not `IsUnlock`, which saves the flag when it finds the campaign far enough.
        ledger.heroUnlocks[info.KeyUnlock()] = LocalStorageUtils::GetBoolean(info.KeyUnlock());
    }
    for (const SOBaseDailyQuest* quest : Quests()) {
        const PlayerQuestProgress& progress = quest->GetPlayerQuestProgress();
        ledger.quests[quest->questId] = {progress.currentProgress, progress.isCollected};
    }
    return ledger;
}

int Ledger::Mission() const {
    return campaign - SOCampaign::Instance()->Position(map, 0);
}

Ledger Ledger::FromValue(const Value& value) {
    const auto member = [&value](std::string_view name) -> const Value& {
        const Value* found = value.Find(name);
        if (!found) throw std::invalid_argument(fmt::format("A ledger needs \"{}\".", name));
        return *found;
    };
    Ledger ledger;
    for (const auto& [name, amount] : member("currencies").AsObject()) ledger.currencies[name] = amount.AsNumber();
    ledger.campaign = member("campaign").AsInt();
    ledger.map = member("map").AsInt();
    for (const auto& [key, level] : member("heroLevels").AsObject()) ledger.heroLevels[key] = level.AsInt();
    for (const auto& [key, flag] : member("heroUnlocks").AsObject()) ledger.heroUnlocks[key] = flag.AsBool();
    for (const Value& quest : member("quests").AsList()) {
        const Value::List& fields = quest.AsList();
        if (fields.size() != 3)
            throw std::invalid_argument("A quest is its id, its progress and whether it is claimed.");
        ledger.quests[fields[0].AsInt()] = {fields[1].AsInt(), fields[2].AsBool()};
    }
    return ledger;
}

Value Ledger::ToValue() const {
    Value value;
    Value::Members amounts, levels, unlocks;
    Value::List progress;
    for (const auto& [name, amount] : currencies) amounts.emplace_back(name, amount);
    for (const auto& [key, level] : heroLevels) levels.emplace_back(key, level);
    for (const auto& [key, flag] : heroUnlocks) unlocks.emplace_back(key, flag);
    for (const auto& [id, quest] : quests) progress.emplace_back(Value::List{id, quest.progress, quest.collected});
    value["currencies"] = Value(std::move(amounts));
    value["campaign"] = campaign;
    value["map"] = map;
    value["heroLevels"] = Value(std::move(levels));
    value["heroUnlocks"] = Value(std::move(unlocks));
    value["quests"] = Value(std::move(progress));
    return value;
}

std::optional<std::string> FaultInStep(const Ledger& before, const Ledger& after) {
    for (const auto& [name, amount] : after.currencies) {
        if (amount < 0) return fmt::format("{} {} is below zero", amount, name);
    }
    if (after.campaign < before.campaign) {
        return fmt::format("the campaign went back from {} to {}", before.campaign, after.campaign);
    }
    std::string problem;
    const double spent = DiamondsSpent(before, after, problem);
    if (!problem.empty()) return problem;

    // What the step earned, once the quests' rewards and the heroes' prices are taken out.
    std::map<std::string, double> quests = QuestIncome(before, after);
    const auto earned = [&](const std::string& currency) {
        return Amount(after, currency) - Amount(before, currency) - quests[currency];
    };
    const double diamonds = earned("DiamondCoin") + spent;
    const double gems = earned("Gem");
    const double green = earned("GreenCoin");
    const double gold = Amount(after, "GoldCoin") - Amount(before, "GoldCoin");
    const int level = before.campaign;
    if (after.campaign > before.campaign) {
        // The result was filled before the win moved the campaign on, and its reward follows the mission then
        // current: ask for it as of then.
        PlayerProgressData& progress = PlayerModel::ProgressData();
        const PlayerProgressData now = progress;
        progress.CurrentLevel = before.map;
        progress.CurrentMission = before.Mission();
        const BattleReward reward = SOBattleData::Instance()->GetRewardBattle(level, 0, true);
        progress = now;
        if (!Same(diamonds, reward.diamonds) || !Same(gems, reward.gems) || !Same(green, reward.greenCoins)) {
            return fmt::format(
                "mission {} was won, and it paid {} diamonds, {} gems and {} green coins for a reward of "
                "{}, {} and {}",
                level, diamonds, gems, green, reward.diamonds, reward.gems, reward.greenCoins);
        }
        return std::nullopt;
    }
    if (spent > 0 && !Same(diamonds, 0)) {
        return fmt::format("the heroes took {} diamonds and the diamonds changed by {}", spent, diamonds - spent);
    }
    if (diamonds < 0) return fmt::format("{} diamonds went for nothing", -diamonds);
    if (gems < 0) {
        if (gold <= 0 || !Same(std::ceil(gold / Constant::GemExchangeCoinRate), -gems) || diamonds != 0 || green != 0) {
            return fmt::format("{} gems went for {} gold", -gems, gold);
        }
        return std::nullopt;
    }
    if (diamonds == 0 && gems == 0 && green == 0) return std::nullopt;
    const auto pays = [&](const BattleReward& reward) {
        return Same(diamonds, reward.diamonds) && Same(gems, reward.gems) && Same(green, reward.greenCoins);
    };
    const SOCampaign& campaign = *SOCampaign::Instance();
    const SOBattleData& battle = *SOBattleData::Instance();
    // A lost battle pays for the waves that it cleared before the one that was lost.
    const auto lostAt = [&](int map, int mission) {
        for (int cleared = 0; cleared < campaign.AmountWave(map, mission); ++cleared) {
            if (pays(battle.GetRewardBattle(campaign.Position(map, mission), cleared, false))) return true;
        }
        return false;
    };
    if (lostAt(before.map, before.Mission())) return std::nullopt;
    // The quests send the player to the first map, to its last mission once it is behind: a win there moves the
    // campaign no further, but it pays.
    for (int map = 0; map < before.map; ++map) {
        const int last = campaign.GetPerLoopThemeEnemy(map);
        if (lostAt(map, last) || pays(battle.GetRewardBattle(campaign.Position(map, last), 0, true))) {
            return std::nullopt;
        }
    }
    return fmt::format("{} diamonds, {} gems and {} green coins came from nowhere at mission {}", diamonds, gems, green,
                       level);
}

Ledger CheckSaveAgainstJournal(const Driver& player, const std::string& journal) {
    std::ifstream lines(journal);
    if (!lines) throw LabFailure(fmt::format("The journal {} cannot be read.", journal));
    std::optional<Ledger> noted;
    // A line cut short by the kill is no state of the save, nor is anything after it.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        try {
            noted = Ledger::FromValue(Value::Parse(line));
        } catch (const std::exception&) {
            break;
        }
    }
    std::optional<Ledger> saved;
    player.Until([&] { return (saved = Ledger::Saved()).has_value(); }, "the game's data");
    if (noted && *saved != *noted) {
        if (const auto fault = FaultInStep(*noted, *saved)) {
            throw LabFailure(fmt::format("The save holds {}, after {}: {}", saved->ToValue().ToText(),
                                         noted->ToValue().ToText(), *fault));
        }
    }
    return *saved;
}

}  // namespace tuskwatch
