#pragma once

#include "framework/binding/BindableObject.h"
#include "gamedata/rows/ItemRows.h"
#include "server/state/records/MapItemRecords.h"

namespace ostrel {

/// One ingredient in the larder.
class FragmentItemModel final : public BindableObject {
    OSTREL_OBJECT(FragmentItemModel, BindableObject)
public:
    explicit FragmentItemModel(Ref<FragmentItem> record);

    const Ref<FragmentItem>& NestMessage() const { return nestMessage; }
    const std::string& ItemID() const { return nestMessage->ItemID(); }
    ostrel::FragmentCatgory FragmentCatgory() const { return nestData->Catgory; }

    // TODO(step K): its picture, name and count.

private:
    Ref<FragmentItem> nestMessage;
    Row<FragmentItemData> nestData;
};

} // namespace ostrel
