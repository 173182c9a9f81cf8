#pragma once

#include "gamedata/Enums.h"

namespace ostrel {

/// What the box that presents a new item shows of it.
class IItemDetail {
public:
    virtual ~IItemDetail() = default;

    virtual std::string ItemName() const = 0;
    virtual std::string IconName() const = 0;
    virtual std::string Description() const = 0;
    virtual ostrel::ItemType ItemType() const = 0;
    virtual bool IsNormal() const = 0;
    virtual std::string SkinName() const = 0;
    virtual void ExitDetail() = 0;
};

} // namespace ostrel
