/*
 * Turns JSON files into resolved documents, and these into templates and data assets, with a cache
 * for each of the three kinds. `Document` parses a file and has `Resolve` and `Merge` work its
 * `extends` in, which calls `Document` again for the base. `LoadTemplate` and `LoadData` build on
 * the resolved result and refuse abstract files. `CheckAll` drives the same loaders over whole
 * folders and gathers what they raise, together with what the `Check` methods report.
 */
#include "engine/scene/Content.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/scene/Fields.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/Types.h"

namespace tuskwatch {
namespace {

// Only the presence of the member counts, not its value.
bool IsAbstract(const Value& document) {
    return document.Find("abstract") != nullptr;
}

const Value& ConcreteDocument(Content& content, std::string_view key) {
    const Value& document = content.Document(key);
    if (IsAbstract(document)) Field{document, key}.Fail("is abstract: it can only be extended");
    return document;
}

std::string ClassNameOf(const Entity& entity) {
    const std::unique_ptr<char, decltype(&std::free)> text(
        abi::__cxa_demangle(typeid(entity).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = text ? text.get() : typeid(entity).name();
    // Keeps what follows the last colon: "tuskwatch::MudZone" gives "MudZone". Without a colon
    // `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

void CheckTree(const std::string& key, const Object& root, std::vector<std::string>& faults) {
    for (const Component* component : root.GetComponentsInChildren<Component>(true)) {
        const std::string path = component->GetObject().Path();
        Checker checker(fmt::format("content/{}.json: {} {}.", key, path, ClassNameOf(*component)), faults);
        component->Check(checker);
    }
}

}  // namespace

const Value& Content::Document(std::string_view key) {
    if (const auto cached = _documents.find(key); cached != _documents.end()) return cached->second;

    const Value none;
    const Field file{none, key};
    if (!Source().Contains(key)) file.Fail("there is no such file");
    // A key stays in `_resolving` while its bases are being loaded. If a extends b and b extends
    // a, the second request for a finds it there and fails instead of recursing for ever.
    if (std::ranges::count(_resolving, key)) file.Fail("extends itself");
    _resolving.emplace_back(key);
    Value document;
    try {
        document = Resolve(Value::Parse(Source().Read(key)));
    } catch (const std::exception& error) {
        _resolving.pop_back();
        // Each file on the way puts its own path in front, so a fault in a base reads as a chain
        // from the extending file down to the base.
        file.Fail(error.what());
    }
    _resolving.pop_back();
    return _documents.emplace(key, std::move(document)).first->second;
}

Value Content::Resolve(const Value& value) {
    if (value.IsList()) {
        Value::List list;
        for (const Value& element : value.AsList()) list.push_back(Resolve(element));
        return Value(std::move(list));
    }
    if (!value.IsObject()) return value;

    Value resolved{Value::Members{}};
    if (const Value* base = value.Find("extends")) {
        resolved = Document(base->AsText());
        // The mark is not inherited, or nothing that extends an abstract file could be loaded. A
        // file that is abstract itself gets its own mark back from the merge below.
        resolved.Erase("abstract");
    }
    Merge(resolved, value);
    return resolved;
}

// Lays the overlay over the base, member by member: {"a": 1, "b": {"c": 2, "d": 3}} under {"a":
// null, "b": {"c": 5}} becomes {"b": {"c": 5, "d": 3}}. Lists are replaced whole, and so is an
// object whose overlay has an `extends` of its own.
void Content::Merge(Value& base, const Value& overlay) {
    for (const auto& [name, member] : overlay.AsObject()) {
        if (name == "extends") continue;
        if (member.IsNull()) {
            base.Erase(name);
        } else if (Value& inherited = base[name];
                   inherited.IsObject() && member.IsObject() && !member.Find("extends")) {
            Merge(inherited, member);
        } else {
            inherited = Resolve(member);
        }
    }
}

// Cached only once it is built, so a load that fails is tried afresh at the next call.
const TemplateAsset& Content::LoadTemplate(std::string_view key) {
    if (const auto cached = _templates.find(key); cached != _templates.end()) return *cached->second;
    auto asset = std::make_unique<TemplateAsset>(std::string(key), ConcreteDocument(*this, key));
    return *_templates.emplace(key, std::move(asset)).first->second;
}

DataAsset& Content::LoadData(std::string_view key) {
    if (const auto cached = _data.find(key); cached != _data.end()) return *cached->second;

    const Field file{ConcreteDocument(*this, key), key};
    Fields fields(file);
    std::string className;
    fields.Required("class", className);
    std::unique_ptr<Entity> made = file.Make(className);
    if (!dynamic_cast<DataAsset*>(made.get())) file.Fail(className + " is no data asset");

    // Cached before its fields are read, so that two assets may refer to each other.
    const auto place = _data.emplace(key, static_cast<DataAsset*>(made.release())).first;
    DataAsset& asset = *place->second;
    asset._key = key;
    try {
        asset.Describe(fields);
        fields.Finish();
        file.Attempt([&asset] { asset.OnLoaded(); });
    } catch (...) {
        // Out of the cache, so that the next call loads it anew, but not destroyed, since an asset
        // that refers back may have taken its address meanwhile.
        _failedData.push_back(std::move(_data.extract(place).mapped()));
        throw;
    }
    return asset;
}

std::vector<std::string> Content::CheckAll() {
    // Makes `Field::NamedTemplate` check root classes as well.
    _checking = true;
    std::vector<std::string> faults;
    const auto checkFolder = [&](std::string_view folder, const auto& check) {
        for (const std::string& key : Source().Keys(folder)) {
            try {
                if (!IsAbstract(Document(key))) check(key);
            } catch (const ContentError& error) {
                // A `ContentError` names its file already; other exceptions get the path added
                // below. Either way only this file's check is cut short.
                faults.emplace_back(error.what());
            } catch (const std::exception& error) {
                faults.push_back(fmt::format("content/{}.json: {}", key, error.what()));
            }
        }
    };
    const auto checkObjects = [&](const std::string& key) { CheckTree(key, LoadTemplate(key).Prototype(), faults); };

    for (const auto& [folder, load] : Types::Get().AssetFolders()) checkFolder(folder, load);
    checkFolder("data/", [&](const std::string& key) {
        Checker checker(fmt::format("content/{}.json: ", key), faults);
        LoadData(key).Check(checker);
    });
    checkFolder("templates/", checkObjects);
    checkFolder("scenes/", checkObjects);
    _checking = false;
    return faults;
}

}  // namespace tuskwatch
