#pragma once

#include "engine/core/Event.h"
#include "engine/core/Value.h"

namespace ostrel {

/// Filters and sorts the views of a list without touching the list. A `CollectionBinder` hands one to the model.
class ICollectionView {
public:
    using Predicate = Callback<bool(const Value& element)>;
    /// Negative when the first comes before the second.
    using Comparison = Callback<int(const Value&, const Value&)>;

    virtual ~ICollectionView() = default;

    /// How many the filter let through.
    virtual int Count() const = 0;
    /// Applies `Filter` and `Sort`. Every change of the list does so too.
    virtual void Refresh() = 0;

    Predicate Filter;
    Comparison Sort;
    Event<> ViewChanged;
};

/// An element that learns its place after each sort.
class ICollectionViewItem {
public:
    virtual ~ICollectionViewItem() = default;

    virtual int Index() const = 0;
    virtual void SetIndex(int value) = 0;
};

} // namespace ostrel
