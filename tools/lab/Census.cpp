#include "lab/Census.h"

#include <malloc.h>

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "engine/flow/RoutineScheduler.h"
#include "engine/flow/Signal.h"
#include "engine/flow/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "lab/Driver.h"
#include "lab/Monkey.h"

namespace tuskwatch {

namespace {

/// Long enough for the result to close and the home screen to come in.
constexpr double kSettleSeconds = 5;
/// A leak grows as much in the second half of the battles as in the first; pools fill up ever more slowly.
constexpr double kPooledGrowth = 0.75;
/// The share by which a count that does not pool may top its first half's highest.
constexpr double kShownSlack = 0.1;

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime offers it; the compiler ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

/// The sanitizers' allocator keeps its own books.
size_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

size_t ShownObjects() {
    size_t shown = 0;
    const std::function<void(const Object&)> count = [&](const Object& object) {
        if (!object.IsActive()) return;
        ++shown;
        for (const Transform* child : object.GetTransform().Children()) count(child->GetObject());
    };
    for (const Object* root : Scenes::Get().Roots()) count(*root);
    return shown;
}

}  // namespace

Census Census::Take() {
    return {.objects = Scenes::Get().ObjectCount(),
            .shown = ShownObjects(),
            .listeners = SignalBase::LiveListenerCount(),
            .tweens = Tweens::LiveCount(),
            .routines = RoutineScheduler::Get().LiveCount(),
            .heapKb = HeapBytes() / 1024};
}

Value Census::ToValue() const {
    Value value;
    value["objects"] = static_cast<double>(objects);
    value["shown"] = static_cast<double>(shown);
    value["listeners"] = static_cast<double>(listeners);
    value["tweens"] = static_cast<double>(tweens);
    value["routines"] = static_cast<double>(routines);
    value["heap_kb"] = static_cast<double>(heapKb);
    return value;
}

std::optional<std::string> GrowthIn(const std::vector<Census>& afterEachBattle) {
    if (afterEachBattle.size() < 5) return std::nullopt;
    const size_t last = afterEachBattle.size() - 1;
    const size_t middle = last / 2;
    const auto firstHalf = std::span(afterEachBattle).first(middle + 1);
    const auto secondHalf = std::span(afterEachBattle).subspan(middle);
    struct Count {
        const char* name;
        size_t Census::*member;
        bool pooled;
    };
    constexpr Count kCounts[] = {{"objects", &Census::objects, true},      {"shown objects", &Census::shown, false},
                                 {"listeners", &Census::listeners, false}, {"tweens", &Census::tweens, false},
                                 {"routines", &Census::routines, false},   {"heap", &Census::heapKb, true}};
    for (const Count& count : kCounts) {
        const auto at = [&](size_t battle) { return static_cast<double>(afterEachBattle[battle].*count.member); };
        if (count.pooled) {
            // Pools grow to the most that a battle has needed at once, which a later battle rarely tops.
            const double early = at(middle) - at(0);
            const double late = at(last) - at(middle);
            if (late > 0 && late > kPooledGrowth * early) {
                return fmt::format("The {} grew by {} over battles 1 to {}, and by {} over battles {} to {}",
                                   count.name, early, middle + 1, late, middle + 1, last + 1);
            }
        } else {
            const auto most = [&](std::span<const Census> part) {
                double highest = 0;
                for (const Census& census : part)
                    highest = std::max(highest, static_cast<double>(census.*count.member));
                return highest;
            };
            // What is shown at home moves a little with the day's quests and the toasts.
            if (most(secondHalf) > most(firstHalf) * (1 + kShownSlack)) {
                return fmt::format("The {} went on growing: at most {} after battles 1 to {}, then up to {}",
                                   count.name, most(firstHalf), middle + 1, most(secondHalf));
            }
        }
    }
    return std::nullopt;
}

std::vector<Census> PlayBattlesCounting(const Driver& player, int battles,
                                        const std::function<void(const Census&)>& each) {
    std::vector<Census> counts;
    for (int battle = 0; battle < battles; ++battle) {
        PlayOnToAResult(player);
        player.Tap("continueBtn");
        player.Wait(kSettleSeconds);
        each(counts.emplace_back(Census::Take()));
    }
    return counts;
}

void PlayBattlesWithoutGrowth(const Driver& player, int battles, std::ostream& output) {
    int number = 0;
    const std::vector<Census> counts = PlayBattlesCounting(player, battles, [&](const Census& census) {
        Value line = census.ToValue();
        line["battle"] = ++number;
        output << line.ToText() << std::endl;
    });
    if (const auto growth = GrowthIn(counts)) throw LabFailure(*growth);
}

}  // namespace tuskwatch
