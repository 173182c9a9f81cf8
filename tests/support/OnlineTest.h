#pragma once

#include "support/InterfaceTest.h"
#include "support/WebServer.h"

namespace ostrel {

/// For what talks to a web server while the frames go on.
class OnlineTest : public InterfaceTest {
protected:
    /// Runs frames until something holds that waits for the thread of a request.
    void Await(const std::function<bool()>& holds) {
        for (int waited = 0; waited < WebServer::patience && !holds(); ++waited) {
            poll(nullptr, 0, 1);
            RunFrames();
        }
        EXPECT_TRUE(holds());
    }

    /// Runs frames until a request comes, answers it, and gives the whole of it.
    std::string Serve(int status, std::string_view body) {
        Await([this] { return server.HasCaller(); });
        return server.Answer(status, body);
    }

    const WebServer server;
};

} // namespace ostrel
