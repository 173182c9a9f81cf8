/*
 * Plays the web server from the test's own thread: callers queue in the kernel until the test
 * answers, so a request that blocks must come from another thread. Each answer takes one
 * connection, reads its request, replies and closes it.
 */
#pragma once

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

namespace ostrel {

/// Listens on a free port of this machine, and answers one request each time that the test says so.
class WebServer {
public:
    /// In milliseconds; only a failing test uses them up.
    static constexpr int patience = 20'000;

    WebServer() {
        // Keeps clients that heed this variable from sending local requests through a proxy.
        setenv("no_proxy", "127.0.0.1", 1);
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 4);
        // The port was left at zero for bind to choose; this writes the chosen one into address,
        // where Url reads it.
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    }
    // A copy would close the same descriptor twice.
    WebServer(const WebServer&) = delete;
    ~WebServer() { close(listener); }

    std::string Url(std::string_view path) const {
        return Format("http://127.0.0.1:{0}{1}", ntohs(address.sin_port), path);
    }

    bool HasCaller(int patienceMilliseconds = 0) const {
        pollfd waiting{listener, POLLIN, 0};
        return poll(&waiting, 1, patienceMilliseconds) == 1;
    }

    /// These two wait for a request, and give the whole of it.
    std::string Answer(int status, std::string_view body) const {
        return AnswerRaw(Format("HTTP/1.1 {0} -\r\nContent-Length: {1}\r\n\r\n{2}", status, body.size(), body));
    }
    std::string AnswerRaw(std::string_view answer) const {
        if (!HasCaller(patience)) {
            ADD_FAILURE() << "No request came";
            return {};
        }
        const int connection = accept(listener, nullptr, nullptr);
        std::string request;
        // Stops at the request's last byte, since the client keeps the connection open for its
        // answer and another read would block.
        for (char byte; !IsComplete(request) && read(connection, &byte, 1) == 1;) {
            request += byte;
        }
        // Without the flag, a client that has already hung up would end the test by a signal.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(connection);
        return request;
    }

private:
    // With a head of 60 bytes before the blank line and a Content-Length of 5, a request is
    // complete at 69 bytes. Without that header it ends at the blank line.
    static bool IsComplete(const std::string& request) {
        const size_t headEnd = request.find("\r\n\r\n");
        const List<std::string> aroundLength = Split(request, "Content-Length: ");
        const size_t bodySize = aroundLength.Count() > 1 ? std::atoi(aroundLength[1].c_str()) : 0;
        return headEnd != request.npos && request.size() >= headEnd + 4 + bodySize;
    }

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

} // namespace ostrel
