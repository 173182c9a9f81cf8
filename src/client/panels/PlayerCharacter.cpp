/*
 * Turns the player record that the server pushes into properties and display texts that views bind
 * to. A push is read into `playerMsg` in place; the record and its parts then report what changed,
 * and the handlers here pass the name on along with the names of the values derived from it. While
 * the model is locked, changes of the record itself and of the heart count are not passed on, and
 * unlocking announces everything at once. `CreateInstance` sets up the subscriptions and
 * `ClearInstance` takes them down.
 */
#include "client/panels/PlayerCharacter.h"

#include "client/panels/trees/EcologyTreeViewModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/localization/Localization.h"
#include "client/presentation/playables/PlayableTrigger.h"
#include "client/presentation/screens/ScreenStates.h"
#include "engine/core/Reflect.h"
#include "framework/binding/BindingManager.h"
#include "framework/binding/RelayCommand.h"
#include "framework/events/EventManager.h"
#include "gamedata/GoldNumberJsonConverter.h"
#include "server/link/ClientService.h"

namespace ostrel {

namespace {

constexpr double leastGoldWithUnit = 100000;
constexpr int64_t mostPlainDiamonds = 9999;
// Handed to the converter, which sees no amount up to `mostPlainDiamonds`: 5000 diamonds are
// printed as they are although they exceed this value.
constexpr double leastDiamondsWithUnit = 1000;

// The total at which `level` ends, or 0 for a level that has no row.
int EcologyAtEndOf(int level) {
    const Row<EcologyTreeLevelData> row = GameDataSet::Instance().GetEcologyTreeLevelData(level);
    return row ? row->MaxEcology : 0;
}

} // namespace

// The handlers raise these names as plain strings, and some are passed on just as the record
// reports them. Renaming a property therefore means renaming it in the strings and in the record
// too.
OSTREL_REFLECT(PlayerCharacter) {
    OSTREL_READ_ONLY(PlayerMsg, LockPlayerData, PlayerName, PlayerIcon, Gold, ViewGold, Diamond, ViewDiamond);
    OSTREL_READ_ONLY(HeartAmount, ViewHeart, HealthyValue);
    OSTREL_READ_ONLY(EcologyLevel, EcologyValue, MaxEcology, PrevEcology, EcologyProgress, EcologyValuePro);
    OSTREL_READ_WRITE(VisitGoldCache, GoldTrigger);
    OSTREL_COMMANDS(BattlePath, OpenGMCommand);
}

PlayerCharacter::PlayerCharacter() : goldTrigger(New<PlayableTrigger>()) {}

// `ClearInstance` unsubscribes from whatever record `playerMsg` holds, so it has to run before
// another call here replaces that record. The parts are subscribed to just once, which suffices
// because pushes change them in place.
void PlayerCharacter::CreateInstance() {
    playerMsg = New<PlayerMessage>();
    BindingManager::Instance().AddSource(this, BindingName);
    playerMsg->PropertyChanged.Add(this, &PlayerCharacter::OnPlayerChanged);
    playerMsg->HealthyTreeState()->PropertyChanged.Add(this, &PlayerCharacter::OnHealthyTreeChanged);
    playerMsg->EcologyTreeState()->PropertyChanged.Add(this, &PlayerCharacter::OnEcologyTreeChanged);
    playerMsg->HeartState()->PropertyChanged.Add(this, &PlayerCharacter::OnHeartChanged);
    ClientService::Instance().PushPlayerDataEvent.Add(this, &PlayerCharacter::OnPushPlayerData);
    RulesHooks::Instance().playerModel = this;
}

void PlayerCharacter::ClearInstance() {
    // Set directly and not through `LockPlayerMessage`, which would announce every property while
    // the model is being taken down. A lock left on would mute the counters after the next
    // `CreateInstance`.
    lockPlayerData = false;
    playerMsg->PropertyChanged.Remove(this, &PlayerCharacter::OnPlayerChanged);
    playerMsg->HealthyTreeState()->PropertyChanged.Remove(this, &PlayerCharacter::OnHealthyTreeChanged);
    playerMsg->EcologyTreeState()->PropertyChanged.Remove(this, &PlayerCharacter::OnEcologyTreeChanged);
    playerMsg->HeartState()->PropertyChanged.Remove(this, &PlayerCharacter::OnHeartChanged);
    ClientService::Instance().PushPlayerDataEvent.Remove(this, &PlayerCharacter::OnPushPlayerData);
    BindingManager::Instance().RemoveSource(this);
}

void PlayerCharacter::OnPushPlayerData(BitBuffer& buffer) {
    // Read before `Deserialize` overwrites the record. A push that moves the level from 3 to 4
    // reloads the reward once, and one that leaves it at 4 does not.
    const int levelBefore = EcologyLevel();
    playerMsg->Deserialize(buffer);

    // Only now, since the panel also reads the hearts, which come later in the push.
    const Ref<EcologyTreeViewModel> levelPanel = EcologyTreeViewModel::Instance();
    if (levelPanel && EcologyLevel() != levelBefore) {
        levelPanel->LoadCurrentLevelReward();
    }
}

void PlayerCharacter::OnPlayerChanged(Object&, PropertyName name) {
    if (lockPlayerData) {
        return;
    }
    // Works because the record and this class use the same property names.
    NotifyPropertyChanged(name);
    // The display texts are computed on reading and have no change event of their own, so they are
    // announced along with their source.
    if (name == "Gold") {
        NotifyPropertyChanged("ViewGold");
    } else if (name == "Diamond") {
        NotifyPropertyChanged("ViewDiamond");
    }
}

// Under the lock, "Amount" matches neither branch and raises nothing; the unlock makes up for it.
void PlayerCharacter::OnHeartChanged(Object&, PropertyName name) {
    if (name == "Amount" && !lockPlayerData) {
        NotifyPropertiesChanged({"HeartAmount", "ViewHeart"});
    } else if (name == "Capacity") {
        NotifyPropertyChanged("ViewHeart");
    }
}

void PlayerCharacter::OnHealthyTreeChanged(Object&, PropertyName name) {
    if (name == "HealthyValue") {
        NotifyPropertyChanged(name);
    }
}

// The level and the value both move the progress and its text, so these two are raised whichever
// of them changed.
void PlayerCharacter::OnEcologyTreeChanged(Object&, PropertyName name) {
    if (name == "EcologyLevel") {
        NotifyPropertyChanged(name);
    }
    NotifyPropertiesChanged({"EcologyValuePro", "EcologyProgress"});
}

// Announces everything only on the step from locked to unlocked; unlocking twice does nothing
// more. The lock is a flag and not a count, so one unlock ends it however many callers have
// locked.
void PlayerCharacter::LockPlayerMessage(bool flag) {
    if (std::exchange(lockPlayerData, flag) && !flag) {
        NotifyAllPropertiesChanged();
    }
}

std::string PlayerCharacter::PlayerName() const {
    // A guest is an account whose name is still its ID: "1024" for both reads "游客1024".
    const bool isGuest = playerMsg->UserID() == playerMsg->Username();
    return (isGuest ? "游客" : "") + playerMsg->Username();
}

OptionalString PlayerCharacter::PlayerIcon() const {
    return playerMsg->UserIcon().empty() ? OptionalString() : std::string(playerMsg->UserIcon());
}

std::string PlayerCharacter::ViewGold() const {
    return GoldNumberJsonConverter::ConvertNumberToString(Gold(), leastGoldWithUnit);
}

// `Gold` is the record's amount plus this value, which is negative while a visit is being paid
// out. With 500 in the record and -200 here the counter shows 300, and raising this to -150 makes
// it 350. The sum changes without the record changing, so it has to be announced here.
void PlayerCharacter::SetVisitGoldCache(int64_t value) {
    if (SetProperty(visitGoldCache, value, "VisitGoldCache")) {
        NotifyPropertiesChanged({"Gold", "ViewGold"});
    }
}

std::string PlayerCharacter::ViewDiamond() const {
    if (Diamond() > mostPlainDiamonds) {
        return GoldNumberJsonConverter::ConvertNumberToString(Diamond(), leastDiamondsWithUnit);
    }
    return std::to_string(Diamond());
}

std::string PlayerCharacter::ViewHeart() const {
    return Format("{0}/{1}", HeartAmount(), playerMsg->HeartState()->Capacity());
}

int PlayerCharacter::MaxEcology() const {
    return EcologyAtEndOf(EcologyLevel());
}

// The first level begins at 0, so no row is looked up for a level before it.
int PlayerCharacter::PrevEcology() const {
    return EcologyLevel() == 1 ? 0 : EcologyAtEndOf(EcologyLevel() - 1);
}

// The share of the current level alone. If level 2 ends at 100 and level 3 at 300, a value of 150
// on level 3 gives 50 / 200 = 0.25. A level without span counts as full, which also avoids a
// division by zero. The cast keeps the division from being done in whole numbers, which would give
// 0 here.
float PlayerCharacter::EcologyProgress() const {
    const int span = MaxEcology() - PrevEcology();
    return span == 0 ? 1 : Clamp01(static_cast<float>(EcologyValue() - PrevEcology()) / span);
}

// Uses the same bounds as `EcologyProgress`, so the example there reads "50/200", but the numbers
// are not clamped.
std::string PlayerCharacter::EcologyValuePro() const {
    return Format("{0}/{1}", EcologyValue() - PrevEcology(), MaxEcology() - PrevEcology());
}

void PlayerCharacter::BattlePath() {
    MessageBoxManager::Instance()->Open(ScreenStates::BattlePathMessageBox);
}

void PlayerCharacter::OpenGMCommand() {
    EventManager::Instance()->QueueEvent(GMToolsetEvent());
}

std::string PlayerCharacter::ConverRewardString(const IAmountItemData& reward, const OptionalString& format,
                                                int iconSize) {
    const std::string pattern = format.value_or(Localized(TranslationID::SimpleReward_StringFormat));
    if (reward.ItemType == ItemType::TileMapItem) {
        const Row<TileMapItemData> item = GameDataSet::Instance().GetTileMapItemData(reward.ItemID);
        return Format(pattern, item->IconName, iconSize, reward.Amount);
    }
    if (reward.ItemType == ItemType::Currency) {
        const Row<CurrencyItemData> currency = GameDataSet::Instance().GetCurrencyItemData(reward.ItemID);
        // A currency item stands for `Amount` units, so 3 of an item worth 50 read 150. It is
        // widened first so that the product is computed in 64 bits.
        return Format(pattern, currency->IconName, iconSize, int64_t{currency->Amount} * reward.Amount);
    }
    return {};
}

std::string PlayerCharacter::ConverRewardString(const List<Reward>& rewards, const OptionalString& format,
                                                int iconSize) {
    std::string text;
    for (const Reward& reward : rewards) {
        // Nothing is put between the rewards, so any gap has to come from `format`. Rewards of
        // other kinds add nothing.
        text += ConverRewardString(reward, format, iconSize);
    }
    return text;
}

std::string PlayerCharacter::CurrencyIconName(CurrencyType currencyType) {
    switch (currencyType) {
    case CurrencyType::Gold:
        return "ICON_ZJM_YinBi";
    case CurrencyType::Diamond:
        return "ICON_ZJM_LvChao";
    }
    return "Icon_jinbi";
}

List<int64_t> PlayerCharacter::SplitLong(std::string_view text) {
    List<int64_t> numbers;
    // An empty text is an empty list and not an error.
    if (text.empty()) {
        return numbers;
    }
    for (const auto& piece : Split(text, "_")) {
        const std::optional<int64_t> number = ParseLong(piece);
        if (!number) {
            // One bad piece rejects the whole text: "12_x" throws and the 12 is not handed out.
            throw FormatError(Format("\"{0}\" is not a list of numbers", text));
        }
        numbers.Add(*number);
    }
    return numbers;
}

} // namespace ostrel
