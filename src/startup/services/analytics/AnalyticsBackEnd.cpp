/*
 * Turns game reports into an event name with text keys, and hands them to the hooks that a derived
 * back end supplies. A report method such as BuyItem only builds its keys and calls ReportData,
 * which asks Drops, adds the player's base keys and then calls Deliver. Where Ranked is used, it
 * runs before ReportData, so "rank" names the report's own keys and not the base keys.
 */
#include "startup/services/analytics/AnalyticsBackEnd.h"

#include "server/state/save/DatabaseService.h"
#include "startup/sdk/AnalyticsManager.h"

namespace ostrel {

namespace {

/// Enumerations travel as their numbers.
template <class T>
std::string TextOf(T value) {
    // An enumeration is cast to int and goes through TextOf again, so an enumerator whose number
    // is 2 becomes "2" and not its name.
    if constexpr (std::is_enum_v<T>) {
        return TextOf(static_cast<int>(value));
    } else {
        return Value(value).ToString();
    }
}

/// Several keys are followed by "rank", which lists their names.
EventDesc Ranked(EventDesc fields) {
    if (fields.Count() > 1) {
        // Keys is read before "rank" is set, so the list leaves "rank" itself out: level and score
        // give "level,score". A single key passes unchanged.
        fields.Set("rank", Join(fields.Keys(), ","));
    }
    return fields;
}

EventDesc ItemKeys(const std::string& item, int number, double price) {
    return {{"itemID", item}, {"number", TextOf(number)}, {"price", TextOf(price)}};
}

EventDesc ResourceKeys(AnalyticsResType type, AnalyticsResReason reason, int num, int64_t curNum) {
    return {{"resitem", TextOf(type)}, {"num", TextOf(num)}, {"cur_num", TextOf(curNum)}, {"scene", TextOf(reason)}};
}

} // namespace

OSTREL_REFLECT(AnalyticsBackEnd) {
    OSTREL_FIELDS(enableDebug);
}

void AnalyticsBackEnd::GetBaseInfo() {
    const DatabaseService* database = App().Find<DatabaseService>();
    if (!database || !database->FindPlayer()) {
        // Without the service or a player the old values are cleared, so a report goes out with no
        // base keys rather than with a former player's.
        return mBaseInfoDic.Clear();
    }
    const Player& player = *database->FindPlayer();
    mBaseInfoDic = {{"base_uid", player.UserID()},
                    {"base_level", TextOf(player.EcologyTreeState()->EcologyLevel())},
                    {"base_exp", TextOf(player.EcologyTreeState()->EcologyValue())},
                    {"base_gold", TextOf(player.Gold())},
                    {"base_diamond", TextOf(player.Diamond())},
                    {"base_energy", TextOf(player.HeartState()->Amount())},
                    {"base_field", TextOf(player.HealthyTreeState()->HealthyValue())}};
}

void AnalyticsBackEnd::ReportData(const std::string& eventName, EventDesc eventDesc, bool addBaseInfo) {
    // Drops comes first, so a dropped report never gathers the player's state.
    if (Drops(eventName)) {
        return;
    }
    if (addBaseInfo) {
        // The base keys are gathered anew for each report, so gold and level are those of this
        // moment. They go into eventDesc, which is a copy, so the caller's keys stay as they were.
        GetBaseInfo();
        for (const auto& [key, value] : mBaseInfoDic) {
            eventDesc.Set(key, value);
        }
    }
    Deliver(eventName, eventDesc);
}

void AnalyticsBackEnd::TraceEvent(const std::string& eventName) const {
    // The trace shows that an event was asked for, not that it was sent: SendEvent gets here even
    // when Drops has held the report back.
    if (enableDebug) {
        Log::Warning("Event = {0}", eventName);
    }
}

void AnalyticsBackEnd::SendEvent(const AnalyticsRecord& record, bool addBaseInfo) {
    if (!record.IsBareName()) {
        ReportData(record.name, Ranked(record.fields), addBaseInfo);
    } else {
        AnalyticsManager::Instance().TrackEvent(record.name);
        // A bare login name is also sent as a report with keys, with "0" as its uuid; other bare
        // names are tracked only.
        if (record.name == AnalyticsEvent::Login) {
            ReportData(record.name, {{"uuid", "0"}}, addBaseInfo);
        }
    }
    TraceEvent(record.name);
}

void AnalyticsBackEnd::SendStandardEvent(const AnalyticsRecord& record) {
    SendEvent(record, true);
}

void AnalyticsBackEnd::SendEvent(const std::string& eventName, const std::string& label) {
    // Goes past ReportData, so neither Drops nor the base keys apply to a labelled event.
    DeliverLabelled(eventName, label);
    TraceEvent(eventName);
}

void AnalyticsBackEnd::TrackEvent(TrackEventType type, const std::string& parameter) {
    DeliverTracked(ToLower(DescribeEnum(type).NameOf(static_cast<int>(type))), parameter);
}

void AnalyticsBackEnd::SetUserLevel(int level) {
    ReportData("setUserLevel", {{"level", TextOf(level)}});
}

void AnalyticsBackEnd::BuyItem(const std::string& item, int number, double price) {
    ReportData("buyItem", Ranked(ItemKeys(item, number, price)));
}

void AnalyticsBackEnd::UseItem(const std::string& item, int number, double price) {
    ReportData("useItem", Ranked(ItemKeys(item, number, price)));
}

void AnalyticsBackEnd::BonusCoin(double coin, int source) {
    ReportData("bonusCoin", Ranked({{"coin", TextOf(coin)}, {"source", TextOf(source)}}));
}

void AnalyticsBackEnd::BonusItem(const std::string& item, int number, double price, int source) {
    EventDesc keys = ItemKeys(item, number, price);
    // The source is added before Ranked runs, so "rank" reads "itemID,number,price,source".
    keys.Add("source", TextOf(source));
    ReportData("bonusItem", Ranked(keys));
}

void AnalyticsBackEnd::StartLevel(const std::string& level) {
    ReportData("startLevel", {{"level", level}});
}

void AnalyticsBackEnd::FinishLevel(const std::string& level, const std::string& score) {
    ReportData("finishLevel", Ranked({{"level", level}, {"score", score}}));
}

void AnalyticsBackEnd::FailLevel(const std::string& level, const std::string& score) {
    ReportData("failLevel", Ranked({{"level", level}, {"score", score}}));
}

void AnalyticsBackEnd::UnlockVisitorRoom(const std::string& roomId) {
    ReportData("visitor_data", {{"visitorroom", roomId}});
}

void AnalyticsBackEnd::VisitorRoomOpen() {
    // Shares its event name with UnlockVisitorRoom; the key, openroom or visitorroom, tells the
    // two apart.
    ReportData("visitor_data", {{"openroom", "1"}});
}

void AnalyticsBackEnd::ConsumeRes(AnalyticsResType type, AnalyticsResReason reason, int num, int64_t curNum) {
    ReportData("out_res", ResourceKeys(type, reason, num, curNum));
}

void AnalyticsBackEnd::GetRes(AnalyticsResType type, AnalyticsResReason reason, int num, int64_t curNum) {
    ReportData("in_res", ResourceKeys(type, reason, num, curNum));
}

void AnalyticsBackEnd::FoodDone(const std::string& foodId) {
    FeedFood(foodId, "0");
}

void AnalyticsBackEnd::FeedFood(const std::string& foodId, const std::string& animalId) {
    ReportData("food", {{"foodid", foodId}, {"animal", animalId}});
}

void AnalyticsBackEnd::RoleData(const std::string& humanId) {
    ReportData("role_data", {{"character", humanId}});
}

void AnalyticsBackEnd::Maintain(const std::string& itemId, AnalyticsMaintainState state,
                                PollutionAccelerateType accelerate) {
    EventDesc keys{{"item", itemId}};
    // Start and end each add a key of their own, and any other state adds none, so None sends just
    // item and state.
    if (state == AnalyticsMaintainState::MaintainStart) {
        keys.Add("main_start", "1");
    } else if (state == AnalyticsMaintainState::MaintainEnd) {
        keys.Add("main_end", "1");
    }
    keys.Add("state", TextOf(accelerate));
    ReportData("maintain", keys);
}

void AnalyticsBackEnd::Merge(int merge3, int merge5, int super, const std::string& itemId) {
    EventDesc keys;
    // Counts of zero or less are left out, and super is sent as "1" however large it is: 2, 0 and
    // 3 give merge_3 "2", supermerge "1" and the item's ID.
    if (merge3 > 0) {
        keys.Add("merge_3", TextOf(merge3));
    }
    if (merge5 > 0) {
        keys.Add("merge_5", TextOf(merge5));
    }
    if (super > 0) {
        keys.Add("supermerge", "1");
    }
    keys.Add("itemid", itemId);
    ReportData("performance", keys);
}

void AnalyticsBackEnd::Process(AnalyticsProcessType type, const std::string& parameter) {
    using enum AnalyticsProcessType;
    // All eight keys are sent each time, and the parameter fills just the one that matches the
    // type: Chest with "12" gives chest "12" and "0" elsewhere. None fills no key.
    const auto only = [&](AnalyticsProcessType wanted) { return type == wanted ? parameter : "0"; };
    ReportData("process", {{"questid", only(Mission)},
                           {"feild", only(NewFeild)},
                           {"item", only(NewItem)},
                           {"level", only(LevelUp)},
                           {"chest", only(Chest)},
                           {"qipao", only(AirDrop)},
                           {"rate", only(AppRate)},
                           {"getquestid", only(NewQuestid)}});
}

void AnalyticsBackEnd::Mail(const std::string& mailId, AnalyticsMailType type, AnalyticsMailState state) {
    ReportData("letter", {{"letterid", mailId}, {"type", TextOf(type)}, {"state", TextOf(state)}});
}

} // namespace ostrel
