#pragma once

#include "engine/scene/Component.h"
#include "framework/binding/IDataContext.h"

namespace ostrel {

/// Has the data context on the same object bound to the source that is published under a name.
class DataContextRegister : public Component {
    OSTREL_OBJECT(DataContextRegister, Component)
public:
    std::string requiredSource;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Weak<IDataContext> dataContext;
};

} // namespace ostrel
