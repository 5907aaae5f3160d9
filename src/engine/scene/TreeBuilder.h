#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

namespace tuskwatch {

/// Turns the JSON of a scene or template into objects: first the whole tree, then every field, then `OnLoaded`.
class TreeBuilder {
public:
    /// The root belongs to no scene, so nothing is awake. Raises `ContentError` and leaves nothing behind.
    static Object& Build(std::string_view key, const Value& document, std::string name, int layer = 0);
    /// Puts a built root under `parent` or into the active scene; `place` runs there before anything wakes.
    static void Wake(Object& root, Transform* parent, bool worldPositionStays, const std::function<void()>& place = {});
    static void Discard(Object& root);

    /// The class of an entry of `components`.
    static std::string_view ClassOf(const Field& component);

private:
    void AddObject(Field field, std::string name, Object* parent, int layer);
    void AddComponents(const Field& components);
    void ReadComponents();

    Object* _root = nullptr;
    std::deque<Field> _fields;  ///< kept in place: each points to its parent's
    std::vector<std::pair<Component*, const Field*>> _components;
};

}  // namespace tuskwatch
