/*
 * Keeps itself in the dispatcher's list only while enabled, so that `ObjectAt` asks no disabled
 * tester.
 */
#include "engine/input/HitTester.h"

#include "engine/core/Reflect.h"
#include "engine/input/PointerDispatcher.h"

namespace ostrel {

OSTREL_REFLECT(HitTester) {}

void HitTester::OnEnable() {
    PointerDispatcher::Instance().testers.Add(this);
}

void HitTester::OnDisable() {
    PointerDispatcher::Instance().testers.Remove(this);
}

} // namespace ostrel
