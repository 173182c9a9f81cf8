#include "client/world/LevelEffect.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(LevelEffect) {
    OSTREL_READ_ONLY(Icon);
    OSTREL_READ_WRITE(Full, Current);
}

void LevelEffect::SetFull(bool value) {
    if (SetProperty(full, value, "Full")) {
        NotifyPropertyChanged("Icon");
    }
}

} // namespace ostrel
