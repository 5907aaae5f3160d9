/*
 * Plays the game with weighted random input for the wanted minutes, then plays with sense on to a
 * battle's result and reports what was done. Each action first notes itself in a short log, and
 * every frame of the player's driver ends in a check of the board and the save. A broken rule is
 * thrown from the frame that shows it, and `Run` adds the seed and the last actions. The sensible
 * play at the end takes any driver, so it serves other callers too, and here it runs under the
 * same checks.
 */
#include "lab/Monkey.h"

#include <deque>
#include <limits>
#include <map>
#include <set>

#include <fmt/format.h>

#include "battle/BattleController.h"
#include "board/grid/BaseShapeOnGrid.h"
#include "board/grid/GridController.h"
#include "board/items/BaseItem.h"
#include "board/shop/ShopItem.h"
#include "board/shop/SlotShopItem.h"
#include "data/items/SOBaseHexagonItem.h"
#include "engine/base/Random.h"
#include "engine/flow/Time.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "lab/Follow.h"
#include "lab/Ledger.h"
#include "lab/Muster.h"
#include "lab/Session.h"
#include "lab/Sight.h"

namespace tuskwatch {

namespace {

/// The actions named in a failure, newest last.
constexpr size_t kActionsRemembered = 24;
/// Steps that a player who knows the game needs at most to get from any screen through a battle: one a wave, and one
/// for each screen on the way or step of the tutorial.
constexpr int kStepsThroughABattle = 200;
/// For the result to unfold once the last wave is decided.
constexpr double kResultSeconds = 2;

Vec2 OnScreen(const Component& component) {
    return Camera::Main()->WorldToScreenPoint(component.GetTransform().Position());
}

Vec2 Screen() {
    return Vec2(Runtime::Current().GetDevice().screen);
}

/// Frames that a token must stand still before it is held to stand on its cell.
constexpr int kFramesAtRest = 30;

/// Watches the tokens on the board: one a cell, each on the cell that holds it, and standing there once at rest.
class BoardWatch {
public:
    /// Why the board breaks a rule, if it does. A held shape still counts on the cell it left.
    std::optional<std::string> Fault() {
        const GridController* board = GridController::Existing();
        if (!board) return std::nullopt;
        std::map<const GridNode*, const BaseShapeOnGrid*> tokens;
        // Built anew on each call and kept at the end, so shapes that have left the board drop out
        // of the record.
        std::map<const BaseShapeOnGrid*, Rest> rests;
        for (const BaseShapeOnGrid* shape : board->ShapeItems()) {
            // Clocks are not judged, nor is a shape that has no cell. For the rest, the first cell
            // stands for the whole shape.
            if (shape->IsClock() || !shape->IsHaveNode() || !shape->CurrentNodes().front()) continue;
            const GridNode* cell = shape->CurrentNodes().front();
            const std::string name = shape->GetObject().Name();
            const Vec2Int at = cell->NodeIndex();
            if (const auto [other, added] = tokens.emplace(cell, shape); !added) {
                return fmt::format("{} and {} are both on cell {}, {}", other->second->GetObject().Name(), name, at.x,
                                   at.y);
            }
            // The link must hold both ways: the shape names this cell, and the cell must name the
            // shape's item.
            if (cell->CurrentBaseItem() != &shape->GetBaseItem()) {
                const BaseItem* holds = cell->CurrentBaseItem();
                return fmt::format("{} is on cell {}, {}, which holds {}", name, at.x, at.y,
                                   holds ? holds->GetObject().Name() : "nothing");
            }
            const Vec2 stands = shape->PositionTut().Position();
            const auto before = _rests.find(shape);
            // The count starts at 0 and is carried over only below, so a drag, a first sighting or
            // the smallest move starts it again.
            Rest& rest = rests[shape] = {stands, 0};
            if (shape->IsDragging() || before == _rests.end() || before->second.at != stands) continue;
            rest.frames = before->second.frames + 1;
            const float off = glm::distance(stands, cell->GetTransform().Position());
            // A shape first seen on one call has a count of 0 there and reaches 30 on the 30th
            // call after it. Until then it may still be gliding to its cell.
            if (rest.frames >= kFramesAtRest && off > Tolerance(*board)) {
                return fmt::format("{} has stood {} world units off its cell {}, {} for {} frames", name, off, at.x,
                                   at.y, rest.frames);
            }
        }
        _rests = std::move(rests);
        return std::nullopt;
    }

private:
    struct Rest {
        Vec2 at;
        int frames;
    };

