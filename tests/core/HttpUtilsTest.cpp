/*
 * Sends requests through HttpUtils to a Python server in a process of its own, then compares what
 * the server read with what was meant. The fixture starts that server, takes its process id and
 * two addresses from its first output, and ends it afterwards. Outcome turns the pair of callbacks
 * into one string by running frames until one of them has answered, and Send is its short form for
 * SendRequest.
 */
#include "core/net/HttpUtils.h"

#include <csignal>

#include <gmock/gmock.h>

#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"

namespace tuskwatch {
namespace {

using namespace std::string_literals;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

/// Talks to Python's server, so that what is sent is read by a parser that is not ours.
class HttpUtilsTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Keeps a proxy named in the environment from coming between the tests and the loopback
        // address.
        setenv("no_proxy", "127.0.0.1", 1);
        // With exec, Python takes the place of the shell that popen starts, so the process that
        // pclose waits for is the server itself.
        _server = popen("exec python3 '" TESTS_FOLDER "/core/echo_server.py'", "r");
        char addresses[2][64];
        // Blocks until the server has written its line, so no request goes out before the
        // addresses are known. 63 characters leave one byte of the 64 for the terminator.
        ASSERT_EQ(fscanf(_server, "%d %63s %63s", &_serverId, addresses[0], addresses[1]), 3);
        http = addresses[0];
        https = addresses[1];
    }

    void TearDown() override {
        // The signal must come before pclose, which waits for the process to end. An id still at 0
        // is skipped, because kill(0) would signal the whole process group of the test.
        if (_serverId > 0) kill(_serverId, SIGTERM);
        pclose(_server);
    }

    /// The body, or "failed: " and the reason.
    std::string Outcome(const std::function<void(HttpUtils::Callback, HttpUtils::Callback)>& send) {
        _outcomes.clear();
        send([this](const std::string& body) { _outcomes.push_back(body); },
             [this](const std::string& reason) { _outcomes.push_back("failed: " + reason); });
        EXPECT_TRUE(_outcomes.empty()) << "answered inside the call";
        EXPECT_TRUE(LoopbackServer::Await([this] { return !_outcomes.empty(); }, [this] { Frames(); }));
        // Two further frames give a second answer time to turn up, which the count below would
        // then show.
        Frames(2);
        EXPECT_EQ(_outcomes.size(), 1u);
        return _outcomes.at(0);
    }

    std::string Send(std::string method, std::string url, std::string json = {}) {
        return Outcome(
            [&](auto success, auto failure) { HttpUtils::SendRequest(method, url, success, failure, json); });
    }

    std::string http;
    std::string https;

private:
    FILE* _server = nullptr;
    int _serverId = 0;
    std::vector<std::string> _outcomes;
};

TEST_F(HttpUtilsTest, OnlyARequestWithJsonHasABodyAndAType) {
    EXPECT_EQ(Send("PUT", http, "[1]"), R"({"method": "PUT", "type": "application/json", "body": "[1]"})");
    EXPECT_EQ(Send("GET", http), R"({"method": "GET", "type": "none", "body": ""})");
    EXPECT_EQ(Send("POST", http), R"({"method": "POST", "type": "none", "body": ""})");
}

TEST_F(HttpUtilsTest, AnUploadArrivesWholeWhateverItsFileIsCalled) {
    Value seen = Value::Parse(Outcome([&](auto success, auto failure) {
        // The s suffix keeps the zero byte, so seven bytes are sent. The file name holds a quote
        // and a line break that, left as they are, would end the quoted name and begin a header;
        // the server must see %22, %0D%0A and %5C instead.
        HttpUtils::SendPostRequest(http, "\xff\0\r\n--\x01"s, "a\"\r\nX-Evil: 1\\", success, failure);
    }));
    EXPECT_EQ(seen["parts"].ToText(),
              R"(["picture a%22%0D%0AX-Evil: 1%5C image/jpeg ff000d0a2d2d01 Content-Disposition Content-Type"])");
    const std::string boundary = "----8df69f5acfc0000";
    EXPECT_THAT(seen["body"].AsText(), StartsWith("\r\n--" + boundary + "\r\n"));
    EXPECT_THAT(seen["body"].AsText(), EndsWith("\r\n--" + boundary + "--\r\n"));
}

TEST_F(HttpUtilsTest, ASlowAnswerHoldsUpNoOther) {
    std::vector<std::string> answers;
    const auto note = [&answers](std::string who) {
        return [&answers, who](const std::string&) { answers.push_back(who); };
    };
    // The slow request goes out first, so serving them one at a time would give "slow", "quick".
    // Failures note a name as well, which lets the wait end and the comparison show them.
    HttpUtils::SendRequest("GET", http + "/slow", note("slow"), note("slow failed"));
    HttpUtils::SendRequest("GET", http, note("quick"), note("quick failed"));
    EXPECT_TRUE(LoopbackServer::Await([&] { return answers.size() == 2; }, [this] { Frames(); }));
    EXPECT_THAT(answers, testing::ElementsAre("quick", "slow"));
}

TEST_F(HttpUtilsTest, FailuresSayWhy) {
    const struct {
        std::string method, url, reason;
    } cases[] = {
        {"GET", http + "/missing", "404"},
        {"GET", "http://127.0.0.1:1", "connect"},
        {"GET", https, "certificate"},
        {"GET", "file:///dev/null", "protocol"},
        {"GET", http + "/to-file", "protocol"},
        {"GET /other", http, "token"},
        {"", http, "token"},
    };
    // The reason need only occur somewhere in the message. The last two rows fail because an HTTP
    // method must be a token: at least one character and no space.
    for (const auto& [method, url, reason] : cases) {
        EXPECT_THAT(Send(method, url), testing::AllOf(StartsWith("failed: "), HasSubstr(reason))) << method << url;
    }
}

}  // namespace
}  // namespace tuskwatch
