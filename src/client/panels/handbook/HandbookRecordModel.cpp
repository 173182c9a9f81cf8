/*
 * Ties a server record to its badge, its claim and the flight of its reward. AttachRecord starts
 * following the record, and each change of its state goes to the derived class through
 * OnStateChanged. A claim only sends a request; PlayReward is run later, when the panel gets the
 * successful reply. Release must be called to end the subscriptions.
 */
#include "client/panels/handbook/HandbookRecordModel.h"

#include "client/panels/FollowRecord.h"
#include "client/panels/PlayerCharacter.h"
#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/localization/Localization.h"
#include "client/tutorial/TutorialManager.h"
#include "engine/core/Reflect.h"
#include "server/link/ClientService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

constexpr std::string_view claimGuideStep = "183";

} // namespace

OSTREL_REFLECT(HandbookRecordModel) {
    OSTREL_READ_ONLY(NestMessage, State, Gray, Lock, RewardCountDesc, FlyTrigger, FlyEvent, ClaimCommand);
}

RedPointType HandbookRecordModel::GetRedPointType(HandbookCategory category) {
    switch (category) {
    case HandbookCategory::MainComposition:
        return RedPointType::UnlockMainComposition;
    case HandbookCategory::ResourceComposition:
        return RedPointType::UnlockResourceComposition;
    case HandbookCategory::BoxComposition:
        return RedPointType::UnlockBoxComposition;
    case HandbookCategory::FoodMaterial:
        return RedPointType::UnlockFoodMaterial;
    case HandbookCategory::ActivityComposition:
        return RedPointType::UnlockActivityComposition;
    case HandbookCategory::Npc:
        return RedPointType::UnlockNewNpc;
    case HandbookCategory::Friend:
        return RedPointType::UnlockNewFriend;
    default:
        return RedPointType::None;
    }
}

void HandbookRecordModel::ClaimReward(const std::string& itemID) {
    // An entry or part without a data row has an empty ID. Leaving here keeps the counters from
    // being locked with no request whose reply could free them.
    if (itemID.empty()) {
        return;
    }
    // The counters catch up when the first icon lands; the panel lets them go again after a refusal.
    PlayerCharacter::Instance().LockPlayerMessage(true);
    GameAudioManager::Play(AudioName::GetGold);
    ClientService::Instance().ServerService()->ClaimHandbookReward(itemID);
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance();
        tutorial && tutorial->InTutorialStage(ConditionTutorialStage::Handbook)) {
        OstrelAnalyticsManager::Instance()->SendGuide(claimGuideStep);
    }
}

HandbookRecordModel::HandbookRecordModel() {
    Localization::Instance().LanguageChanged.Add(this, &Self::OnLocalize);
}

void HandbookRecordModel::Release() {
    if (nestMessage) {
        nestMessage->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    }
    Localization::Instance().LanguageChanged.Remove(this, &Self::OnLocalize);
}

void HandbookRecordModel::AttachRecord(Ref<HandbookItem> record) {
    if (record) {
        FollowRecord(*this, nestMessage, std::move(record), &Self::OnRecordChanged);
        // A reward may already be waiting when the record arrives. No change would announce it, so
        // the badge is set here as well.
        RefreshRedPointState();
    }
}

void HandbookRecordModel::OnRecordChanged(Object&, PropertyName name) {
    // The other properties of the record affect neither the badge nor what is shown.
    if (name == "State") {
        OnStateChanged();
    }
}

void HandbookRecordModel::RefreshRedPointState() const {
    const RedPointType badge = GetRedPointType(BadgeCategory());
    if (badge != RedPointType::None) {
        // The call is made for false too, which is how the badge goes away after a claim.
        RedPointViewModel::Show(badge, RecordID(), State() == HandbookState::Unlock);
    }
}

void HandbookRecordModel::PlayReward(int amount) {
    // The text is set before the flight starts, so that 50 already reads "+50" when the icons set
    // off.
    SetProperty(rewardCountDesc, Format("+{0}", amount), "RewardCountDesc");
    FlyTrigger->Invoke(PlayableAction::Play);
    FlyEvent->Invoke(true);
}

} // namespace ostrel
