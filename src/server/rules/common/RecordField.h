#pragma once

#include "server/state/delta/TrackedRecord.h"

namespace ostrel {

/// Names one field of a record, so that a table can say which of several like fields is meant.
template <class Record, class T>
struct RecordField {
    FieldResult<T> (Record::*getter)() const;
    void (Record::*setter)(T);

    T Get(const Record& record) const { return (record.*getter)(); }
    void Set(Record& record, T value) const { (record.*setter)(std::move(value)); }
};

} // namespace ostrel

#define OSTREL_FIELD_OF(Record, Name)                                                                                  \
    { &Record::Name, &Record::Set##Name }
