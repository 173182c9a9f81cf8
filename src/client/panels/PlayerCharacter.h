#pragma once

#include "framework/binding/BindableObject.h"
#include "gamedata/Rewards.h"
#include "server/rules/RulesHooks.h"
#include "server/state/records/PlayerMessage.h"

namespace ostrel {

class PlayableTrigger;

/// The client's copy of the player, which the counters show. It outlives scenes.
///
/// A panel whose reward flies to a counter locks the model before it sends its request. The push then changes the
/// record silently, and the counters catch up when the first icon lands and the main menu unlocks it.
class PlayerCharacter final : public BindableObject, public IPlayerModel, public Service<PlayerCharacter> {
    OSTREL_OBJECT(PlayerCharacter, BindableObject)
public:
    static constexpr const char* BindingName = "PlayerInfo";

    PlayerCharacter();

    /// Starts again from an empty record, listens to the server's pushes and publishes itself.
    void CreateInstance();
    void ClearInstance();

    /// Pushes change it and its parts in place.
    const Ref<PlayerMessage>& PlayerMsg() const { return playerMsg; }

    bool LockPlayerData() const { return lockPlayerData; }
    void LockPlayerMessage(bool flag);

    std::string PlayerName() const;
    OptionalString PlayerIcon() const;

    int64_t Gold() const { return playerMsg->Gold() + visitGoldCache; }
    std::string ViewGold() const;
    /// A visit's gold is granted at once; this takes off what the tourists have not yet been seen to pay.
    int64_t VisitGoldCache() const { return visitGoldCache; }
    void SetVisitGoldCache(int64_t value);
    const Ref<PlayableTrigger>& GoldTrigger() const { return goldTrigger; }
    void SetGoldTrigger(Ref<PlayableTrigger> value) { SetProperty(goldTrigger, std::move(value), "GoldTrigger"); }

    int64_t Diamond() const { return playerMsg->Diamond(); }
    std::string ViewDiamond() const;

    int HeartAmount() const { return playerMsg->HeartState()->Amount(); }
    std::string ViewHeart() const;
    int HealthyValue() const { return playerMsg->HealthyTreeState()->HealthyValue(); }

    int EcologyLevel() const { return playerMsg->EcologyTreeState()->EcologyLevel(); }
    int EcologyValue() const { return playerMsg->EcologyTreeState()->EcologyValue(); }
    /// The values at which this level ends and began.
    int MaxEcology() const;
    int PrevEcology() const;
    float EcologyProgress() const;
    std::string EcologyValuePro() const;

    void BattlePath();
    void OpenGMCommand();

    /// A reward as rich text: `format` is filled with its icon, the icon's size and its count.
    /// Empty for what is neither a map item nor a currency.
    static std::string ConverRewardString(const IAmountItemData& reward, const OptionalString& format, int iconSize);
    static std::string ConverRewardString(const List<Reward>& rewards, const OptionalString& format, int iconSize);
    static std::string CurrencyIconName(CurrencyType currencyType);
    /// White for a text that is no colour.
    static Color HexToColor(std::string_view text) { return Color::Parse(text).value_or(Color::White()); }
    /// The numbers of "12_7_30". Throws `FormatError` for a piece that is none.
    static List<int64_t> SplitLong(std::string_view text);

private:
    void ResetDailyBoughtCount() override { playerMsg->HeartState()->SetDailyBoughtCount(0); }

    void OnPushPlayerData(BitBuffer& buffer);
    void OnPlayerChanged(Object& sender, PropertyName name);
    void OnHeartChanged(Object& sender, PropertyName name);
    void OnHealthyTreeChanged(Object& sender, PropertyName name);
    void OnEcologyTreeChanged(Object& sender, PropertyName name);

    Ref<PlayerMessage> playerMsg = New<PlayerMessage>();
    Ref<PlayableTrigger> goldTrigger;
    int64_t visitGoldCache = 0;
    bool lockPlayerData = false;
};

} // namespace ostrel
