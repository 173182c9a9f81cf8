/*
 * Keeps the started routines in order and resumes those whose wait is over. Start takes a
 * routine's first step at once; later steps come from the passes for fixed steps, the frame and
 * its end, which share ResumeWhere and differ in their test of what is due. A finished routine
 * stays listed until RunEndOfFrame sweeps it out.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/RoutineRun.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

namespace {

Routine CallOnce(double seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

Routine CallAgainAndAgain(double firstDelay, double interval, Action action) {
    const FrameTime& time = App().Time();
    double due = time.Scaled() + firstDelay;
    while (action) {
        co_await Seconds(due - time.Scaled());
        Guarded(nullptr, action);
        // Timed from when this call was due, so lateness does not add up: with an interval of 0.5,
        // a call due at 11 that runs at 11.2 is followed by one due at 11.5. One that runs at 13
        // sets 13, so missed calls are not made up in a burst.
        due = std::max(due + interval, time.Scaled());
    }
}

} // namespace

RoutineHandle RoutineScheduler::Start(Component* host, const Object* owner, Routine routine) {
    if (host && !(host->IsAlive() && host->Node().IsActiveInHierarchy())) {
        Log::WarningAt(host, "A routine cannot start on an inactive object");
        return nullptr;
    }
    if (host) {
        host->hostsRoutines = true;
    }
    const auto run = New<RoutineRun>(host, owner, std::move(routine));
    // Listed before its first step, so that a routine started within that step comes after it in
    // the order.
    runs.Add(run);
    run->Resume();
    return RoutineHandle(run);
}

RoutineHandle RoutineScheduler::CallAfter(double seconds, Action action) {
    return Start(nullptr, nullptr, CallOnce(seconds, std::move(action)));
}

RoutineHandle RoutineScheduler::CallRepeatedly(double firstDelay, double interval, Action action) {
    return Start(nullptr, nullptr, CallAgainAndAgain(firstDelay, interval, std::move(action)));
}

void RoutineScheduler::StopHostedBy(const Component& host) {
    for (const Ref<RoutineRun>& run : runs.Where([&](const auto& run) { return run->IsHostedBy(host); })) {
        run->Stop();
    }
}

void RoutineScheduler::NoteHostLoss() {
    if (RoutineScheduler* scheduler = App().Find<RoutineScheduler>()) {
        ++scheduler->hostLosses;
    }
}

void RoutineScheduler::StopAll() {
    // The count is tested anew each time, so a routine started while another stops is taken too.
    while (!runs.IsEmpty()) {
        runs.TakeLast()->Stop();
    }
}

template <class Test>
void RoutineScheduler::ResumeWhere(Test isDue) {
    // Routines that are started meanwhile have had their first step, and wait for the next pass. A loss in the middle
    // of the pass has the rest of it, and the next pass, check every host again.
    const uint64_t lossesAtStart = hostLosses;
    for (int i = 0, count = runs.Count(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        const bool hostMayBeGone = hostLosses != checkedLosses;
        if (hostMayBeGone ? !run.IsRunning() : run.IsStopped()) {
            run.Stop();
        } else if (isDue(run)) {
            run.Resume();
        }
    }
    // The count from the start of the pass, not the present one: if it went from 4 to 5 midway, 4
    // is stored, and the next pass still sees a difference and checks the routines before the loss
    // as well.
    checkedLosses = lossesAtStart;
}

void RoutineScheduler::RunFixedSteps() {
    for (unsteppedTime += App().Time().Delta(); unsteppedTime >= FrameTime::FixedStep;) {
        // The rest is carried over: with a step of 0.02, a frame of 0.05 runs two passes and
        // leaves 0.01 for the next frame.
        unsteppedTime -= FrameTime::FixedStep;
        ResumeWhere([](const RoutineRun& run) { return run.Awaited() == Wait::Kind::FixedStep; });
    }
}

void RoutineScheduler::RunFrameStep() {
    ResumeWhere([](const RoutineRun& run) { return run.IsDue(); });
}

void RoutineScheduler::RunEndOfFrame() {
    ResumeWhere([](const RoutineRun& run) { return run.Awaited() == Wait::Kind::EndOfFrame; });
    runs.RemoveWhere([](const Ref<RoutineRun>& run) { return run->IsFinished(); });
}

} // namespace ostrel
