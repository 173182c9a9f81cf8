#pragma once

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Dictionary.h"
#include "engine/scene/Routine.h"

namespace ostrel {

/// Has the time service call `func` once at `nextTime`, never in this frame. `NoTime` gives an empty handle.
RoutineHandle CreatTask(Action func, DateTime nextTime);

/// The pending timed tasks of one kind, at most one for each key. They live in memory only: due times are saved in
/// the records, and every start of play begins the tasks again.
template <class Key>
class TaskTable final : public Object {
public:
    /// True until the body starts, which may be a frame after its due time.
    bool Contains(const Key& key) const { return tasks.Contains(key); }

    /// Does nothing for a key that has a task. A task for `NoTime` never runs, but holds its key until it is stopped.
    void Begin(const Key& key, DateTime dueTime, Action body) {
        if (Contains(key)) {
            return;
        }
        const auto run = [this, key, body] {
            if (tasks.Remove(key)) {
                body();
            }
        };
        tasks.Add(key, CreatTask(Action(this, run), dueTime));
    }

    void Stop(const Key& key) { tasks.Take(key).Stop(); }

private:
    Dictionary<Key, RoutineHandle> tasks;
};

} // namespace ostrel
