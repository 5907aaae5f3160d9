#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

/// A number drawn anew for each particle. Authored as `[min, max]` or as one number.
struct Spread {
    float min = 0;
    float max = 0;

    float Draw(Random& random) const { return min == max ? min : random.Range(min, max); }
};

inline void ReadField(const Field& field, Spread& target) {
    Vec2 ends{0};
    ReadField(field, ends);
    target = {ends.x, ends.y};
}

/// A value that changes in straight lines from birth (0) to death (1).
/// Authored as a list of `[moment, value]` keys, or of plain values that are then evenly spaced.
template <class T>
struct OverLife {
    struct Key {
        float moment = 0;
        T value{};
    };
    std::vector<Key> keys;

    T At(float moment, T unset) const {
        if (keys.empty()) return unset;
        const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.moment > moment; });
        if (next == keys.begin()) return keys.front().value;
        if (next == keys.end()) return keys.back().value;
        const Key& last = next[-1];
        return last.value + (next->value - last.value) * ((moment - last.moment) / (next->moment - last.moment));
    }
};

template <class T>
void ReadField(const Field& field, OverLife<T>& target) {
    const size_t count = field.List().size();
    target.keys.assign(count, {});
    for (size_t i = 0; i < count; ++i) {
        const Field element = field.Element(i);
        auto& [moment, value] = target.keys[i];
        if (element.value.IsList()) {
            if (element.List().size() != 2) element.Fail("must be [moment, value]");
            ReadField(element.Element(0), moment);
            ReadField(element.Element(1), value);
        } else {
            moment = count > 1 ? static_cast<float>(i) / (count - 1) : 0;
            ReadField(element, value);
        }
        if (i > 0 && moment < target.keys[i - 1].moment) element.Fail("comes before the key in front of it");
    }
}

}  // namespace tuskwatch
