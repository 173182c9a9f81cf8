/*
 * Settles drawing order by layer, then order, then depth, then a serial that the queue hands out
 * at construction. A setter tells the subclass only after the new value is in place, and only if
 * it differs.
 */
#include "engine/render/Sorted.h"

#include "engine/core/Reflect.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

OSTREL_REFLECT(Sorted) {
    OSTREL_FIELDS(sortingOrder, sortingLayer);
    OSTREL_READ_WRITE(SortingOrder, SortingLayer);
}

Sorted::Sorted() : serial(RenderQueue::Instance().nextSerial++) {}

void Sorted::SetSortingOrder(int value) {
    if (std::exchange(sortingOrder, value) != value) {
        OnOrderChanged();
    }
}

void Sorted::SetSortingLayer(ostrel::SortingLayer value) {
    if (std::exchange(sortingLayer, value) != value) {
        OnOrderChanged();
    }
}

SortKey Sorted::Key() const {
    // An object at z = 5 gets -5 and so is drawn before one at z = 2.
    return {sortingLayer, sortingOrder, -Node().Position().z, serial};
}

} // namespace ostrel
