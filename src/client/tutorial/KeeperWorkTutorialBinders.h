#pragma once

#include "client/tutorial/MapTutorialBinder.h"
#include "client/tutorial/TutorialMaskGenerator.h"
#include "engine/input/PointerHandlers.h"

namespace ostrel {

class CollectFixTileMapItemModel;
class PollutionTileMapItemModel;
class NotifyCollectionChangedEventArgs;

/// Leads the player through one cleaning: each tap on the dirt is its next command, from the info to the thanks.
class CleanAnimalPollutionTutorialBinder final : public MapTutorialBinder, public IClickHandler {
    OSTREL_OBJECT(CleanAnimalPollutionTutorialBinder, MapTutorialBinder)
public:
    void OnTriggerTutorial(Action completed) override;
    void OnPointerClick(PointerEvent& event) override;

    Weak<SceneObject> focusTarget;
    /// The cell of the dirt.
    Vec2PosInt animalPos;
    Weak<TutorialMaskGenerator> meshGenerator;

private:
    void Prepare() override;
    Routine Focus();
    Routine WaitForCleaning();
    void RefreshHint();
    void OnPollutionChanged(Object& sender, PropertyName name);
    void SetMask(bool shown) const;

    Weak<PollutionTileMapItemModel> animalPollutionTileMapItemModel;
    TutorialMaskGenerator::ConfigData data;
};

/// Marks every raw material of one kind that the player can reach, and sends each tap to the nearest until all are
/// picked up.
class CollectAllTutorialBinder final : public MapTutorialBinder, public IClickHandler {
    OSTREL_OBJECT(CollectAllTutorialBinder, MapTutorialBinder)
public:
    void OnTriggerTutorial(Action completed) override;
    void OnPointerClick(PointerEvent& event) override;

    /// The crop whose reaping the step follows.
    std::string collectCropItemID = "SC_XiangJiao_L4_A1";
    std::string collectRawItemID = "SC_XiangJiao";

    /// The marked items still on the map, by instance ID, in the order they were marked.
    const List<std::pair<int64_t, Vec2PosInt>>& Marked() const { return allcollectRaws; }

private:
    Routine CollectAll();
    void OnRawMaterialsChanged(Object& sender, const NotifyCollectionChangedEventArgs& change);

    List<std::pair<int64_t, Vec2PosInt>> allcollectRaws;
    bool checkCollectAll = false;
};

/// Shows the player a collect-and-fix item, gives the input back, and waits until its info is opened.
class CollectFixTutorialBinder final : public MapTutorialBinder {
    OSTREL_OBJECT(CollectFixTutorialBinder, MapTutorialBinder)
public:
    void OnTriggerTutorial(Action completed) override;

    std::string collectFixItemID;

private:
    Routine ShowItem();

    Weak<CollectFixTileMapItemModel> collectFixTileMapItemModel;
};

} // namespace ostrel
