#pragma once

#include "framework/binding/BindableObject.h"
#include "server/state/records/ProgressRecords.h"

namespace ostrel {

/// One rewarded advertisement.
class AdvertisementItemModel final : public BindableObject {
    OSTREL_OBJECT(AdvertisementItemModel, BindableObject)
public:
    explicit AdvertisementItemModel(std::string itemID) : itemID(std::move(itemID)) {}

    const std::string& ItemID() const { return itemID; }
    void SetItemState(Ref<AdvertisementItemState> state) { itemState = std::move(state); } // TODO(step K): follow it.
    void Release() {}                                                                      // TODO(step K)

private:
    std::string itemID;
    Ref<AdvertisementItemState> itemState;
};

} // namespace ostrel
