#include "engine/net/Device.h"
#include "engine/net/HttpRequest.h"
#include "support/EngineTest.h"

#include <arpa/inet.h>
#include <thread>
#include <unistd.h>

namespace ostrel {

namespace {

/// Listens on a free port of this machine.
class WebTest : public EngineTest {
protected:
    WebTest() {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = Format("http://127.0.0.1:{0}/log", ntohs(address.sin_port));
    }
    ~WebTest() override { close(listener); }

    /// Reads one request up to its given end, answers it, and gives what was read.
    std::string Serve(std::string_view requestEnd, std::string_view answer) const {
        const int connection = accept(listener, nullptr, nullptr);
        std::string request;
        for (char byte; !request.ends_with(requestEnd) && read(connection, &byte, 1) == 1;) {
            request += byte;
        }
        EXPECT_EQ(write(connection, answer.data(), answer.size()), std::ssize(answer));
        close(connection);
        return request;
    }

    static const HttpRequest& Finished(const Ref<HttpRequest>& request) {
        while (!request->IsDone()) {
            std::this_thread::yield();
        }
        return *request;
    }

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;
};

TEST_F(WebTest, PostsBytesAndTellsTheKindsOfFailureApart) {
    const std::string body("a\0z", 3);
    const auto post = HttpRequest::Post(url, body, {.headers = {{"Content-Type", "text/zoo"}}});
    EXPECT_THAT(Serve(body, "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n0"),
                testing::AllOf(testing::StartsWith("POST /log"), HasSubstr("Content-Type: text/zoo")));
    EXPECT_EQ(Finished(post).Status(), 200);
    EXPECT_EQ(post->Body(), "0");

    const auto missing = HttpRequest::Get(url);
    Serve("\r\n\r\n", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(Finished(missing).Error(), "HTTP 404");
    EXPECT_FALSE(missing->IsNetworkError());

    const auto cutShort = HttpRequest::Get(url);
    Serve("\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
    EXPECT_TRUE(Finished(cutShort).IsNetworkError());
    EXPECT_EQ(cutShort->Body(), "");

    EXPECT_TRUE(Finished(HttpRequest::Get("file://" + (SourceFolder() / "README.md").string())).IsNetworkError());
    HttpRequest::Get(url, {.timeoutSeconds = 3600}); // Never answered: quitting must not wait for it.
}

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheIdIsKeptAndADamagedOneIsReplaced) {
    const std::string first = Device::Id();
    Restart();
    EXPECT_EQ(Device::Id(), first);
    WriteFileAtomically(dataFolder / "device-id", "../up");
    Restart();
    EXPECT_THAT(Device::Id(), testing::MatchesRegex("[0-9a-f]{32}"));
}

} // namespace

} // namespace ostrel
