#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

/// Content that is missing or breaks a rule. The message names the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where content's bytes come from. A key is a path under `content/` without its extension.
class ContentSource {
public:
    virtual ~ContentSource() = default;
    virtual bool Contains(std::string_view key) const = 0;
    /// Raises `ContentError` when the entry is missing, damaged or not downloaded yet.
    virtual std::string Read(std::string_view key) const = 0;
    /// The keys that begin with `prefix`, sorted.
    virtual std::vector<std::string> Keys(std::string_view prefix) const = 0;
};

/// Loads documents, templates and data assets at once, each a single time. Failures raise `ContentError`.
class Content {
public:
    static Content& Get() { return Runtime::Local<Content>(); }
    static ContentSource& Source() { return Runtime::Current().GetContentSource(); }

    /// The JSON under `key`, with every `extends` in it resolved.
    const Value& Document(std::string_view key);
    const TemplateAsset& LoadTemplate(std::string_view key);
    DataAsset& LoadData(std::string_view key);

    /// Loads every scene, template and data asset without waking anything, and runs their `Check`.
    /// Returns one line for each fault. A file marked `"abstract": true` is only there to be extended.
    std::vector<std::string> CheckAll();
    bool IsChecking() const { return _checking; }

private:
    Value Resolve(const Value& value);
    void Merge(Value& base, const Value& overlay);

    template <class T>
    using ByKey = std::map<std::string, T, std::less<>>;
    ByKey<Value> _documents;
    ByKey<std::unique_ptr<TemplateAsset>> _templates;
    ByKey<std::unique_ptr<DataAsset>> _data;
    std::vector<std::unique_ptr<DataAsset>> _failedData;  ///< kept: an asset that did load may point to one
    std::vector<std::string> _resolving;
    bool _checking = false;
};

}  // namespace tuskwatch
