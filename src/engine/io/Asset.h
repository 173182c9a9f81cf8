#pragma once

#include "engine/core/Ref.h"

namespace ostrel {

/// Shared data that `Resources` loads by path and keeps. Unless its table names a loader, its fields are read from
/// a JSON file. In a scene or another asset, a field that holds one is given its path, or its fields in place.
class Asset : public Object {
    OSTREL_OBJECT(Asset, Object)
public:
    /// The path that it was loaded by; empty for one made in place.
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    std::string ToString() const override { return name.empty() ? Object::ToString() : name; }

private:
    std::string name;
};

} // namespace ostrel
