/*
 * Defines the work that keepers can do on map entities, as one table of job kinds that is looked
 * up by task type. A kind lists its possible targets and opens a job on one of them, which binds
 * the target's record and table row to the job class. Terms then checks that the work may begin
 * and gives its time and cost, while OnStarted, OnStopped and OnFinished apply its effects. A job
 * object holds no progress itself: remaining counts, keeper and due time all live in the
 * inventory's record, so a job can be opened anew at each stage.
 */
#include "server/rules/KeeperJob.h"

#include "server/rules/LocalServerService.h"

namespace ostrel {

namespace {

using Reason = AnalyticsResReason;

/// A job whose keeper and due time are fields of the target's `KindRecord`.
template <class KindRecord, class KindRow>
class JobOn : public KeeperJob {
public:
    using Record = KindRecord;

    int64_t KeeperID() const final { return keeperField.Get(*record); }
    void SetKeeperID(int64_t instanceID) final { keeperField.Set(*record, instanceID); }
    DateTime DueTime() const final { return dueField.Get(*record); }
    void SetDueTime(DateTime value) final { dueField.Set(*record, value); }

    // This and the members below are filled by the kind's open function; no other method may be
    // called before that.
    Ref<Record> record;
    Row<KindRow> row;
    // The fields are chosen for each kind because two jobs can share a record type. Collecting and
    // fixing both work on a CollectFixTileMapItem, for instance, but each with its own keeper and
    // due time.
    RecordField<Record, int64_t> keeperField{};
    RecordField<Record, DateTime> dueField{};
};

/// A job that is one of a target's collections, which are numbered from 1 as its steps.
template <class KindRecord, class KindRow>
class CollectionOn : public JobOn<KindRecord, KindRow> {
public:
    JobTerms Terms() const final {
        Require(this->record->RemainCollect() > 0 && !IsUnderWay(this->DueTime()));
        // With 3 steps and 3 collections left, none is taken and the terms are those of step 1;
        // with 1 left they are those of step 3.
        return TermsAt(StepsTaken() + 1);
    }
    void OnStarted() override { TakeStep(); }
    void OnFinished(LocalServerService& rules) override {
        // The step has been taken by now, so StepsTaken is the number of the step just done. Of 3
        // collections 2 are left after the first, which gives package 1, the same step that Terms
        // priced.
        rules.FillPool(*this->record, rules.RollPackage(PackageAt(StepsTaken())));
    }

protected:
    virtual int StepCount() const = 0;
    virtual JobTerms TermsAt(int step) const = 0;
    virtual std::string PackageAt(int step) const = 0;

    void TakeStep() { this->record->SetRemainCollect(this->record->RemainCollect() - 1); }

private:
    // Holds only while StepCount gives the same number throughout a round of collections.
    int StepsTaken() const { return StepCount() - this->record->RemainCollect(); }
};

// Steps count from 1 and the list from 0. A step outside the list gives an empty package ID.
std::string PackageOfStep(const List<std::string>& packages, int step) {
    return packages.HasIndex(step - 1) ? packages[step - 1] : "";
}

/// The number of thresholds that a collect-and-fix item has reached.
int StarLevel(const CollectFixTileMapItemData& row, int exp) {
    // With thresholds 10 and 30, an exp of 9 is level 0, 10 is level 1, and 30 or more is level 2,
    // where no threshold lies above and the search returns a negative index.
    const int firstAbove = row.LevelMaxExp.IndexWhere([&](int threshold) { return threshold > exp; });
    return firstAbove >= 0 ? firstAbove : row.LevelMaxExp.Count();
}

class MaintainJob final : public JobOn<MaintainTileMapItem, MaintainTileMapItemData> {
    JobTerms Terms() const override { return {row->MaintainTime}; }
    void OnFinished(LocalServerService& rules) override {
        rules.LocalRemoveEntity(target.InstanceID());
        // The position is still readable after the removal, as the target keeps its own reference
        // to the old item. The new item gets another instance ID.
        rules.AddEntity(row->MaintainDoneItemID, target.item->TilePos());
    }
};

class UprootJob final : public JobOn<CropTileMapItem, CropTileMapItemData> {
    JobTerms Terms() const override {
        // Only a crop with no reaps left can be uprooted. Any due time at all refuses here, even
        // one that has passed, unlike the jobs that ask IsUnderWay.
        Require(record->RemainReap() == 0 && DueTime() == NoTime);
        return {row->UprootTime, row->UprootStamina, Reason::Out_Clean};
    }
    void OnFinished(LocalServerService& rules) override {
        rules.FillPool(*record, rules.RollAmounts(row->UprootRewards));
    }
};

class Collect1Job final : public CollectionOn<CollectTileMapItem, CollectTileMapItemData> {
    int StepCount() const override { return row->MaxCollect; }
    JobTerms TermsAt(int step) const override {
        return {row->CollectTimes.GetValue(step), row->CollectHearts.GetValue(step), Reason::Out_Collect};
    }
    std::string PackageAt(int step) const override { return row->CollectPackageRewards.GetValue(step); }
};

class Collect2Job final : public CollectionOn<CollectFixTileMapItem, CollectFixTileMapItemData> {
    int Level() const { return StarLevel(*row, record->Exp()); }

