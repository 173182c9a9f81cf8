#include "Query.h"

#include "Sight.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/BagManager.h"
#include "client/world/items/TileMapItemModel.h"
#include "engine/core/Reflect.h"
#include "engine/core/reflection/Type.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/binding/BindingManager.h"
#include "server/state/save/DatabaseService.h"

#include <compare>

namespace ostrel::driver {

namespace {

/// The source "Server": the documents as the server holds them, to compare what is shown with.
class ServerDocuments final : public Object {
    OSTREL_OBJECT(ServerDocuments, Object)
public:
    Ref<ostrel::Player> Player() const { return DatabaseService::Instance().FindPlayer(); }
    Ref<ostrel::Inventory> Inventory() const { return DatabaseService::Instance().FindInventory(); }
    Ref<ostrel::State> State() const { return DatabaseService::Instance().FindState(); }
    // The tables are plain dictionaries, so the sizes that scripts compare are given here.
    int SystemMailCount() const { return State()->SystemMailItems().Count(); }
    int FriendMailCount() const { return State()->FriendMailItems().Count(); }
    int ShoppingBoxCount() const { return State()->DailyMissionShoppingBox().Count(); }
};

OSTREL_REFLECT(ServerDocuments) {
    OSTREL_READ_ONLY(Player, Inventory, State, SystemMailCount, FriendMailCount, ShoppingBoxCount);
}

/// The source "Driver": what holds for the game as a whole, for long runs to check that nothing piles up or stays
/// locked.
class GameFacts final : public Object {
    OSTREL_OBJECT(GameFacts, Object)
public:
    /// Less this one.
    int LiveObjects() const { return Object::LiveCount() - 1; }
    bool PointerEnabled() const { return PointerDispatcher::Instance().Enabled(); }
    /// Items that no cloud locks and whose cell a speaker of the open dialogue hides, such as the pieces that its
    /// lines speak of: their level marks would peek out beside the speaker as if they were its own. Buildings are
    /// too large to hide behind one.
    int ItemsBehindSpeakers() const {
        List<Rect> speakers;
        for (const Ref<SceneObject>& stage : FindObjects("DialogueMessageBox/Dialogue/Line/Stage")) {
            for (const Ref<Image>& image : stage->FindAllInChildren<Image>()) {
                if (image->IsRunning() && image->Alpha() > 0) {
                    speakers.Add(image->Rectangle().ScreenBounds());
                }
            }
        }
        int hidden = 0;
        for (const auto& [id, model] : *BagManager::Instance().TileMapItemModels()) {
            const Ref<OstrelTileMapEntity> figure = model->OstrelTileMapEntity();
            if (figure && !IsBuilding(*model) && !model->BeFog()) {
                const Vector2 cell = ToScreen(figure->Node(), figure->Node().Position());
                hidden += speakers.Any([&](const Rect& speaker) { return speaker.Contains(cell); });
            }
        }
        return hidden;
    }
    /// Items whose figures refuse taps and drags, but for those that a lesson not yet done holds: that lesson lets
    /// them go, and a hold that outlasts its stage is counted.
    int LockedItems() const {
        int locked = 0;
        for (const auto& [id, model] : *BagManager::Instance().TileMapItemModels()) {
            const Ref<OstrelTileMapEntity> figure = model->OstrelTileMapEntity();
            const bool refuses = figure && (!figure->InputValid || !figure->InputValid());
            locked += refuses && !HeldForLessonAhead(*model);
        }
        return locked;
    }

private:
    static bool IsBuilding(const TileMapItemModel& model) {
        const TileMapItemCatgory kind = model.NestData()->Catgory;
        return kind == TileMapItemCatgory::Build || kind == TileMapItemCatgory::CollectAndFix;
    }
    static bool HeldForLessonAhead(const TileMapItemModel& model) {
        const Ref<TutorialManager> tutorial = TutorialManager::Instance();
        const uint64_t stage = model.LessonHold();
        return stage != 0 && tutorial && !tutorial->CheckConditionStageStateComplete(stage);
    }
};

OSTREL_REFLECT(GameFacts) {
    OSTREL_READ_ONLY(LiveObjects, PointerEnabled, ItemsBehindSpeakers, LockedItems);
}

/// Takes the names that the source uses up; its own may hold dots.
Ref<Object> TakeSource(List<std::string>& names) {
    if (names.First() == "Server") {
        names.RemoveAt(0);
        return New<ServerDocuments>();
    }
    if (names.First() == "Driver") {
        names.RemoveAt(0);
        return New<GameFacts>();
    }
    for (int count = names.Count(); count > 0; --count) {
        if (const Ref<Object> source = BindingManager::Instance().GetSource(Join(names.GetRange(0, count), "."))) {
            names.RemoveRange(0, count);
            return source;
        }
    }
    const std::string name = names.TakeFirst();
    List<Ref<SceneObject>> objects = FindObjects(name);
    objects.AddRange(FindObjects(name, Inactive::Include));
    return objects.IsEmpty() ? nullptr : objects.First();
}

std::optional<Value> MemberOf(Object& owner, const std::string& name) {
    if (const Property* property = owner.GetType().FindProperty(name)) {
        return property->Get(owner);
    }
    if (const auto* sequence = dynamic_cast<const ISequence*>(&owner)) {
        if (name == "Count") {
            return sequence->Count();
        }
        if (const std::optional<int> index = ParseInt(name)) {
            return *index >= 0 && *index < sequence->Count() ? sequence->ElementAt(*index) : Value();
        }
    }
    if (const Ref<SceneObject> object = Cast<SceneObject>(&owner)) {
        for (const Ref<Component>& component : object->Components()) {
            if (const std::optional<Value> member = MemberOf(*component, name)) {
                return member;
            }
            if (component->GetType().Name() == name) {
                return component;
            }
        }
    }
    return std::nullopt;
}

/// Unordered for texts that differ.
std::partial_ordering Compare(const Value& value, const std::string& wanted) {
    const std::string text = Describe(value);
    if (ParseLong(text) && ParseLong(wanted)) {
        return *ParseLong(text) <=> *ParseLong(wanted);
    }
    if (ParseDouble(text) && ParseDouble(wanted)) {
        return *ParseDouble(text) <=> *ParseDouble(wanted);
    }
    if (value.Kind() == ValueKind::Span && ParseDouble(wanted)) {
        return value.As<TimeSpan>().TotalSeconds() <=> *ParseDouble(wanted);
    }
    const bool same = value.Kind() == ValueKind::Bool ? EqualsIgnoringCase(text, wanted) : text == wanted;
    return same ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

} // namespace

std::optional<Value> Evaluate(std::string_view path) {
    List<std::string> names = Split(path, ".");
    Value value = TakeSource(names);
    for (const std::string& name : names) {
        if (value.IsNone()) {
            return std::nullopt;
        }
        const std::optional<Value> member = value.GetObject() ? MemberOf(*value.GetObject(), name) : std::nullopt;
        if (!member) {
            throw Failure(Format("{0} has no property \"{1}\"", value, name));
        }
        value = *member;
    }
    return value;
}

std::string Describe(const std::optional<Value>& value) {
    if (!value) {
        return "not there";
    }
    const Ref<ISequence> sequence = Cast<ISequence>(value->GetObject());
    if (!sequence) {
        return value->IsNone() ? "none" : value->ToString();
    }
    List<std::string> elements;
    for (const Value& element : sequence->Elements()) {
        elements.Add(Describe(element));
    }
    return Format("[{0}]", Join(elements, ", "));
}

Comparison Comparison::Take(Words& words) {
    const Comparison comparison{words.Take(), words.Take(), words.Take()};
    if (!List<std::string_view>{"==", "!=", "<", "<=", ">", ">=", "contains"}.Contains(comparison.sign)) {
        throw Failure(Format("\"{0}\" is no comparison", comparison.sign));
    }
    return comparison;
}

bool Comparison::Holds() const {
    const std::optional<Value> value = Evaluate(path);
    if (!value) {
        return false;
    }
    // "$SOURCE.Path" is compared with what that is now.
    const std::string other = wanted.starts_with('$') ? Describe(Evaluate(wanted.substr(1))) : wanted;
    if (sign == "contains") {
        return Contains(Describe(value), other);
    }
    const std::partial_ordering order = Compare(*value, other);
    if (sign == "!=") {
        return order != 0;
    }
    return (order == 0 && sign.ends_with('=')) || (order < 0 && sign[0] == '<') || (order > 0 && sign[0] == '>');
}

std::string Comparison::Complaint() const {
    if (wanted.starts_with('$')) {
        return Format("{0} is {1}, {2} is {3}", path, Describe(Evaluate(path)), wanted.substr(1),
                      Describe(Evaluate(wanted.substr(1))));
    }
    return Format("{0} is {1}", path, Describe(Evaluate(path)));
}

} // namespace ostrel::driver
