#pragma once

namespace ostrel {

/// Something on the map that has an info bubble.
class IInfoContent {
public:
    virtual ~IInfoContent() = default;

    virtual bool ShowInfo() const = 0;
    virtual void SetShowInfo(bool value) = 0;
};

} // namespace ostrel
