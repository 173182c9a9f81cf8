#pragma once

namespace ostrel {

/// Lets a profiler that was started with its counting off count only the frames that a figure is about. It listens on
/// the pipe named by `OSTREL_PROFILE_CONTROL` and answers on `OSTREL_PROFILE_ACK`, as `perf record` and `perf stat`
/// do with `--delay=-1 --control=fifo:CONTROL,ACK`. Without them this does nothing.
void CountFrames(bool on);

} // namespace ostrel
