#pragma once

#include "engine/core/OrderedSet.h"

namespace ostrel::NetworkObjectUtility {

constexpr int UniqueKeyMaxIterationCount = 10;

/// A random key above 0 that is in neither set. Throws when `UniqueKeyMaxIterationCount` draws have found none.
int GenerateKey(const OrderedSet<int>& used = {}, const OrderedSet<int>& other = {});

} // namespace ostrel::NetworkObjectUtility
