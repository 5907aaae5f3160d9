#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/Async.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scenes.h"

namespace tuskwatch {

class Pack;
struct PackEntry;

/// Loads content by key without holding up the caller. Work finishes at the start of a later frame, in the order it
/// was asked for; only what has to be downloaded first can be overtaken. A failure is not logged: it is the result.
class Assets {
public:
    /// Without a pack there is nothing to download.
    explicit Assets(std::shared_ptr<const Pack> pack = nullptr) : _pack(std::move(pack)) {}
    static Assets& Get() { return Runtime::Local<Assets>(); }

    /// Fails when the catalogue lists nothing.
    Async<bool> Initialize();
    /// Forgets everything that was downloaded, at once.
    void ClearCache();
    /// The bytes that `Download` would fetch. A key is that of an entry, or a folder of them ("sound").
    Async<int64_t> DownloadSize(std::vector<std::string> keys);
    /// Fetches what the cache lacks of the entry or folder. Fails on an unknown key.
    Async<bool> Download(const std::string& key);

    Async<const TemplateAsset*> LoadTemplate(const std::string& key);
    Async<DataAsset*> LoadData(const std::string& key);
    /// Anything with a static `Load(key)`: an `AudioClip`, a `Sprite`.
    template <class T>
    Async<const T*> Load(const std::string& key) {
        return Fetch<const T*>(key, [key] { return &T::Load(key); });
    }

    /// By its name ("MainScene"). The scene is awake when the work is done.
    Async<Ref<Scene>> LoadScene(const std::string& name, SceneMode mode = SceneMode::Single);
    Async<bool> UnloadScene(Ref<Scene> scene);

    /// Gives up a handle. What it loaded is small and shared, and stays until the runtime ends.
    template <class T>
    static void Release(Async<T>& work) {
        work = {};
    }

private:
    /// Downloads `key` if need be, and then completes with what `load` returns or fails with what it raises.
    template <class T>
    Async<T> Fetch(const std::string& key, std::function<T()> load) {
        const auto work = Async<T>::Pending();
        Schedule(key, {[work](float share) { work.SetProgress(share); }, [work, load] { work.Complete(load()); },
                       [work](std::string error) { work.Fail(std::move(error)); }});
        return work;
    }

    struct Job {
        std::function<void(float)> progress;
        std::function<void()> finish;
        std::function<void(std::string)> fail;
    };
    void Schedule(const std::string& key, Job job);
    std::vector<const PackEntry*> Missing(const std::string& key) const;
    Async<bool> Transfer(const PackEntry& entry);

    std::shared_ptr<const Pack> _pack;
    std::map<std::string, Async<bool>> _transfers;  ///< the latest of each entry, by key
};

}  // namespace tuskwatch
