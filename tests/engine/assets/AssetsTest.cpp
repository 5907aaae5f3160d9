/*
 * Runs the asset loader and the HTTP client against a loopback server, with a pack that describes
 * the bytes it expects. `Offer` sets up the pack and the server's answer, which may deliberately
 * disagree, and `Finished` runs frames until the work is done, since results arrive only as frames
 * pass. Downloads land in a cache below the device's home folder, which outlasts a restart, so the
 * tests inspect that folder as well as the results.
 */
#include "engine/assets/Assets.h"

#include <gmock/gmock.h>

#include "engine/assets/Pack.h"
#include "engine/net/Http.h"
#include "support/Folders.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"

namespace tuskwatch {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Key;
using ::testing::Not;
using ::testing::StartsWith;

const std::string kTemplate = R"({"name": "Fetched"})";

class AssetsTest : public RuntimeTest {
protected:
    /// Restarts on a pack whose one entry should be `bytes`, and for which the server gives `answer`.
    void Offer(const std::string& key, const std::string& bytes, const std::string& answer) {
        // The entry is described from `bytes` alone, so a different `answer` is recognised as
        // wrong when it arrives.
        PackEntry entry = PackEntry::Of(key, "", bytes);
        entry.url = server.Serve("/entry", answer);
        const auto pack = std::make_shared<Pack>("", device.home + "/player", std::vector{entry});
        content->behind = pack;
        Restart();
        // `Assets` is put in place after the restart, so that it belongs to the runtime the test
        // goes on to use.
        Runtime::Emplace<Assets>(pack);
    }

    template <class T>
    Async<T> Finished(Async<T> work) {
        // The handle is a copy that shares its state with the caller's, so waiting here also
        // completes the one the caller kept.
        EXPECT_TRUE(LoopbackServer::Await([&] { return work.IsDone(); }, [this] { Frames(); }));
        return work;
    }

    int64_t SizeOf(std::vector<std::string> keys) { return Finished(Assets::Get().DownloadSize(keys)).Result(); }

    LoopbackServer server;
};

TEST_F(AssetsTest, LoadsFinishInALaterFrameInAskingOrder) {
    content->files = {{"templates/a", "{}"}, {"scenes/Extra", R"({"children": {"thing": {}}})"}};
    Assets& assets = Assets::Get();
    std::vector<std::string> order;
    const auto note = [&](std::string name) {
        // `name` is copied because the parameter dies when `note` returns, while `order` must be
        // the test's own list.
        return [&order, name](const auto& work) { order.push_back(name + (work.Succeeded() ? "" : " failed")); };
    };
    const auto scene = assets.LoadScene("Extra", SceneMode::Additive);
    scene.OnCompleted(note("scene"));
    // Registered second, so "scene" is noted before the unload is asked for. The unload then
    // finishes one frame later, and until then the scene can still be found.
    scene.OnCompleted([&](const auto&) { assets.UnloadScene(scene.Result()).OnCompleted(note("unload")); });
    assets.LoadData("data/none").OnCompleted(note("data"));
    assets.Download("nothing").OnCompleted(note("download"));
    assets.LoadTemplate("templates/a").OnCompleted(note("template"));

    // Even work that is bound to fail reports nothing while it is being asked for, so a caller can
    // attach its callbacks first.
    EXPECT_THAT(order, IsEmpty());
    Frames();
    EXPECT_THAT(order, ElementsAre("scene", "data failed", "download failed", "template"));
    EXPECT_TRUE(Scenes::Get().Find("Extra"));
    Frames();
    EXPECT_EQ(order.back(), "unload");
    EXPECT_FALSE(Scenes::Get().Find("Extra"));
}

TEST_F(AssetsTest, ADownloadIsFetchedOnceAndKeptUntilItIsSpoiledOrCleared) {
    Offer("templates/far", kTemplate, LoopbackServer::Answer(kTemplate));
    // Both names cover the same entry, whose size is counted once.
    EXPECT_EQ(SizeOf({"templates", "templates/far"}), std::ssize(kTemplate));
    const auto download = Assets::Get().Download("templates");
    const auto load = Finished(Assets::Get().LoadTemplate("templates/far"));
    ASSERT_TRUE(load.Succeeded()) << load.Error();
    EXPECT_EQ(load.Result()->Name(), "Fetched");
    EXPECT_TRUE(download.Succeeded());
    // The load was asked for while the download was still under way, and the two share one
    // request.
    EXPECT_EQ(server.Requests().size(), 1u);

    // The second offer restarts on the same home folder, so the cached bytes are found again and
    // nothing is left to fetch.
    Offer("templates/far", kTemplate, LoopbackServer::Answer(kTemplate));
    EXPECT_EQ(SizeOf({"templates"}), 0);
    // "Spoiled" is as long as "Fetched", so the size of the file gives nothing away and the
    // content itself must be checked.
    WriteFile(std::filesystem::directory_iterator(device.home + "/player/cache")->path(), R"({"name": "Spoiled"})");
    EXPECT_THROW(Content::Source().Read("templates/far"), ContentError);
    EXPECT_TRUE(Finished(Assets::Get().Download("templates")).Succeeded());
    EXPECT_EQ(Content::Source().Read("templates/far"), kTemplate);

    Assets::Get().ClearCache();
    EXPECT_EQ(SizeOf({"templates"}), std::ssize(kTemplate));
}

TEST_F(AssetsTest, ALongDownloadReportsProgressAndHoldsUpNoOtherLoad) {
    // 24 MiB are enough to keep the transfer going over many frames, so that progress can be
    // caught between 0 and 1.
    const std::string bytes(24 << 20, 'x');
    content->files["templates/near"] = "{}";
    Offer("big", bytes, LoopbackServer::Answer(bytes));
    const auto download = Assets::Get().Download("big");
    Finished(Assets::Get().LoadTemplate("templates/near"));
    EXPECT_TRUE(LoopbackServer::Await([&] { return download.Progress() > 0; }, [this] { Frames(); }));
    EXPECT_LT(download.Progress(), 1);
    EXPECT_TRUE(Finished(download).Succeeded());
}

TEST_F(AssetsTest, ABadDownloadLeavesNothingBehind) {
    const std::string whole = LoopbackServer::Answer(kTemplate);
    // Each answer has one fault: 5 bytes short, other bytes of the same length, one byte too many,
    // or the right bytes under status 404.
    const std::map<std::string, std::string> answers = {
        {"cut", whole.substr(0, whole.size() - 5)},
        {"wrong hash", LoopbackServer::Answer(R"({"name": "Swapped"})")},
        {"too long", LoopbackServer::Answer(kTemplate + " ")},
        {"refused", LoopbackServer::Answer(kTemplate, 404)},
    };
    for (const auto& [fault, answer] : answers) {
        SCOPED_TRACE(fault);
        Offer("templates/far", kTemplate, answer);
        EXPECT_THAT(Finished(Assets::Get().LoadTemplate("templates/far")).Error(), HasSubstr("not be downloaded"));
        // The snapshot lists folders too, so not even an empty cache folder may remain. The next
        // round therefore starts from an empty home as well.
        EXPECT_THAT(Snapshot(device.home), IsEmpty());
    }
}

TEST_F(AssetsTest, NoEntryReachesOutsideItsFolder) {
    Offer("../../escaped", kTemplate, LoopbackServer::Answer(kTemplate));
    Finished(Assets::Get().Download("../../escaped"));
    // The key climbs two folders, but the download is stored under `player/cache` and these three
    // paths are all there is.
    EXPECT_THAT(Snapshot(device.home),
                ElementsAre(Key("player"), Key("player/cache"), Key(StartsWith("player/cache/"))));

    // The third path enters `a`, leaves it and then climbs one further. The pack is refused on
    // construction, before anything is read.
    for (const char* file : {"../save.key", "/etc/passwd", "a/../../b"}) {
        EXPECT_THROW(Pack("pack", device.home, {PackEntry::Of("key", file, "")}), ContentError) << file;
    }
}

TEST_F(AssetsTest, AFileThatNoFolderCanHoldIsMissing) {
    // The file name has 305 characters, more than the 255 that common file systems allow. The
    // system's error must surface as a `ContentError` like that of any absent file.
    const Pack pack(device.home, device.home, {PackEntry::Of("key", std::string(300, 'a') + ".json", "{}")});
    try {
        pack.Read("key");
        ADD_FAILURE() << "read a file that cannot be";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), EndsWith(" is missing"));
    }
    EXPECT_THROW(pack.Verify(), ContentError);
}

