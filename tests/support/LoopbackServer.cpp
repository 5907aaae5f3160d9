/*
 * Serves set answers over HTTP on the loopback address for tests of downloads. The constructor
 * opens the socket and starts a thread that takes one connection at a time, reads a whole request,
 * records it and sends the answer set for its path. The test's thread sets answers and reads
 * requests meanwhile, so both maps of state are guarded by one mutex.
 */
#include "support/LoopbackServer.h"

#include <cstring>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tuskwatch {

namespace {

// Without a Content-Length among the headers, find gives npos or a place in the body, both beyond
// headersEnd, and the blank line ends the request. With headersEnd at 100 and a length of 20, 124
// bytes are needed.
bool IsComplete(const std::string& request) {
    constexpr std::string_view kLength = "Content-Length: ";
    const size_t headersEnd = request.find("\r\n\r\n");
    if (headersEnd == std::string::npos) return false;
    const size_t length = request.find(kLength);
    return length > headersEnd ||
           request.size() >= headersEnd + 4 + std::stoul(request.substr(length + kLength.size()));
}

}  // namespace

LoopbackServer::LoopbackServer() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    // The address leaves the port at 0, so the system picks a free one, and getsockname reads it
    // back.
    if (bind(_socket, general, size) != 0 || listen(_socket, 16) != 0 || getsockname(_socket, general, &size) != 0) {
        throw std::runtime_error(std::strerror(errno));
    }
    _port = ntohs(address.sin_port);
    setenv("no_proxy", "127.0.0.1", 1);
    // Started last, once the socket listens and the port is known.
    _thread = std::thread([this] {
        for (int connection; (connection = accept(_socket, nullptr, nullptr)) >= 0; close(connection))
            Reply(connection);
    });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from accept, which then fails and ends its loop. The socket is closed only
    // after the join, so the thread never uses a closed descriptor.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
}

std::string LoopbackServer::Answer(const std::string& body, int status, const std::string& moreHeaders) {
    // Each header in moreHeaders must end with its own "\r\n"; the one after them makes the blank
    // line before the body.
    return fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                       moreHeaders, body);
}

std::string LoopbackServer::Serve(const std::string& path, std::string answer) {
    const std::lock_guard lock(_mutex);
    _answers[path] = std::move(answer);
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

bool LoopbackServer::Await(const std::function<bool()>& done, const std::function<void()>& frame) {
    // At least ten seconds in all, a millisecond for each try plus the time that the frames take.
    for (int tries = 0; tries < 10'000 && !done(); ++tries) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

void LoopbackServer::Reply(int connection) {
    const timeval patience{.tv_sec = 5};
    // A client that stalls for five seconds makes recv fail, so it cannot hold the thread, and the
    // destructor's join, for good.
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    std::string request;
    while (!IsComplete(request)) {
        char bytes[4096];
        const ssize_t count = recv(connection, bytes, sizeof bytes, 0);
        if (count <= 0) return;
        request.append(bytes, count);
    }
    const size_t pathStart = request.find(' ') + 1;
    std::unique_lock lock(_mutex);
    // In "GET /file HTTP/1.1" the path starts at 4 and the next space is at 9, which gives
    // "/file". A path that was never served gets an empty answer: the connection just closes.
    const std::string answer = _answers[request.substr(pathStart, request.find(' ', pathStart) - pathStart)];
    _requests.push_back(request);
    // The request is recorded before the answer goes out, so a client that has its answer also
    // finds its request in Requests. The lock is not held while sending.
    lock.unlock();
    // Without MSG_NOSIGNAL, a client that has already hung up would end the test program with
    // SIGPIPE.
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
}

}  // namespace tuskwatch
