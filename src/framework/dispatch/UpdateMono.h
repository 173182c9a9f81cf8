#pragma once

#include "engine/core/OrderedSet.h"
#include "engine/scene/SceneSingleton.h"
#include "framework/dispatch/Timer.h"

namespace ostrel {

/// The scene's dispatcher of repeated work, each piece under a key.
///
/// Registering a key that is present does nothing, even when it waits to be removed. Unregistering takes effect at
/// the start of the next pass over that list, and work added during a pass first runs in the next frame. Work whose
/// object is gone is dropped. Time beyond an interval is lost, and an action that throws ends the pass.
class UpdateMono : public Component, public SceneSingleton<UpdateMono> {
    OSTREL_OBJECT(UpdateMono, Component)
public:
    static void RegisterUpdate(std::string_view key, Action action, TimeSpan interval = {}, bool realTime = false);
    static void RegisterLateUpdate(std::string_view key, Action action, TimeSpan interval = {}, bool realTime = false);
    /// Runs until `remove` holds after a run; `onRemove` follows in the same frame.
    static void RegisterAutoRemoveUpdate(std::string_view key, Action action, TimeSpan interval,
                                         Callback<bool()> remove, Action onRemove = {}, bool realTime = false);
    /// Runs at random intervals of `min` to `max` seconds.
    static void RegisterInterval(std::string_view key, Action action, float min, float max);

    /// Without a dispatcher these do nothing.
    static void UnRegisterUpdate(std::string_view key);
    static void UnRegisterLateUpdate(std::string_view key);
    static void UnRegisterInterval(std::string_view key);
    /// Unlike the others this acts at once, and calls `onRemove`.
    static void UnRegisterAutoRemoveUpdate(std::string_view key);

private:
    class UpdateAction;
    class ResultUpdateAction;
    class IntervalAction;

    /// Entries in the order of registration.
    class ActionList {
    public:
        Ref<UpdateAction> Find(std::string_view key) const { return byKey.Get(key); }
        void Add(const Ref<UpdateAction>& entry);
        void Remove(std::string_view key);
        void RemoveLater(std::string_view key) { pendingRemoves.Add(key); }
        /// Carries out the removals, then calls `step` on each entry.
        template <class Step>
        void Run(Step step);

    private:
        List<Ref<UpdateAction>> entries;
        Dictionary<std::string, Ref<UpdateAction>> byKey;
        OrderedSet<std::string> pendingRemoves;
    };

    static UpdateMono& Required();
    static void RemoveLater(ActionList UpdateMono::*list, std::string_view key);

    void OnUpdate() override;
    void OnLateUpdate() override;
    void RunAutoRemoveActions();

    ActionList updateActions;
    ActionList lateUpdateActions;
    ActionList autoRemoveUpdateActions;
    ActionList intervalActions;
};

} // namespace ostrel
