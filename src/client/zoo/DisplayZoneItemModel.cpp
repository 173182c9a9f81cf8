/*
 * Works out what an enclosure shows from its mirrored server record and its table rows, so state,
 * level and income are derived afresh on each read. Commands queue a repair, open the speed-up
 * panel or send a request; the results come back as property changes of the record or as reply
 * events, which refresh the blocks and the bindings. InitMessage must run before
 * InstantiateDisplayZone, which walks the blocks that it makes, and Release takes back the
 * handlers and cell marks. Changes that come from the clock or the keepers' queue are caught by a
 * tick once a second.
 */
#include "client/zoo/DisplayZoneItemModel.h"

#include "client/panels/shop/AccelerateViewModel.h"
#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/effects/MergeRewardPopManager.h"
#include "client/presentation/localization/Localization.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/tilemap/GridInformationSimplify.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/InfoBubble.h"
#include "client/world/MapFeedback.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/world/items/TileMapItemModel.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/HumanTaskViewModel.h"
#include "client/zoo/VirtualEntity.h"
#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"
#include "framework/binding/DataContext.h"
#include "framework/binding/RelayCommand.h"
#include "framework/dispatch/UpdateMono.h"
#include "framework/utility/TimeUtility.h"
#include "server/link/ClientService.h"
#include "server/rules/ZoneBlock.h"
#include "startup/services/OstrelAnalyticsManager.h"

#include <numeric>

