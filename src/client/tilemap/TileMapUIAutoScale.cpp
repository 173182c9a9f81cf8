#include "client/tilemap/TileMapUIAutoScale.h"

#include "engine/core/Application.h"
#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

struct LabelZoom {
    float factor = 1;
    Event<> changed;
};

} // namespace

OSTREL_REFLECT(TileMapUIAutoScale) {
    OSTREL_FIELDS(localScale);
}

float TileMapUIAutoScale::Factor() {
    return App().Get<LabelZoom>().factor;
}

void TileMapUIAutoScale::SetFactor(float value) {
    LabelZoom& zoom = App().Get<LabelZoom>();
    if (std::exchange(zoom.factor, value) != value) {
        zoom.changed();
    }
}

void TileMapUIAutoScale::OnCreate() {
    App().Get<LabelZoom>().changed.Add(this, &TileMapUIAutoScale::Apply);
    // One made while the map is zoomed must not wait for the next pinch to match the others.
    Apply();
}

} // namespace ostrel
