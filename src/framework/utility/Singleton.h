#pragma once

#include "engine/core/Application.h"

namespace ostrel {

/// One instance of `T` for the run, made on first use under a lock. See also `Service` and `SceneSingleton`.
template <class T>
class Singleton {
public:
    static T& getInstance() { return Service<T>::Instance(); }
};

} // namespace ostrel
