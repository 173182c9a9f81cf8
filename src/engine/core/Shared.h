#pragma once

#include <initializer_list>
#include <memory>

namespace ostrel {

class DataWriter;
class Json;
class ReadContext;

/// A collection whose copies are all the same collection, and which is never null:
///
///     CellSet cells{{0, 0}, {0, 1}};
///     server->MergeEntity(consume, remain, cells); // what the server takes out is gone from `cells` too
///     cells->TakeFirst();
///     CellSet separate = *cells;
template <class Collection>
class Shared {
public:
    using value_type = typename Collection::value_type;

    Shared() : Shared(Collection()) {}
    Shared(Collection items) : items(std::make_shared<Collection>(std::move(items))) {}
    Shared(std::initializer_list<value_type> items) : Shared(Collection(items)) {}
    // There is no moving, which would leave a null behind.
    Shared(const Shared&) = default;
    Shared& operator=(const Shared&) = default;

    Collection* operator->() const { return items.get(); }
    Collection& operator*() const { return *items; }
    auto begin() const { return items->begin(); }
    auto end() const { return items->end(); }

    /// Whether the two are one collection, not whether they hold the same.
    bool operator==(const Shared&) const = default;

    void ReadFrom(const Json& json, ReadContext& context) { ReadData(*items, json, context); }
    void WriteTo(DataWriter& writer) const { WriteData(*items, writer); }

private:
    std::shared_ptr<Collection> items;
};

} // namespace ostrel
