#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

/// Copies and slices.

namespace tuskwatch::GameExtension {

template <class T>
concept BaseClone = requires(const T& element) {
    { element.GetClone() } -> std::convertible_to<T>;
};

/// Null when it is no `T`.
template <class T, class From>
T* Cast(From* object) {
    return dynamic_cast<T*>(object);
}

/// A copy to loop over while the list itself changes.
template <class T>
std::vector<T> GetClone(const std::vector<T>& list) {
    return list;
}

template <std::copyable List>
List Clone(const List& list) {
    return list;
}

template <BaseClone T>
std::vector<T> CloneClass(const std::vector<T>& list) {
    std::vector<T> clones;
    for (const T& element : list) clones.push_back(element.GetClone());
    return clones;
}

/// Appends `count` copies.
template <class T>
void SetCount(std::vector<T>& list, int count, const T& defaultValue) {
    list.insert(list.end(), std::max(count, 0), defaultValue);
}

/// Nothing when the range leaves the list.
template <class T>
std::optional<std::vector<T>> Split(const std::vector<T>& list, int start, int length) {
    if (start < 0 || length < 0 || length > std::ssize(list) - start) return std::nullopt;
    return std::vector<T>(list.begin() + start, list.begin() + start + length);
}

/// Takes a range, which must lie inside the list, out of it. A negative offset counts from the end.
template <class T>
std::vector<T> Splice(std::vector<T>& list, int offset, int count) {
    if (offset < 0) offset += static_cast<int>(list.size());
    std::optional<std::vector<T>> taken = Split(list, offset, count);
    if (!taken) throw std::out_of_range("the range leaves the list");
    list.erase(list.begin() + offset, list.begin() + offset + count);
    return std::move(*taken);
}

/// The last `count` elements, or all of a shorter list.
template <class T>
std::vector<T> SpliceGetLast(const std::vector<T>& list, int count) {
    return std::vector<T>(list.end() - std::clamp(count, 0, static_cast<int>(list.size())), list.end());
}

/// The sum of the first `index` numbers; 0 when there are fewer.
int SumRange(std::span<const int> list, int index);
/// The position of the first element closest to `value`; 0 for an empty list.
int Nearest(std::span<const float> list, float value);

}  // namespace tuskwatch::GameExtension
