/*
 * Checks web requests against a local server that answers by hand, and the device id kept in the
 * data folder. A request runs on its own while the test reads what it sent and answers it;
 * Finished waits for it to end before its result is read.
 */
#include "engine/net/Device.h"
#include "engine/net/HttpRequest.h"
#include "support/EngineTest.h"
#include "support/WebServer.h"

#include <thread>

namespace ostrel {

namespace {

class WebTest : public EngineTest {
protected:
    static const HttpRequest& Finished(const Ref<HttpRequest>& request) {
        while (!request->IsDone()) {
            std::this_thread::yield();
        }
        return *request;
    }

    const WebServer server;
    const std::string url = server.Url("/log");
};

TEST_F(WebTest, PostsBytesAndTellsTheKindsOfFailureApart) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string body("a\0z", 3);
    const auto post = HttpRequest::Post(url, body, {.headers = {{"Content-Type", "text/zoo"}}});
    EXPECT_THAT(server.Answer(200, "0"), testing::AllOf(testing::StartsWith("POST /log"),
                                                        HasSubstr("Content-Type: text/zoo"), testing::EndsWith(body)));
    EXPECT_EQ(Finished(post).Status(), 200);
    EXPECT_EQ(post->Body(), "0");

    const auto missing = HttpRequest::Get(url);
    server.Answer(404, "");
    EXPECT_EQ(Finished(missing).Error(), "HTTP 404");
    EXPECT_FALSE(missing->IsNetworkError());

    const auto cutShort = HttpRequest::Get(url);
    // Promises 9 bytes and sends 4. That is a network error, unlike the 404 above, and the part
    // that came is not handed out.
    server.AnswerRaw("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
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
    // Not 32 hex digits, so the next start makes a new id.
    WriteFileAtomically(dataFolder / "device-id", "../up");
    Restart();
    EXPECT_THAT(Device::Id(), testing::MatchesRegex("[0-9a-f]{32}"));
}

} // namespace

} // namespace ostrel
