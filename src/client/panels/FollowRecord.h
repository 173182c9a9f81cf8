#pragma once

#include "engine/core/Object.h"
#include "framework/binding/INotifyPropertyChanged.h"

namespace ostrel {

/// Keeps `record` in `kept` and has `handler` of `owner` hear its changes instead of those of the record kept before.
/// The same record again changes nothing, and none only lets the old one go. Answers whether a new one is kept.
template <class Owner, class Record>
bool FollowRecord(Owner& owner, Ref<Record>& kept, Ref<Record> record, void (Owner::*handler)(Object&, PropertyName)) {
    if (kept == record) {
        return false;
    }
    if (kept) {
        kept->PropertyChanged.Remove(&owner, handler);
    }
    if (!record) {
        return false;
    }
    kept = std::move(record);
    kept->PropertyChanged.Add(&owner, handler);
    return true;
}

} // namespace ostrel
