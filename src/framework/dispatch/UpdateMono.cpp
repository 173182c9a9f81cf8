/*
 * Runs registered actions on a timer, in separate lists for update, late update, auto-removal and
 * random intervals. An action is known by its key within its list. Removal only marks an entry,
 * and the next `Run` sweeps it out, so actions may register and unregister while a pass is under
 * way. Registering needs an `UpdateMono` in the scene and throws without one; unregistering then
 * does nothing.
 */
#include "framework/dispatch/UpdateMono.h"

#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

// An interval of zero leaves no time remaining, so the action runs on every pass. Real time
// ignores the engine's time scale.
Timer TimerOf(TimeSpan interval, bool realTime) {
    return Timer(static_cast<float>(interval.TotalSeconds()), realTime);
}

} // namespace

OSTREL_REFLECT(UpdateMono) {}

class UpdateMono::UpdateAction : public Object {
public:
    UpdateAction(std::string_view key, Action action, Timer timer)
        : key(key), action(std::move(action)), timer(timer) {}

    void Advance() {
        timer.Advance();
        // Runs at most once per pass, and time beyond the interval is dropped. With an interval of
        // 0.1 and frames of 0.06, it runs at 0.12 and counts from 0 again.
        if (timer.RemainTime() <= 0) {
            action();
            Rewind();
        }
    }

    const std::string key;
    const Action action;
    // Set once the entry has left `byKey`; it may stay in `entries` until the next sweep.
    bool removed = false;

protected:
    virtual void Rewind() { timer.Reset(); }

    Timer timer;
};

// Adds the test that ends the entry and the action that follows its removal.
class UpdateMono::ResultUpdateAction final : public UpdateAction {
public:
    using UpdateAction::UpdateAction;

    Callback<bool()> resultFunc;
    Action onRemove;
};

// Draws a new random duration after each run, in scaled time.
class UpdateMono::IntervalAction final : public UpdateAction {
public:
    IntervalAction(std::string_view key, Action action, float min, float max)
        : UpdateAction(key, std::move(action), {}), min(min), max(max) {
        // Draws the first duration. The empty timer given to the base has none, and would let the
        // action run on the first pass.
        Rewind();
    }

private:
    void Rewind() override { timer = Timer(App().Rng().Range(min, max)); }

    float min;
    float max;
};

// While a key's action is alive, a second registration under it is ignored. An entry whose action
// has lost its object gives way to the new one.
void UpdateMono::ActionList::Add(const Ref<UpdateAction>& entry) {
    if (const Ref<UpdateAction> present = Find(entry->key)) {
        if (present->action) {
            return;
        }
        Remove(entry->key);
        // A removal still pending was meant for the old entry, and would take out the new one in
        // the next `Run`.
        pendingRemoves.Remove(entry->key);
    }
    byKey.Add(entry->key, entry);
    entries.Add(entry);
}

void UpdateMono::ActionList::Remove(std::string_view key) {
    if (const Ref<UpdateAction> entry = byKey.Take(key)) {
        // The entry is not erased from `entries` here, as that would shift the indices of a `Run`
        // in progress.
        entry->removed = true;
    }
}

// Applies the pending removals, sweeps out marked entries, and then calls `step` on each live
// entry in order of registration.
template <class Step>
void UpdateMono::ActionList::Run(Step step) {
    for (const std::string& key : pendingRemoves) {
        Remove(key);
    }
    pendingRemoves.Clear();
    entries.RemoveWhere([](const Ref<UpdateAction>& entry) { return entry->removed; });

    // The count is fixed beforehand, so entries that an action adds wait for the next pass.
    for (int i = 0, count = entries.Count(); i < count; ++i) {
        UpdateAction& entry = *entries[i];
        // An earlier action of this pass may have removed it.
        if (entry.removed) {
            continue;
        }
        // An action is false once its object is gone, and its entry is then dropped instead of
        // called.
        if (entry.action) {
            std::invoke(step, entry);
        } else {
            Remove(entry.key);
        }
    }
}

