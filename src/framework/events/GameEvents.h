/*
 * Plain records, each carrying the data of one kind of game event, on an empty base that
 * `EventManager` requires of what it queues or triggers. Those without fields say only that
 * something happened. Numbers start at zero and flags at false, so a sender sets just what
 * applies.
 */
#pragma once

#include "engine/core/Vector.h"

// The records that `EventManager` carries.

namespace ostrel {

// Has no virtual members: listeners are found by the static type at the call, so a record passed
// as `IGameEvent` would not reach the listeners of its real type.
struct IGameEvent {};

// In a positional brace list the base comes first: `AddedComboEvent{{}, 3}` sets `combo` to 3.
struct AddedComboEvent : IGameEvent {
    int combo = 0;
    Vector3 pos;
    int jumpCombo = 0;
};

struct BeatFarthestDistance : IGameEvent {};

struct CompletedLoopEvent : IGameEvent {
    int scoreMultiplier = 0;
};

struct EarnedExtraLife : IGameEvent {};

struct FinishedComboEvent : IGameEvent {
    int combo = 0;
    Vector3 pos;
};

struct GMToolsetEvent : IGameEvent {};

struct GameStartEvent : IGameEvent {};

struct HitObstacleEvent : IGameEvent {
    bool hitSuperBlack = false;
};

struct InvincibilityChanged : IGameEvent {
    bool isInvincible = false;
};

struct JumpStarted : IGameEvent {
    bool bonus = false;
    bool jumpStartedFromObstacle = false;
};

struct NewHighScoreReachedEvent : IGameEvent {};

struct NewLevelReached : IGameEvent {
    int levelNumber = 0;
};

struct PlayerDiedEvent : IGameEvent {
    bool possibleRevival = false;
    bool choseSkull = false;
    bool willShowStaticAd = false;
};

struct ScoreIncreasedEvent : IGameEvent {
    float obstacleAngle = 0;
    float obstacleDist = 0;
    int pointsScored = 0;
    bool blackExplosion = false;
    float explosionDistanceFromPlayer = 0;
    Vector3 posWherePointsScored;
    bool extraPoints = false;
};

struct ShieldStatusChanged : IGameEvent {
    bool shieldActivated = false;
};

struct SmallBlastEvent : IGameEvent {};

struct SpawnSpikesAlert : IGameEvent {
    float timeUntilSpawn = 0;
};

} // namespace ostrel
