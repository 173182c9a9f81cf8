#pragma once

#include "client/world/LevelEffect.h"
#include "framework/collections/ObservableList.h"
#include "gamedata/rows/MapLayoutRows.h"
#include "server/link/Results.h"
#include "server/state/records/ProgressRecords.h"

namespace ostrel {

class DisplayZoneBlockItemModel;
class DisplayZoneGround;
class SceneObject;

/// What would come of putting an item into a block.
OSTREL_ENUM(DisplayResult, Display, Close, Filter, StaticFail, Eat);

/// An enclosure. Keepers mend it block by block, and each open block takes one animal. Once it is full of the finest,
/// it is fed further animals for stars.
class DisplayZoneItemModel final : public BindableObject {
    OSTREL_OBJECT(DisplayZoneItemModel, BindableObject)
public:
    OSTREL_NESTED_ENUM(DisplayZoneState, NeedFix, FixingQueue, Fixing, FixDone, Normal, ExpandQueue, Expanding,
                       ExpandMax);
    static constexpr int BlockCount = 4;
    using Stars = ObservableList<Ref<StarItemModel>>;

    explicit DisplayZoneItemModel(std::string_view itemID);

    /// Binds the record, marks the cells and makes the blocks, in the game scene.
    void InitMessage();
    void InstantiateDisplayZone();
    void Release();
    bool Init() const { return !blocks.IsEmpty(); }

    const Row<ZooMapDisplayZoneItemData>& NestData() const { return nestData; }
    const Row<ZooMapDisplayZone>& NestMapData() const { return nestMapData; }
    /// Null until the server has sent it.
    Ref<DisplayZoneItem> NestMessage() const;
    const std::string& ItemID() const { return nestData->ItemID; }
    /// What the player calls it, such as "Aviary".
    std::string Name() const;
    /// Blocks are numbered from 1; null for any other number.
    Ref<DisplayZoneBlockItemModel> Block(int number) const;
    /// The blocks by name, for the views of the blocks in the zone's look.
    Ref<DisplayZoneBlockItemModel> BlockOne() const;
    Ref<DisplayZoneBlockItemModel> BlockTwo() const;
    Ref<DisplayZoneBlockItemModel> BlockThree() const;
    Ref<DisplayZoneBlockItemModel> BlockFour() const;
    /// How many blocks are open.
    int ExpandLevel() const { return NestMessage()->ExpandLevel(); }
    DisplayZoneState CurDisplayZoneState() const;
    /// Its look, under "Zone/".
    std::string TemplateName() const;
    /// Turns on as the zone takes its final look, for the view to celebrate.
    bool Final4To5Animator() const { return final4To5Animator; }

    int Exp() const { return NestMessage()->Exp(); }
    int Level() const;
    std::string ExpString() const;
    const Ref<Stars>& StarItemModels() const { return starItemModels; }
    /// What it adds to each visitor's ticket.
    int GoldPlus() const;
    int TouristCount() const;
    bool AllStatic() const;

    /// Of the next repair until that starts.
    TimeSpan RemainTimeSpan() const;
    std::string RemainTimeString() const { return RemainTimeSpan().ToString(R"(hh\:mm\:ss)"); }
    int AccelerateConsumeAmount() const;
    bool AccelerateFree() const { return AccelerateConsumeAmount() == 0; }
    /// Where a keeper stands to mend the next block, and what they face.
    Vector3 CurFeedPoint() const;
    Vector3 CurFixedPoint() const;

    bool ShowInfo() const { return showInfo; }
    void SetShowInfo(bool value);
    /// These two place the info bubble.
    Ref<SceneObject> RootTransform() const;
    Vector2 BubbleOffest() const;
    bool AnyShowVirtualEntity() const;
    /// The arrow over the place that an animal could move into. A lesson on the enclosure shows its own instead.
    bool ShowIndicator() const { return AnyShowVirtualEntity() && !heldForLesson; }
    void SetHeldForLesson(bool value);
    /// The ground on the map, which takes the zone's taps; null outside the game scene.
    Ref<DisplayZoneGround> Ground() const;

    void FixedCommand();
    void AccelerateCommand();
    void EndFixCommand();
    DisplayResult GetDispalyResult(std::string_view itemID, int block) const;

    void RefreshBeFog();
    /// False while clouds lie over a block that is open or is the next to be.
    bool CheckBefogClick() const;
    /// For a block whose animal or placeholder has changed.
    void RefreshVirtualEntityIndicatorPos();

    /// A tutorial holds back the first expansion.
    bool lock1To2Fix = false;

private:
    bool IsBeingMended() const;
    bool HasFinalLook() const;
    void SetFinal4To5Animator(bool value) { SetProperty(final4To5Animator, value, "Final4To5Animator"); }
    void CreateBlocks();
    void RefreshBlockEntity(int number, bool hint);
    void RefreshRepair();
    void RefreshLoopBGM() const;
    void Tick();
    void Check4To5();
    void OnClicked();
    void NestMessage_PropertyChanged(Object& sender, PropertyName name);
    void OnFixEnded(const std::string& zoneID, GameStateResult result);
    void OnAllDisplayChecked(const std::string& zoneID, GameStateResult result);

    Row<ZooMapDisplayZoneItemData> nestData;
    Row<ZooMapDisplayZone> nestMapData;
    List<Ref<DisplayZoneBlockItemModel>> blocks;
    Ref<Stars> starItemModels = New<Stars>();
    Weak<DisplayZoneGround> displayZone;
    /// The scaffold on the block that is being mended.
    Weak<SceneObject> mGoZoneFix;
    DisplayZoneState announcedState{};
    bool showInfo = false;
    bool final4To5Animator = false;
    bool heldForLesson = false;
};

} // namespace ostrel