    /// A fifth of the way to the nearest other cell.
    static float Tolerance(const GridController& board) {
        // Measured from the first cell alone: if its nearest neighbour is 1.5 units away, a token
        // may stand 0.3 off. A board of one cell leaves `nearest` at its huge start, so nothing
        // there counts as off.
        const GridNodes& cells = board.Cells();
        float nearest = std::numeric_limits<float>::max();
        for (const GridNode* cell : cells) {
            // The first cell is 0 away from itself, which would leave no tolerance at all.
            if (cell == cells.front()) continue;
            nearest = std::min(
                nearest, glm::distance(cell->GetTransform().Position(), cells.front()->GetTransform().Position()));
        }
        return nearest / 5;
    }

    // The keys are only compared, never followed, since a shape may be gone by the next call.
    std::map<const BaseShapeOnGrid*, Rest> _rests;
};

// The actions draw all their chances from `_random`, one after another. A draw added or removed in
// one of them shifts every later one, so the same seed then gives another run.
class Monkey {
public:
    Monkey(Session& session, const MonkeyOptions& options)
        : _session(session), _options(options), _random(options.seed ^ 0x6d6f6e6b6579ULL) {}

    Value Run() {
        try {
            // Checks the state that the session is already in, before the first action can change
            // it.
            AfterFrame();
            while (_seconds < _options.minutes * 60) Act();
            Note("plays on to a result");
            // These frames count too, so the reported minutes run past the ones asked for.
            PlayOnToAResult(_player);
        } catch (const std::exception& error) {
            throw LabFailure(fmt::format("After {:.1f} minutes of game time, seed {}: {}\nThe last actions:\n{}",
                                         _seconds / 60, _options.seed, error.what(), fmt::join(_actions, "\n")));
        }
        Value report;
        report["seed"] = static_cast<double>(_options.seed);
        report["minutes"] = _seconds / 60;
        report["actions"] = _count;
        report["restarts"] = _restarts;
        report["battles"] = _battles;
        report["buttons"] = static_cast<int>(_buttonsTapped.size());
        report["campaign"] = _ledger ? _ledger->campaign : 0;
        return report;
    }

private:
    using Action = void (Monkey::*)();
    struct Choice {
        double weight;
        Action action;
    };

    void Act() {
        // The weights need not sum to anything special. They come to 110 here, so a button is
        // tapped in 30 of 110 actions and the game restarted in about one of 220.
        static constexpr Choice kChoices[] = {
            {30, &Monkey::TapButton}, {5, &Monkey::DoubleTap},   {14, &Monkey::BuyOffer},    {10, &Monkey::MoveToken},
            {4, &Monkey::TapCell},    {8, &Monkey::TapAnywhere}, {4, &Monkey::DragAnywhere}, {3, &Monkey::HoldAndDrag},
            {4, &Monkey::TwoFingers}, {12, &Monkey::WaitABit},   {5, &Monkey::WaitLong},     {1.5, &Monkey::PutAway},
            {0.5, &Monkey::Restart},  {1, &Monkey::PlaySoundly}, {8, &Monkey::FollowHand},
        };
        double total = 0;
        for (const Choice& choice : kChoices) total += choice.weight;
        // The pick is worn down weight by weight until it reaches zero. A draw of 0.5 gives 55,
        // which falls to 25, 20, 6 and then -4, so `MoveToken` is chosen.
        double pick = _random.Unit() * total;
        for (const Choice& choice : kChoices) {
            // The last choice is taken whatever is left, as rounding could keep the pick just
            // above zero.
            if ((pick -= choice.weight) <= 0 || &choice == &std::end(kChoices)[-1]) {
                ++_count;
                return (this->*choice.action)();
            }
        }
    }

    void Note(std::string action) {
        // Actions call this before they touch the game, so the last line in a failure is the
        // action that was under way.
        if (_actions.size() == kActionsRemembered) _actions.pop_front();
        _actions.push_back(fmt::format("{:8.1f} s  {}", _seconds, std::move(action)));
    }

