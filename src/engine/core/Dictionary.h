/*
 * Maps keys to values through chained hashing over separately allocated slots. `buckets` holds the
 * index of the first slot in each chain and `next` links the rest, so a lookup hashes the key,
 * picks a bucket and follows its chain. A walk ignores the buckets and goes through the slots by
 * index. Freed slots form a list of their own through the same `next` field, starting at
 * `firstFree`, and are used before new ones. New entries all come in through `Insert`, whose
 * callers first make sure that the key is absent.
 */
#pragma once

#include "engine/core/List.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace ostrel {

/// A key type of our own takes part by having `size_t Hash() const`.
template <class T>
size_t HashOf(const T& key) {
    if constexpr (requires { key.Hash(); }) {
        return key.Hash();
    } else {
        return std::hash<T>()(key);
    }
}

/// A hash map that walks in insertion order, a new entry taking the most recently freed slot.
/// Entries never move, so adding and removing during a walk is safe. A removed entry reads as empty:
/// a loop that goes on using what it has just removed takes its entries by value.
template <class K, class V>
class Dictionary {
public:
    using Key = K;
    using Mapped = V;
    using Entry = std::pair<K, V>;
    using value_type = Entry;
    /// Text keys are looked up without being copied.
    using Lookup = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;

    // One template serves both kinds of walk; for a const dictionary `Owner` and `Item` are const.
    template <class Owner, class Item>
    class Walker {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = Entry;
        using pointer = Item*;
        using reference = Item&;

        Walker() = default;
        // The first slots may be free, so the start has to skip them too.
        explicit Walker(Owner* owner) : owner(owner) { SkipFree(); }

        Item& operator*() const { return owner->slots[index]->entry; }
        Item* operator->() const { return &**this; }
        Walker& operator++() {
            ++index;
            SkipFree();
            return *this;
        }
        Walker operator++(int) { return std::exchange(*this, std::next(*this)); }
        bool operator==(const Walker& other) const {
            // `end()` has no owner and equals any walker that has run out. The end is thus judged
            // by the current `slotsTaken`, and entries appended during a walk are reached as well.
            return AtEnd() || other.AtEnd() ? AtEnd() == other.AtEnd() : index == other.index;
        }

    private:
        bool AtEnd() const { return !owner || index >= owner->slotsTaken; }
        void SkipFree() {
            while (!AtEnd() && !owner->slots[index]->used) {
                ++index;
            }
        }

        Owner* owner = nullptr;
        int index = 0;
    };

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            Add(entry.first, entry.second);
        }
    }
    // Inserting in walk order leaves the free slots behind, so the copy has no gaps. Its later
    // additions go to the end, where the original might fill a gap.
    Dictionary(const Dictionary& other) {
        for (const Entry& entry : other) {
            Insert(entry.first, entry.second);
        }
    }
    // This one starts out empty, so the swap leaves `other` empty and usable.
    Dictionary(Dictionary&& other) noexcept { Swap(other); }
    // Taking the argument by value covers copying, moving and assigning to itself; the old
    // contents go when `other` does.
    Dictionary& operator=(Dictionary other) noexcept {
        Swap(other);
        return *this;
    }

    int Count() const { return count; }
    bool IsEmpty() const { return count == 0; }
    bool Contains(Lookup key) const { return IndexOf(key) != none; }

    /// The stored value, or null.
    V* Find(Lookup key) { return ValueAt(IndexOf(key)); }
    const V* Find(Lookup key) const { return ValueAt(IndexOf(key)); }
    /// A copy of the stored value, or `fallback`.
    V Get(Lookup key, V fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }
    /// Throws when the key is absent.
    V& At(Lookup key) { return Required(Find(key)); }
    const V& At(Lookup key) const { return Required(Find(key)); }
    /// Adds `V()` when the key is absent.
    V& operator[](Lookup key) {
        V* value = Find(key);
        return value ? *value : Insert(K(key), V());
    }

    /// Throws when the key is present.
    void Add(Lookup key, V value) {
        if (!TryAdd(key, std::move(value))) {
            ThrowRepeatedKey();
        }
    }
    bool TryAdd(Lookup key, V value) {
        if (Contains(key)) {
            return false;
        }
        Insert(K(key), std::move(value));
        return true;
    }
    void Set(Lookup key, V value) { (*this)[key] = std::move(value); }

    bool Remove(Lookup key) {
        const int index = IndexOf(key);
        if (index == none) {
            return false;
        }
        Slot& slot = *slots[index];
        // `link` points at whichever number leads to the slot, the bucket's or the previous slot's
        // `next`, so the head of a chain needs no case of its own.
        int* link = &buckets[BucketOf(slot.hash)];
        while (*link != index) {
            link = &slots[*link]->next;
        }
        *link = slot.next;
        // Destroys the key and value at once and puts the slot at the head of the free list. `key`
        // may refer to this very entry, as it does from `RemoveWhere`, so it must not be read from
        // here on.
        slot = Slot{.next = std::exchange(firstFree, index)};
        --count;
        return true;
    }
    /// Removes the entry and hands back its value, or `V()`.
    V Take(Lookup key) {
        V* found = Find(key);
        V value = found ? std::move(*found) : V();
        Remove(key);
        return value;
    }
    /// `test` takes the key and the value.
    template <class Test>
    void RemoveWhere(Test test) {
        for (Entry& entry : *this) {
            if (test(entry.first, entry.second)) {
                Remove(entry.first);
            }
        }
    }
    // The slots stay allocated and the buckets keep their number, ready for refilling. Putting
    // `slotsTaken` back to 0 makes the next entries start from the first slot again.
    void Clear() {
        for (int i = 0; i < slotsTaken; ++i) {
            *slots[i] = Slot();
        }
        std::fill(buckets.begin(), buckets.end(), none);
        slotsTaken = 0;
        count = 0;
        firstFree = none;
    }

    List<K> Keys() const { return Collect(&Entry::first); }
    List<V> Values() const { return Collect(&Entry::second); }

    auto begin() { return Walker<Dictionary, Entry>(this); }
    auto end() { return Walker<Dictionary, Entry>(); }
    auto begin() const { return Walker<const Dictionary, const Entry>(this); }
    auto end() const { return Walker<const Dictionary, const Entry>(); }

