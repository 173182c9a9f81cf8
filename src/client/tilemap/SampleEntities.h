#pragma once

#include "client/tilemap/LocalTileMapEntity.h"

namespace ostrel {

// Samples of local entities, for scenes that try out the board's rules without the server.

OSTREL_ENUM(HeartType, Heart_0, Heart_1, Heart_2, Heart_3, Heart_4);

/// Merges only with a heart of its own type.
class HeartEntity final : public TileMapEntity {
    OSTREL_OBJECT(HeartEntity, TileMapEntity)
public:
    bool CanMerge(const TileMapEntity& other) const override;
    void OnClick() override {}

    ostrel::HeartType heartType = ostrel::HeartType::Heart_0;
};

/// How a sample walker strolls.
struct HumanData {
    /// The path cells that are still ahead.
    List<Vec2PosInt> WayNodes;
    /// World units a second.
    float WanderSpeed = 1;
    /// The chance, by the second, that a stroll begins.
    float WanderProbability = 0.2f;
    OSTREL_STRUCT(WanderSpeed, WanderProbability)
};

/// Something that walks about and can speak.
class IHuman {
public:
    virtual ~IHuman() = default;
    virtual void Wander() = 0;
    virtual void Speak(const std::string& text) = 0;
};

/// A walker that strolls now and then to a random free cell, and can be picked up.
class HumanEntity : public TileMapEntity, public IHuman {
    OSTREL_OBJECT(HumanEntity, TileMapEntity)
public:
    bool CanMerge(const TileMapEntity&) const override { return false; }
    void OnClick() override { Speak("Never Touch Me! Please"); }
    void Wander() override;
    void Speak(const std::string&) override {}

    const HumanData& Human() const { return humanData; }

protected:
    void OnEntityUpdate() override;

    HumanData humanData;

private:
    /// Gives whether it has reached the next cell of its way.
    bool WalkOn();
};

class HumanSample final : public HumanEntity {
    OSTREL_OBJECT(HumanSample, HumanEntity)
};

/// A walker that takes an instance ID of its own when it is made.
class XXXXMan final : public HumanEntity {
    OSTREL_OBJECT(XXXXMan, HumanEntity)

private:
    void OnCreate() override;
};

/// Names an item, and does nothing else.
class SampleEntity final : public Component {
    OSTREL_OBJECT(SampleEntity, Component)
public:
    std::string itemID;
};

} // namespace ostrel
