/*
 * Declares the model that a view binds to for a source with stars, collecting and mending. Its
 * getters read the row and the record at each call, so there are no copies to keep in step, and
 * only the star models and the experience already shown are held here. Star and NextTurn pick the
 * entries of the row's tables, and through IWorkTarget others can ask for either kind of work.
 */
#pragma once

#include "client/world/LevelEffect.h"
#include "client/world/items/TimedItemModel.h"
#include "client/zoo/HumanTask.h"

namespace ostrel {

/// A source that wears out and is mended. Each mending brings it nearer to a star, and its stars decide what it yields.
class CollectFixTileMapItemModel final : public TimedItemModel, public IWorkTarget {
    OSTREL_OBJECT(CollectFixTileMapItemModel, TimedItemModel)
public:
    // The first four values must keep the order of Phase, because CurCollectFixState casts a Phase
    // straight to this type.
    OSTREL_NESTED_ENUM(CollectFixState, CanCollect, CollectQueue, Collecting, CollectDone, NeedFix, FixQueue, Fixing);
    using Stars = ObservableList<Ref<StarItemModel>>;

    explicit CollectFixTileMapItemModel(int64_t instanceID);
    void Release() override;

    const Row<CollectFixTileMapItemData>& NestCollectFixTileMapItemData() const { return row; }
    const Ref<CollectFixTileMapItem>& NestCollectFixTileMapItem() const { return record; }
    int Exp() const { return record->Exp(); }
    int Star() const;
    int StarMax() const { return row->LevelMaxExp.Count(); }
    const Ref<Stars>& StarItemModels() const { return starItemModels; }

    int RemainCollect() const { return record->RemainCollect(); }
    // Depends on the star, so a gain of experience can raise or lower it without a change in
    // RemainCollect.
    int MaxCollect() const { return row->MaxCollect.GetValue(Star()); }
    std::string RemainCollectString() const { return Format("{0}/{1}", RemainCollect(), MaxCollect()); }
    DateTime NextCollectDone() const { return record->NextCollectDone(); }
    DateTime NextFixDone() const { return record->NextFixDone(); }
    // The star picks the list and the turn picks the entry in it.
    int CollectHeart() const { return row->CollectHearts.GetValue(Star()).GetValue(NextTurn()); }
    TimeSpan CollectTimeSpan() const { return TimeSpan::FromSeconds(CollectSeconds()); }
    TimeSpan FixTimeSpan() const { return TimeSpan::FromSeconds(row->FixTimes.GetValue(Star())); }

    CollectFixState CurCollectFixState() const;
    bool CollectCountDown() const { return IsRunning(NextCollectDone()); }
    bool FixCountDown() const { return IsRunning(NextFixDone()); }
    TimeSpan RemainTimeSpan() const override;
    std::string ShowIcon() const override { return IsBroken() ? row->FixIcon : Base::ShowIcon(); }
    bool ShowTaskFog() const override { return record->CollectHuman() > 0 || record->FixHuman() > 0; }
    bool EnoughHeartToCollect2() const { return HasHearts(CollectHeart()); }

    void StartCollectCommand();
    void StartFixCommand();
    void AccelerateCommand();
    void GetCollectDoneRewardsCommand();
    // Only collecting costs hearts; a mending is never held back by them.
    bool EnoughHeartFor(HumanTaskType type) const override {
        return type == HumanTaskType::Fix || EnoughHeartToCollect2();
    }
    bool RequestWork(HumanTaskType type) override;

private:
    // Counts from 1: with a MaxCollect of 3 and 3 left it gives 1, with 1 left it gives 3, and
    // with none left 4.
    int NextTurn() const { return MaxCollect() - RemainCollect() + 1; }
    int CollectSeconds() const { return row->CollectTimes.GetValue(Star()).GetValue(NextTurn()); }
    /// The last pool is claimed before it shows as worn out.
    bool IsBroken() const { return RemainCollect() == 0 && (FixCountDown() || NextCollectDone() == NoTime); }

    void OnInstantiate() override;
    void OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) override;
    bool IsCountingDown() const override { return CollectCountDown() || FixCountDown(); }
    // The state turns with the clock and not with a change of the record, so the view must be told
    // here.
    void OnCountDownEnded() override { NotifyPropertyChanged("CurCollectFixState"); }
    void OnRecordChanged(Object& sender, PropertyName name);
    void OnExpChanged();

    Row<CollectFixTileMapItemData> row;
    Ref<CollectFixTileMapItem> record;
    Ref<Stars> starItemModels = New<Stars>();
    /// The experience that the player has been shown.
    int preExp = 0;
};

} // namespace ostrel
