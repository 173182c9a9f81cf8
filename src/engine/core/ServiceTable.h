#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace ostrel {

/// At most one instance of each type, made on first use. This is where the application keeps
/// its singletons and all class-wide state.
class ServiceTable {
public:
    template <class T>
    T& Get() {
        const int slot = SlotOf<T>();
        void* instance = instances[slot].load(std::memory_order_acquire);
        return *static_cast<T*>(instance ? instance : Create(slot, &Make<T>));
    }

    /// Null when none has been made.
    template <class T>
    T* Find() const {
        return static_cast<T*>(instances[SlotOf<T>()].load(std::memory_order_acquire));
    }

    /// Drops the instance that was made last; false when there is none.
    bool DropNewest();

private:
    static constexpr int capacity = 512;

    struct Entry {
        int slot;
        std::shared_ptr<void> instance;
    };

    template <class T>
    static int SlotOf() {
        static const int slot = NextSlot();
        return slot;
    }

    template <class T>
    static std::shared_ptr<void> Make() {
        if constexpr (std::is_base_of_v<Object, T>) {
            const auto holder = std::make_shared<Ref<T>>(New<T>());
            return std::shared_ptr<void>(holder, holder->Get());
        } else {
            return std::make_shared<T>();
        }
    }

    static int NextSlot();
    void* Create(int slot, std::shared_ptr<void> (*make)());

    std::array<std::atomic<void*>, capacity> instances{};
    std::array<bool, capacity> beingMade{};
    std::vector<Entry> entries;
    std::recursive_mutex lock;
};

} // namespace ostrel