    // The braces fix the order of the draws, x before y. The 1 taken off keeps the point on the
    // screen.
    Vec2 Anywhere() { return {_random.Range(0.f, Screen().x - 1), _random.Range(0.f, Screen().y - 1)}; }

    /// A point near `point`, as a finger is never exact.
    Vec2 Near(Vec2 point) { return point + _random.InsideUnitCircle() * 12.f; }

    // Written from the top left, as dumps have it, while the touches themselves go by points from
    // the bottom left.
    static std::string Text(Vec2 point) {
        const Vec2 shown = Sight::Flipped(point);
        return fmt::format("{:.0f} {:.0f}", shown.x, shown.y);
    }

    // Gives the screen point of a random cell, or nothing when there is no board or no cell that
    // fits; then no chance is drawn either.
    std::optional<Vec2> SomeCell(bool withItem) {
        const GridController* board = GridController::Existing();
        if (!board || board->Cells().empty()) return std::nullopt;
        std::vector<const GridNode*> cells;
        for (const GridNode* cell : board->Cells()) {
            if (!withItem || cell->IsHaveItem()) cells.push_back(cell);
        }
        if (cells.empty()) return std::nullopt;
        return OnScreen(*cells[_random.Range(0, static_cast<int>(cells.size()))]);
    }

    void TapAt(Vec2 point, std::string what) {
        Note(fmt::format("tap {} ({})", Text(point), what));
        _player.Tap(point);
    }

    void DragAlong(Vec2 from, Vec2 to, std::string what) {
        Note(fmt::format("drag {} {} ({})", Text(from), Text(to), what));
        _player.Drag(from, to);
    }

    void TapButton() {
        const std::vector<Sight::ReachableButton> buttons = Sight::Buttons();
        if (buttons.empty()) return TapAnywhere();
        const Sight::ReachableButton& button = buttons[_random.Range(0, static_cast<int>(buttons.size()))];
        // A set of names, so the report counts different buttons and not taps. The taps of
        // `DoubleTap` are not entered.
        _buttonsTapped.insert(button.name);
        TapAt(button.at, button.name);
    }

    /// Does what the tutorial's hand asks, where it is now, even if it is still on its way.
    void FollowHand() {
        const std::optional<Hint> hint = ShownHint();
        if (!hint) return TapButton();
        if (hint->to) return DragAlong(hint->at, *hint->to, "as the hand shows");
        TapAt(hint->at, "where the hand points");
    }

    void DoubleTap() {
        const std::vector<Sight::ReachableButton> buttons = Sight::Buttons();
        const bool onButton = !buttons.empty() && _random.Unit() < 0.7f;
        const Vec2 point = onButton ? buttons[_random.Range(0, static_cast<int>(buttons.size()))].at : Anywhere();
        Note(fmt::format("double tap {}", Text(point)));
        _player.Tap(point);
        _player.Wait(_random.Range(0.f, 0.15f));
        // Aimed at the first tap's place even if that tap has changed the screen, so it may hit
        // whatever has opened there.
        _player.Tap(Near(point));
    }

    void BuyOffer() {
        const GridController* board = GridController::Existing();
        const std::optional<Vec2> cell = SomeCell(false);
        if (!board || !cell) return TapButton();
        std::vector<const BaseItem*> offers;
        for (const SlotShopItem* slot : board->GetShopItem().slotShopItems) {
            // A slot may be empty, or hold an offer that is not running; neither can be bought.
            if (slot->Offer() && slot->Offer()->IsRunning()) offers.push_back(slot->Offer());
        }
        if (offers.empty()) return TapButton();
        const BaseItem& offer = *offers[_random.Range(0, static_cast<int>(offers.size()))];
        if (_random.Unit() < 0.15f) return TapAt(OnScreen(offer), "an offer");
        DragAlong(OnScreen(offer), Near(*cell), fmt::format("buys {}", offer.Data().itemName));
    }

    void MoveToken() {
        const std::optional<Vec2> from = SomeCell(true);
        // Two in ten go anywhere on the screen, four to a cell that holds a token, and four to any
        // cell. The target may be the very cell the token comes from.
        const std::optional<Vec2> to = _random.Unit() < 0.8f ? SomeCell(_random.Unit() < 0.5f) : Anywhere();
        if (!from || !to) return BuyOffer();
        DragAlong(*from, Near(*to), "moves a token");
    }

