/*
 * Checks how the command line is read into options, and that a mistake ends in an exit code and
 * the usage text.
 */
#include "engine/platform/CommandLine.h"

#include "support/EngineTest.h"

namespace ostrel {
namespace {

CommandLine Parse(std::vector<const char*> arguments) {
    // The first argument is the program's own name, as main receives it.
    arguments.insert(arguments.begin(), "game");
    return CommandLine::Parse(static_cast<int>(arguments.size()), arguments.data(), "Game", "1");
}

TEST(CommandLine, TakesItsOptions) {
    const CommandLine line = Parse({"--size", "800x600", "--data-dir", "my saves", "--fullscreen"});
    EXPECT_FALSE(line.exitCode);
    EXPECT_EQ(line.size, Vector2(800, 600));
    EXPECT_EQ(line.dataFolder, "my saves");
    EXPECT_TRUE(line.fullscreen);
    // An exit code of 0 asks for a quiet end, while none at all means that the game goes on.
    EXPECT_EQ(Parse({"--version"}).exitCode, 0);
}

TEST(CommandLine, AnswersAMistakeWithTheUsage) {
    for (const char* mistake : {"--colour", "--size=800", "--size=0x600", "--size=800x600x2", "--size=99999x1"}) {
        testing::internal::CaptureStderr();
        // A missing exit code counts as 0 here, so a mistake that was let through fails the test.
        EXPECT_NE(Parse({mistake}).exitCode.value_or(0), 0) << mistake;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Usage"));
    }
}

} // namespace
} // namespace ostrel