    int StepCount() const override { return row->MaxCollect.GetValue(Level()); }
    JobTerms TermsAt(int step) const override {
        // The tables are read by level first and then by step. FixJob raises the exp only when no
        // collections are left, so its change of level falls between two rounds.
        return {row->CollectTimes.GetValue(Level()).GetValue(step), row->CollectHearts.GetValue(Level()).GetValue(step),
                Reason::Out_Hatch, Reason::Out_CollectFix};
    }
    std::string PackageAt(int step) const override {
        return PackageOfStep(row->CollectPackageRewards.GetValue(Level()), step);
    }

    // The step is taken at the end, as the item would otherwise look worn out while the keeper is still at it.
    void OnStarted() override {}
    void OnFinished(LocalServerService& rules) override {
        // Must come before the base method, which reads the package from the steps taken. On the
        // first of 3 collections it would otherwise see 0 steps and find no package.
        TakeStep();
        CollectionOn::OnFinished(rules);
    }
};

class Collect3Job final : public CollectionOn<LandscapeBuildTileMapItem, LandscapeBuildItemData> {
    int Level() const {
        // Unlike StarLevel, this level counts from 1 and a threshold belongs to the level below
        // it. With thresholds 10 and 30, an exp of 0 to 10 is level 1 and 11 to 30 is level 2;
        // anything higher stays at 2.
        const int index = row->LevelMaxExp.IndexWhere([&](int threshold) { return threshold >= record->Exp(); });
        return index >= 0 ? index + 1 : row->LevelMaxExp.Count();
    }

    int StepCount() const override { return row->MaxCollect; }
    JobTerms TermsAt(int step) const override {
        return {row->CollectTimes.GetValue(step), row->CollectHearts.GetValue(step), Reason::Out_Collect};
    }
    std::string PackageAt(int step) const override {
        return PackageOfStep(row->CollectPackageRewards.GetValue(Level()), step);
    }
};

class Collect4Job final : public CollectionOn<NutritionRoomTileMapItem, NutritionRoomItemData> {
    /// The one whose share of the collections has the step. Its columns are read at that overall step.
    Row<NutritionTileMapItemData> NutritionAt(int step) const {
        int covered = 0;
        // Adds up the shares in the room's order until they reach the step, so it depends on the
        // list being searched from front to back. With shares of 2 and 3, step 2 belongs to the
        // first nutrition and step 3 to the second, whose columns are then read at 3 and not at 1.
        return NutritionsOf(*record).FirstWhere([&](const Row<NutritionTileMapItemData>& nutrition) {
            covered += Config::GetNutritionCollectTime(nutrition->NutritionType);
            return step <= covered;
        });
    }

    int StepCount() const override { return CollectionsOf(NutritionsOf(*record)); }
    JobTerms TermsAt(int step) const override {
        // The step falls below 1 if the record has more collections left than its nutritions add
        // up to: 4 left of 3 gives step 0.
        RequireRow(step >= 1);
        const auto nutrition = RequireRow(NutritionAt(step));
        return {nutrition->CllectTime.GetValue(step), nutrition->CllectHeart.GetValue(step), Reason::Out_Collect,
                Reason::Out_CollectNutritionRoom};
    }
    std::string PackageAt(int step) const override {
        const auto nutrition = NutritionAt(step);
        return nutrition ? nutrition->CllectReward.GetValue(step) : "";
    }
};

class FixJob final : public JobOn<CollectFixTileMapItem, CollectFixTileMapItemData> {
    int Level() const { return StarLevel(*row, record->Exp()); }

