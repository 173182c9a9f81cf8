/*
 * Measures what it costs to turn a filled inventory into text, whole or after one small change.
 * The whole text is timed against a hand-written serialiser working on the same items, and the
 * ratio is reported beside the time. That ratio means something only while both produce the same
 * bytes, so they are compared before timing starts. Each benchmark fills its own inventory outside
 * the timed loop.
 */
#include "server/state/Inventory.h"
#include "server/state/save/SaveHelper.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <chrono>
#include <rapidjson/writer.h>

namespace ostrel {
namespace {

constexpr int itemCount = 2000;

// The 2,000 items fill a grid 50 wide and 40 deep, each on its own cell: item 1234 stands at (34,
// 24).
Ref<Inventory> FullMap() {
    const auto inventory = New<Inventory>();
    for (int i = 0; i < itemCount; ++i) {
        const auto item = New<TileMapItem>();
        item->SetItemID(Format("Banana_L{0}", i % 9));
        item->SetInstanceID(638'000'000'000'000'000 + i);
        item->SetMapID("MapItem_1");
        item->SetTilePos({i % 50, i / 50});
        inventory->TileMapItems().Add(item->InstanceID(), item);
    }
    return inventory;
}

using BareWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// The order of the members is part of the text that is compared. The null `stringValue` and the
// "Normal" are constants that fit the items of `FullMap`, not arbitrary ones.
void WriteBare(const TileMapItem& item, BareWriter& writer) {
    writer.StartObject();
    writer.Key("ItemID");
    writer.String(item.ItemID().data(), item.ItemID().size());
    writer.Key("InstanceID");
    writer.Int64(item.InstanceID());
    writer.Key("MapID");
    writer.String(item.MapID().data(), item.MapID().size());
    writer.Key("IsStatic");
    writer.Bool(item.IsStatic());
    writer.Key("DisplayData");
    writer.StartObject();
    writer.Key("stringValue");
    writer.Null();
    writer.Key("intValue");
    writer.Int(item.DisplayData().intValue);
    writer.EndObject();
    writer.Key("TilePos");
    writer.StartObject();
    writer.Key("x");
    writer.Int(item.TilePos().x);
    writer.Key("y");
    writer.Int(item.TilePos().y);
    writer.EndObject();
    writer.Key("CreateType");
    writer.String("Normal");
    writer.EndObject();
}

/// The yardstick: the text of `FullMap`, written by hand straight to the library.
std::string BareSnapshot(const Inventory& inventory) {
    rapidjson::StringBuffer buffer;
    BareWriter writer(buffer);
    writer.StartObject();
    // The other tables are written as empty objects, since `FullMap` fills only one.
    for (const Field* table : Inventory::StaticType().Fields()) {
        writer.Key(table->name.data(), table->name.size());
        writer.StartObject();
        if (table->name == "TileMapItems") {
            for (const auto& [id, item] : inventory.TileMapItems()) {
                // Room for the longest 64-bit number, 19 digits and a sign. No terminator is
                // written; the length is passed instead.
                char key[20];
                writer.Key(key, std::to_chars(key, std::end(key), id).ptr - key);
                WriteBare(*item, writer);
            }
        }
        writer.EndObject();
    }
    writer.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

// The result is a temporary that dies before the second look at the clock, so freeing it is
// counted too.
double SecondsFor(auto work) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(work());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Nearly every request pays for one on the main thread. `timesBare` should stay under 2.
void SnapshotOfFullMap(benchmark::State& state) {
    const Ref<Inventory> inventory = FullMap();
    const auto snapshot = [&] { return JsonExtension::ToJson(*inventory, SaveHelper::SaveOptions); };
    const auto bare = [&] { return BareSnapshot(*inventory); };
    if (snapshot() != bare()) {
        return state.SkipWithError("The yardstick writes another text");
    }
    double snapshotTotal = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        const double seconds = SecondsFor(snapshot);
        state.SetIterationTime(seconds);
        snapshotTotal += seconds;
        // Timed in the same loop, so that both meet like conditions, but kept out of the iteration
        // time. Totals of 3 ms and 2 ms give 1.5.
        bareTotal += SecondsFor(bare);
    }
    state.counters["timesBare"] = snapshotTotal / bareTotal;
}
BENCHMARK(SnapshotOfFullMap)->UseManualTime()->Unit(benchmark::kMillisecond);

/// It should stay under 0.2 ms.
void DeltaOfOneMovedItem(benchmark::State& state) {
    const Ref<Inventory> inventory = FullMap();
    const Ref<TileMapItem> moved = inventory->TileMapItems().Values()[itemCount / 2];
    // Called once untimed, so that the first timed call follows a single move, as the later ones
    // do.
    inventory->GetMessageBuffer();
    for (auto _ : state) {
        moved->SetTilePos(moved->TilePos() + Vec2PosInt::Right);
        benchmark::DoNotOptimize(inventory->GetMessageBuffer());
    }
}
BENCHMARK(DeltaOfOneMovedItem)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ostrel
