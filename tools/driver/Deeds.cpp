#include "Deeds.h"

#include "Hand.h"
#include "MapSight.h"
#include "Sight.h"
#include "client/panels/PlayerCharacter.h"
#include "client/panels/missions/DailyMissionItemModel.h"
#include "client/panels/shop/AdvertisementItemModel.h"
#include "client/panels/shop/ShopItemModel.h"
#include "client/panels/tourists/TouristViewModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/tilemap/OstrelLockFog.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/LockFogItemModel.h"
#include "client/world/items/PanTileMapItemModel.h"
#include "client/world/items/TileMapItemModel.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "client/zoo/HumanTaskViewModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "engine/input/Collider.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Scene.h"
#include "framework/binding/BindingUtility.h"
#include "framework/binding/DataContext.h"

namespace ostrel::driver {

namespace {

/// Game seconds before an item that something covered is tried again.
constexpr double coveredTime = 60;
/// Game seconds that a box takes to open.
constexpr double openingTime = 2;

/// Where a deed's item stands, or the cell that it names without an item; none when its item has gone.
std::optional<Vec2PosInt> CellOf(const Deed& deed) {
    if (deed.item == NoInstance) {
        return deed.cell;
    }
    const Ref<TileMapItem> item = Known().inventory->TileMapItems().Get(deed.item);
    return item ? std::optional(item->TilePos()) : std::nullopt;
}

/// An enclosure's repair can wait for a lesson, which unlocks it.
bool CanBeMended(const std::string& zoneID) {
    const Ref<DisplayZoneItemModel> zone = GameStateManager::Instance().GetDisplayZoneItemModel(zoneID);
    return zone && !(zone->lock1To2Fix && zone->ExpandLevel() == 1);
}

bool IsInBubble(const SceneObject& object) {
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        if (above->Name().ends_with("Info")) {
            return true;
        }
    }
    return false;
}

/// Whether the object is in the bubble that shows this model.
bool IsInBubbleOf(const SceneObject& object, const Object& model) {
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        const Ref<DataContext> context = above->Find<DataContext>();
        if (context && context->Source().Get() == &model) {
            return IsInBubble(*above);
        }
    }
    return false;
}