using HttpTest = AssetsTest;

TEST_F(HttpTest, SendsMethodHeadersAndBodyAsGiven) {
    const std::string url = server.Serve("/scores", LoopbackServer::Answer("thanks"));
    // The length is given because the text holds a zero byte, at which the string would otherwise
    // end after "a".
    const std::string body("a\0b", 3);
    EXPECT_EQ(Finished(Http::Get().Send({"PUT", url, {{"content-type", "image/jpeg"}}, body})).Result(), "thanks");
    Finished(Http::Get().Send({"POST", url}));
    // The match minds upper and lower case: the caller's `content-type` passes, while a
    // `Content-Type` added by the client would fail in either request.
    EXPECT_THAT(server.Requests(),
                ElementsAre(AllOf(StartsWith("PUT /scores"), HasSubstr("content-type: image/jpeg\r\n"),
                                  Not(HasSubstr("Content-Type")), EndsWith("\r\n\r\n" + body)),
                            AllOf(StartsWith("POST /scores"), Not(HasSubstr("Content-Type")))));
}

TEST_F(HttpTest, FollowsRedirectsButNeverToAnotherProtocol) {
    // The file really exists, so the refusals below are due to the protocol and not to a missing
    // file.
    WriteFile(device.home + "/secret", "secret");
    const std::string file = "file://" + device.home + "/secret";
    const std::string page = server.Serve("/page", LoopbackServer::Answer("page"));
    const auto redirectTo = [&](const std::string& url) {
        return server.Serve("/moved", LoopbackServer::Answer("", 302, "Location: " + url + "\r\n"));
    };
    const auto get = [&](const std::string& url) { return Finished(Http::Get().Send({.url = url})); };

    EXPECT_EQ(get(redirectTo(page)).Result(), "page");
    EXPECT_FALSE(get(redirectTo(file)).Succeeded());
    EXPECT_FALSE(get(file).Succeeded());
    // The line break in the value would start a second header, so the request must fail.
    EXPECT_FALSE(Finished(Http::Get().Send({"GET", page, {{"name", "a\r\nsmuggled: b"}}})).Succeeded());
}

}  // namespace
}  // namespace tuskwatch
