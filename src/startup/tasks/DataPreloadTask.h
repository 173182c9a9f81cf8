#pragma once

#include "client/presentation/boxes/MessageBoxArgs.h"
#include "engine/core/Reflect.h"
#include "startup/tasks/StartupTask.h"

namespace ostrel {

class Text;

/// The step for tables that come in bundles. The game ships its tables as plain files, so starting it loads nothing.
class DataPreloadTask final : public StartupTask {
    OSTREL_OBJECT(DataPreloadTask, StartupTask)
public:
    struct DataItem {
        std::string bundlePath;
        std::string typeName;
        std::string dataPath;
        OSTREL_STRUCT(bundlePath, typeName, dataPath)
    };

    void StartTask() override { Finish(); }

    /// Goes through the items, and then reads the texts again.
    Routine PreLoadData();
    /// For the box that offers to go on after a failure.
    void OnBoxResult(MessageBoxResult result);

private:
    Routine LoadItem(DataItem item);

    std::string messageBoxName;
    Weak<Text> hintText;
    List<DataItem> dataList;
    List<DataItem> languageData;
    bool failed = false;
};

} // namespace ostrel
