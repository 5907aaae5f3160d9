#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tuskwatch {

/// An HTTP server on this machine that gives set answers, byte for byte, and then hangs up.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    static std::string Answer(const std::string& body, int status = 200, const std::string& moreHeaders = {});
    /// Returns the URL of `path` ("/file").
    std::string Serve(const std::string& path, std::string answer);
    /// As they arrived, headers and body.
    std::vector<std::string> Requests() const;

    /// Runs `frame` until `done` for some seconds of real time, which is what the network takes.
    [[nodiscard]] static bool Await(const std::function<bool()>& done, const std::function<void()>& frame);

private:
    void Reply(int connection);

    int _socket;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _answers;
    std::vector<std::string> _requests;
    std::thread _thread;
};

}  // namespace tuskwatch
