#pragma once

#include "engine/core/Random.h"
#include "framework/utility/JsonExtension.h"
#include "server/state/save/SaveDocuments.h"

// Changes documents at random through their field lists, so that no field and no dictionary is left out.

namespace ostrel {

#define OSTREL_TEST_VISIT(K, V, Name) visit(holders.Name()...);

/// Calls `visit` for each dictionary of the inventory, with that dictionary of each holder.
void ForEachInventoryTable(auto visit, auto&... holders) {
    OSTREL_INVENTORY_TABLES(OSTREL_TEST_VISIT)
}

void ForEachStateTable(auto visit, auto&... holders) {
    OSTREL_STATE_TABLES(OSTREL_TEST_VISIT)
}

class RandomChanges {
public:
    explicit RandomChanges(uint64_t seed) : random(seed) {}

    /// Sets some of the fields of a record or a player through their setters.
    void Change(Object& record) {
        Json fields = ParseJson(JsonExtension::ToJson(record));
        Scramble(fields);
        ReadContext context;
        ReadData(record, fields, context);
    }

    /// Adds, replaces, removes or changes a record, or puts one back that was taken out earlier.
    template <class K, class V>
    void Change(RecordDictionary<K, V>& table) {
        const K key = Value(random.Range(-2, 4)).As<K>();
        switch (random.Range(0, 5)) {
        case 0:
            table.Set(key, New<V>());
            return Change(*table.At(key));
        case 1:
            return takenOut.Set(V::StaticType().Name(), table.Take(key));
        case 2:
            if (const Ref<V> earlier = Cast<V>(takenOut.Take(V::StaticType().Name()))) {
                table.Set(key, earlier);
            }
            return;
        default:
            if (const Ref<V> record = table.Get(key)) {
                Change(*record);
            }
        }
    }

    void Change(Inventory& inventory) {
        ForEachInventoryTable([this](auto& table) { Change(table); }, inventory);
    }
    void Change(State& state) {
        ForEachStateTable([this](auto& table) { Change(table); }, state);
    }

private:
    void Scramble(Json& json) {
        if (json.IsObject()) {
            for (Json& member : json.Children()) {
                if (random.Range(0, 3) == 0) {
                    Scramble(member);
                }
            }
        } else {
            json.Become(AnotherLike(json));
        }
    }

    Json AnotherLike(const Json& json) {
        switch (json.GetKind()) {
        case Json::Kind::Bool:
            return Json::OfBool(!json.AsBool());
        case Json::Kind::Int:
            return Json::OfInt(static_cast<int32_t>(random.NextBits()));
        case Json::Kind::Real:
            return Json::OfReal(random.Range(-99.0f, 99.0f));
        case Json::Kind::Array:
            return ParseJson(Pick({R"([])", R"(["a"])", R"(["a","a","a"])", R"(["c","a","b"])", R"(["b","c"])"}));
        default:
            if (json.IsText() && DateTime::Parse(json.AsText())) {
                const DateTime date(random.NextBits() % DateTime::MaxTicks, DateTimeKind::Utc);
                return Json::OfText(Pick({date, DateTime::Min(), DateTime::Max()}).ToString());
            }
            return ParseJson(Pick({"null", R"("")", R"("Egg")", R"("鹦鹉 \"\n")"}));
        }
    }

    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[random.Range(0, static_cast<int>(choices.size()))];
    }

    Random random;
    Dictionary<std::string_view, Ref<Object>> takenOut;
};

} // namespace ostrel
