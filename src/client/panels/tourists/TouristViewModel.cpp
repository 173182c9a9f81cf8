/*
 * Runs the visits of tourists: the box that announces one, the wave of walkers and the vehicle's
 * drive at the end. OpenCommand shows the box and starts loading figures ahead of time;
 * InvokeNewTouristQueue then fills touristCache and templateCache through AddZoneTourists and
 * AddStoryTourists, makes the walkers and lets them in. The wave's settings lie in the shared
 * NavHuman wave, so they are written before a walker is initialised. When the wave completes, or
 * nobody came, OnVistDone starts DriveOff, which finally runs the caller's onVisitDone.
 */
#include "client/panels/tourists/TouristViewModel.h"

#include "client/panels/PlayerCharacter.h"
#include "client/panels/mail/MailFriendItemModel.h"
#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/NavHuman.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tilemap/VehicleMoveControl.h"
#include "client/tutorial/TutorialControllers.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/MapFeedback.h"
#include "client/world/items/AnteroomTileMapItemModel.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "engine/core/Reflect.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "framework/binding/RelayCommand.h"
#include "framework/dispatch/UpdateMono.h"
#include "framework/utility/ArrayExtention.h"
#include "server/link/ClientService.h"
#include "server/state/TimeService.h"

namespace ostrel {

namespace {

// One key for registering and unregistering the countdown; the box's callback, CloseCommand and
// Release all stop the same update through it.
constexpr std::string_view notifyKey = "TouristViewModelNotifyRemainTime";

} // namespace

OSTREL_REFLECT(TouristViewModel) {
    OSTREL_READ_ONLY(CurAnteroomTileMapItemModel, TouristItemModels, NewVister, SystemUnlock, ShowNewVister);
    OSTREL_COMMANDS(OpenCommand, CloseCommand);
}

void TouristViewModel::Initialize() {
    const List<Ref<AnteroomTileMapItemModel>>& anterooms = BagManager::Instance().AnteroomTileMapItemModels()->Items();
    // Just the first anteroom is followed. Without one the pointer stays null, which the later
    // methods check for.
    curAnteroomTileMapItemModel = anterooms.IsEmpty() ? nullptr : anterooms.First();
    if (curAnteroomTileMapItemModel) {
        curAnteroomTileMapItemModel->RefreshTotalTourist();
        curAnteroomTileMapItemModel->PropertyChanged.Add(this, &Self::OnAnteroomChanged);
    }
    // The flag reply matters only while the system is locked, so a player who has already unlocked
    // it gets no handler.
    if (!SystemUnlock()) {
        ClientService::Instance().ReplySetTutorialFlagEvent.Add(this, &Self::OnTutorialFlag);
    }
}

void TouristViewModel::Release() {
    if (curAnteroomTileMapItemModel) {
        curAnteroomTileMapItemModel->PropertyChanged.Remove(this, &Self::OnAnteroomChanged);
    }
    ClientService::Instance().ReplySetTutorialFlagEvent.Remove(this, &Self::OnTutorialFlag);
    UpdateMono::UnRegisterUpdate(notifyKey);
}

bool TouristViewModel::NewVister() const {
    return curAnteroomTileMapItemModel &&
           curAnteroomTileMapItemModel->CurAnteroomState() == AnteroomTileMapItemModel::AnteroomState::Normal;
}

bool TouristViewModel::SystemUnlock() const {
    // The lesson itself counts as unlocked, because its stage is not complete until it ends and
    // the player needs the box during it.
    return TouristVisitTutorialController::inTutorial ||
           TutorialManager::Instance()->CheckConditionStageStateComplete(ConditionTutorialStage::TouristVisit);
}

void TouristViewModel::OnAnteroomChanged(Object&, PropertyName name) {
    if (name == "CurAnteroomState") {
        NotifyPropertiesChanged({"NewVister", "ShowNewVister"});
    }
}

void TouristViewModel::OnTutorialFlag(MissionResult, uint64_t) {
    NotifyPropertiesChanged({"SystemUnlock", "ShowNewVister"});
    // Listening ends with the first reply that finds the system unlocked; earlier ones may concern
    // other lessons.
    if (SystemUnlock()) {
        ClientService::Instance().ReplySetTutorialFlagEvent.Remove(this, &Self::OnTutorialFlag);
    }
}

// The box

void TouristViewModel::OpenCommand() {
    const Ref<AnteroomTileMapItemModel>& anteroom = curAnteroomTileMapItemModel;
    // Without a next visit there is nothing to count down to, so the box stays shut without a
    // word. A used-up count, by contrast, gets a toast.
    if (!SystemUnlock() || !anteroom || anteroom->NextVisit() == NoTime) {
        return;
    }
    if (anteroom->RemainCount() == 0) {
        return ShowToast(Localized(TranslationID::YK_nomoretime));
    }
    // However the box is closed, the countdown in it stops.
    const auto stopNotifying = [](MessageBoxResult) { UpdateMono::UnRegisterUpdate(notifyKey); };
    MessageBoxManager::Instance()->Open(MainMenuStateName::VisitorMessageBox, {.resultCallback = stopNotifying});
    UpdateMono::RegisterUpdate(notifyKey, {this, &Self::NotifyRemainTime}, TimeSpan::FromSeconds(1));
    // Opening the box again stops the earlier load first, so that two do not run side by side.
    figureLoad.Stop();
    figureLoad = TimeService::Instance()->StartTask(this, LoadFigures());
}

List<std::string> TouristViewModel::FiguresThatMayCome() const {
    // A set, because several tourists may share a figure and a tourist may be listed in several
    // blocks; each path is then loaded once.
    OrderedSet<std::string> paths;
    const auto add = [&](std::string_view itemID) {
        if (const Row<NormalTouristData> row = GameDataSet::Instance().GetNormalTouristData(itemID)) {
            paths.Add(std::string(TouristFolder) + row->Template);
        }
    };
    for (const Ref<DisplayZoneItemModel>& zone : GameStateManager::Instance().DisplayZoneItemModels()->Items()) {
        // Blocks count from 1, and the expand level says how many are open: level 2 looks at
        // blocks 1 and 2, level 0 at none. AddZoneTourists uses the same bounds, so what is loaded
        // here matches what may be drawn there.
        for (int number = 1; number <= std::min(zone->ExpandLevel(), DisplayZoneItemModel::BlockCount); ++number) {
            const Ref<DisplayZoneBlockItemModel> block = zone->Block(number);
            if (block && block->TouristCount() > 0) {
                for (const std::string& itemID : block->Tourists()) {
                    add(itemID);
                }
            }
        }
    }
    for (const auto& [itemID, story] : GameDataSet::Instance().storyTouristDataDictionary) {
        // Chance is left out here: an unlocked story tourist may come, so the figure is made ready
        // even if the draw later goes against it.
        if (GetStoryTouristUnlock(itemID)) {
            add(itemID);
        }
    }
    return paths.ToList();
}

Routine TouristViewModel::LoadFigures() {
    // A figure is loaded once and kept, so the frame that lets the wave in only copies those it draws.
    for (const std::string& path : FiguresThatMayCome()) {
        // Waiting before each load spreads the work to one figure a frame and keeps it out of the
        // frame that opens the box.
        co_await NextFrame();
        if (Resources::Instance().Exists(path)) {
            Resources::Instance().Load<SceneObject>(path);
        }
    }
}

void TouristViewModel::CloseCommand() {
    MessageBoxManager& boxes = *MessageBoxManager::Instance();
    // A visit may also be let in without the box, which is then not even loaded.
    if (boxes.GetMessageBoxItem(MainMenuStateName::VisitorMessageBox)) {
        boxes.Close(MainMenuStateName::VisitorMessageBox, true, MessageBoxResult::Cancel);
    }
    // Needed for the path without a box, where no result callback runs to stop the countdown.
    UpdateMono::UnRegisterUpdate(notifyKey);
}

void TouristViewModel::NotifyRemainTime() {
    if (curAnteroomTileMapItemModel) {
        curAnteroomTileMapItemModel->NotifyRemainTime();
    }
}

// The wave

void TouristViewModel::InvokeNewTouristQueue(float visitTotalTime, int totalGold, Range touristInterval,
                                             Action onTouristBack, Action onVisitDone) {
    NavHuman::Wave& wave = NavHuman::Shared();
    wave.visitTotalTime = visitTotalTime;
    wave.totalGold = totalGold;
    wave.touristInterval = touristInterval;
    wave.onTouristBack = onTouristBack;
    // A finished wave ends in OnVistDone, while the caller's own callback waits in the member
    // until the vehicle has driven off.
    wave.onComplete = Action(this, &Self::OnVistDone);
    this->onVisitDone = std::move(onVisitDone);

    AddZoneTourists();
    AddStoryTourists();

    TileMapGridRoot& map = *TileMapGridRoot::Instance();
    List<Ref<TouristItemModel>> waiting;
    for (const auto& [row, count] : touristCache) {
        // Find returns a pointer, null when the template was not loaded; the inner loop then makes
        // no copies.
        const Ref<SceneObject>* figure = templateCache.Find(row->Template);
        for (int made = 0; figure && made < count; ++made) {
            const Ref<SceneObject> copy =
                (*figure)->Instantiate(map.GetRandomTouristBornPos(), map.entityObjRoot.Get());
            // The walker is looked for among inactive children too, as the copy may hold it
            // switched off.
            const Ref<NavHuman> walker = copy->FindInChildren<NavHuman>(Inactive::Include);
            const Ref<TouristItemModel> tourist = New<TouristItemModel>(row->ItemID, walker);
            touristItemModels->Add(tourist);
            waiting.Add(tourist);
        }
    }
    if (waiting.IsEmpty()) {
        // Nobody came: the visit that the server has opened is closed at once.
        Log::Warning("A visit without tourists");
        // The shared wave must not keep callbacks of a visit that is already over. The caller's
        // onTouristBack is still at hand as the parameter, and is called once in place of the
        // walkers.
        wave.onComplete = {};
        wave.onTouristBack = {};
        if (onTouristBack) {
            onTouristBack();
        }
        ClearTourist();
        // Takes the same way out as a full wave, so the vehicle still leaves and the caller still
        // hears that the visit is done.
        OnVistDone();
        PlayerCharacter::Instance().SetVisitGoldCache(0);
        return;
    }
    // They come ashore in a random order.
    while (!waiting.IsEmpty()) {
        // With three waiting, the draw is among 3, then 2, then 1. Removing the drawn one means
        // that each tourist is initialised exactly once.
        const int next = App().Rng().Range(0, waiting.Count());
        waiting[next]->InitNavHuman();
        waiting.RemoveAt(next);
    }
    TimeService::Instance()->StartTask(this, DoorEffect(CustomProjectSetting::Config().touristData.doorEffectTime));
}

void TouristViewModel::AddZoneTourists() {
    for (const Ref<DisplayZoneItemModel>& zone : GameStateManager::Instance().DisplayZoneItemModels()->Items()) {
        for (int number = 1; number <= std::min(zone->ExpandLevel(), DisplayZoneItemModel::BlockCount); ++number) {
            const Ref<DisplayZoneBlockItemModel> block = zone->Block(number);
            if (!block || block->TouristCount() <= 0) {
                continue;
            }
            // A random pick needs at least one entry, so a block with a count but no list is
            // passed over.
            if (block->Tourists().IsEmpty()) {
                Log::Warning("{0} block {1} has no tourists to draw", zone->ItemID(), number);
                continue;
            }
            // Draws with replacement: a count of 3 over tourists A and B may give A, B, A, which
            // leaves A at 2 and B at 1 in touristCache. A draw whose row is missing is not
            // repeated, so fewer may come than the count says.
            for (int drawn = 0; drawn < block->TouristCount(); ++drawn) {
                if (const Row<NormalTouristData> row =
                        GameDataSet::Instance().GetNormalTouristData(ArrayExtention::RandomObject(block->Tourists()))) {
                    AddTourist(row, 1);
                }
            }
        }
    }
}

void TouristViewModel::AddStoryTourists() {
    for (const auto& [itemID, story] : GameDataSet::Instance().storyTouristDataDictionary) {
        if (!GetStoryTouristUnlock(itemID)) {
            continue;
        }
        // The first visit after unlocking is certain; later ones depend on the ratio. At 0.3, a
        // draw of 0.25 brings the tourist and 0.4 does not.
        const float chance = GetStoryTouristComing(itemID) ? story->ReplaceRatio : 1;
        if (App().Rng().NextFloat() > chance) {
            continue;
        }
        if (const Row<NormalTouristData> row = GameDataSet::Instance().GetNormalTouristData(itemID)) {
            AddTourist(row, 1);
            SetStoryTouristComing(itemID);
        }
    }
}

void TouristViewModel::AddTourist(const Row<NormalTouristData>& row, int amount) {
    // The figure is cached by template, so rows that share one load it once. A row without a
    // figure returns before it is counted, which keeps walkers from being made without a template.
    if (!templateCache.Find(row->Template)) {
        const std::string path = std::string(TouristFolder) + row->Template;
        if (!Resources::Instance().Exists(path)) {
            return Log::Warning("The tourist {0} has no figure {1}", row->ItemID, path);
        }
        templateCache.Add(row->Template, Resources::Instance().Load<SceneObject>(path));
    }
    // A new row starts from zero, and the same row drawn in another block adds to its count.
    touristCache[row] += amount;
}

void TouristViewModel::ClearTourist() {
    touristCache.Clear();
    templateCache.Clear();
}

Routine TouristViewModel::DoorEffect(float delay) {
    co_await RealSeconds(delay);
    // Where the template says: at the gate.
    if (const Ref<SceneObject> effect = CustomProjectSetting::Config().particleData.doorEffect) {
        effect->Instantiate();
    }
    GameAudioManager::Play(AudioName::ZooGetBoomBoomBoom);
}

void TouristViewModel::OnVistDone() {
    // Driving off takes many frames, so it runs as a task and the caller returns at once.
    TimeService::Instance()->StartTask(this, DriveOff());
}

Routine TouristViewModel::DriveOff() {
    Ref<VehicleMoveControl> vehicle = VehicleMoveControl::Instance();
    // Moves the vehicle along by each frame's time until it reaches the end: from 0 to a MaxTime
    // of 2, steps of 0.5 take four frames.
    while (vehicle && vehicle->Time() < vehicle->MaxTime()) {
        vehicle->SetTime(vehicle->Time() + App().Time().Delta());
        co_await NextFrame();
        // Fetched again after the wait, since the vehicle may have gone in the meantime; the loop
        // then ends and the visit still finishes.
        vehicle = VehicleMoveControl::Instance();
    }
    if (vehicle) {
        // Back to the start of its path, or the next drive would find the time already at its end.
        vehicle->SetTime(vehicle->MinTime());
    }
    if (onVisitDone) {
        // The member is emptied before the call, so the callback runs once, and one that starts
        // another visit can store a new callback without losing it.
        std::exchange(onVisitDone, {})();
    }
}

// Pen friends

bool TouristViewModel::GetStoryTouristUnlock(std::string_view itemID) {
    const Row<StoryTouristData> row = GameDataSet::Instance().storyTouristDataDictionary.Get(itemID);
    if (!row) {
        return false;
    }
    // Only the mail friend type has a condition to check; a tourist of another type is unlocked as
    // soon as its row exists.
    if (row->UnlockType != StoryTouristUnlockType::MailFriendAllMailDone) {
        return true;
    }
    const Ref<MailFriendItemModel> pal =
        GameStateManager::Instance().GetMailFriendItemModel(row->UnlockMailFriendItemID);
    // A mail friend that is not found counts as unfinished, so the tourist stays locked.
    return pal && pal->AllMailDone();
}

bool TouristViewModel::GetStoryTouristComing(std::string_view itemID) {
    const std::string key = std::string(StoryTouristComingKey) + std::string(itemID);
    // The key doubles as the stored value, so the mark counts only if the text read back equals
    // the key.
    return Preferences::Instance().GetString(key) == key;
}

void TouristViewModel::SetStoryTouristComing(std::string_view itemID) {
    const std::string key = std::string(StoryTouristComingKey) + std::string(itemID);
    Preferences::Instance().SetString(key, key);
    // Saved at once, so that a restart does not make the tourist's next visit certain again.
    Preferences::Instance().Save();
}

} // namespace ostrel