private:
    static constexpr int none = -1;

    struct Slot {
        Entry entry{};
        // Kept so that `Grow` need not hash the keys again and `IndexOf` can pass over most other
        // keys without comparing them.
        uint32_t hash = 0;
        int next = none; // The next in its bucket, or the next free slot.
        bool used = false;
    };

    // Standard hashes of integers are often the integers themselves. Multiplying and keeping the
    // upper half spreads them over the low bits, which are the ones `BucketOf` uses.
    static uint32_t Scramble(Lookup key) { return static_cast<uint32_t>((HashOf(key) * 0x9E3779B97F4A7C15ull) >> 32); }
    // The mask works only while the number of buckets is a power of two, which `Grow` ensures.
    // With 8 buckets, hash 13 goes to 13 & 7 = 5.
    size_t BucketOf(uint32_t hash) const { return hash & (buckets.size() - 1); }

    int IndexOf(Lookup key) const {
        // Also covers a dictionary that has no buckets yet, where there would be nothing to index.
        if (count == 0) {
            return none;
        }
        const uint32_t hash = Scramble(key);
        int index = buckets[BucketOf(hash)];
        while (index != none && !(slots[index]->hash == hash && slots[index]->entry.first == key)) {
            index = slots[index]->next;
        }
        return index;
    }
    V* ValueAt(int index) const { return index == none ? nullptr : &slots[index]->entry.second; }

    template <class Found>
    static Found& Required(Found* value) {
        if (!value) {
            throw ArgumentError("The given key was not present in the dictionary.");
        }
        return *value;
    }

    // The key must not be present yet, or it would be stored twice. The reference returned stays
    // good until the entry is removed, even when the dictionary grows.
    V& Insert(K key, V value) {
        // Must come before the new slot is linked, since growing replaces the buckets. There is at
        // most one entry per bucket on average.
        if (count >= std::ssize(buckets)) {
            Grow();
        }
        const int index = TakeSlot();
        Slot& slot = *slots[index];
        // Has to be worked out before `key` is moved away.
        slot.hash = Scramble(key);
        slot.entry = Entry(std::move(key), std::move(value));
        slot.used = true;
        Link(index);
        ++count;
        return slot.entry.second;
    }
    int TakeSlot() {
        if (firstFree != none) {
            return std::exchange(firstFree, slots[firstFree]->next);
        }
        // After `Clear` there are more slots than are taken, and those are reused before another
        // is allocated.
        if (slotsTaken == std::ssize(slots)) {
            slots.push_back(std::make_unique<Slot>());
        }
        return slotsTaken++;
    }
    void Link(int index) { slots[index]->next = std::exchange(buckets[BucketOf(slots[index]->hash)], index); }
    void Grow() {
        buckets.assign(std::max<size_t>(8, buckets.size() * 2), none);
        // Only used slots are linked again; in a free one `next` belongs to the free list and must
        // stay.
        for (int i = 0; i < slotsTaken; ++i) {
            if (slots[i]->used) {
                Link(i);
            }
        }
    }

    template <class Half>
    List<Half> Collect(Half Entry::*half) const {
        List<Half> halves;
        halves.Reserve(count);
        for (const Entry& entry : *this) {
            halves.Add(entry.*half);
        }
        return halves;
    }
    // Slots change owner without moving, so pointers to values remain valid.
    void Swap(Dictionary& other) noexcept {
        slots.swap(other.slots);
        buckets.swap(other.buckets);
        std::swap(slotsTaken, other.slotsTaken);
        std::swap(firstFree, other.firstFree);
        std::swap(count, other.count);
    }

    // Held by pointer so that entries keep their address when the vector grows.
    std::vector<std::unique_ptr<Slot>> slots;
    std::vector<int> buckets;
    // Slots below this number are in use or on the free list; those above wait for their first use
    // since the last `Clear`.
    int slotsTaken = 0;
    int firstFree = none;
    int count = 0;
};

} // namespace ostrel
