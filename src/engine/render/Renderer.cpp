/*
 * Keeps a renderer on the render system's list while it is enabled; cameras pick what they draw
 * from that list.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void Renderer::Describe(Fields& fields) {
    Sortable::Describe(fields);
    fields("material", _material);
}

void Renderer::OnEnable() {
    RenderSystem::Get()._renderers.Add(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Get()._renderers.Remove(*this);
}

}  // namespace tuskwatch
