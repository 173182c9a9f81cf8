/*
 * Hands out slot numbers, makes services under a lock and drops them newest first. An entry is
 * added once its constructor is done, so a service that asks for another inside its constructor is
 * entered after it and dropped before it.
 */
#include "engine/core/ServiceTable.h"

namespace ostrel {

int ServiceTable::NextSlot() {
    static std::atomic<int> taken = 0;
    const int slot = taken++;
    if (slot >= capacity) {
        throw InvalidOperationError("There are too many types of service");
    }
    return slot;
}

void* ServiceTable::Create(int slot, std::shared_ptr<void> (*make)()) {
    const std::scoped_lock guard(lock);
    // Another thread may have made it while this one waited for the lock.
    if (void* instance = instances[slot]) {
        return instance;
    }
    if (std::exchange(beingMade[slot], true)) {
        throw InvalidOperationError("A service was asked for from inside its own constructor");
    }
    try {
        std::shared_ptr<void> instance = make();
        entries.push_back({slot, std::move(instance)});
    } catch (...) {
        beingMade[slot] = false;
        throw;
    }
    beingMade[slot] = false;
    // Published last, so that the lock-free read in `Get` does not meet an unfinished service.
    return instances[slot] = entries.back().instance.get();
}

bool ServiceTable::DropNewest() {
    Entry newest; // Outlives the lock: a service may wait for its thread when it goes.
    const std::scoped_lock guard(lock);
    if (entries.empty()) {
        return false;
    }
    newest = std::move(entries.back());
    entries.pop_back();
    instances[newest.slot] = nullptr;
    return true;
}

} // namespace ostrel
