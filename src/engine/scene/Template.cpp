/*
 * Builds object trees from one authored document: a prototype that is built on first use and never
 * woken, and fresh instances that are built asleep, then woken under a parent or in the active
 * scene.
 */
#include "engine/scene/Template.h"

#include "engine/scene/TreeBuilder.h"

namespace tuskwatch {
namespace {

int LayerUnder(const Transform* parent) {
    return parent ? parent->GetObject().Layer() : 0;
}

}  // namespace

// A key without a slash becomes the name whole: `rfind` gives `npos`, and adding 1 wraps it to 0.
// "ui/button" gives "button", unless the document has a `name`.
TemplateAsset::TemplateAsset(std::string key, const Value& document)
    : _key(std::move(key)), _name(_key.substr(_key.rfind('/') + 1)), _document(document) {
    const Field top{document, _key};
    Fields(top).Optional("name", _name);
}

Object& TemplateAsset::Prototype() const {
    if (!_prototype) _prototype = &TreeBuilder::Build(_key, _document, _name);
    return *_prototype;
}

Object& TemplateAsset::Instantiate(Transform* parent, bool worldPositionStays) const {
    Object& instance = TreeBuilder::Build(_key, _document, _name, LayerUnder(parent));
    TreeBuilder::Wake(instance, parent, worldPositionStays);
    return instance;
}

Object& TemplateAsset::Instantiate(Vec2 position, float rotation, Transform* parent) const {
    Object& instance = TreeBuilder::Build(_key, _document, _name, LayerUnder(parent));
    // The placement runs once the root has its parent, so both setters convert from world space
    // against the right frame.
    TreeBuilder::Wake(instance, parent, false, [&] {
        instance.GetTransform().SetPosition(position);
        instance.GetTransform().SetRotation(rotation);
    });
    return instance;
}

}  // namespace tuskwatch