namespace ostrel {

namespace {

using enum DisplayZoneItemModel::DisplayZoneState;
using BlockModel = Ref<DisplayZoneBlockItemModel>;

// Both tables run in block order, because the record's handler pairs index `number - 1` with block
// `number`: "BlockTwoEntity" at index 1 refreshes block 2. Keep BlockCount entries in each.
constexpr std::string_view entityFields[] = {"BlockOneEntity", "BlockTwoEntity", "BlockThreeEntity", "BlockFourEntity"};
constexpr std::string_view feedFields[] = {"BlockOneFeedData", "BlockTwoFeedData", "BlockThreeFeedData",
                                           "BlockFourFeedData"};
constexpr std::string_view zoneThatExplainsStars = "Zone_1";
constexpr int iconsForARepair = 5;
constexpr Vector2 bubbleLift{0, 0.5f};

bool HasAnimal(const BlockModel& block) {
    return static_cast<bool>(block->CurTileMapItemModel());
}

} // namespace

// Notifications such as "GoldPlus" and "TemplateName" spell these names as strings, so a property
// renamed here has to be renamed there too.
OSTREL_REFLECT(DisplayZoneItemModel) {
    OSTREL_READ_ONLY(ItemID, Name, Init, ExpandLevel, CurDisplayZoneState, TemplateName, Exp, Level, ExpString,
                     StarItemModels);
    OSTREL_READ_ONLY(GoldPlus, TouristCount, AllStatic, RemainTimeString, AccelerateConsumeAmount, AccelerateFree);
    OSTREL_READ_ONLY(RootTransform, BubbleOffest, AnyShowVirtualEntity, ShowIndicator, Final4To5Animator);
    OSTREL_READ_ONLY(BlockOne, BlockTwo, BlockThree, BlockFour);
    OSTREL_READ_WRITE(ShowInfo);
    OSTREL_COMMANDS(FixedCommand, AccelerateCommand, EndFixCommand);
}

DisplayZoneItemModel::DisplayZoneItemModel(std::string_view itemID)
    : nestData(GameDataSet::Instance().GetZooMapDisplayZoneItemData(itemID)),
      nestMapData(GameDataSet::Instance().GetZooMapDisplayZone(itemID)) {}

// Setting up

void DisplayZoneItemModel::InitMessage() {
    // The blocks come first, since the refreshes and the handlers below all reach into them. Init
    // is true from here on, but it is announced last, when the cells and animals are in place.
    CreateBlocks();
    for (const BlockModel& block : blocks) {
        for (const Vec2PosInt cell : block->Tiles()) {
            GridInformationSimplify::Instance()->SetPositionProperty(cell, InformationType::DisplayZone, -1, ItemID(),
                                                                     block->Block());
        }
        // Filling in the animals at the start is not a change of income, so no gold pop is asked
        // for.
        RefreshBlockEntity(block->Block(), false);
    }
    RefreshBeFog();
    RefreshStars(*starItemModels, nestData->CompleteExpMaxs, Exp());

    NestMessage()->PropertyChanged.Add(this, &Self::NestMessage_PropertyChanged);
    ClientService::Instance().ReplyEndFixedDisplayZoneEvent.Add(this, &Self::OnFixEnded);
    ClientService::Instance().ReplySetCheckAllDisplayFlagEvent.Add(this, &Self::OnAllDisplayChecked);
    // Registered under the item ID, which is the key that Release uses to take the tick off again.
    UpdateMono::RegisterLateUpdate(ItemID(), {this, &Self::Tick}, TimeSpan::FromSeconds(1));
    NotifyPropertyChanged("Init");
}

// The order matters: Block(n) reads index n - 1, so each block's number has to match its position
// in the list.
void DisplayZoneItemModel::CreateBlocks() {
    const DisplayZone zone{NestMessage(), nestData};
    const ZooMapDisplayZone& map = *nestMapData;
    blocks = {New<DisplayZoneBlockItemModel>(*this, zone.Block(1), map.MapDisplayZoneBlockOneData, map.BlockOne),
              New<DisplayZoneBlockItemModel>(*this, zone.Block(2), map.MapDisplayZoneBlockTwoData, map.BlockTwo),
              New<DisplayZoneBlockItemModel>(*this, zone.Block(3), map.MapDisplayZoneBlockThreeData, map.BlockThree),
              New<DisplayZoneBlockItemModel>(*this, zone.Block(4), map.MapDisplayZoneBlockFourData, map.BlockFour)};
}

void DisplayZoneItemModel::InstantiateDisplayZone() {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    const Ref<SceneObject> ground =
        grid->displayZoneBaseTemplate->Instantiate(nestMapData->RootPos, grid->displayZoneRoot.Get());
    ground->Find<DataContext>()->SetSource(this);
    displayZone = ground->Find<DisplayZoneGround>();
    displayZone->OnPointerClickEvent.Add(this, &Self::OnClicked);
    for (const BlockModel& block : blocks) {
        block->CreatVirtualEntity(*grid->displayZoneRoot);
    }
    // Needs `displayZone` set above, as the arrow belongs to the ground and is moved only once
    // that exists.
    RefreshVirtualEntityIndicatorPos();
    // Brings up the scaffold at once for a repair that was already under way, without waiting for
    // a tick.
    RefreshRepair();
}

void DisplayZoneItemModel::Release() {
    const Ref<GridInformationSimplify> layers = GridInformationSimplify::Instance();
    // The list is emptied before the first block is released, so meanwhile Init is false and Block
    // answers null. The loop itself keeps the old blocks alive until it ends.
    for (const BlockModel& block : std::exchange(blocks, {})) {
        block->Release();
        for (const Vec2PosInt cell : block->Tiles()) {
            if (layers) {
                layers->ErasePositionProperty(cell, InformationType::DisplayZone);
            }
        }
    }
    NestMessage()->PropertyChanged.Remove(this, &Self::NestMessage_PropertyChanged);
    ClientService::Instance().ReplyEndFixedDisplayZoneEvent.Remove(this, &Self::OnFixEnded);
    ClientService::Instance().ReplySetCheckAllDisplayFlagEvent.Remove(this, &Self::OnAllDisplayChecked);
    UpdateMono::UnRegisterLateUpdate(ItemID());
    // The zone may still be waiting in the repair queue, so the allocator is asked to let go of
    // it, if there still is one.
    if (const Ref<HumanTaskViewModel> allocator = HumanTaskViewModel::Instance()) {
        allocator->ForgetTarget(*this);
    }
    // Null if the ground was never made or has already gone with its scene.
    if (displayZone) {
        displayZone->Node().Find<DataContext>()->SetSource(nullptr);
        displayZone->OnPointerClickEvent.Remove(this, &Self::OnClicked);
    }
}

// What it is

Ref<DisplayZoneItem> DisplayZoneItemModel::NestMessage() const {
    // Looked up on each call and not kept, so readers get the record that the game state holds
    // now.
    return GameStateManager::Instance().StateMsg()->DisplayZoneItems().Get(ItemID());
}

Ref<DisplayZoneBlockItemModel> DisplayZoneItemModel::Block(int number) const {
    // Callers lean on the null: with all four blocks open, Block(ExpandLevel() + 1) asks for index
    // 4 and so learns that there is no next block.
    return blocks.HasIndex(number - 1) ? blocks[number - 1] : nullptr;
}

Ref<DisplayZoneBlockItemModel> DisplayZoneItemModel::BlockOne() const {
    return Block(1);
}

Ref<DisplayZoneBlockItemModel> DisplayZoneItemModel::BlockTwo() const {
    return Block(2);
}

Ref<DisplayZoneBlockItemModel> DisplayZoneItemModel::BlockThree() const {
    return Block(3);
}

Ref<DisplayZoneBlockItemModel> DisplayZoneItemModel::BlockFour() const {
    return Block(4);
}

// The tests run by precedence. A finish time decides first: FixDone once it is reached, else
// Fixing for the first block and Expanding for later ones. Next comes a place in the keepers'
// queue, and last the level alone: 0 is NeedFix, 1 to 3 are Normal and 4 is ExpandMax.
DisplayZoneItemModel::DisplayZoneState DisplayZoneItemModel::CurDisplayZoneState() const {
    const bool isFirst = ExpandLevel() == 0;
    if (const DateTime done = NestMessage()->NextFixDone(); done != NoTime) {
        return done <= TimeUtility::Now() ? FixDone : isFirst ? Fixing : Expanding;
    }
    const Ref<HumanTaskViewModel> allocator = HumanTaskViewModel::Instance();
    if (allocator &&
        allocator->FixDisplayZoneQueue.Contains(GameStateManager::Instance().GetDisplayZoneItemModel(ItemID()))) {
        return isFirst ? FixingQueue : ExpandQueue;
    }
    if (isFirst) {
        return NeedFix;
    }
    return ExpandLevel() >= BlockCount ? ExpandMax : Normal;
}

// True only while the clock runs, which leaves out both the wait in the queue and a finished
// repair that has yet to be collected.
bool DisplayZoneItemModel::IsBeingMended() const {
    return CurDisplayZoneState() == Fixing || CurDisplayZoneState() == Expanding;
}

// The last entry of each block's animal list counts as its finest, so the order of that list
// carries meaning. HasAnimal is tested first because the next test reads through the animal.
bool DisplayZoneItemModel::HasFinalLook() const {
    return ExpandLevel() >= BlockCount && blocks.All([](const BlockModel& block) {
        return HasAnimal(block) && block->CurTileMapItemModel()->ItemID() == block->CanDisplayEntitys().Last().S;
    });
}

std::string DisplayZoneItemModel::Name() const {
    return Localized(ItemID() + "_Name");
}

std::string DisplayZoneItemModel::TemplateName() const {
    // Levels 0 to 4 pick the first five looks. The final look is the one after them, at index 4 +
    // 1 = 5.
    return nestData->ZoneTemplate.GetValue(ExpandLevel() + (HasFinalLook() ? 1 : 0));
}

int DisplayZoneItemModel::Level() const {
    // The level is the place of the first threshold still above Exp. With thresholds 10, 30 and
    // 60, Exp 10 gives index 1 and so level 2; from 60 on none is left and the level stays at 3.
    const int index = nestData->CompleteExpMaxs.IndexWhere([this](int threshold) { return Exp() < threshold; });
    return index >= 0 ? index + 1 : nestData->CompleteExpMaxs.Count();
}

std::string DisplayZoneItemModel::ExpString() const {
    // Progress is counted from the previous threshold. With thresholds 10, 30 and 60, Exp 45 is
    // level 3 and reads "15/30". The list must hold at least one threshold, as both lookups index
    // it by level.
    const int begin = Level() > 1 ? nestData->CompleteExpMaxs[Level() - 2] : 0;
    return Format("{0}/{1}", Exp() - begin, nestData->CompleteExpMaxs[Level() - 1] - begin);
}

int DisplayZoneItemModel::GoldPlus() const {
    // The star bonus counts only with all four blocks open, while the animals count at any level.
    // Animals worth 3, 3 and 4 at level 3 give 10. An animal that its block doesn't list adds
    // nothing.
    int gold = ExpandLevel() >= BlockCount ? nestData->CompleteLevelGoldPlus.GetValue(Level()) : 0;
    for (const BlockModel& block : blocks.Where(HasAnimal)) {
        const StringIntData* entry = FindEntry(block->CanDisplayEntitys(), block->CurTileMapItemModel()->ItemID());
        gold += entry ? entry->I : 0;
    }
    return gold;
}

int DisplayZoneItemModel::TouristCount() const {
    const int counts[] = {nestData->BlockOneTouristAmount, nestData->BlockTwoTouristAmount,
                          nestData->BlockThreeTouristAmount, nestData->BlockFourTouristAmount};
    // Sums the open blocks, whether or not an animal lives there: level 2 adds the first two
    // counts and level 0 gives 0. The clamp keeps the end pointer within the array.
    return std::accumulate(counts, counts + Clamp(ExpandLevel(), 0, BlockCount), 0);
}

// One empty block is enough to make this false.
bool DisplayZoneItemModel::AllStatic() const {
    return blocks.All(
        [](const BlockModel& block) { return HasAnimal(block) && block->CurTileMapItemModel()->IsStatic(); });
}

// The checks go from the zone to the block. At level 2, block 3 is Close whatever the item is. A
// fully open zone whose animals are all static takes only food for stars, so the block no longer
// matters. Otherwise the block's own list decides, and a number without a block, such as 0, is
// answered with Display.
DisplayResult DisplayZoneItemModel::GetDispalyResult(std::string_view itemID, int block) const {
    if (ExpandLevel() < block) {
        return DisplayResult::Close;
    }
    if (CurDisplayZoneState() == ExpandMax && AllStatic()) {
        return FindEntry(nestData->EatEntitys, itemID) ? DisplayResult::Eat : DisplayResult::StaticFail;
    }
    return !Block(block) || FindEntry(Block(block)->CanDisplayEntitys(), itemID) ? DisplayResult::Display
                                                                                 : DisplayResult::Filter;
}

// Mending

TimeSpan DisplayZoneItemModel::RemainTimeSpan() const {
    const DateTime done = NestMessage()->NextFixDone();
    // With no repair running this is the full length of the next one, looked up by the current
    // level. After the finish time it is zero or negative.
    return done == NoTime ? TimeSpan::FromSeconds(nestData->FixTimes.GetValue(ExpandLevel()))
                          : done - TimeUtility::Now();
}

int DisplayZoneItemModel::AccelerateConsumeAmount() const {
    // The price follows the seconds left, so it has to be announced again along with the time, as
    // RefreshRepair does.
    return GameDataSet::Instance().GetAccelerateConsume(RemainTimeSpan().TotalSeconds())->Consume;
}

Vector3 DisplayZoneItemModel::CurFeedPoint() const {
    // The block being mended is one past the open ones: at level 1 that is block 2. At level 4
    // there is none, and the point falls back to the origin.
    const BlockModel next = Block(ExpandLevel() + 1);
    return next ? next->FeedPoint() : Vector3();
}

Vector3 DisplayZoneItemModel::CurFixedPoint() const {
    const BlockModel next = Block(ExpandLevel() + 1);
    return next ? next->FixedPoint() : Vector3();
}

void DisplayZoneItemModel::FixedCommand() {
    const DisplayZoneState state = CurDisplayZoneState();
    // A zone already queued or being mended has another state, so it can't be added twice. The
    // tutorial's lock bites at level 1 alone; the first repair and the later expansions pass.
    if ((state == NeedFix || state == Normal) && !(lock1To2Fix && ExpandLevel() == 1)) {
        HumanTaskViewModel::Instance()->FixDisplayZoneQueue.Add(this);
        RefreshRepair();
    }
}

void DisplayZoneItemModel::AccelerateCommand() {
    if (!IsBeingMended()) {
        return;
    }
    const int64_t keeperID = NestMessage()->FixHuman();
    // A free speed-up is sent straight away, and a paid one goes through the panel. Both name the
    // keeper, since it is their task that is shortened.
    if (AccelerateFree()) {
        ClientService::Instance().ServerService()->AccelerateHumanTask(keeperID, HumanTaskType::FixedDisplayZone);
    } else {
        AccelerateViewModel::Instance()->OpenHumanTaskAccelerate(NestMessage()->NextFixDone(), keeperID,
                                                                 HumanTaskType::FixedDisplayZone);
    }
}

void DisplayZoneItemModel::EndFixCommand() {
    if (CurDisplayZoneState() == FixDone) {
        ClientService::Instance().ServerService()->EndFixedDisplayZone(ItemID());
    }
}

void DisplayZoneItemModel::OnFixEnded(const std::string& zoneID, GameStateResult result) {
    // Every zone listens to the same reply event, so each one has to pick out its own ID.
    if (zoneID != ItemID() || result != GameStateResult::Success) {
        return;
    }
    using enum UIItemFlyManager::TargetType;
    for (const auto counter : {UIItemFlyManager::TargetType::Exp, Gold, HealtyValue}) {
        // Relies on the record being updated before the reply comes: after the first repair the
        // level is 1, and Block(1) is the one just mended. At level 0 there would be no block to
        // read.
        FlyToCounter(Block(ExpandLevel())->FixedPoint(), counter, iconsForARepair);
    }
    GameAudioManager::Play(AudioName::FixDisplayZoneDone);
    SetShowInfo(false);
}

// Brings scaffold and bindings in line with the current state. It may be called at any time, as
// the scaffold is made only when missing and destroyed only when present.
void DisplayZoneItemModel::RefreshRepair() {
    announcedState = CurDisplayZoneState();
    // Covers the queue, the mending and the finished repair that awaits its tap, so the scaffold
    // stands until the player collects.
    const bool isUnderWay = announcedState != NeedFix && announcedState != Normal && announcedState != ExpandMax;
    if (isUnderWay && !mGoZoneFix) {
        const Ref<SceneObject> pattern = Resources::Instance().Load<SceneObject>("Zone/" + nestData->FixAnimalTemplate);
        mGoZoneFix = pattern->Instantiate(CurFixedPoint(), TileMapGridRoot::Instance()->displayZoneRoot.Get());
        mGoZoneFix->Find<DataContext>()->SetSource(this);
    } else if (!isUnderWay && mGoZoneFix) {
        std::exchange(mGoZoneFix, nullptr)->Destroy();
    }
    NotifyPropertiesChanged({"CurDisplayZoneState", "RemainTimeString", "AccelerateConsumeAmount", "AccelerateFree"});
}

void DisplayZoneItemModel::Tick() {
    // While the clock runs, each tick renews the countdown and the price. The second test catches
    // the moment it runs out, when the state is FixDone and no longer being mended, and also moves
    // in the queue.
    if (IsBeingMended() || announcedState != CurDisplayZoneState()) {
        RefreshRepair();
    }
}

// Following the record

void DisplayZoneItemModel::NestMessage_PropertyChanged(Object&, PropertyName name) {
    if (name == "ExpandLevel") {
        NotifyPropertiesChanged({"ExpandLevel", "TemplateName", "TouristCount", "GoldPlus", "BubbleOffest"});
        // The level has several followers: the scaffold goes, fog now matters one block further
        // on, and a newly opened block may offer a placeholder.
        RefreshRepair();
        RefreshBeFog();
        RefreshVirtualEntityIndicatorPos();
    } else if (name == "Exp") {
        NotifyPropertiesChanged({"Exp", "Level", "ExpString", "GoldPlus"});
        RefreshStars(*starItemModels, nestData->CompleteExpMaxs, Exp());
    } else if (name == "NextFixDone") {
        RefreshRepair();
        if (CurDisplayZoneState() == FixDone) {
            // At FixDone the level has not risen yet, so the block reported is one past it:
            // "Zone_1" at level 1 gives "Zone_1_2".
            OstrelAnalyticsManager::Instance()->UnlockVisitorRoom(Format("{0}_{1}", ItemID(), ExpandLevel() + 1));
        }
    }
    for (int number = 1; number <= BlockCount; ++number) {
        if (name == entityFields[number - 1]) {
            RefreshBlockEntity(number, true);
            NotifyPropertyChanged(name);
            // Has to follow RefreshBlockEntity, because the check reads the block's animal, which
            // that call brings up to date.
            Check4To5();
        } else if (name == feedFields[number - 1]) {
            Block(number)->RefreshFeedState();
        }
    }
}

void DisplayZoneItemModel::RefreshBlockEntity(int number, bool hint) {
    // The record has changed already, but GoldPlus reads the animal that the block holds until
    // RefreshAnimal renews it, so this is still the old income. Swapping an animal worth 3 for one
    // worth 5 pops +2.
    const int before = GoldPlus();
    Block(number)->RefreshAnimal();
    if (hint) {
        MergeRewardPopManager::Instance()->DoGoldPlusChangePop(GoldPlus() - before,
                                                               Block(number)->NestMapDisplayZoneBlockData().EntityPos);
    }
    NotifyPropertiesChanged({"GoldPlus", "AllStatic"});
    RefreshLoopBGM();
}

void DisplayZoneItemModel::RefreshLoopBGM() const {
    const Ref<GameAudioManager> audio = GameAudioManager::Instance();
    if (audio && !nestData->LoopBGM.empty()) {
        audio->SetAudioPosition(nestData->LoopBGM, nestMapData->RootPos);
        // The loop grows louder as the zone fills: three animals give 0.75 and none gives silence.
        // The cast keeps the division from being one of integers.
        audio->SetAudioVolume(nestData->LoopBGM, static_cast<float>(blocks.Where(HasAnimal).Count()) / BlockCount);
    }
}

void DisplayZoneItemModel::Check4To5() {
    // Four animals of any rank are enough here. The record's flag keeps the request from being
    // sent again once the server has set it.
    if (ExpandLevel() >= BlockCount && !NestMessage()->CheckAllDisplayFlag() && blocks.All(HasAnimal)) {
        ClientService::Instance().ServerService()->SetCheckAllDisplayFlag(ItemID());
    }
    if (HasFinalLook()) {
        SetFinal4To5Animator(true);
        // The final look moves the template on without a change of level, so nothing else would
        // announce it.
        NotifyPropertyChanged("TemplateName");
        GameAudioManager::Play(AudioName::DisplayZone4To5);
    }
}

void DisplayZoneItemModel::OnAllDisplayChecked(const std::string& zoneID, GameStateResult result) {
    // Other zones get their flag set without a message; the box that explains stars opens for this
    // one zone only.
    if (zoneID == ItemID() && zoneID == zoneThatExplainsStars && result == GameStateResult::Success) {
        MessageBoxManager::Instance()->Open(
            MainMenuStateName::ExhibitTipMessageBox,
            {.messageText = Localized(nestData->Zone4To5Text), .iconName = nestData->Zone4To5Template});
    }
}

// Taps and markers

void DisplayZoneItemModel::RefreshBeFog() {
    for (const BlockModel& block : blocks) {
        // One clouded cell is enough to put the whole block in fog.
        block->SetBeFog(
            block->Tiles().Any([](Vec2PosInt cell) { return TileMapGridRoot::Instance()->GetBeFog(cell); }));
    }
    if (!CheckBefogClick()) {
        SetShowInfo(false);
    }
}

bool DisplayZoneItemModel::CheckBefogClick() const {
    // At level 1 this looks at blocks 1 and 2, and fog over 3 or 4 doesn't block a tap.
    return !blocks.Any(
        [this](const BlockModel& block) { return block->BeFog() && block->Block() <= ExpandLevel() + 1; });
}

void DisplayZoneItemModel::OnClicked() {
    // The tap is reported before the fog test, so it is made known even when the zone itself
    // ignores it.
    TileMapItemViewModel::AnyClick(-1, ItemID());
    if (!CheckBefogClick()) {
        return;
    }
    if (CurDisplayZoneState() == FixDone) {
        EndFixCommand();
    } else if (!HasFinalLook()) {
        SetShowInfo(!ShowInfo());
    }
}

void DisplayZoneItemModel::SetShowInfo(bool value) {
    // InfoBubble is told only of real changes, so closing a bubble that is already closed
    // announces nothing.
    if (SetProperty(showInfo, value, "ShowInfo")) {
        InfoBubble::Announce(*this, value);
    }
}

Ref<DisplayZoneGround> DisplayZoneItemModel::Ground() const {
    return displayZone;
}

Ref<SceneObject> DisplayZoneItemModel::RootTransform() const {
    return displayZone ? &displayZone->Node() : nullptr;
}

Vector2 DisplayZoneItemModel::BubbleOffest() const {
    // The bubble hangs over the next block to mend, measured from the zone's root. With the root
    // at (10, 4) and that block's point at (12, 5) the offset is (2, 1.5). With every block open
    // only the lift remains.
    return bubbleLift + (Block(ExpandLevel() + 1) ? (CurFixedPoint() - Vector3(nestMapData->RootPos)).XY() : Vector2());
}

bool DisplayZoneItemModel::AnyShowVirtualEntity() const {
    // A placeholder alone is not enough; there must also be an animal at hand that could move in.
    return blocks.Any(
        [](const BlockModel& block) { return block->ShowVirtualEntity() && block->VirtualEntityTarget(); });
}

void DisplayZoneItemModel::RefreshVirtualEntityIndicatorPos() {
    // An animal that moves into one place, or out of it, changes what the others offer.
    for (const BlockModel& block : blocks) {
        block->PublicNotifyPropertyChanged("ShowVirtualEntity");
        block->PublicNotifyPropertyChanged("VirtualEntityIcon");
    }
    // The arrow goes to the lowest-numbered block with a placeholder. Whether it is seen at all is
    // left to ShowIndicator.
    const BlockModel waiting = blocks.FirstWhere([](const BlockModel& block) { return block->ShowVirtualEntity(); });
    if (waiting && displayZone) {
        displayZone->indicator->SetPosition(waiting->NestMapDisplayZoneBlockData().EntityPos);
    }
    NotifyPropertiesChanged({"AnyShowVirtualEntity", "ShowIndicator"});
}

void DisplayZoneItemModel::SetHeldForLesson(bool value) {
    if (std::exchange(heldForLesson, value) != value) {
        NotifyPropertyChanged("ShowIndicator");
    }
}

} // namespace ostrel
