#pragma once

#include "framework/binding/BindableObject.h"

namespace ostrel {

/// A pen friend, with the letters exchanged.
class MailFriendItemModel final : public BindableObject {
    OSTREL_OBJECT(MailFriendItemModel, BindableObject)
public:
    explicit MailFriendItemModel(int friendID) : itemID(friendID) {}

    int ItemID() const { return itemID; }
    void Release() {} // TODO(step K)

private:
    int itemID;
};

} // namespace ostrel
