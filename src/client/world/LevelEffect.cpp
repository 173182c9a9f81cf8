/*
 * Announces `Icon` along with `Full`, as the picture may depend on it, and spreads one `exp` total
 * over a row of stars.
 */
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

OSTREL_REFLECT(StarItemModel) {
    OSTREL_READ_WRITE(Progress);
}

void RefreshStars(ObservableList<Ref<StarItemModel>>& stars, const List<int>& thresholds, int exp) {
    while (stars.Count() < thresholds.Count()) {
        stars.Add(New<StarItemModel>());
    }
    int begin = 0;
    for (int i = 0; i < thresholds.Count(); ++i) {
        const int end = thresholds[i];
        // With thresholds 10 and 30 and `exp` 15, the first star gets 1 and the second (15 - 10) /
        // (30 - 10) = 0.25.
        stars.At(i)->SetProgress(exp >= end ? 1 : Clamp01(static_cast<float>(exp - begin) / (end - begin)));
        begin = end;
    }
}

} // namespace ostrel