UpdateMono& UpdateMono::Required() {
    const Ref<UpdateMono> dispatcher = Instance();
    if (!dispatcher) {
        throw InvalidOperationError("The scene has no UpdateMono");
    }
    return *dispatcher;
}

void UpdateMono::RegisterUpdate(std::string_view key, Action action, TimeSpan interval, bool realTime) {
    Required().updateActions.Add(New<UpdateAction>(key, std::move(action), TimerOf(interval, realTime)));
}

void UpdateMono::RegisterLateUpdate(std::string_view key, Action action, TimeSpan interval, bool realTime) {
    Required().lateUpdateActions.Add(New<UpdateAction>(key, std::move(action), TimerOf(interval, realTime)));
}

void UpdateMono::RegisterAutoRemoveUpdate(std::string_view key, Action action, TimeSpan interval,
                                          Callback<bool()> remove, Action onRemove, bool realTime) {
    // Both callbacks are set before the entry joins the list, so no pass meets it half made.
    const auto entry = New<ResultUpdateAction>(key, std::move(action), TimerOf(interval, realTime));
    entry->resultFunc = std::move(remove);
    entry->onRemove = std::move(onRemove);
    Required().autoRemoveUpdateActions.Add(entry);
}

void UpdateMono::RegisterInterval(std::string_view key, Action action, float min, float max) {
    Required().intervalActions.Add(New<IntervalAction>(key, std::move(action), min, max));
}

void UpdateMono::RemoveLater(ActionList UpdateMono::*list, std::string_view key) {
    if (const Ref<UpdateMono> dispatcher = Instance()) {
        ((*dispatcher).*list).RemoveLater(key);
    }
}

void UpdateMono::UnRegisterUpdate(std::string_view key) {
    RemoveLater(&UpdateMono::updateActions, key);
}

void UpdateMono::UnRegisterLateUpdate(std::string_view key) {
    RemoveLater(&UpdateMono::lateUpdateActions, key);
}

void UpdateMono::UnRegisterInterval(std::string_view key) {
    RemoveLater(&UpdateMono::intervalActions, key);
}

// Removes at once, unlike its siblings, and calls `onRemove` before returning. An unknown key does
// nothing. `entry` keeps the object alive after the list lets go of it.
void UpdateMono::UnRegisterAutoRemoveUpdate(std::string_view key) {
    const Ref<UpdateMono> dispatcher = Instance();
    const auto entry = dispatcher ? Cast<ResultUpdateAction>(dispatcher->autoRemoveUpdateActions.Find(key)) : nullptr;
    if (entry) {
        // Taken out first, so that what follows it may register the same key again.
        dispatcher->autoRemoveUpdateActions.Remove(entry->key);
        entry->onRemove();
    }
}

// Within a frame, plain updates come first, then the auto-removed ones, then the intervals.
void UpdateMono::OnUpdate() {
    updateActions.Run(&UpdateAction::Advance);
    RunAutoRemoveActions();
    intervalActions.Run(&UpdateAction::Advance);
}

void UpdateMono::RunAutoRemoveActions() {
    // Finished entries are gathered and removed after the pass, so that `onRemove` never runs in
    // the middle of it.
    List<Ref<UpdateAction>> finished;
    autoRemoveUpdateActions.Run([&](UpdateAction& entry) {
        entry.Advance();
        // The test is asked on every pass, also when the interval has not run out and the action
        // did not run. The cast holds because `RegisterAutoRemoveUpdate` puts nothing but
        // `ResultUpdateAction`s in this list.
        if (static_cast<ResultUpdateAction&>(entry).resultFunc()) {
            finished.Add(&entry);
        }
    });
    for (const Ref<UpdateAction>& entry : finished) {
        // The action itself or an earlier `onRemove` may have removed this entry already. Its key
        // may by now belong to a new registration, which unregistering by key would wrongly end.
        if (!entry->removed) {
            UnRegisterAutoRemoveUpdate(entry->key);
        }
    }
}

void UpdateMono::OnLateUpdate() {
    lateUpdateActions.Run(&UpdateAction::Advance);
}

} // namespace ostrel
