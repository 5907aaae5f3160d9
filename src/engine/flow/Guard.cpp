/*
 * Logs an exception under the path of the object that `where` is or belongs to; a null `where`
 * fails all three casts and leaves the bare message.
 */
#include "engine/flow/Guard.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace tuskwatch {

void LogException(const Entity* where, const std::exception& error) {
    const auto* object = dynamic_cast<const Object*>(where);
    if (const auto* component = dynamic_cast<const Component*>(where)) object = &component->GetObject();
    if (const auto* transform = dynamic_cast<const Transform*>(where)) object = &transform->GetObject();
    WriteLog(LogType::Exception, object ? fmt::format("{}: {}", object->Path(), error.what()) : error.what());
}

}  // namespace tuskwatch
