#pragma once

#include "framework/binding/BindableObject.h"

namespace ostrel {

/// One letter from a pen friend.
class FriendMailItemModel final : public BindableObject {
    OSTREL_OBJECT(FriendMailItemModel, BindableObject)
public:
    explicit FriendMailItemModel(int mailID) : itemID(mailID) {}

    int ItemID() const { return itemID; }

private:
    int itemID;
};

} // namespace ostrel
