/*
 * Keeps the registry of panel models through the life of the game scene and decides each frame
 * whether a waiting box may open. `OnCreate` files the models by class name, then initialises them
 * one by one and enters each in the container by type, which is where `GetViewModel` looks. Models
 * that come later go through `Register` and `Unregister`. `OnDestroy` releases what is left and
 * marks the registry as gone, so that `Instance` answers null.
 */
#include "client/panels/ViewModelManager.h"

#include "client/panels/missions/MainMissionViewModel.h"
#include "client/panels/trees/EcologyTreeViewModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/camera/VisitCameraAnimController.h"
#include "client/presentation/rewards/ShoppingBoxManager.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/presentation/screens/ScreenStates.h"
#include "engine/core/Reflect.h"
#include "framework/binding/BindingManager.h"

namespace ostrel {

namespace {

// In seconds. With frames of 0.04 s, the third idle frame in a row is the first to reach it.
constexpr float restBeforeNextBox = 0.1f;

/// Spares those who ask while the scene is torn down a search through it.
struct Teardown : Service<Teardown> {
    bool released = false;
};

/// The main menu is on top with no box, and the camera is not sweeping along the visitors' way: a box that opened in
/// the sweep would take the taps meant for the menu while the player still watches the map.
bool IsMenuIdle() {
    const Ref<VisitCameraAnimController> sweep = VisitCameraAnimController::Instance();
    return ScreenManagerEx::Instance()->GetPeekStateName() == ScreenStates::MainMenu &&
           MessageBoxManager::Instance()->CurrentOpenMSG().empty() && !(sweep && sweep->IsPlaying());
}

} // namespace

OSTREL_REFLECT(ViewModelManager) {
    OSTREL_FIELDS(behaviourViewModel, disablePendingCheck);
}

Ref<ViewModelManager> ViewModelManager::Instance() {
    return Teardown::Instance().released ? nullptr : SceneSingleton::Instance();
}

void ViewModelManager::OnCreate() {
    SetInstance(this);
    // Has to come before the panels are initialised: after an earlier scene's teardown the flag is
    // still set, and `Instance` would answer null to panels that look each other up.
    Teardown::Instance().released = false;
    ScreenManagerEx::Instance()->Initialize();
    MessageBoxManager::Instance()->Initalize();

    CreatePanels();
    for (const Weak<Component>& behaviour : behaviourViewModel) {
        if (const Ref<IViewModel> vm = Cast<IViewModel>(behaviour)) {
            Add(vm);
        }
    }
    for (const Ref<IViewModel>& vm : viewModelDictionary.Values()) {
        const Ref<Object> source = Cast<Object>(vm);
        BindingManager::Instance().AddSource(source, vm->ViewModel());
        Guarded(source.Get(), [&] { vm->Initialize(); });
        // Entered after its own `Initialize`, which is why a panel finds those before it but
        // neither itself nor those after it. The key is the object's actual type, to match the
        // exact type that `GetViewModel` asks for.
        viewModelContainer[&source->GetType()] = vm;
    }
    ShoppingBoxManager::Instance().Init();
}

void ViewModelManager::OnDestroy() {
    for (const Ref<IViewModel>& vm : viewModelDictionary.Values()) {
        const Ref<Object> source = Cast<Object>(vm);
        BindingManager::Instance().RemoveSource(source);
        Guarded(source.Get(), [&] { vm->Release(); });
    }
    // Cleared after the loop, so a panel can still look up the others in its `Release`.
    viewModelContainer.Clear();
    viewModelDictionary.Clear();
    SetInstance(nullptr);
    Teardown::Instance().released = true;
}

// A second model under the same name is turned away with a warning and is not initialised; the
// first one stays.
void ViewModelManager::Register(const Type& type, const Ref<IViewModel>& vm) {
    const std::string name(type.Name());
    if (viewModelDictionary.Contains(name)) {
        return Log::Warning("{0} already registered", name);
    }
    const Ref<Object> source = Cast<Object>(vm);
    vm->Initialize();
    BindingManager::Instance().AddSource(source, vm->ViewModel());
    viewModelDictionary[name] = vm;
    viewModelContainer[&source->GetType()] = vm;
}

void ViewModelManager::Unregister(const Type& type, const Ref<IViewModel>& vm) {
    const std::string name(type.Name());
    if (!viewModelDictionary.Contains(name)) {
        return Log::Warning("{0} not valid", name);
    }
    const Ref<Object> source = Cast<Object>(vm);
    // Runs while the model is still registered, so it can be found until its `Release` is done.
    vm->Release();
    BindingManager::Instance().RemoveSource(source);
    viewModelDictionary.Remove(name);
    viewModelContainer.Remove(&source->GetType());
}

// Holders are a set of names and not a count: a holder that asks twice lets go with one call, and
// the boxes stay held until the last name is gone.
void ViewModelManager::HoldPendingCheck(std::string_view holder, bool hold) {
    if (hold) {
        pendingCheckHolders.Add(holder);
    } else {
        pendingCheckHolders.Remove(holder);
    }
}

void ViewModelManager::OnUpdate() {
    if (!disablePendingCheck && pendingCheckHolders.IsEmpty()) {
        CheckMainMission();
    }
}

void ViewModelManager::CheckMainMission() {
    const Ref<MainMissionViewModel> missions = GetViewModel<MainMissionViewModel>();
    if (!IsMenuIdle() || !missions) {
        // The rest has to be unbroken, so any interruption starts the count again.
        waitTime = 0;
        return;
    }
    waitTime += App().Time().Delta();
    // Missions go first, and a new level gets its turn only when the mission queue answers false.
    // The time is not reset here, so both are asked again each frame for as long as the menu stays
    // idle.
    if (waitTime >= restBeforeNextBox && !missions->CheckMissionPendingQueue()) {
        GetViewModel<EcologyTreeViewModel>()->CheckLevelUpMessageBox();
    }
}

// Sets or replaces the number and fires the trigger, whereas `UpdateAnimationNumber` changes a
// stored number silently.
void ViewModelManager::AddAnimationNumber(const std::string& key, double number) {
    numberAnimationDic[key] = number;
    if (numberAnimationTrigger) {
        numberAnimationTrigger();
    }
}

void ViewModelManager::UpdateAnimationNumber(const std::string& key, double number) {
    if (double* stored = numberAnimationDic.Find(key)) {
        *stored = number;
    }
}

// `OnCreate` reads this list, so it has to be filled before then. Models on inactive objects are
// collected too.
void ViewModelManager::CollectBehaviourViewModel() {
    behaviourViewModel.Clear();
    for (const Ref<IViewModel>& vm : Scene::Instance().FindAll<IViewModel>(Inactive::Include)) {
        behaviourViewModel.Add(Cast<Component>(vm));
    }
}

} // namespace ostrel
