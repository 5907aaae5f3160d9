#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/ObjectFinder.h"
#include "core/assets/ComponentReference.h"
#include "engine/scene/Types.h"

namespace tuskwatch {

/// Names the template of one class of popup or screen.
template <class View>
struct ViewInfo {
    std::string name;      ///< a label for the reader
    std::string typeName;  ///< the class on the template's root
    ComponentReference<View> popupRef;

    void Describe(Fields& fields) {
        fields("name", name);
        fields.Required("typeName", typeName);
        fields.Required("popupRef", popupRef);
    }
};

/// Lists the templates of popups or of screens, loads each once, and makes and keeps one instance of each.
template <class View>
class ViewCatalogue : public DataAsset {
public:
    using Load = Async<Template<View>>;

    std::vector<ViewInfo<View>> rows;

    /// Prepares the catalogue for use; it needs nothing.
    void SetUp() {}

    /// The same work for every call, failed or not; no work for a class that has no row.
    Load LoadAsync(std::string_view typeName) {
        if (const auto cached = _cacheOperators.find(typeName); cached != _cacheOperators.end()) return cached->second;
        const auto row = std::ranges::find(rows, typeName, &ViewInfo<View>::typeName);
        if (row == rows.end()) return {};
        return _cacheOperators[row->typeName] = row->popupRef.LoadAssetAsync();
    }

    /// Hands `use` the class's instance: at once when its template is loaded, else when it is, and never when it cannot
    /// be. A request for a class that an earlier one is still waiting for is dropped.
    void Request(std::string_view typeName, std::function<void(View&)> use) {
        const Load load = LoadAsync(typeName);
        if (!load.IsDone() && !_awaited.emplace(typeName).second) return;
        load.OnCompleted([this, typeName = std::string(typeName), use = std::move(use)](const Load& loaded) {
            if (View* view = FindOrMake(typeName, loaded.Result())) use(*view);
        });
    }

    /// A request waits for its class's template, and its view will open once that has loaded.
    bool IsAwaiting() const {
        return std::ranges::any_of(_awaited, [this](const std::string& typeName) {
            const auto load = _cacheOperators.find(typeName);
            return load != _cacheOperators.end() && !load->second.IsDone();
        });
    }

    /// Null until the class's first request has been served.
    View* Find(std::string_view typeName) const {
        const auto found = std::ranges::find(_instances, typeName, &Instance::typeName);
        return found == _instances.end() ? nullptr : found->view.Get();
    }

    /// In the order they were made.
    std::vector<Ref<View>> Instances() const {
        std::vector<Ref<View>> views;
        for (const Instance& instance : _instances) {
            if (instance.view) views.push_back(instance.view);
        }
        return views;
    }

    void Describe(Fields& fields) override { fields(_listName, rows); }

    void Check(Checker& checker) const override {
        std::set<std::string_view> seen;
        for (const ViewInfo<View>& row : rows) {
            const Types::Info* type = Types::Get().Find(row.typeName);
            const View& root = Template<View>(&Content::Get().LoadTemplate(row.popupRef.key)).Prototype();
            checker.Require(type && type->matches(root), _listName, row.popupRef.key + " is no " + row.typeName);
            checker.Require(seen.insert(row.typeName).second, _listName, row.typeName + " is listed twice");
        }
    }

protected:
    ViewCatalogue(std::string_view listName, ObjectID holder) : _listName(listName), _holder(holder) {}

private:
    struct Instance {
        std::string typeName;
        Ref<View> view;
    };

    View* FindOrMake(const std::string& typeName, Template<View> source) {
        // An instance goes with its scene.
        std::erase_if(_instances, [](const Instance& instance) { return !instance.view; });
        if (View* existing = Find(typeName); existing || !source) return existing;
        View& made = source.Instantiate(ObjectFinder::GetObject(_holder));
        _instances.push_back({typeName, &made});
        return &made;
    }

    std::string_view _listName;
    ObjectID _holder;
    std::map<std::string, Load, std::less<>> _cacheOperators;
    std::set<std::string, std::less<>> _awaited;
    std::vector<Instance> _instances;
};

}  // namespace tuskwatch
