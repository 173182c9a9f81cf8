#pragma once

#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "server/link/network/NetworkCore.h"
#include "server/rules/LocalServerService.h"
#include "server/state/save/DatabaseService.h"
#include "support/EngineTest.h"

namespace ostrel {

/// All that a client knows: its mirrors of the three documents, and how its last request was answered.
class Mirrors final : public Object, public Service<Mirrors> {
public:
    Mirrors() {
        ClientService& service = ClientService::Instance();
        service.PushPlayerDataEvent.Add(this, [this](BitBuffer& delta) { player->Deserialize(delta); });
        service.PushInventoryDataEvent.Add(this, [this](BitBuffer& delta) { inventory->Deserialize(delta); });
        service.PushStateDataEvent.Add(this, [this](BitBuffer& delta) { state->Deserialize(delta); });
#define OSTREL_MESSAGE(Name, ...) ListenForResult(service.Name##Event);
#include "server/link/Replies.inc"
    }

    const Ref<PlayerMessage> player = New<PlayerMessage>();
    const Ref<InventoryMessage> inventory = New<InventoryMessage>();
    const Ref<StateMessage> state = New<StateMessage>();
    /// The name of the last result code, whatever its family.
    std::string lastResult;

private:
    template <class... Args>
    void ListenForResult(Event<Args...>& reply) {
        reply.Add(this, [this]([[maybe_unused]] Args... args) { (NoteResult(args), ...); });
    }

    template <class T>
    void NoteResult(const T& value) {
        if constexpr (std::same_as<T, InventoryResult> || std::same_as<T, GameStateResult> ||
                      std::same_as<T, MissionResult> || std::same_as<T, ViewAdResult>) {
            lastResult = EnumName(value);
        }
    }
};

/// The real rules behind the real queue, on real save files, with mirrors in place of a client.
/// Keep instance IDs rather than records across a restart.
class ServerTest : public EngineTest {
protected:
    /// Without fixture folders it plays the shipped content.
    explicit ServerTest(const List<Path>& fixtureFolders = {"fixtures/small-zoo"}) : EngineTest(fixtureFolders) {}

    /// Brings the server up as far as the loading screen does.
    void StartServer() {
        Resources::Instance().Load<SceneObject>("Services/Server")->Instantiate();
        Mirrors::Instance();
        NetworkCore::Instance().Init();
        Sync();
    }
    void StartGame() {
        StartServer();
        Rules().BeginGame();
    }
    /// Quits, stays away that long, and begins again. What fell due meanwhile runs in the next frame.
    void RestartGame(TimeSpan away = {}) {
        Restart();
        clock.Advance(away);
        StartGame();
    }

    /// Sends a request and has it served. Gives the name of its result code, or nothing where it has none.
    template <class... Parameters>
    std::string Ask(void (IServerService::*request)(Parameters...), std::type_identity_t<Parameters>... args) {
        Mirrors::Instance().lastResult.clear();
        std::invoke(request, Server(), args...);
        RunFrames();
        return Mirrors::Instance().lastResult;
    }
    /// Has all three documents pushed.
    void Sync() {
        Server().GetInventoryData();
        Server().GetPlayerData();
        Ask(&IServerService::GetStateData);
    }

    static IServerService& Server() { return *ClientService::Instance().ServerService(); }
    static LocalServerService& Rules() { return LocalServerService::Instance(); }
    static PlayerMessage& MyPlayer() { return *Mirrors::Instance().player; }
    static InventoryMessage& MyInventory() { return *Mirrors::Instance().inventory; }
    static StateMessage& MyState() { return *Mirrors::Instance().state; }

    /// The instance IDs of the map items of that kind.
    static List<int64_t> ItemsOf(std::string_view itemID) {
        auto& items = MyInventory().TileMapItems();
        return items.Keys().Where([&](int64_t id) { return items.At(id)->ItemID() == itemID; });
    }
};

} // namespace ostrel
