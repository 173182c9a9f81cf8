#pragma once

#include "server/link/Messages.h"

namespace ostrel {

/// One keeper's piece of work.
struct HumanTask {
    HumanTaskType humanTaskType = HumanTaskType::None;
    /// The map item; for the two kinds of feeding, the number of the block.
    int64_t taskItemInstanceID = -1;
    /// The enclosure, for work in one.
    std::string taskItemID{};

    bool operator==(const HumanTask&) const = default;

    bool IsOnMapItem() const {
        return humanTaskType >= HumanTaskType::Maintain && humanTaskType <= HumanTaskType::CombineLandscape;
    }
};

/// A kind of map item that keepers work on.
class IWorkTarget {
public:
    virtual ~IWorkTarget() = default;

    /// Until the player can pay for it, the work waits in its queue.
    virtual bool EnoughHeartFor(HumanTaskType /*type*/) const { return true; }
    /// For a keeper who is dropped on it: runs the command that starts this work, and says whether it now waits.
    virtual bool RequestWork(HumanTaskType type) = 0;
};

} // namespace ostrel
