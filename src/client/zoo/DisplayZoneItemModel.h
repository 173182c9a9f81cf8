#pragma once

#include "framework/binding/BindableObject.h"
#include "gamedata/rows/MapLayoutRows.h"
#include "server/state/records/ProgressRecords.h"

namespace ostrel {

class DisplayZoneBlockItemModel;

/// What would come of putting an item into a block.
OSTREL_ENUM(DisplayResult, Display, Close, Filter, StaticFail, Eat);

/// An enclosure.
class DisplayZoneItemModel final : public BindableObject {
    OSTREL_OBJECT(DisplayZoneItemModel, BindableObject)
public:
    static constexpr int BlockCount = 4;

    explicit DisplayZoneItemModel(std::string_view itemID);

    const Row<ZooMapDisplayZoneItemData>& NestData() const { return nestData; }
    /// Null until the server has sent it.
    Ref<DisplayZoneItem> NestMessage() const;
    const std::string& ItemID() const { return nestData->ItemID; }
    /// Whether it has its record and its blocks.
    bool Init() const;
    int Exp() const { return NestMessage()->Exp(); }
    /// Blocks are numbered from 1; null for any other number.
    Ref<DisplayZoneBlockItemModel> Block(int number) const;

    bool ShowInfo() const { return showInfo; }
    void SetShowInfo(bool value) { SetProperty(showInfo, value, "ShowInfo"); }

    // TODO(step J): where a keeper stands to mend it, what they face, and the command that queues it.
    Vector3 CurFeedPoint() const { return {}; }
    Vector3 CurFixedPoint() const { return {}; }
    void FixedCommand() {}

    DisplayResult GetDispalyResult(std::string_view itemID, int block) const;
    void RefreshBeFog() {} // TODO(step J)

    OSTREL_NESTED_ENUM(DisplayZoneState, NeedFix, FixingQueue, Fixing, FixDone, Normal, ExpandQueue, Expanding,
                       ExpandMax);
    DisplayZoneState CurDisplayZoneState() const { return {}; } // TODO(step J)

private:
    Row<ZooMapDisplayZoneItemData> nestData;
    List<Ref<DisplayZoneBlockItemModel>> blocks;
    bool showInfo = false;
};

} // namespace ostrel
