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
    /// When the tap that showed the info came, on the unscaled clock: the tap that sends the keeper, and spends his
    /// hearts, is not the second half of a double tap.
    double infoShownAt = 0;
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

/// Shows the player a collect-and-fix item, gives the input back, and waits until its info is opened. Meanwhile the
/// hint line says what the lesson waits for, and, once the map has moved the item out of view, which way it lies.
class CollectFixTutorialBinder final : public MapTutorialBinder {
    OSTREL_OBJECT(CollectFixTutorialBinder, MapTutorialBinder)
public:
    void OnTriggerTutorial(Action completed) override;
    bool LeavesMapToPlayer() const override { return watching; }

    std::string collectFixItemID;
    /// Localisation key of the hint while the item is in view.
    std::string toastHint;
    /// Localisation keys of the hint while it lies out of view to the left, right, top and bottom.
    std::string hintOffLeft;
    std::string hintOffRight;
    std::string hintOffUp;
    std::string hintOffDown;

private:
    Routine ShowItem();
    /// The hint's key for where the item stands from the view.
    const std::string& HintFor(Vector3 position) const;

    Weak<CollectFixTileMapItemModel> collectFixTileMapItemModel;
    bool watching = false;
};

} // namespace ostrel
