/*
 * Runs one block of a display zone: which animal stands on it, the placeholder shown while it is
 * empty, and the feeding order from cooking to reward. The feeding state is not stored but worked
 * out from the order data, the cooks' queue and the clock. Tick compares it once a second with
 * announcedState, and AnnounceFeedState tells the views when it has moved on. Each command first
 * checks that the state is the one it serves, then closes the feeding panel and queues a task or
 * calls the server. The constructor's registrations last until Release.
 */
#include "client/zoo/DisplayZoneBlockItemModel.h"

#include "client/panels/kitchen/OrderViewModel.h"
#include "client/panels/kitchen/RecipeItemModel.h"
#include "client/panels/menu/RedPointViewModel.h"
#include "client/panels/shop/AccelerateViewModel.h"
#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/effects/DropEffectController.h"
#include "client/presentation/effects/ViewFlyItem.h"
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/BagManager.h"
#include "client/world/MapFeedback.h"
#include "client/world/PoolReawrdItemModel.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/world/items/AnimalTileMapItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "client/zoo/FeedViewModel.h"
#include "client/zoo/FindCropViewModel.h"
#include "client/zoo/HumanTaskViewModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "client/zoo/VirtualEntity.h"
#include "engine/core/Reflect.h"
#include "framework/binding/DataContext.h"
#include "framework/binding/RelayCommand.h"
#include "framework/dispatch/UpdateMono.h"
#include "framework/utility/TimeUtility.h"
#include "server/link/ClientService.h"
#include "server/state/TimeService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

using enum DisplayZoneBlockItemModel::DisplayZoneBlockFeedState;

constexpr float moveInSeconds = 0.2f;

Ref<IServerService> Server() {
    return ClientService::Instance().ServerService();
}

/// One for each map item, beside its like where there are any; none when they do not all fit.
std::optional<List<Vec2PosInt>> FindCells(const List<Reward>& rewards, Vec2PosInt home) {
    using namespace TileMapEntityControllerEx;
    List<Vec2PosInt> cells;
    for (const Reward& reward :
         rewards.Where([](const Reward& one) { return one.ItemType == ItemType::TileMapItem; })) {
        // The search starts beside the group that MaxAroundSameCenter finds, or at home if there
        // is none. Cells found so far go in as filled, so the rewards do not overlap.
        const auto found =
            NearestEmpty(MaxAroundSameCenter(reward.ItemID).value_or(home), 0, reward.Amount, {.fill = cells});
        // One short reward voids the whole list, so a feeding is never paid out in part.
        if (found.Count() < reward.Amount) {
            return std::nullopt;
        }
        cells.AddRange(found);
    }
    return cells;
}

/// Tells the analytics how far the first feeding has come.
void SendGuideDuring(GuideStepType step, std::string_view guideID) {
    if (TutorialManager::Instance()->InTutorialStep(step)) {
        OstrelAnalyticsManager::Instance()->SendGuide(guideID);
    }
}

bool IsHealthyValue(const Reward& reward) {
    // The type test guards the lookup, since other rewards' ids do not belong to the special item
    // table.
    return reward.ItemType == ItemType::SpecialItem &&
           GameDataSet::Instance().GetSpecialItemData(reward.ItemID)->ItemCategory ==
               SpecialItemData::Category::Healthy;
}

} // namespace

OSTREL_REFLECT(DisplayZoneBlockItemModel) {
    OSTREL_READ_ONLY(Block, OwnerDisplayZone, BeFog, CurTileMapItemModel, ShowVirtualEntity, VirtualEntityIcon);
    OSTREL_READ_ONLY(CurDisplayZoneBlockFeedState, CurRecipeItemModel, EnoughRecipeMaterial, ShowNewOrder, ShowBubble);
    OSTREL_READ_ONLY(RemainTimeString, AccelerateConsumeAmount, AccelerateFree, ShowVirtualEntityInfo);
    OSTREL_COMMANDS(TryDisplayFitEntity, ClickBubbleCommand, OrderDoCommand, AccelerateCommand, FeedCommand,
                    EndFeedCommand);
}

