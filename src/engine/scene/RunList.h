#pragma once

#include <unordered_map>
#include <vector>

namespace tuskwatch {

/// The items that a system visits each frame, in the order they joined. Items may join and leave in the middle
/// of a visit: one that has left is not visited, and one that joins waits for the next visit.
template <class T>
class RunList {
public:
    void Add(T& item) {
        if (_places.try_emplace(&item, _items.size()).second) _items.push_back(&item);
    }

    void Remove(T& item) {
        const auto place = _places.find(&item);
        if (place == _places.end()) return;
        _items[place->second] = nullptr;
        _places.erase(place);
        if (_visits == 0 && _items.size() > 2 * _places.size() + 16) CloseGaps();
    }

    size_t Size() const { return _places.size(); }

    template <class Visit>
    void ForEach(Visit&& visit) {
        if (_visits == 0 && _items.size() > 2 * _places.size() + 16) CloseGaps();
        const VisitScope scope(_visits);
        for (size_t i = 0, count = _items.size(); i < count; ++i) {
            if (T* item = _items[i]) visit(*item);
        }
    }

private:
    struct VisitScope {
        explicit VisitScope(int& counter) : visits(++counter) {}
        ~VisitScope() { --visits; }
        int& visits;
    };

    void CloseGaps() {
        std::erase(_items, nullptr);
        for (size_t i = 0; i < _items.size(); ++i) _places[_items[i]] = i;
    }

    std::vector<T*> _items;
    std::unordered_map<const T*, size_t> _places;
    int _visits = 0;
};

}  // namespace tuskwatch
