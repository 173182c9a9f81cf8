#pragma once

#include "Grounds.h"
#include "gamedata/rows/MissionRows.h"
#include "server/link/IServerService.h"
#include "server/rules/ZoneBlock.h"

namespace ostrel {

/// One thing that a player does, what it is done to, and the request that it comes to.
struct Deed {
    enum class Kind {
        /// Answers the story: a mission is unlocked or its reward claimed.
        Mission,
        /// Everything else that is done in panels and boxes rather than on the map.
        Menu,
        /// A tap on `item`, or on `cell` where it names no item.
        Tap,
        /// `item` is dragged to `cell`, onto whatever stands there.
        Drag,
        /// A keeper is sent to work on `item`, or on the enclosure `zoneID` at `cell`.
        Send,
    };

    Kind kind = Kind::Menu;
    /// What the request is, for a reader.
    std::string what;
    /// How long a person takes over it, in seconds.
    double seconds = 0;
    int64_t item = NoInstance;
    Vec2PosInt cell;
    int64_t keeper = NoInstance;
    HumanTaskType job = HumanTaskType::None;
    /// The enclosure, or the cloud, that it is about.
    std::string zoneID;
    int block = 0;
    int missionID = 0;
    /// Asks it of the server.
    std::function<void(IServerService&)> send;
};

/// What a sensible player does next, within the rules that the client keeps, read from the documents alone. It spends
/// no gems, and passes up wildcards, airdrops, mail and the handbook, so a player who uses those has it easier.
class SensiblePlay {
public:
    /// The round of hearts that the shop sells for gold.
    static constexpr std::string_view heartRound = "Shop_HeartHamper";

    /// The most useful thing that there is to do; none when there is nothing but to wait.
    std::optional<Deed> NextDeed(const Documents& documents);
    /// The first that has not been claimed; null at the end of the story.
    static Row<MainMissionItemData> CurrentMission(StateMessage& state);
    /// Something that a person would wait for is on its way: a keeper at work, or an animal's next order.
    static bool IsAnythingComing(const Documents& documents);

    /// The longest time for which a keeper has been sent to work.
    double longestJob = 0;
    /// Whether this player knows how to do such a deed; what it cannot do is passed over.
    std::function<bool(const Deed&)> canDo = [](const Deed&) { return true; };
    /// Whether an item may be moved onto an empty cell; a client may keep some out of use.
    std::function<bool(Vec2PosInt)> canStand;

private:
    struct Errand {
        int64_t target;
        HumanTaskType type;
        /// Lower goes first.
        int rank;
    };

    /// Chooses the deed if this player can do it, so that the choices read as a chain.
    template <class... Parameters>
    bool Do(Deed deed, void (IServerService::*request)(Parameters...), std::type_identity_t<Parameters>... args) {
        return Do(std::move(deed), [=](IServerService& server) { std::invoke(request, server, args...); });
    }
    /// The same for a deed that comes to more than one request.
    bool Do(Deed deed, std::function<void(IServerService&)> send) {
        if (!canDo(deed)) {
            return false;
        }
        deed.send = std::move(send);
        chosen = std::move(deed);
        return true;
    }

    bool FollowMissions();
    bool LiftFog();
    bool GetHearts();
    bool WelcomeVisitors();
    bool TendEnclosures();
    bool TendBlock(const DisplayZone& zone, const ZoneBlock& block);
    bool HouseAnimal(const DisplayZone& zone, const ZoneBlock& block);
    bool CanExpand(const DisplayZone& zone) const;
    bool SendKeeper();
    std::optional<Errand> ErrandAt(const MapEntity& entity) const;
    bool HurryForFree();
    bool Merge();
    bool WantsToMergeThree(const std::string& itemID) const;
    bool MergeGroupOf(const std::string& itemID, int size);
    bool Claim(const MapEntity& entity);
    bool Use(const MapEntity& entity);
    bool OpenBox(const MapEntity& box);
    bool Cook(const MapEntity& stove);
    bool FeedBuilding(const MapEntity& building);
    bool MakeRoom();

    std::optional<Grounds> grounds;
    std::optional<Deed> chosen;
    /// The item that the mission asks for, if any.
    std::string goal;
    Dictionary<int64_t, int> jobsDoneAt;
    int jobsDone = 0;
    DateTime visitorsLeave;
};

} // namespace ostrel