    JobTerms Terms() const override {
        Require(record->RemainCollect() == 0 && !IsUnderWay(DueTime()));
        return {row->FixTimes.GetValue(Level())};
    }
    void OnFinished(LocalServerService& rules) override {
        // The gain is read at the old level and the sum is capped at the last threshold, where
        // StarLevel already gives its highest value.
        record->SetExp(std::min(record->Exp() + row->FixExps.GetValue(Level()), row->LevelMaxExp.Last()));
        // Level now sees the raised exp, so the order matters. With thresholds 10 and 30, an exp
        // of 5 and a gain of 8 make 13, and the item is refilled with the count of level 1.
        record->SetRemainCollect(row->MaxCollect.GetValue(Level()));
        SetDueTime(NoTime);
        rules.PostEvent(KPIType::FixCollectFix, 1, target.row->MissionValue);
    }
};

class CleanJob final : public JobOn<PollutionTileMapItem, PollutionTileMapItemData> {
    JobTerms Terms() const override {
        Require(record->RemainClean() > 0 && !IsUnderWay(DueTime()));
        // With a MaxClean of 3, 3 left is step 1 and 1 left is step 3.
        const int step = row->MaxClean - record->RemainClean() + 1;
        return {row->CleanTimes.GetValue(step), row->CleanHearts.GetValue(step), Reason::Out_Clean};
    }
    void OnStarted() override { record->SetRemainClean(record->RemainClean() - 1); }
    // Gives back the step taken at the start, so that work begun again after a stop is the same
    // step at the same terms.
    void OnStopped() override { record->SetRemainClean(record->RemainClean() + 1); }
};

/// Its due time stays when it is over, and marks the building as assembled.
class CombineJob final : public JobOn<LandscapeBuildTileMapItem, LandscapeBuildItemData> {
    JobTerms Terms() const override {
        // As the due time is never cleared by this job, the same check refuses a building being
        // assembled and one that is finished.
        Require(DueTime() == NoTime);
        return {row->CombineTime};
    }
};

template <auto Getter>
auto RequireKindRow(const std::string& itemID) {
    return RequireRow((GameDataSet::Instance().*Getter)(itemID));
}

void RequireBuildOf(BuildCatgory category, const std::string& itemID) {
    const auto build = RequireKindRow<&GameDataSet::GetBuildTileMapItemData>(itemID);
    Require(build->Catgory == category, InventoryResult::InvalidItemType);
}

// Ties a job class to its dictionary, row lookup and fields. The record type is settled by the job
// and the dictionary; type_identity_t keeps the two field arguments out of the deduction, so they
// merely have to fit it.
template <class Job, class Record = typename Job::Record, class RowOf>
JobKind Kind(HumanTaskType type, RecordField<HumanTileMapItem, int64_t> assignment,
             RecordDictionary<int64_t, Record>& (Inventory::*records)() const, RowOf rowOf,
             std::type_identity_t<RecordField<Record, int64_t>> keeperField,
             std::type_identity_t<RecordField<Record, DateTime>> dueField, JobKind::Traits traits = {}) {
    const auto targets = [=](const Inventory& inventory) { return (inventory.*records)().Keys(); };
    // Captures by value, because the function is kept in the table long after this call has
    // returned.
    const auto open = [=](const Inventory& inventory, const MapEntity& target) -> Ref<KeeperJob> {
        const Ref<Job> job = New<Job>();
        job->target = target;
        // Fails for an entity that has no record in this kind's dictionary, which keeps a job from
        // being opened on the wrong sort of target.
        job->record = RequireRecord((inventory.*records)().Get(target.InstanceID()));
        job->row = rowOf(target.ItemID());
        job->keeperField = keeperField;
        job->dueField = dueField;
        return job;
    };
    return {type, assignment, targets, open, traits};
}

// The dictionary getter is formed by adding an s to the record's name, so the inventory must
// follow that naming. The trailing arguments are designated initializers for the traits; those
// left out keep their defaults.
#define OSTREL_JOB(Job, type, assignment, Record, rowOf, keeper, dueTime, ...)                                         \
    Kind<Job>(HumanTaskType::type, OSTREL_FIELD_OF(HumanTileMapItem, assignment), &Inventory::Record##s, rowOf,        \
              OSTREL_FIELD_OF(Record, keeper), OSTREL_FIELD_OF(Record, dueTime), {__VA_ARGS__})

List<JobKind> MakeJobKinds() {
    const auto maintainRow = RequireKindRow<&GameDataSet::GetMaintainTileMapItemData>;
    const auto cropRow = RequireKindRow<&GameDataSet::GetCropTileMapItemData>;
    const auto collectRow = RequireKindRow<&GameDataSet::GetCollectTileMapItemData>;
    const auto collectFixRow = RequireKindRow<&GameDataSet::GetCollectFixTileMapItemData>;
    const auto pollutionRow = RequireKindRow<&GameDataSet::GetPollutionTileMapItemData>;
    // The job, its type and the keeper's field; the target's record and row, and that record's keeper and due time.
    return {
        OSTREL_JOB(MaintainJob, Maintain, MaintainInstanceID, MaintainTileMapItem, maintainRow, MaintainHuman,
                   MaintainDoneTime, .canBeStopped = true, .changesState = true),
        OSTREL_JOB(UprootJob, Uproot, UprootInstanceID, CropTileMapItem, cropRow, UprootHuman, NextUproot),
        OSTREL_JOB(Collect1Job, Collect_1, Collect1InstanceID, CollectTileMapItem, collectRow, CollectHuman,
                   NextCollectDone),
        OSTREL_JOB(Collect2Job, Collect_2, Collect2InstanceID, CollectFixTileMapItem, collectFixRow, CollectHuman,
                   NextCollectDone),
        OSTREL_JOB(Collect3Job, Collect_3, Collect3InstanceID, LandscapeBuildTileMapItem, RequireLandscapeRow,
                   CollectHuman, NextCollectDone),
        OSTREL_JOB(Collect4Job, Collect_4, Collect4InstanceID, NutritionRoomTileMapItem, RequireNutritionRoomRow,
                   CollectHuman, NextCollectDone),
        OSTREL_JOB(FixJob, Fix, FixInstanceID, CollectFixTileMapItem, collectFixRow, FixHuman, NextFixDone,
                   .canBeStopped = true, .changesState = true),
        OSTREL_JOB(CleanJob, Clean, CleanInstanceID, PollutionTileMapItem, pollutionRow, CleanHuman, NextDoneTime,
                   .canBeStopped = true, .needsStaticTarget = false),
        OSTREL_JOB(CombineJob, CombineLandscape, CombineAllInstanceID, LandscapeBuildTileMapItem, RequireLandscapeRow,
                   CombineAllHuman, CombineDoneTime),
    };
}

} // namespace

// Built at the first call and constant from then on, so the pointers that FindJobKind gives out
// stay valid.
const List<JobKind>& JobKinds() {
    static const List<JobKind> kinds = MakeJobKinds();
    return kinds;
}

// Null for a type that has no entry in the table.
const JobKind* FindJobKind(HumanTaskType type) {
    const auto found = std::ranges::find(JobKinds(), type, &JobKind::type);
    return found != JobKinds().end() ? &*found : nullptr;
}

Row<LandscapeBuildItemData> RequireLandscapeRow(const std::string& itemID) {
    // The category comes first, so that another sort of building is refused as InvalidItemType and
    // not as a missing row.
    RequireBuildOf(BuildCatgory::Landscape, itemID);
    return RequireKindRow<&GameDataSet::GetLandscapeBuildItemData>(itemID);
}

Row<NutritionRoomItemData> RequireNutritionRoomRow(const std::string& itemID) {
    RequireBuildOf(BuildCatgory::NutritionRoom, itemID);
    return RequireKindRow<&GameDataSet::GetNutritionRoomItemData>(itemID);
}

List<Row<NutritionTileMapItemData>> NutritionsOf(const NutritionRoomTileMapItem& room) {
    List<Row<NutritionTileMapItemData>> nutritions;
    // Empty or unknown slots are skipped while the order of the rest is kept; Collect4Job relies
    // on that order to share out the steps.
    for (const std::string& itemID : {room.NutritionOne(), room.NutritionTwo(), room.NutritionThree()}) {
        if (const auto row = GameDataSet::Instance().nutritionTileMapItemDataDictionary.Get(itemID)) {
            nutritions.Add(row);
        }
    }
    return nutritions;
}

// Shares of 2 and 3 make 5 collections. A room without nutritions has 0.
int CollectionsOf(const List<Row<NutritionTileMapItemData>>& nutritions) {
    int count = 0;
    for (const Row<NutritionTileMapItemData>& nutrition : nutritions) {
        count += Config::GetNutritionCollectTime(nutrition->NutritionType);
    }
    return count;
}

} // namespace ostrel
