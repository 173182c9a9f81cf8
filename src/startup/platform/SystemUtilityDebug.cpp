/*
 * Joins one text property to the clipboard: the copy command sends the property out, and the paste
 * command asks for the clipboard and lets the answer come in through SetContent. The object is a
 * binding source from OnCreate to OnDestroy.
 */
#include "engine/core/Reflect.h"
#include "framework/binding/BindableBehaviour.h"
#include "framework/binding/BindingManager.h"
#include "framework/binding/RelayCommand.h"
#include "startup/platform/SystemUtility.h"

namespace ostrel {

/// The model of "Debug/SystemUtilityDebug", a developer's window for trying the clipboard.
class SystemUtilityDebug final : public BindableBehaviour {
    OSTREL_OBJECT(SystemUtilityDebug, BindableBehaviour)
public:
    const std::string& Content() const { return content; }
    // The name given here must match the one reflected below, as it tells bindings which property
    // changed.
    void SetContent(const std::string& value) { SetProperty(content, value, "Content"); }

    void CopyCommand() { SystemUtility::Instance().SetClipboard(content); }
    void PasteCommand() { SystemUtility::Instance().GetClipboard({this, &SystemUtilityDebug::SetContent}); }

private:
    void OnCreate() override { BindUtility::AddSource(this, "SystemUtilityDebug"); }
    void OnDestroy() override { BindUtility::RemoveSource(this); }

    std::string content;
};

OSTREL_REFLECT(SystemUtilityDebug) {
    OSTREL_FIELDS(content);
    OSTREL_READ_WRITE(Content);
    OSTREL_COMMANDS(CopyCommand, PasteCommand);
}

} // namespace ostrel
