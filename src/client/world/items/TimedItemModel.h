#pragma once

#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

class EntityLifeItemModel;

/// Base of the kinds whose work takes time: queuing it for a keeper, speeding it up, the markers of the turns that are
/// left, and the effects that last meanwhile. A kind's state is never stored, but follows from its record, the clock
/// and the keepers' queues.
class TimedItemModel : public TileMapItemModel {
    OSTREL_OBJECT(TimedItemModel, TileMapItemModel)
public:
    using Lives = ObservableList<Ref<EntityLifeItemModel>>;

    explicit TimedItemModel(int64_t instanceID);
    void Release() override;

    /// One marker for each turn of work that the item has, used or not.
    const Ref<Lives>& ReapLife() const { return reapLife; }

protected:
    /// Where one piece of a keeper's work stands. The kinds' own states begin with these four, in this order.
    enum class Phase { Ready, Queued, Running, Done };

    Phase PhaseOf(HumanTaskType type, DateTime doneTime) const;
    static bool IsRunning(DateTime doneTime);
    /// Of work that takes `seconds`: all of that until it starts.
    static TimeSpan RemainOf(DateTime doneTime, int seconds);
    static bool HasHearts(int count);

    /// Whether a keeper is idle and the hearts suffice. When not, a toast says which.
    static bool CheckNpcState(int hearts);
    void Enqueue(HumanTaskType type);
    /// At once when that is free, and otherwise after asking the player.
    void AccelerateWork(HumanTaskType type, DateTime doneTime, int64_t keeperID) const;
    /// Plays the tap, and then claims what is ready or else toggles the info bubble.
    void TapToClaim(PointerEvent* pointer, bool isReady, const Action& claim);

    /// Keeps the countdown and the room for the pool up to date from now on. Call from `OnInstantiate`.
    void WatchMap();
    virtual void TileMapItemViewModelInstance_PropertyChanged(Object& sender, PropertyName name);
    void RefreshLife(int count, int remaining);
    /// Makes the effect where the item stands, or destroys it, unless it is already as asked.
    void ShowEffect(Weak<SceneObject>& effect, const Ref<SceneObject>& pattern, bool shown) const;
    static void DestroyEffect(Weak<SceneObject>& effect);

private:
    /// A claim that pays nothing in full changes no record, so the reply must unlock the input.
    void OnClaimAnswered(int64_t instanceID, CellSet unused, InventoryResult result);

    Ref<Lives> reapLife;
};

} // namespace ostrel
