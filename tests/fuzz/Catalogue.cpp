// The catalogue of the content pack, as it may be found beside the program: it is refused with `ContentError`, or
// else every key that it lists can be asked for and gives its bytes or `ContentError`.

#include "Fuzz.h"
#include "engine/assets/Pack.h"
#include "engine/base/Sha256.h"
#include "engine/storage/Files.h"

namespace tuskwatch {
namespace {

constexpr std::string_view kPacked = "tusk";

std::filesystem::path PackFolder() {
    return fuzz::Scratch() / "pack";
}

/// The pack's one file, so that an entry may match.
void Prepare() {
    // A static initialiser runs once per process, so later inputs find the file already there and
    // replace just the catalogue.
    static const bool prepared = [] {
        std::filesystem::create_directories(PackFolder() / "fonts");
        Files::Replace(PackFolder() / "fonts/body.otf", kPacked);
        return true;
    }();
    (void)prepared;
}

Runtime& TheRuntime() {
    // Scratch() completes its own static first, so at exit the runtime is destroyed before the
    // folder it lives in is removed.
    static const std::unique_ptr<Runtime> runtime = fuzz::MakeRuntime(fuzz::Scratch());
    return *runtime;
}

template <class Call>
void RefusedOrDone(Call call) {
    // Other exceptions pass through and end the program. A failed Expect inside the call aborts
    // rather than throws, so it cannot be swallowed here.
    try {
        call();
    } catch (const ContentError&) {
    }
}

}  // namespace

void fuzz::WriteSeeds(const std::filesystem::path& folder) {
    TheRuntime();
    // Has the same path and bytes as the file that Prepare writes, so inputs grown from this seed
    // can reach a read that succeeds.
    const PackEntry packed = PackEntry::Of("fonts/body", "fonts/body.otf", kPacked);
    PackEntry downloaded = PackEntry::Of("sound/music/battle", "", "the music's bytes");
    downloaded.url = "https://content.invalid/battle.ogg";
    // Names a file that Prepare does not create, which leads to the refusing paths.
    PackEntry damaged = PackEntry::Of("scenes/MainScene", "scenes/MainScene.json", "other bytes");
    WriteSeed(folder, "empty", Pack::CatalogueText({}));
    WriteSeed(folder, "packed", Pack::CatalogueText({packed}));
    WriteSeed(folder, "mixed", Pack::CatalogueText({packed, downloaded, damaged}));
}

}  // namespace tuskwatch

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tuskwatch;
    TheRuntime();
    Prepare();
    const std::string_view input = fuzz::Bytes(data, size);
    Files::Replace(PackFolder() / Pack::kCatalogue, input);
    std::unique_ptr<Pack> pack;
    try {
        pack = std::make_unique<Pack>(PackFolder(), fuzz::Scratch() / "home");
    } catch (const ContentError&) {
        // Refusing the whole catalogue is a valid outcome, and there are no keys to check then.
        return 0;
    }
    const std::vector<std::string> keys = pack->Keys("");
    // Sorting puts equal keys side by side, so looking at neighbours finds each duplicate: a, b, b
    // fails at the second b.
    fuzz::Expect(std::ranges::is_sorted(keys) && std::ranges::adjacent_find(keys) == keys.end(),
                 "The keys are not listed once each, in order.", input);
    for (const std::string& key : keys) {
        fuzz::Expect(pack->Contains(key), "A listed key is not contained.", input);
        RefusedOrDone([&] {
            const std::string bytes = pack->Read(key);
            // The catalogue lies in the pack's folder too, so an entry could name it, and its
            // bytes are the input.
            fuzz::Expect(bytes == kPacked || bytes == input, "A key gave bytes that are no file of the pack.", input);
        });
        for (const PackEntry* missing : pack->NotDownloaded(key)) {
            fuzz::Expect(!missing->url.empty(), "A packed file was counted as a download.", input);
        }
    }
    RefusedOrDone([&] { pack->Verify(); });
    return 0;
}
