#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/base/Names.h"
#include "engine/base/Random.h"

/// Uniform random picks, from the generator of the game's rules unless another is given.

namespace tuskwatch::GameExtension {

/// A generator apart from that of the rules.
Random& Rng();

/// Null for an empty list.
template <class List>
auto GetRandom(List& list, Random& random = Random::Shared()) -> decltype(&list[0]) {
    return std::empty(list) ? nullptr : &list[random.Range(0, static_cast<int>(std::size(list)))];
}

/// At least one value must remain.
template <NamedEnum E>
E GetRandomEnumValue(const std::vector<E>& excludedValues = {}) {
    std::vector<E> values = ValuesOf<E>();
    for (const E excluded : excludedValues) std::erase(values, excluded);
    if (values.empty()) throw std::out_of_range("every value is excluded");
    return *GetRandom(values);
}

template <NamedEnum E>
E GetRandomEnumValue(E excludedValue) {
    return GetRandomEnumValue(std::vector<E>{excludedValue});
}

/// Elements from distinct positions, in the order they were drawn. The list must hold that many.
template <class T>
std::vector<T> GetRandomUniqueElements(std::vector<T> list, int numberOfElements) {
    if (numberOfElements > std::ssize(list)) throw std::out_of_range("more picks than elements");
    std::vector<T> picks;
    while (std::ssize(picks) < numberOfElements) {
        const auto drawn = list.begin() + Random::Shared().Range(0, static_cast<int>(list.size()));
        picks.push_back(std::move(*drawn));
        list.erase(drawn);
    }
    return picks;
}

/// The same, but a short list gives all that it has. Nothing for an empty list.
template <class T>
std::optional<std::vector<T>> GetRandomListWithoutDuplicate(const std::vector<T>& list, int count) {
    if (list.empty()) return std::nullopt;
    return GetRandomUniqueElements(list, std::clamp(count, 0, static_cast<int>(list.size())));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    const int size = static_cast<int>(list.size());
    for (int i = 0; i < size; ++i) std::swap(list[i], list[Random::Shared().Range(i, size)]);
}

/// Anything else with an index is shuffled with `Rng`.
template <class List>
void Shuffle(List& list) {
    for (int n = static_cast<int>(std::size(list)); n > 1; --n) std::swap(list[Rng().Range(0, n)], list[n - 1]);
}

/// 1 or -1.
int RandomDau();

}  // namespace tuskwatch::GameExtension