// Adds this block to the feeding list, two events and the once-a-second update. Release has to
// undo each of these, so a registration added here needs its counterpart there.
DisplayZoneBlockItemModel::DisplayZoneBlockItemModel(DisplayZoneItemModel& zone, ZoneBlock fields,
                                                     MapDisplayZoneBlockData places, List<Vec2PosInt> tiles)
    : zone(&zone), fields(std::move(fields)), places(places), tiles(std::move(tiles)) {
    FeedViewModel::Instance()->DisplayZoneBlockItemModels()->Add(this);
    BagManager::Instance().AnimalTileMapItemModels()->CollectionChanged.Add(this, &Self::OnAnimalsChanged);
    ClientService::Instance().ReplyEndDisplayZoneBlockFeedEvent.Add(this, &Self::OnFeedEnded);
    // The block's own key makes the name unique among blocks; Release must build the same string
    // to stop the update.
    UpdateMono::RegisterLateUpdate("DisplayZoneBlockUpdateInfo" + this->fields.Key(), {this, &Self::Tick},
                                   TimeSpan::FromSeconds(1));
}

void DisplayZoneBlockItemModel::CreatVirtualEntity(SceneObject& parent) {
    const Ref<SceneObject> view =
        TileMapGridRoot::Instance()->displayVirtualEntityTemplate->Instantiate(places.EntityPos, &parent);
    // The view binds to this model and reports its taps back to it. Release cuts both ties.
    view->Find<DataContext>()->SetSource(this);
    view->Find<VirtualEntity>()->OnPointerClickEvent.Add(this, &Self::OnVirtualEntityClicked);
    virtualEntity = view;
}

void DisplayZoneBlockItemModel::OnVirtualEntityClicked() {
    // A tap toggles the info, but once the placeholder no longer shows, the result is false
    // whatever it was before.
    SetShowVirtualEntityInfo(ShowVirtualEntity() && !showVirtualEntityInfo);
}

void DisplayZoneBlockItemModel::Release() {
    // The feeding and task view models are checked for null because they may already be gone when
    // the zones are released.
    if (const Ref<FeedViewModel> feeding = FeedViewModel::Instance()) {
        feeding->DisplayZoneBlockItemModels()->Remove(this);
    }
    BagManager::Instance().AnimalTileMapItemModels()->CollectionChanged.Remove(this, &Self::OnAnimalsChanged);
    ClientService::Instance().ReplyEndDisplayZoneBlockFeedEvent.Remove(this, &Self::OnFeedEnded);
    UpdateMono::UnRegisterLateUpdate("DisplayZoneBlockUpdateInfo" + fields.Key());
    if (const Ref<HumanTaskViewModel> allocator = HumanTaskViewModel::Instance()) {
        allocator->ForgetTarget(*this);
    }
    // A block whose placeholder was never created has nothing to unbind.
    if (virtualEntity) {
        virtualEntity->Find<DataContext>()->SetSource(nullptr);
        virtualEntity->Find<VirtualEntity>()->OnPointerClickEvent.Remove(this, &Self::OnVirtualEntityClicked);
    }
}

// The animal

namespace {

/// The enclosure's ground is its shadow. The entity may have been made in this frame and not yet started.
Routine HideShadowNextFrame(Weak<OstrelTileMapEntity> entity) {
    co_await NextFrame();
    // The entity is held weakly and may have been destroyed during the wait.
    if (entity) {
        entity->SetShadow(false);
    }
}

} // namespace

void DisplayZoneBlockItemModel::RefreshAnimal() {
    const Ref<TileMapItemModel> animal = BagManager::Instance().GetTileMapItemModel(fields.Entity());
    // The rest runs only when the animal changed. It also runs when the animal has left: there is
    // no shadow to hide then, but the placeholder, the zone's indicator and the new orders still
    // have to follow.
    if (SetProperty(curTileMapItemModel, animal, "CurTileMapItemModel")) {
        if (const Ref<OstrelTileMapEntity> entity = animal ? animal->OstrelTileMapEntity() : nullptr) {
            // The routine is started on the entity itself, whose shadow it changes.
            entity->StartRoutine(entity.Get(), HideShadowNextFrame(entity));
        }
        SetShowVirtualEntityInfo(false);
        zone->RefreshVirtualEntityIndicatorPos();
        FeedViewModel::Instance()->RefreshDisplayZoneBlockItemModelsShowNewOrder();
    }
}