    void TapCell() {
        const std::optional<Vec2> cell = SomeCell(_random.Unit() < 0.7f);
        if (!cell) return TapAnywhere();
        TapAt(Near(*cell), "a cell");
    }

    // Needs nothing from the game, so the fallbacks end here: `MoveToken` turns to `BuyOffer`,
    // that to `TapButton`, and that to this.
    void TapAnywhere() { TapAt(Anywhere(), "anywhere"); }

    void DragAnywhere() { DragAlong(Anywhere(), Anywhere(), "anywhere"); }

    /// A slow drag that rests on the way, as to read an offer.
    void HoldAndDrag() {
        const std::optional<Vec2> cell = SomeCell(true);
        const Vec2 from = cell && _random.Unit() < 0.7f ? *cell : Anywhere();
        const Vec2 to = Anywhere();
        const float hold = _random.Range(0.1f, 2.f);
        Note(fmt::format("hold {} for {:.1f} s, then to {}", Text(from), hold, Text(to)));
        _player.Press(from);
        _player.Wait(hold);
        const int steps = _random.Range(1, 40);
        // Counting from 1 makes the last move land on `to` itself: 4 steps go to 0.25, 0.5, 0.75
        // and 1 of the way.
        for (int step = 1; step <= steps; ++step) _player.Move(glm::mix(from, to, static_cast<float>(step) / steps));
        _player.Wait(_random.Range(0.f, 1.f));
        _player.Release(to);
    }

    /// A second finger comes down while the first drags; either lifts first, or the game loses them.
    void TwoFingers() {
        // `value_or` works out its argument even when a cell was found, so the spare point uses up
        // two draws in either case.
        const Vec2 first = _random.Unit() < 0.6f ? SomeCell(true).value_or(Anywhere()) : Anywhere();
        const Vec2 second = Anywhere();
        const Vec2 end = Anywhere();
        const int ending = _random.Range(0, 3);
        Note(fmt::format("two fingers at {} and {}, to {}, ending {}", Text(first), Text(second), Text(end), ending));
        _player.Press(first, 0);
        _player.Move(glm::mix(first, end, 0.3f), 0);
        _player.Press(second, 1);
        _player.Move(glm::mix(first, end, 0.6f), 0);
        _player.Move(Near(second), 1);
        // With 0 the second finger lifts first, with 1 the first lifts and the second goes on to
        // the end, and otherwise both are cancelled without a release.
        if (ending == 0) {
            _player.Release(second, 1);
            _player.Release(end, 0);
        } else if (ending == 1) {
            _player.Release(end, 0);
            _player.Move(end, 1);
            _player.Release(end, 1);
        } else {
            Pointer::Get().CancelAll();
            _player.Frame();
        }
    }

    void WaitABit() {
        const float seconds = _random.Range(0.2f, 3.f);
        Note(fmt::format("wait {:.1f} s", seconds));
        _player.Wait(seconds);
    }

    void WaitLong() {
        const float seconds = _random.Range(5.f, 40.f);
        Note(fmt::format("wait {:.1f} s", seconds));
        _player.Wait(seconds);
    }

    /// The game is put away for a moment or for hours, now and then in the middle of a drag.
    void PutAway() {
        const double seconds = _random.Unit() < 0.7f ? _random.Range(0.5f, 60.f) : _random.Range(60.f, 30 * 3600.f);
        const bool midDrag = _random.Unit() < 0.3f;
        Note(fmt::format("put away for {:.0f} s{}", seconds, midDrag ? " in a drag" : ""));
        // No release follows here: the pause has to come while the finger is still down.
        if (midDrag) _player.Press(SomeCell(true).value_or(Anywhere()));
        _session.PauseFor(seconds);
        // The pause goes through the session and not through `_player`, so the check has to be
        // asked for.
        AfterFrame();
    }

    /// A stretch of sense, which takes the campaign on when the heroes are strong enough.
    void PlaySoundly() {
        Note("plays on to a result");
        PlayOnToAResult(_player);
        Note("continues");
        // `PlayOnToAResult` returns only while this button is within reach, so the tap has its
        // target.
        _player.Tap("continueBtn");
    }

    void Restart() {
        Note("restart");
        ++_restarts;
        // `_ledger` is kept across the restart, so what the new runtime loads is held against the
        // last state before it.
        _session.Restart();
        // Cleared before the check, or a battle cut off by the restart would be counted as one
        // that ended.
        _state = BattleState::None;
        AfterFrame();
    }

