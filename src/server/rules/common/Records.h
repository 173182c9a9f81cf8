#pragma once

#include "server/state/delta/RecordTable.h"

namespace ostrel {

/// Adds a record whose `ItemID` is its key, and gives it to be set up; null when the key has one already.
template <class Key, class Record>
Ref<Record> AddIfMissing(RecordDictionary<Key, Record>& records, const std::type_identity_t<Key>& itemID) {
    if (records.Contains(itemID)) {
        return nullptr;
    }
    const Ref<Record> record = New<Record>();
    record->SetItemID(itemID);
    records.Add(itemID, record);
    return record;
}

} // namespace ostrel