bool DisplayZoneBlockItemModel::ShowVirtualEntity() const {
    // Block numbers are compared with the zone's expansion: at level 2, blocks 1 and 2 can show a
    // placeholder and block 3 cannot.
    return zone->ExpandLevel() >= Block() && !curTileMapItemModel;
}

Ref<TileMapItemModel> DisplayZoneBlockItemModel::VirtualEntityTarget() const {
    using Animal = Ref<AnimalTileMapItemModel>;
    // The rank is the item's index in CanDisplayEntitys, and a negative rank means that the animal
    // does not fit this block.
    const auto rank = [this](const Animal& animal) {
        return CanDisplayEntitys().IndexWhere([&](const StringIntData& entry) { return entry.S == animal->ItemID(); });
    };
    List<Animal> fitting = BagManager::Instance().AnimalTileMapItemModels()->Items().Where(
        [&](const Animal& animal) { return !animal->Display() && rank(animal) >= 0; });
    // The rank is negated so that later entries of the list win, and the distance breaks ties.
    // With ranks 0, 2 and 2 at distances 1, 8 and 3, the keys are (0, 1), (-2, 8) and (-2, 3), so
    // the animal at distance 3 comes first.
    fitting.SortBy([&](const Animal& animal) {
        const Vector3 position = TileMapGridRoot::Instance()->EntityCellCenter(animal->TilePos());
        return std::pair(-rank(animal), Distance(position, Vector3(places.EntityPos)));
    });
    return fitting.IsEmpty() ? nullptr : fitting.First();
}

std::string DisplayZoneBlockItemModel::VirtualEntityIcon() const {
    const Ref<TileMapItemModel> target = VirtualEntityTarget();
    // With no fitting animal the icon is that of the first entry in CanDisplayEntitys, so that
    // list must not be empty.
    return target ? target->IconName()
                  : GameDataSet::Instance().GetTileMapItemData(CanDisplayEntitys().First().S)->IconName;
}

void DisplayZoneBlockItemModel::OnAnimalsChanged(Object&, const NotifyCollectionChangedEventArgs&) {
    // An occupied or locked block shows no placeholder, so a change among the animals does not
    // alter what it displays.
    if (ShowVirtualEntity()) {
        NotifyPropertyChanged("VirtualEntityIcon");
        zone->PublicNotifyPropertyChanged("AnyShowVirtualEntity");
        zone->PublicNotifyPropertyChanged("ShowIndicator");
    }
}

void DisplayZoneBlockItemModel::TryDisplayFitEntity() {
    // While an animal is on its way, the server has not yet been asked to place it, so a second
    // tap could pick another one for the same block.
    if (flyRoutine.IsRunning()) {
        return;
    }
    const Ref<TileMapItemModel> target = VirtualEntityTarget();
    if (!target) {
        return ShowToast(Localized(TranslationID::Display_noaimanimal));
    }
    target->MoveAnim(places.EntityPos, moveInSeconds);
    // The server is asked only after the move has played, which is why both use moveInSeconds. The
    // id is captured instead of the model.
    const Action arrive(
        this, [this, id = target->InstanceID()] { Server()->EntityToDisplayZone(id, OwnerDisplayZone(), Block()); });
    flyRoutine = TimeService::Instance()->StartTask(TimeService::CreateScheduledAction(arrive, moveInSeconds));
}

// Feeding

