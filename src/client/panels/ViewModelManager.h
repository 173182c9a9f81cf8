#pragma once

#include "client/panels/IViewModel.h"
#include "engine/core/Dictionary.h"
#include "engine/core/OrderedSet.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

/// Makes the model of every panel with the game scene, publishes it to the views and hands it out by type. It also
/// lets the boxes that wait their turn (missions, then a new level) open whenever the main menu has come to rest.
/// It wakes the other managers, so it comes last in its scene.
class ViewModelManager final : public Component, private SceneSingleton<ViewModelManager> {
    OSTREL_OBJECT(ViewModelManager, Component)
public:
    /// Null once the scene's registry has been destroyed.
    static Ref<ViewModelManager> Instance();

    /// By exact type; null for one that is not registered.
    template <class T>
    Ref<T> GetViewModel() const {
        return Cast<T>(viewModelContainer.Get(&T::StaticType()));
    }

    template <class T>
    void RegisterViewModel(const Ref<T>& vm) {
        Register(T::StaticType(), vm);
    }
    template <class T>
    void UnegisterViewModel(const Ref<T>& vm) {
        Unregister(T::StaticType(), vm);
    }

    void AddAnimationNumber(const std::string& key, double number);
    /// Only a number that has been added.
    void UpdateAnimationNumber(const std::string& key, double number);
    double GetAnimationNumber(std::string_view key) const { return numberAnimationDic.Get(key); }

    /// Fills `behaviourViewModel` with every component of the scene that is a panel's model.
    void CollectBehaviourViewModel();

    /// Holds back the boxes that wait, as the scene sets it.
    bool disablePendingCheck = false;
    /// Holds back the boxes that wait while `holder` asks, whoever else asks or lets go meanwhile.
    void HoldPendingCheck(std::string_view holder, bool hold);
    Action numberAnimationTrigger;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    template <class... Panels>
    void Create() {
        (Add(New<Panels>()), ...);
    }
    void CreatePanels();
    void Add(const Ref<IViewModel>& vm) { viewModelDictionary[vm->ViewModel()] = vm; }
    void Register(const Type& type, const Ref<IViewModel>& vm);
    void Unregister(const Type& type, const Ref<IViewModel>& vm);
    void CheckMainMission();

    /// Components of the scene that are panels too.
    List<Weak<Component>> behaviourViewModel;

    Dictionary<std::string, Ref<IViewModel>> viewModelDictionary;
    Dictionary<const Type*, Ref<IViewModel>> viewModelContainer;
    Dictionary<std::string, double> numberAnimationDic;
    OrderedSet<std::string> pendingCheckHolders;
    /// How long the main menu has been at rest, in scaled seconds.
    float waitTime = 0;
};

} // namespace ostrel