/// The middle of its cell, or else a part of it that shows, as a person would take an item half hidden behind a
/// building; none when nothing of it can be touched.
std::optional<Vector2> PointOnItem(int64_t item, Vec2PosInt cell) {
    const Ref<TileMapItemModel> model = BagManager::Instance().GetTileMapItemModel(item);
    const Ref<OstrelTileMapEntity> entity = model ? model->OstrelTileMapEntity() : nullptr;
    if (!entity) {
        return std::nullopt;
    }
    const auto isOnIt = [&](Vector2 point) {
        const Ref<SceneObject> hit = PointerDispatcher::Instance().ObjectAt(point);
        return hit && hit->IsWithin(entity->Node());
    };
    if (isOnIt(PointOfCell(cell))) {
        return PointOfCell(cell);
    }
    // The top first, which a building in front leaves free most often, then the sides and the foot.
    constexpr Vector2 shares[] = {{0.5f, 0.8f}, {0.3f, 0.7f}, {0.7f, 0.7f}, {0.5f, 0.95f},
                                  {0.1f, 0.5f}, {0.9f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.05f}};
    for (const Ref<Collider>& collider : entity->Node().FindAllInChildren<Collider>()) {
        for (const Vector2 share : shares) {
            if (const Vector2 point = ToScreen(collider->Node(), collider->Bounds().PointAt(share)); isOnIt(point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

/// A tap on bare ground near the cell, which closes whatever bubbles are open.
bool TapBareGround(Game& game, Vec2PosInt near) {
    const Ref<TileMapGridRoot> map = TileMapGridRoot::Instance();
    constexpr int reach = 4;
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            const Vector2 point = PointOfCell(near + Vec2PosInt(dx, dy));
            const Ref<SceneObject> hit = PointerDispatcher::Instance().ObjectAt(point);
            if (hit && FindHandlerObject<IClickHandler>(hit) == &map->Node()) {
                Tap(game, point);
                game.RunFor(0.5);
                return true;
            }
        }
    }
    return false;
}

bool CanReach(std::string_view path) {
    return FindObjects(path).Any([](const Ref<SceneObject>& object) { return ReachOf(*object).has_value(); });
}

bool AwaitBox(Game& game, std::string_view name) {
    return game.RunUntil([&] { return MessageBoxManager::Instance()->CurrentOpenMSG() == name; }, openingTime);
}

/// The button of that name in the row that shows the model which `isMeant` picks, read from what the row shows.
template <class Model>
bool TapInRow(Game& game, std::string_view path, const std::function<bool(const Model&)>& isMeant) {
    for (const Ref<SceneObject>& button : FindObjects(path)) {
        const Ref<IDataContext> context = BindingUtility::FindDataContext(*button);
        const Ref<Model> model = context ? Cast<Model>(context->Source()) : nullptr;
        if (model && isMeant(*model) && TapIfReachable(game, *button)) {
            game.RunFor(0.5);
            return true;
        }
    }
    return false;
}

bool IsBlockOf(const Deed& deed, const DisplayZoneBlockItemModel& block) {
    return block.OwnerDisplayZone() == deed.zoneID && block.Block() == deed.block;
}

/// The block shows a balloon, or the menu has a kitchen: a lesson may hide both.
bool CanFeed(const Deed& deed) {
    for (const Ref<SceneObject>& balloon : FindObjects("Place/Feeding")) {
        const Ref<IDataContext> context = BindingUtility::FindDataContext(*balloon);
        const Ref<DisplayZoneBlockItemModel> block =
            context ? Cast<DisplayZoneBlockItemModel>(context->Source()) : nullptr;
        if (block && IsBlockOf(deed, *block)) {
            return true;
        }
    }
    return CanReach("Buttons/Feed/Place/Button");
}

/// The keepers' counter shows one free to send, and the bubble does not already say that one is on the way.
bool CanSendKeeper(const Deed& deed) {
    const Ref<HumanTaskViewModel> tasks = HumanTaskViewModel::Instance();
    if (!tasks || !tasks->NearFreeHuman(Vector3(), HumanCatgory::Administrator)) {
        return false;
    }
    const bool isOnTheWay =
        BagManager::Instance().HumanTileMapItemModels()->Items().Any([&](const Ref<HumanTileMapItemModel>& keeper) {
            const std::optional<HumanTask> task = tasks->HuamnHaveTask(keeper->InstanceID());
            return task && task->humanTaskType == deed.job &&
                   (deed.item != NoInstance ? task->taskItemInstanceID == deed.item : task->taskItemID == deed.zoneID);
        });
    if (isOnTheWay) {
        return false;
    }
    if (deed.item == NoInstance) {
        return std::ranges::none_of(tasks->FixDisplayZoneQueue, [&](const Ref<DisplayZoneItemModel>& zone) {
            return zone->ItemID() == deed.zoneID;
        });
    }
    const Ref<TileMapItemModel> item = BagManager::Instance().GetTileMapItemModel(deed.item);
    return !item || !HumanTaskViewModel::IsQueued(*item, deed.job);
}

Ref<LockFogItemModel> FogOf(const std::string& fogID) {
    return GameStateManager::Instance().LockFogItemModels()->Items().FirstWhere(
        [&](const Ref<LockFogItemModel>& fog) { return fog->ItemID() == fogID; });
}

/// A tap on the cloud where its hand points, and then its bubble's button.
bool LiftFog(Game& game, const std::string& fogID) {
    const Ref<LockFogItemModel> fog = FogOf(fogID);
    const Ref<OstrelLockFog> clouds = fog ? fog->OstrelLockFog() : nullptr;
    const Ref<SceneObject> middle = clouds ? clouds->uiRoot : nullptr;
    if (!middle) {
        return false;
    }
    BringCellsIntoView(fog->Blocks());
    Tap(game, ToScreen(*middle, middle->Position()));
    game.RunFor(0.5);
    return PressInBubble(game, {"Unlock"});
}

bool ClaimDaily(Game& game, int missionID) {
    if (!TapFirstReachable(game, "Daily/Button") || !AwaitBox(game, "DailyMissionMessageBox")) {
        return false;
    }
    game.RunFor(0.5);
    return TapInRow<DailyMissionItemModel>(
        game, "Card/Claim", [&](const DailyMissionItemModel& row) { return row.MissionID() == missionID; });
}

/// Hearts come from the heart shop beside the hearts' counter: the day's free ones from its offer row, a round of
/// them from the row that sells it.
bool GetHearts(Game& game, const Deed& deed) {
    if (!TapFirstReachable(game, "HeartExtras/Shop/AddHearts") || !AwaitBox(game, "HeartShopMessageBox")) {
        return false;
    }
    game.RunFor(0.5);
    if (deed.what == "ViewAd") {
        const auto isTheDaysGift = [](const ShopItemModel& row) {
            return row.Advertisement() && row.Advertisement()->Category() == AdCategory::DailyFreeHeart;
        };
        // The row may show the wait as it was until its clock has ticked once.
        game.RunUntil([] { return CanReach("Offer/Take"); }, openingTime);
        return TapInRow<ShopItemModel>(game, "Offer/Take", isTheDaysGift);
    }
    return TapInRow<ShopItemModel>(
        game, "Card/Buy", [](const ShopItemModel& row) { return row.ShopItemID() == SensiblePlay::heartRound; });
}

/// The spade is carried onto the item, and the question answered yes.
bool ThrowAway(Game& game, Vec2PosInt cell) {
    const List<Ref<SceneObject>> spades = FindObjects("RemoveTool");
    const std::optional<Vector2> from = spades.IsEmpty() ? std::nullopt : ReachOf(*spades.First());
    if (!from) {
        return false;
    }
    BringCellsIntoView({cell});
    Drag(game, *from, PointOfCell(cell));
    if (!AwaitBox(game, "RemoveEntityMessageBox")) {
        return false;
    }
    game.RunFor(0.5);
    return TapFirstReachable(game, "RemoveEntityMessageBox/Yes");
}

} // namespace

bool TapFirstReachable(Game& game, std::string_view path) {
    return FindObjects(path).Any([&](const Ref<SceneObject>& object) { return TapIfReachable(game, *object); });
}

Documents Known() {
    return {PlayerCharacter::Instance().PlayerMsg(), BagManager::Instance().InventoryMsg(),
            GameStateManager::Instance().StateMsg()};
}

bool PressInBubble(Game& game, std::initializer_list<std::string_view> names, const Object* owner) {
    for (const std::string_view name : names) {
        std::optional<Vector2> point;
        std::string path;
        Scene::Instance().Root().Walk(Inactive::Skip, [&](const SceneObject& object) {
            const bool isInTheBubble = owner ? IsInBubbleOf(object, *owner) : IsInBubble(object);
            if (!point && object.Name() == name && isInTheBubble) {
                point = ReachOf(object);
                path = PathOf(object);
            }
        });
        if (point) {
            Log::Info("The player presses {0}", path);
            Tap(game, *point);
            game.RunFor(0.5);
            return true;
        }
    }
    return false;
}

bool Doer::CanDo(const Deed& deed) const {
    if (IsLeftAlone(deed)) {
        return false;
    }
    switch (deed.kind) {
    case Deed::Kind::Tap:
    case Deed::Kind::Drag:
        // The booth shows nothing to a tap until its first visit has been shown, and closes by itself once the
        // visitors have gone.
        if (deed.what == "AnteroomClose" ||
            (deed.what == "AnteroomOpen" && !TouristViewModel::Instance()->SystemUnlock())) {
            return false;
        }
        return CellOf(deed).has_value();
    case Deed::Kind::Send:
        if (deed.job == HumanTaskType::Feed || deed.job == HumanTaskType::FeedOrderDoing) {
            return CanFeed(deed);
        }
        if (!CanSendKeeper(deed)) {
            return false;
        }
        if (deed.job == HumanTaskType::FixedDisplayZone) {
            return CanBeMended(deed.zoneID);
        }
        return deed.item != NoInstance && CellOf(deed).has_value();
    case Deed::Kind::Mission:
        // The story's boxes are answered before any deed.
        return false;
    case Deed::Kind::Menu:
        break;
    }
    if (deed.what == "ClaimDailyMission") {
        return CanReach("Daily/Button");
    }
    if (deed.what == "UnlockTileMap") {
        return FogOf(deed.zoneID) != nullptr;
    }
    if (deed.what == "ViewAd" || deed.what == "BuyShopItem") {
        return CanReach("HeartExtras/Shop/AddHearts");
    }
    if (deed.what == "RemoveEntity") {
        return CanReach("RemoveTool") && CellOf(deed).has_value();
    }
    return deed.what == "EndDisplayZoneBlockFeed" && CanFeed(deed);
}

bool Doer::Do(Game& game, const Deed& deed) {
    Log::Info("The player's next deed is {0} {1} {2} at {3} {4}", deed.what, EnumName(deed.job), deed.item,
              CellOf(deed).value_or(deed.cell).ToString(), deed.zoneID);
    if (deed.what == "EndDisplayZoneBlockFeed" || deed.job == HumanTaskType::Feed ||
        deed.job == HumanTaskType::FeedOrderDoing) {
        return FeedBlock(game, deed);
    }
    if (deed.what == "ClaimDailyMission") {
        return ClaimDaily(game, deed.missionID);
    }
    if (deed.what == "UnlockTileMap") {
        return LiftFog(game, deed.zoneID);
    }
    if (deed.what == "ViewAd" || deed.what == "BuyShopItem") {
        return GetHearts(game, deed);
    }
    if (deed.what == "RemoveEntity") {
        return ThrowAway(game, CellOf(deed).value());
    }
    if (deed.what == "StartPanOrder" || deed.what == "EndPanOrder") {
        return UseStove(game, deed);
    }
    return DoOnMap(game, deed);
}

/// Taps and drags of items, and keepers sent from the bubble of an item or an enclosure.
bool Doer::DoOnMap(Game& game, const Deed& deed) {
    const Vec2PosInt from = CellOf(deed).value();
    BringCellsIntoView(deed.kind == Deed::Kind::Drag ? List<Vec2PosInt>{from, deed.cell} : List<Vec2PosInt>{from});
    const auto pointOnTarget = [&] {
        return deed.item != NoInstance ? PointOnItem(deed.item, from) : std::optional(PointOfCell(from));
    };
    std::optional<Vector2> point = pointOnTarget();
    Ref<SceneObject> cover = PointerDispatcher::Instance().ObjectAt(PointOfCell(from));
    const Ref<TileMapItemModel> model =
        deed.item != NoInstance ? BagManager::Instance().GetTileMapItemModel(deed.item) : nullptr;
    // Another item's bubble, left open, is closed by a tap on bare ground.
    if (!point && cover && IsInBubble(*cover) && !(model && IsInBubbleOf(*cover, *model)) &&
        TapBareGround(game, from)) {
        point = pointOnTarget();
        cover = PointerDispatcher::Instance().ObjectAt(PointOfCell(from));
    }
    // Its own bubble, left open, may stand in front of it: the keeper is sent from there.
    if (!point && deed.kind == Deed::Kind::Send && cover && model && IsInBubbleOf(*cover, *model)) {
        if (PressInBubble(game, {"Start"}, model.Get())) {
            return true;
        }
        LeaveAlone(deed);
        return false;
    }
    // A keeper at work, a bubble or a building may stand in front of it; a person goes for something else meanwhile.
    if (!point) {
        Log::Info("The item at {0} is covered by {1}", from.ToString(), cover ? PathOf(*cover) : "nothing");
        LeaveAlone(deed);
        return false;
    }
    if (deed.kind == Deed::Kind::Drag) {
        Drag(game, *point, PointOfCell(deed.cell));
        game.RunFor(0.5);
        return true;
    }
    Tap(game, *point);
    game.RunFor(0.5);
    // Another item on the same spot may take the tap: only the target's own bubble will do.
    const Ref<Object> target =
        model ? Ref<Object>(model) : Ref<Object>(GameStateManager::Instance().GetDisplayZoneItemModel(deed.zoneID));
    const bool isBubbleDeed = deed.kind == Deed::Kind::Send || deed.what == "EndFixedDisplayZone";
    if (isBubbleDeed && !PressInBubble(game, {deed.kind == Deed::Kind::Send ? "Start" : "Open"}, target.Get())) {
        Log::Info("The bubble at {0} offers no way to it", from.ToString());
        LeaveAlone(deed);
    }
    return true;
}

namespace {

/// What a hand goes for: an item, or else the cell of an enclosure's block.
std::string TargetOf(const Deed& deed) {
    return deed.item != NoInstance ? Format("{0}", deed.item)
                                   : Format("{0}/{1}/{2}", deed.zoneID, deed.block, deed.cell.ToString());
}

} // namespace

/// A tap on the stove opens the stove's box, whose row for that stove cooks its order or serves what it made; a
/// dish that is done may also be served by the tap itself.
bool Doer::UseStove(Game& game, const Deed& deed) {
    if (!DoOnMap(game, deed) || !AwaitBox(game, "OrderMessageBox")) {
        return true;
    }
    game.RunFor(0.5);
    const std::string_view button = deed.what == "StartPanOrder" ? "Pan/Cook" : "Pan/Serve";
    if (!TapInRow<PanTileMapItemModel>(game, button,
                                       [&](const PanTileMapItemModel& pan) { return pan.InstanceID() == deed.item; })) {
        Log::Info("The stove's box offers no way to it");
        LeaveAlone(deed);
    }
    return true;
}

void Doer::LeaveAlone(const Deed& deed) {
    covered[TargetOf(deed)] = App().Now() + TimeSpan::FromSeconds(coveredTime);
}

bool Doer::IsLeftAlone(const Deed& deed) const {
    const std::string target = TargetOf(deed);
    return covered.Contains(target) && App().Now() < covered.Get(target);
}

/// An animal's order is made, served and thanked for in the kitchen, which its balloon or the menu opens; a dish
/// that is ready is served by a tap on any balloon, and the thanks are also taken from the balloon itself.
bool Doer::FeedBlock(Game& game, const Deed& deed) {
    const auto isTheBlock = [&](const DisplayZoneBlockItemModel& block) { return IsBlockOf(deed, block); };
    BringCellsIntoView({deed.cell});
    if (deed.what == "EndDisplayZoneBlockFeed" &&
        TapInRow<DisplayZoneBlockItemModel>(game, "Feeding/Reward", isTheBlock)) {
        return true;
    }
    const bool isOpened = TapInRow<DisplayZoneBlockItemModel>(game, "Feeding/Order", isTheBlock) ||
                          TapInRow<DisplayZoneBlockItemModel>(game, "Feeding/Cooking", isTheBlock) ||
                          TapFirstReachable(game, "Buttons/Feed/Place/Button");
    if (!isOpened || deed.job == HumanTaskType::Feed) {
        return isOpened;
    }
    if (!AwaitBox(game, "FeedMessageBox")) {
        Log::Info("The kitchen did not open");
        return true;
    }
    game.RunFor(0.5);
    return TapInRow<DisplayZoneBlockItemModel>(game, deed.what == "EndDisplayZoneBlockFeed" ? "Take" : "Cook",
                                               isTheBlock);
}

} // namespace ostrel::driver
