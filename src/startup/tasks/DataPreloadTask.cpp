#include "startup/tasks/DataPreloadTask.h"

#include "client/presentation/localization/Localization.h"
#include "engine/ui/Text.h"

namespace ostrel {

OSTREL_REFLECT(DataPreloadTask) {
    OSTREL_FIELDS(messageBoxName, hintText, dataList, languageData);
}

Routine DataPreloadTask::PreLoadData() {
    List<DataItem> items = dataList;
    items.AddRange(languageData);
    for (int finished = 0; finished < items.Count(); ++finished) {
        const DataItem& item = items[finished];
        co_await LoadItem(item);
        if (failed) {
            co_return;
        }
        progress = static_cast<float>(finished) / items.Count();
        co_await NextFrame();
    }
    Localization::Instance().UpdateDataWithBundle();
    Finish();
}

Routine DataPreloadTask::LoadItem(DataItem) {
    co_await NextFrame();
}

void DataPreloadTask::OnBoxResult(MessageBoxResult result) {
    // The box is closing already, and closing it again would call this again.
    if (result == MessageBoxResult::Yes) {
        done = true;
    } else {
        App().RequestQuit();
    }
}

} // namespace ostrel
