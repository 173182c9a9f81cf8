#pragma once

namespace ostrel {

/// What waits for a mission. A mission has one owner at most.
class IMissionOwner {
public:
    virtual ~IMissionOwner() = default;

    virtual void OnMissionStateChange() = 0;
};

} // namespace ostrel