DisplayZoneBlockItemModel::DisplayZoneBlockFeedState DisplayZoneBlockItemModel::CurDisplayZoneBlockFeedState() const {
    // The order of the tests matters, as the later ones rely on the earlier ones having failed.
    // For food done at 12:05, the state is OrderDoing at 12:04. From 12:05 on it is WaitingFeed
    // while the order still names a human, and FeedDoneReward once curHuman is 0.
    if (!fields.FeedData().HasOrder()) {
        return NoOrder;
    }
    const Ref<HumanTaskViewModel> allocator = HumanTaskViewModel::Instance();
    // Tested before the done time, because an order just queued by OrderDoCommand has no done time
    // yet and would still read as NewOrder.
    if (allocator && allocator->FeedOrderDoingQueue.Contains(zone->Block(Block()))) {
        return OrderDoingQueue;
    }
    if (fields.FoodDoneTime() == NoTime) {
        return NewOrder;
    }
    if (fields.FoodDoneTime() > TimeUtility::Now()) {
        return OrderDoing;
    }
    return fields.FeedData().curHuman > 0 ? WaitingFeed : FeedDoneReward;
}

Ref<RecipeItemModel> DisplayZoneBlockItemModel::CurRecipeItemModel() const {
    const Ref<OrderViewModel> orders = OrderViewModel::Instance();
    return orders ? orders->FindRecipe(fields.FeedData().recipeID) : nullptr;
}

bool DisplayZoneBlockItemModel::EnoughRecipeMaterial() const {
    // The recipe is null while there is no order view model, and then the material counts as
    // lacking.
    return CurRecipeItemModel() && CurRecipeItemModel()->EnoughConsumeRawMaterial();
}

TimeSpan DisplayZoneBlockItemModel::RemainTimeSpan() const {
    if (fields.FoodDoneTime() != NoTime) {
        // Clamped at zero, so food that is already done does not give a negative time to the price
        // lookup.
        return std::max(fields.FoodDoneTime() - TimeUtility::Now(), TimeSpan::Zero());
    }
    // Before cooking starts, the recipe's full time stands in for the remainder, or zero if there
    // is no recipe.
    return TimeSpan::FromSeconds(CurRecipeItemModel() ? CurRecipeItemModel()->FoodTime() : 0);
}

int DisplayZoneBlockItemModel::AccelerateConsumeAmount() const {
    // The price follows the remaining time, which is why it is announced again on each tick while
    // the food cooks.
    return GameDataSet::Instance().GetAccelerateConsume(RemainTimeSpan().TotalSeconds())->Consume;
}

void DisplayZoneBlockItemModel::SetShowNewOrder(bool value) {
    if (SetProperty(showNewOrder, value, "ShowNewOrder")) {
        // ShowBubble depends on this flag, so the two names are announced together.
        NotifyPropertyChanged("ShowBubble");
    }
}

void DisplayZoneBlockItemModel::SetShowNewOrderLock(bool value) {
    showNewOrderLock = value;
    // Announced without comparing values, because the lock changes what the two properties show
    // while showNewOrder itself stays as it was.
    NotifyPropertiesChanged({"ShowNewOrder", "ShowBubble"});
}

void DisplayZoneBlockItemModel::RefreshFeedState() {
    NotifyPropertiesChanged({"CurRecipeItemModel", "EnoughRecipeMaterial"});
    // This must come before the test below, as it brings announcedState up to date.
    AnnounceFeedState();
    if (announcedState == WaitingFeed) {
        OstrelAnalyticsManager::Instance()->FoodDone(fields.FeedData().recipeID);
    }
}

void DisplayZoneBlockItemModel::AnnounceFeedState() {
    // Recording the state here keeps Tick from announcing the same change again.
    announcedState = CurDisplayZoneBlockFeedState();
    // A new announcement also lifts the lock that EndFeedCommand set, so the block takes input
    // again.
    inputLock = false;
    NotifyPropertiesChanged({"CurDisplayZoneBlockFeedState", "ShowBubble", "RemainTimeString",
                             "AccelerateConsumeAmount", "AccelerateFree"});
    FeedViewModel::Instance()->RefreshDisplayZoneBlockItemModelsShowNewOrder();
    const auto cook = BagManager::Instance().GetTileMapItemModel<HumanTileMapItemModel>(fields.FeedData().curHuman);
    // The cook is looked up by the order's curHuman and may not be found; it is released from
    // cooking only when the food is ready.
    if (cook && announcedState == WaitingFeed) {
        cook->FinishFoodOrder();
    }
}

