#pragma once

#include "framework/binding/BindableObject.h"

namespace ostrel {

/// One letter from the game itself.
class SystemMailItemModel final : public BindableObject {
    OSTREL_OBJECT(SystemMailItemModel, BindableObject)
public:
    explicit SystemMailItemModel(int64_t instanceID) : instanceID(instanceID) {}

    int64_t InstanceID() const { return instanceID; }
    void Release() {} // TODO(step K)

private:
    int64_t instanceID;
};

} // namespace ostrel