    void AfterFrame() {
        // Each call adds one longest frame at most, so hours put away hardly shorten the run.
        _seconds += std::min<double>(Time::RealDelta(), Time::kMaxDelta);
        if (const auto fault = _board.Fault()) throw LabFailure(*fault);
        CheckLedger();
        // Only the result's Continue ends a battle; a restart begins with none.
        const BattleState state = BattleStatus::Current().state;
        // Counts the change to `None` and not the state, so each battle is counted once.
        if (state == BattleState::None && _state != BattleState::None) ++_battles;
        _state = state;
    }

    void CheckLedger() {
        const std::optional<Ledger> saved = Ledger::Saved();
        if (!saved || saved == _ledger) return;
        // The first ledger has nothing to be compared with and is taken as it is.
        if (_ledger) {
            if (const auto fault = FaultInStep(*_ledger, *saved)) throw LabFailure("The save broke a rule: " + *fault);
        }
        _ledger = saved;
        // Only a step that broke no rule gets here. `std::endl` flushes each line, so that it is
        // in the journal even if the process is killed right after.
        if (_options.journal) *_options.journal << saved->ToValue().ToText() << std::endl;
    }

    Session& _session;
    MonkeyOptions _options;
    Random _random;
    // The lambda holds `this`, so a `Monkey` must stay where it was built: in a copy, the driver
    // would still run the first one.
    Driver _player{[this] {
        _session.Frame();
        AfterFrame();
    }};
    double _seconds = 0;
    int _count = 0;
    int _restarts = 0;
    int _battles = 0;
    BattleState _state = BattleState::None;
    std::optional<Ledger> _ledger;
    BoardWatch _board;
    std::deque<std::string> _actions;
    std::set<std::string> _buttonsTapped;
};

bool InBattle(BattleState state) {
    return BattleController::Existing() && BattleController::StateBattle() == state;
}

/// One step of a player who knows the game, from wherever it is, through a battle. True once a fight of its own has
/// ended in a result.
bool StepThroughABattle(const Driver& player, bool& fought) {
    // Whatever was tapped last may still be opening.
    player.Wait(1);
    // The order of the branches matters. A hint comes before all else, and a result before the
    // close buttons, so that nothing is tapped past them.
    if (ShownHint()) {
        FollowHint(player);
    } else if (Sight::Reaches("continueBtn")) {
        // A result left from before this player fought is closed, not taken for its own.
        if (fought) return true;
        player.Tap("continueBtn");
    } else if (InBattle(BattleState::Fight)) {
        player.Until([] { return BattleController::StateBattle() != BattleState::Fight; }, "the end of the fight");
        // A fight found already under way counts too, once it has been watched to its end.
        fought = true;
        player.Wait(kResultSeconds);
    } else if (Sight::Reaches("closeBtn")) {
        player.Tap("closeBtn");
    } else if (Sight::Reaches("btnClose")) {
        player.Tap("btnClose");
    } else if (InBattle(BattleState::StartBattle) || InBattle(BattleState::EndFight)) {
        // Something still covers the board, so this step is given up and the next one looks again.
        if (!Sight::Reaches("fightBtn")) return false;
        Muster(player);
        // Mustering can bring up a new hint, which the next step follows before the wave is
        // fought.
        if (ShownHint()) return false;
        FightWave(player);
        fought = true;
        player.Wait(kResultSeconds);
    } else if (Sight::Reaches("fightBtn")) {
        player.Tap("fightBtn");
    } else if (Sight::Reaches("homeTab")) {
        player.Tap("homeTab");
    }
    return false;
}

}  // namespace

Value RunMonkey(Session& session, const MonkeyOptions& options) {
    return Monkey(session, options).Run();
}

// Returns with the result still open and leaves it to the caller to continue.
void PlayOnToAResult(const Driver& player) {
    bool fought = false;
    for (int step = 0; !StepThroughABattle(player, fought); ++step) {
        // The step numbered 200, the 201st call, is the last one tried. Each waits a second at
        // least, so a screen that is slow to open costs steps but seldom the run.
        if (step == kStepsThroughABattle) throw LabFailure("A player who knows the game cannot get through a battle.");
    }
}

}  // namespace tuskwatch
