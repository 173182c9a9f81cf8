#include "client/panels/missions/MissionItemModel.h"

#include "client/panels/menu/RedPointViewModel.h"
#include "client/panels/rewards/RewardItemModel.h"
#include "client/presentation/localization/Localization.h"
#include "client/world/GameStateManager.h"
#include "engine/core/Reflect.h"
#include "engine/core/Strings.h"

namespace ostrel {

namespace {

/// A bar that is not quite empty.
constexpr float noProgress = 0.001f;

std::string TextOrReminder(const std::string& key) {
    const std::string text = Localized(key);
    return text.empty() ? key + " Please confirm mission description had been configured" : text;
}

} // namespace

OSTREL_REFLECT(MissionItemModel) {
    OSTREL_READ_ONLY(NestData, NestMessage, MissionID, Category, KPIType, SortOrder, IconName, Name, Description);
    OSTREL_READ_ONLY(ShorDesc, State, ViewState, ItemSizeIndex, Completed, TargetValue, DisPlayTargetValue);
    OSTREL_READ_ONLY(CurrentValue, ProgressDesc, Progress, MainReward, MainRewardCount, RewardDetailIcon);
    OSTREL_READ_WRITE(RewardList, SelectCommand, LastMission, FocusMission, HandHint, SkeletonSkin, Talk);
    OSTREL_READ_WRITE(TalkLocalization);
}

MissionItemModel::MissionItemModel(Row<MissionItemData> data, Ref<MissionMessage> message)
    : nestData(std::move(data)), rewardList(New<Rewards>()) {
    Localization::Instance().LanguageChanged.Add(this, &Self::OnLocalize);
    for (const Reward& reward : nestData->Rewards) {
        const Ref<RewardItemModel> model = New<RewardItemModel>(reward);
        model->SetDetailIconName(RewardDetailIcon());
        rewardList->Add(model);
    }
    if (message) {
        Attach(std::move(message));
    }
}

Ref<MissionItemModel> MissionItemModel::CreateMissionModel(const MissionItemData& data) {
    return GameStateManager::Instance().TryGetMissionModel(data.MissionID);
}

void MissionItemModel::Attach(Ref<MissionMessage> message) {
    if (nestMessage) {
        nestMessage->PropertyChanged.Remove(this, &Self::NestMessage_PropertyChanged);
    }
    nestMessage = std::move(message);
    nestMessage->PropertyChanged.Add(this, &Self::NestMessage_PropertyChanged);
}

void MissionItemModel::SetMessage(Ref<MissionMessage> message) {
    if (message) {
        Attach(std::move(message));
        NotifyAllPropertiesChanged();
        TellOwner();
        OnMissionStateChanged();
    }
}

void MissionItemModel::Release() {
    if (nestMessage) {
        nestMessage->PropertyChanged.Remove(this, &Self::NestMessage_PropertyChanged);
    }
    Localization::Instance().LanguageChanged.Remove(this, &Self::OnLocalize);
}

void MissionItemModel::TellOwner() const {
    if (owner) {
        owner->OnMissionStateChange();
    }
}

void MissionItemModel::NestMessage_PropertyChanged(Object&, PropertyName name) {
    NotifyPropertyChanged(name);
    if (name == "State") {
        NotifyPropertiesChanged({"Completed", "ViewState", "ItemSizeIndex"});
        RefreshRedPointState(0);
        TellOwner();
        OnItemSizeChanged();
        OnMissionStateChanged();
    } else if (name == "CurrentValue") {
        NotifyPropertiesChanged({"ProgressDesc", "Progress"});
    }
}

std::string MissionItemModel::Name() const {
    return Localized(nestData->AchievmentName);
}

std::string MissionItemModel::Description() const {
    const std::string text = TextOrReminder(nestData->Description);
    if (Contains(text, "{1}")) {
        return Format(text, CurrentValue(), TargetValue());
    }
    return Contains(text, "{0}") ? Format(text, TargetValue()) : text;
}

std::string MissionItemModel::ShorDesc() const {
    const std::string text = TextOrReminder(nestData->ShortDesc);
    return Contains(text, "{0}") ? Format(text, TargetValue()) : text;
}

std::string MissionItemModel::ProgressDesc() const {
    return Format("{0}/{1}", CurrentValue() >= TargetValue() ? DisPlayTargetValue() : CurrentValue(),
                  DisPlayTargetValue());
}

float MissionItemModel::Progress() const {
    if (Completed()) {
        return 1;
    }
    if (CurrentValue() < 1 || TargetValue() == 0) {
        return noProgress;
    }
    const Row<KPIConfig> config = GameDataSet::Instance().GetKPIConfig(KPIType());
    if (config && config->Function == KPICompleteFunction::Equal) {
        return CurrentValue() == TargetValue() ? 1 : 0;
    }
    return static_cast<float>(CurrentValue()) / TargetValue();
}

Ref<RewardItemModel> MissionItemModel::MainReward() const {
    return rewardList->IsEmpty() ? nullptr : rewardList->At(0);
}

int MissionItemModel::MainRewardCount() const {
    return MainReward() ? MainReward()->IntAmount() : 0;
}

int MissionItemModel::SortGroup() const {
    return Completed() ? 0 : IsOpen() ? 1 : 2;
}

int MissionItemModel::CompareTo(const MissionItemModel& other) const {
    if (const int groups = SortGroup() - other.SortGroup()) {
        return groups < 0 ? -1 : 1;
    }
    return (Progress() < other.Progress()) - (Progress() > other.Progress());
}

RedPointType MissionItemModel::GetRedPointType(MissionCategory category) {
    switch (category) {
    case MissionCategory::Achievement:
        return RedPointType::AchievementMission;
    case MissionCategory::Daily:
    case MissionCategory::Activity:
        return RedPointType::DailyMission;
    case MissionCategory::BattlePath:
        return RedPointType::BattlePath;
    default:
        return RedPointType::None;
    }
}

void MissionItemModel::RefreshRedPointState(int) {
    const Ref<RedPointViewModel> badges = RedPointViewModel::Instance();
    const RedPointType kind = GetRedPointType(Category());
    if (!badges || kind == RedPointType::None || State() == MissionState::Uncompleted) {
        return;
    }
    if (Completed()) {
        badges->RegisterRedPoint(kind, std::to_string(MissionID()), 1);
    } else {
        badges->UnegisterRedPoint(kind, std::to_string(MissionID()), 1);
    }
}

} // namespace ostrel
