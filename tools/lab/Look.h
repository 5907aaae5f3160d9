#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace tuskwatch {

class Session;

/// How long the lab's players give a token to land, a popup to open or a counter to settle.
inline constexpr double kSettleSeconds = 0.6;

/// What a player learns to tell apart by their pictures. Everything else in the shop is a hero's token.
inline constexpr std::string_view kSkillNames[] = {"Boulder", "Mud Pit", "Rage", "Haste", "Poison", "Lightning"};
inline constexpr std::string_view kClockWord = "Sundial";

/// A rectangle of a dump, in pixels from the top left.
struct Box {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 Centre() const { return min + size / 2.0f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
};

/// One dump, read into what a player acts on. Points are screen points, from the bottom left, ready for a touch.
struct Look {
    struct Text {
        std::string text;
        Box box;
    };
    struct Button {
        std::string name;
        Box box;
    };
    struct Offer {
        std::string name;
        double cost;
        Vec2 at;
    };
    struct Cell {
        Vec2 at;  ///< in pixels from the top left, as the dump has it
        bool active;
        std::string item;
        int stars;
    };
    struct Hint {
        Vec2 at;
        std::optional<Vec2> to;
    };

    std::string state;
    int map = 0;
    int mission = 0;
    int wave = 0;
    std::optional<double> castle;  ///< the castle's health, while a battle has one
    std::map<std::string, double> currencies;
    std::vector<Text> texts;
    std::vector<Button> buttons;
    std::vector<Offer> offers;
    std::vector<Cell> cells;
    size_t characters = 0;
    bool tellsHints = false;  ///< the dump has a place for the tutorial's hand
    std::optional<Hint> hint;

    static Look Now();

    double Currency(const std::string& name) const;
    bool Reaches(std::string_view name) const;
    bool Shows(std::string_view part) const;
    /// The amount written inside a button, such as its price.
    std::optional<double> AmountOn(const Button& button) const;
};

Vec2 Touch(const Look::Button& button);
Vec2 Touch(const Look::Cell& cell);
bool IsSkill(std::string_view name);
/// Looks at the fight twice a second until it ends, handing each look on; a fight of fifteen minutes is a stall.
void WatchFight(Session& session, const std::function<void(const Look&)>& each);
bool IsClock(std::string_view name);
bool InBattle();

}  // namespace tuskwatch
