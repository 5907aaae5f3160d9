/*
 * Turns one dump of the running game into a plain structure, answers questions about it, and gives
 * the points to touch. `Now` copies all it needs, so a look stays as it was while the game moves
 * on, and a new one must be taken to see a change. Buttons and cells keep the dump's top-left
 * coordinates and are flipped only by `Touch`, while offers and hints are flipped as they are
 * read.
 */
#include "lab/Look.h"

#include <algorithm>

#include "engine/base/Value.h"
#include "engine/flow/Time.h"
#include "lab/Driver.h"
#include "lab/Dump.h"
#include "lab/Session.h"
#include "lab/Sight.h"

namespace tuskwatch {

namespace {

Vec2 PointOf(const Value& pair) {
    return {pair.AsList().at(0).AsFloat(), pair.AsList().at(1).AsFloat()};
}

// Reads four numbers: the corner's x and y, then the width and height.
Box BoxOf(const Value& rect) {
    const Value::List& numbers = rect.AsList();
    return {{numbers.at(0).AsFloat(), numbers.at(1).AsFloat()}, {numbers.at(2).AsFloat(), numbers.at(3).AsFloat()}};
}

/// "1,250", "12 " or "3.4K" as a number; nothing when the text is no amount.
std::optional<double> AmountIn(std::string_view text) {
    // Commas and spaces are dropped and a suffix sets the unit: "1,250" becomes 1250, and "3.4K"
    // is 3.4 times 1000, or 3400.
    std::string digits;
    double unit = 1;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            digits += c;
        } else if (c == 'K' || c == 'k') {
            unit = 1e3;
        } else if (c == 'M') {
            unit = 1e6;
        } else if (c == 'B') {
            unit = 1e9;
        } else if (c != ',' && c != ' ') {
            // One other character rules the whole text out, so "x3" or "12/20" is no amount.
            return std::nullopt;
        }
    }
    // Without a digit `std::stod` would throw, as for an empty text or a lone "K".
    if (digits.empty() || digits == ".") return std::nullopt;
    return std::stod(digits) * unit;
}

}  // namespace

Look Look::Now() {
    const Value dump = Dump();
    Look look;
    look.state = dump.Find("state")->AsText();
    look.map = dump.Find("map")->AsInt();
    look.mission = dump.Find("mission")->AsInt();
    look.wave = dump.Find("wave")->AsInt();
    // Left empty rather than 0 when the dump has no number, so that having no castle is not read
    // as a fallen one.
    if (const Value* castle = dump.Find("castle"); castle && castle->IsNumber()) look.castle = castle->AsNumber();
    for (const auto& [name, amount] : dump.Find("currencies")->AsObject()) look.currencies[name] = amount.AsNumber();
    for (const Value& text : dump.Find("texts")->AsList()) {
        look.texts.push_back({text.Find("text")->AsText(), BoxOf(*text.Find("rect"))});
    }
    for (const Value& button : dump.Find("buttons")->AsList()) {
        look.buttons.push_back({button.Find("name")->AsText(), BoxOf(*button.Find("rect"))});
    }
    for (const Value& offer : dump.Find("offers")->AsList()) {
        look.offers.push_back(
            {offer.Find("name")->AsText(), offer.Find("cost")->AsNumber(), Sight::Flipped(PointOf(*offer.Find("at")))});
    }
    for (const Value& cell : dump.Find("cells")->AsList()) {
        const Value* item = cell.Find("item");
        const Value* stars = cell.Find("stars");
        look.cells.push_back({PointOf(*cell.Find("at")), cell.Find("active")->AsBool(),
                              item->IsNull() ? "" : item->AsText(), stars ? stars->AsInt() : 0});
    }
    look.characters = dump.Find("characters")->AsList().size();
    // A null hint still sets `tellsHints`: the dump can tell of the hand, and there is none now.
    if (const Value* hint = dump.Find("hint")) {
        look.tellsHints = true;
        if (hint->IsObject()) {
            const Value* to = hint->Find("to");
            look.hint = Hint{Sight::Flipped(PointOf(*hint->Find("at"))),
                             to ? std::optional(Sight::Flipped(PointOf(*to))) : std::nullopt};
        }
    }
    return look;
}

double Look::Currency(const std::string& name) const {
    const auto found = currencies.find(name);
    return found == currencies.end() ? 0 : found->second;
}

bool Look::Reaches(std::string_view name) const {
    return std::ranges::count(buttons, name, &Button::name) > 0;
}

bool Look::Shows(std::string_view part) const {
    return std::ranges::any_of(texts, [part](const Text& text) { return text.text.find(part) != std::string::npos; });
}

std::optional<double> Look::AmountOn(const Button& button) const {
    for (const Text& text : texts) {
        // A text belongs to the button that its centre lies in, and the first that reads as an
        // amount wins; a label such as "Upgrade" is passed over.
        if (!button.box.Contains(text.box.Centre())) continue;
        if (const auto amount = AmountIn(text.text)) return amount;
    }
    return std::nullopt;
}

Vec2 Touch(const Look::Button& button) {
    return Sight::Flipped(button.box.Centre());
}

Vec2 Touch(const Look::Cell& cell) {
    return Sight::Flipped(cell.at);
}

bool IsSkill(std::string_view name) {
    return std::ranges::find(kSkillNames, name) != std::end(kSkillNames);
}

bool IsClock(std::string_view name) {
    return name.find(kClockWord) != std::string_view::npos;
}

bool InBattle() {
    return Dump().Find("state")->AsText() != "None";
}

void WatchFight(Session& session, const std::function<void(const Look&)>& each) {
    constexpr double kLookSeconds = 0.5;
    constexpr double kLongestFightSeconds = 900;
    const double end = Time::RealNow() + kLongestFightSeconds;
    while (true) {
        const Look look = Look::Now();
        // The look that ends the fight is handed on too, so the caller sees the state that
        // followed.
        each(look);
        if (look.state != "Fight") return;
        if (Time::RealNow() > end) throw LabFailure("Stalled: a fight did not end.");
        session.Wait(kLookSeconds);
    }
}

}  // namespace tuskwatch