void DisplayZoneBlockItemModel::Tick() {
    const DisplayZoneBlockFeedState state = CurDisplayZoneBlockFeedState();
    // Food gets done by the clock alone, without an event, so the change is noticed here, up to a
    // second late.
    if (state != announcedState) {
        AnnounceFeedState();
    } else if (state == OrderDoing) {
        // While the food cooks, only the countdown and its price move on; the other states have
        // nothing that needs a refresh each second.
        NotifyPropertiesChanged({"RemainTimeString", "AccelerateConsumeAmount", "AccelerateFree"});
    }
    // The kitchen's badge counts what its Orders page shows: a new order beyond the free cooks waits unseen.
    const bool canFeed = state == WaitingFeed || (state == NewOrder && ShowNewOrder() && EnoughRecipeMaterial());
    // The key is made of zone and block, so each block raises and clears its own badge without
    // touching the others.
    RedPointViewModel::Show(RedPointType::DisplayZoneCanFeed, Format("{0}_{1}", OwnerDisplayZone(), Block()), canFeed);
}

void DisplayZoneBlockItemModel::ClickBubbleCommand() {
    FeedViewModel::Instance()->OpenCommand();
    SendGuideDuring(GuideStepType::FeedAnimal_AnimalOrder1, "168");
    SendGuideDuring(GuideStepType::FeedAnimal_AnimalOrder2, "173");
}

void DisplayZoneBlockItemModel::OrderDoCommand() {
    if (CurDisplayZoneBlockFeedState() != NewOrder) {
        return;
    }
    // The panel closes before the material is checked, so the message about what is short does not
    // open on top of it.
    FeedViewModel::Instance()->CloseCommand();
    if (!EnoughRecipeMaterial()) {
        return ShowShortLarder();
    }
    // Cooking is not started here: the block only joins the queue. Announcing at once shows the
    // queued state without waiting for the next tick.
    HumanTaskViewModel::Instance()->FeedOrderDoingQueue.Add(this);
    AnnounceFeedState();
    SendGuideDuring(GuideStepType::FeedAnimal_MakeOrder2, "174");
}

void DisplayZoneBlockItemModel::ShowShortLarder() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial->InTutorialStep(GuideStepType::FeedAnimal_MakeOrder1)) {
        return CurRecipeItemModel()->SayWhatIsShort();
    }
    // The first order is taught with the larder short: the box sends the player to the crop.
    OstrelAnalyticsManager::Instance()->SendGuide("169");
    FindCropViewModel::Instance()->Open(CurRecipeItemModel(), [](MessageBoxResult result) {
        const Ref<TutorialManager> tutorial = TutorialManager::Instance();
        if (tutorial->InTutorialStage(ConditionTutorialStage::FeedAnimal)) {
            OstrelAnalyticsManager::Instance()->SendGuide("170");
        }
        // Left by the back key rather than by its button: the way to the crop comes next all the same.
        if (result != MessageBoxResult::Yes) {
            tutorial->PassStep(GuideStepType::FeedAnimal_FindBananaCropButton);
        }
    });
}

void DisplayZoneBlockItemModel::AccelerateCommand() {
    if (CurDisplayZoneBlockFeedState() != OrderDoing) {
        return;
    }
    FeedViewModel::Instance()->CloseCommand();
    const int64_t cookID = fields.FeedData().curHuman;
    // A free speed-up goes straight to the server; otherwise the panel opens with the done time
    // and the cook.
    if (AccelerateFree()) {
        SendGuideDuring(GuideStepType::FeedAnimal_OrderAccelerate, "175");
        Server()->AccelerateHumanTask(cookID, HumanTaskType::FeedOrderDoing);
    } else {
        AccelerateViewModel::Instance()->OpenHumanTaskAccelerate(fields.FoodDoneTime(), cookID,
                                                                 HumanTaskType::FeedOrderDoing);
    }
}

