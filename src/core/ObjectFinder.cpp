/*
 * Looks up a scene holder by its id in the list of the one `ObjectFinder`, going through it from
 * the front.
 */
#include "core/ObjectFinder.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

void ObjectType::Describe(Fields& fields) {
    fields.Required("type", type);
    fields("transform", transform);
}

Transform* ObjectFinder::GetObject(ObjectID id) {
    for (const ObjectType& holder : Instance().objects) {
        if (holder.type == id) return holder.transform;
    }
    // Null can also come from above, when the entry's own transform is unset.
    return nullptr;
}

void ObjectFinder::Describe(Fields& fields) {
    fields("objects", objects);
}

}  // namespace tuskwatch
