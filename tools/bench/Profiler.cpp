#include "Profiler.h"

#include <cstdio>
#include <cstdlib>

namespace ostrel {

namespace {

/// Opened once; null when no profiler listens.
struct Pipes {
    std::FILE* control = nullptr;
    std::FILE* ack = nullptr;

    Pipes() {
        const char* controlPath = std::getenv("OSTREL_PROFILE_CONTROL");
        const char* ackPath = std::getenv("OSTREL_PROFILE_ACK");
        if (controlPath && ackPath) {
            control = std::fopen(controlPath, "w");
            ack = std::fopen(ackPath, "r");
        }
    }
};

} // namespace

void CountFrames(bool on) {
    static Pipes pipes;
    if (!pipes.control || !pipes.ack) {
        return;
    }
    std::fputs(on ? "enable\n" : "disable\n", pipes.control);
    std::fflush(pipes.control);
    // The answer says that counting has changed, so nothing of the frames before or after slips in.
    char answer[16];
    std::fgets(answer, sizeof answer, pipes.ack);
}

} // namespace ostrel