void DisplayZoneBlockItemModel::FeedCommand() {
    if (CurDisplayZoneBlockFeedState() != WaitingFeed) {
        return;
    }
    SendGuideDuring(GuideStepType::FeedAnimal_Feed, "176");
    FeedViewModel::Instance()->CloseCommand();
    // The block enters the feed queue before the server is told to start the task, and the dish
    // that flies below is only for show.
    HumanTaskViewModel::Instance()->FeedQueue.Add(this);
    Server()->StartHumanTask(Block(), OwnerDisplayZone(), fields.FeedData().curHuman, HumanTaskType::Feed);

    const UIEffectData& effects = CustomProjectSetting::Config().uiEffectData;
    const Ref<SceneObject> dish = effects.feedFoodFlyTemplate->Instantiate(FeedPoint());
    const Vector3 bowl = places.EntityPos;
    dish->FindInChildren<DataContext>()->SetSource(CurRecipeItemModel());
    // The splash appears when the dish lands. Its template and the position are captured by value,
    // since the callback runs after this method has returned.
    dish->Find<ViewFlyItem>()->StartFlying(nullptr, {0, effects.feedFoodFlyHight, 0}, FeedPoint(), bowl,
                                           [splash = effects.feedFlyEndTemplate, bowl] { splash->Instantiate(bowl); });
    GameAudioManager::Play(AudioName::FeedFoodFly);
    OstrelAnalyticsManager::Instance()->FeedFood(fields.FeedData().recipeID,
                                                 curTileMapItemModel ? curTileMapItemModel->ItemID() : "");
}

void DisplayZoneBlockItemModel::EndFeedCommand() {
    // The lock covers the time between the request and the reply, during which the state still
    // reads FeedDoneReward and a second tap would drop the rewards again.
    if (inputLock || CurDisplayZoneBlockFeedState() != FeedDoneReward) {
        return;
    }
    if (!CurRecipeItemModel()) {
        return Log::Warning("The order of {0} names no recipe", fields.Key());
    }
    const List<Reward>& rewards = CurRecipeItemModel()->RecipeFoodData()->Rewards;
    const std::optional<List<Vec2PosInt>> cells =
        FindCells(rewards, TileMapGridRoot::Instance()->EntityCell(FeedPoint()));
    // Checked before anything is closed, dropped or sent, so on a full map the order stays as it
    // is and the player can try again.
    if (!cells) {
        return ShowToast(Localized(TranslationID::Hint_NotEnoughEmptyPos));
    }
    FeedViewModel::Instance()->CloseCommand();

    List<Ref<PoolReawrd>> drops;
    for (const Reward& reward : rewards) {
        drops.Add(New<PoolReawrdItemModel>(reward.ItemType, reward.ItemID, reward.Amount)->NestMessage());
        // Only Healthy rewards fly to the counter; the others pass 0. Two map items and 3 points
        // of a Healthy reward need two cells and send 3 to the counter.
        FlyToCounter(FeedPoint(), UIItemFlyManager::TargetType::HealtyValue,
                     IsHealthyValue(reward) ? reward.Amount : 0);
    }
    DropEffectController::Instance()->Drop(places.EntityPos, drops, OrderedSet(*cells),
                                           TileMapItemViewModel::ReserveCells(*cells));
    // The server gets the same cells that were reserved for the drop, so that the items end up
    // where the effect shows them landing.
    Server()->EndDisplayZoneBlockFeed(OwnerDisplayZone(), Block(), OrderedSet(*cells));
    inputLock = true;
    SendGuideDuring(GuideStepType::FeedAnimal_FeedDone, "177");
}

void DisplayZoneBlockItemModel::OnFeedEnded(const std::string& zoneID, int block, CellSet, InventoryResult) {
    // The reply reaches every registered block. Block numbers repeat from zone to zone, so both
    // the zone and the number have to match.
    if (zoneID == OwnerDisplayZone() && block == Block()) {
        inputLock = false;
        TileMapItemViewModel::Instance()->UpdateNpcCount();
    }
}

} // namespace ostrel
