/*
 * Turns each request into a job that first waits for downloads and then loads. Schedule starts a
 * transfer for each entry that the pack reports as not downloaded, and adds a delivery that
 * reports progress until all of them are done. Then it runs the loading function, or passes on the
 * error. Jobs that need the same entry at the same time share one transfer through `_transfers`.
 */
#include "engine/assets/Assets.h"

#include <set>

#include "engine/assets/Pack.h"
#include "engine/flow/Deliveries.h"
#include "engine/net/Http.h"

namespace tuskwatch {

namespace {

/// The transfers that one job waits for.
struct Downloads {
    std::vector<std::pair<Async<bool>, int64_t>> transfersAndSizes;

    // Weighs each transfer by its size: 100 bytes that have arrived and 300 that are half done
    // make 250 of 400, or 0.625. With no bytes to wait for it gives 0 instead of dividing by zero.
    float Share() const {
        double arrived = 0;
        double total = 0;
        for (const auto& [transfer, size] : transfersAndSizes) {
            arrived += static_cast<double>(transfer.Progress()) * size;
            total += size;
        }
        return total > 0 ? static_cast<float>(arrived / total) : 0;
    }

    // True for an empty list, so a job with nothing to download goes straight on to loading.
    bool AreDone() const {
        return std::ranges::all_of(transfersAndSizes, [](const auto& each) { return each.first.IsDone(); });
    }

    void RaiseFailure() const {
        for (const auto& [transfer, size] : transfersAndSizes) {
            if (!transfer.Succeeded()) throw ContentError(transfer.Error());
        }
    }
};

}  // namespace

Async<bool> Assets::Initialize() {
    return Fetch<bool>({}, [] {
        if (Content::Source().Keys("").empty()) throw ContentError("the catalogue is empty");
        return true;
    });
}

void Assets::ClearCache() {
    if (_pack) _pack->ClearCache();
}

Async<int64_t> Assets::DownloadSize(std::vector<std::string> keys) {
    return Fetch<int64_t>({}, [this, keys] {
        std::set<const PackEntry*> counted;
        int64_t size = 0;
        for (const std::string& key : keys) {
            // Keys may overlap, as a folder and an entry inside it do, so an entry's size is added
            // only the first time it is met.
            for (const PackEntry* entry : Missing(key)) size += counted.insert(entry).second ? entry->size : 0;
        }
        return size;
    });
}

Async<bool> Assets::Download(const std::string& key) {
    return Fetch<bool>(key, [key] {
        const ContentSource& source = Content::Source();
        // Fetch has done the downloading by now. An unknown key has nothing missing and would
        // otherwise pass for a success.
        if (!source.Contains(key) && source.Keys(key + "/").empty()) throw ContentError("there is no \"" + key + "\"");
        return true;
    });
}

Async<const TemplateAsset*> Assets::LoadTemplate(const std::string& key) {
    return Fetch<const TemplateAsset*>(key, [key] { return &Content::Get().LoadTemplate(key); });
}

Async<DataAsset*> Assets::LoadData(const std::string& key) {
    return Fetch<DataAsset*>(key, [key] { return &Content::Get().LoadData(key); });
}

Async<Ref<Scene>> Assets::LoadScene(const std::string& name, SceneMode mode) {
    return Fetch<Ref<Scene>>(Scenes::KeyOf(name), [name, mode] { return Ref(&Scenes::Get().Load(name, mode)); });
}

Async<bool> Assets::UnloadScene(Ref<Scene> scene) {
    return Fetch<bool>({}, [scene] {
        // Tested when the job runs, because the scene may have gone since the request was made.
        if (!scene) throw ContentError("the scene is not loaded");
        Scenes::Get().Unload(*scene);
        return true;
    });
}

void Assets::Schedule(const std::string& key, Job job) {
    Downloads downloads;
    for (const PackEntry* entry : Missing(key)) downloads.transfersAndSizes.emplace_back(Transfer(*entry), entry->size);
    Deliveries::Add([downloads, job = std::move(job)] {
        job.progress(downloads.Share());
        if (!downloads.AreDone()) return false;
        // Whatever the loading function raises also becomes the job's failure, and the job ends
        // either way.
        try {
            downloads.RaiseFailure();
            job.finish();
        } catch (const std::exception& error) {
            job.fail(error.what());
        }
        return true;
    });
}

std::vector<const PackEntry*> Assets::Missing(const std::string& key) const {
    return _pack && !key.empty() ? _pack->NotDownloaded(key) : std::vector<const PackEntry*>{};
}

Async<bool> Assets::Transfer(const PackEntry& entry) {
    Async<bool>& transfer = _transfers[entry.key];
    // A transfer under way is shared. One that is done is started again, since an entry gets here
    // only while it has no intact copy, as after a failure or a cleared cache.
    if (transfer.IsValid() && !transfer.IsDone()) return transfer;
    transfer = Async<bool>::Pending();
    const Async<std::string> answer = Http::Get().Send({.url = entry.url, .maxResponseBytes = entry.size});
    // Holding the pack keeps `entry` alive, which is a reference into the pack's own map.
    Deliveries::Add([pack = _pack, &entry, transfer, answer] {
        transfer.SetProgress(answer.Progress());
        if (!answer.IsDone()) return false;
        try {
            if (!answer.Succeeded()) throw ContentError(answer.Error());
            pack->Store(entry, answer.Result());
            transfer.Complete(true);
        } catch (const std::exception& error) {
            transfer.Fail(fmt::format("\"{}\" could not be downloaded: {}", entry.key, error.what()));
        }
        return true;
    });
    return transfer;
}

}  // namespace tuskwatch
