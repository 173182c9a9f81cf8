#pragma once

#include "client/panels/PanelViewModel.h"
#include "client/world/TouristItemModel.h"
#include "engine/scene/Routine.h"
#include "framework/collections/ObservableList.h"
#include "gamedata/ItemData.h"
#include "server/link/Results.h"

namespace ostrel {

class AnteroomTileMapItemModel;
class SceneObject;

/// The tourists' visits: the box that lets a ferry of them in, and the wave that walks the zoo. A wave draws its
/// tourists from the open blocks of the enclosures, and the pen friends who have finished writing come along.
class TouristViewModel final : public PanelViewModel<TouristViewModel> {
    OSTREL_OBJECT(TouristViewModel, BindableObject)
public:
    using Tourists = ObservableList<Ref<TouristItemModel>>;
    /// Where the tourists' figures are, under their template names.
    static constexpr std::string_view TouristFolder = "Entity/Ostrel/Tourists/";
    static constexpr std::string_view StoryTouristComingKey = "GetStoryTouristComing";

    void Initialize() override;
    void Release() override;

    /// Null when the map has none.
    const Ref<AnteroomTileMapItemModel>& CurAnteroomTileMapItemModel() const { return curAnteroomTileMapItemModel; }
    /// Those who are in the zoo now.
    const Ref<Tourists>& TouristItemModels() const { return touristItemModels; }
    /// Visitors are waiting.
    bool NewVister() const;
    bool SystemUnlock() const;
    bool ShowNewVister() const { return NewVister() && SystemUnlock(); }

    void OpenCommand();
    void CloseCommand();

    /// Sends a wave into the zoo. `onVisitDone` runs once the last tourist has gone and the ferry has left.
    void InvokeNewTouristQueue(float visitTotalTime, int totalGold, Range touristInterval, Action onTouristBack,
                               Action onVisitDone);
    void AddTourist(const Row<NormalTouristData>& row, int amount);
    /// The last walker of a wave calls it.
    void ClearTourist();
    /// Sends the ferry off, and then ends the visit.
    void OnVistDone();

    static bool GetStoryTouristUnlock(std::string_view itemID);
    static bool GetStoryTouristComing(std::string_view itemID);
    static void SetStoryTouristComing(std::string_view itemID);
    void NotifyRemainTime();

private:
    void OnAnteroomChanged(Object& sender, PropertyName name);
    void OnTutorialFlag(MissionResult result, uint64_t flag);
    void AddZoneTourists();
    void AddStoryTourists();
    Routine DriveOff();
    Routine DoorEffect(float delay);
    /// The figures of every tourist whom the next wave may draw, without drawing.
    List<std::string> FiguresThatMayCome() const;
    /// Loads them one a frame while the box is open.
    Routine LoadFigures();

    Ref<AnteroomTileMapItemModel> curAnteroomTileMapItemModel;
    Ref<Tourists> touristItemModels = New<Tourists>();
    /// The wave, by row, in the order drawn.
    Dictionary<Row<NormalTouristData>, int> touristCache;
    Dictionary<std::string, Ref<SceneObject>> templateCache;
    Action onVisitDone;
    RoutineHandle figureLoad;
};

} // namespace ostrel
