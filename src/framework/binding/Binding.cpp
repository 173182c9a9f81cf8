/*
 * Finds the two properties that a binding joins, listens to the side or sides its mode follows,
 * and copies values through the converter. The constructor settles the target for good, while the
 * source is looked up at each `Bind`, so one binding can serve several sources in turn. A
 * notification is checked for sender and name before it causes a copy.
 */
#include "framework/binding/Binding.h"

#include "engine/core/reflection/Type.h"
#include "framework/binding/BindingUtility.h"
#include "framework/converters/ValueConverterProvider.h"

namespace ostrel {

Binding::Binding(std::string sourcePath, Object* target, std::string_view targetPath, BindingMode mode)
    : Binding(std::move(sourcePath), target, targetPath, mode, ValueConverterProvider::Instance().DefaultConverter()) {}

Binding::Binding(std::string sourcePath, Object* target, std::string_view targetPath, Ref<IValueConverter> converter)
    : Binding(std::move(sourcePath), target, targetPath, BindingMode::OneWay, std::move(converter)) {}

Binding::Binding(std::string path, Object* targetRoot, std::string_view targetPath, BindingMode mode,
                 Ref<IValueConverter> converter)
    : sourcePath(std::move(path)), mode(mode), converter(std::move(converter)) {
    if (!targetRoot) {
        Log::Error("target is null");
    } else if (sourcePath.empty()) {
        Log::ErrorAt(targetRoot, "sourcePath is null");
    } else if (targetPath.empty()) {
        Log::ErrorAt(targetRoot, "targetPath is null");
    } else {
        // From "hero.level" this keeps "level"; the part before it is walked in `Bind`, once a
        // root is known.
        sourcePropertyName = BindingUtility::GetPropertyName(sourcePath);
        target = BindingUtility::GetBindingObject(targetRoot, targetPath);
        targetPropertyInfo = target->GetType().FindProperty(BindingUtility::GetPropertyName(targetPath));
        if (!targetPropertyInfo) {
            Log::ErrorAt(targetRoot, "Invalid target path {0}", targetPath);
        }
    }
}

void Binding::Bind(const Ref<Object>& root) {
    if (!root) {
        throw ArgumentError("source is null");
    }
    // Without this a rebind would leave the handler on the old source, and a followed target would
    // hold it twice.
    Unbind();
    if (!targetPropertyInfo || !target) {
        return;
    }

    const Ref<Object> owner = BindingUtility::GetBindingObject(root.Get(), sourcePath);
    if (!owner) {
        return Log::ErrorAt(target.Get(), "bindingSource is null");
    }
    sourcePropertyInfo = owner->GetType().FindProperty(sourcePropertyName);
    if (!sourcePropertyInfo) {
        return Log::ErrorAt(target.Get(), "Invalid source path {0}", sourcePath);
    }
    source = owner;
    // Handlers are in place before the first copy, so in TwoWay mode a target that notifies from
    // its setter can already write back to the source.
    Listen(&INotifyPropertyChanged::SubscribePropertyChanged);
    InitValue();
}

void Binding::Unbind() {
    if (!IsBound()) {
        return;
    }
    // Listening ends first so that a value reset here is not copied to the other side. The source
    // is dropped last because both steps use it.
    Listen(&INotifyPropertyChanged::UnsubscribePropertyChanged);
    ResetValue();
    source = nullptr;
    sourcePropertyInfo = nullptr;
}

// One body serves subscribing and unsubscribing, so both choose the same sides. The handler is
// built anew each time, as removal goes by equality.
void Binding::Listen(void (INotifyPropertyChanged::*change)(const PropertyChangedHandler&)) {
    if (const auto notifier = Cast<INotifyPropertyChanged>(source); notifier && FollowsSource()) {
        ((*notifier).*change)({this, &Binding::OnSourcePropertyChanged});
    }
    if (const auto notifier = Cast<INotifyPropertyChanged>(target); notifier && FollowsTarget()) {
        ((*notifier).*change)({this, &Binding::OnTargetPropertyChanged});
    }
}

void Binding::InitValue() {
    // In TwoWay mode the source wins at the start: a 3 in the target gives way to a 5 in the
    // source.
    if (FollowsSource()) {
        UpdateTarget();
    } else if (FollowsTarget()) {
        UpdateSource();
    } else {
        Log::Error("Invalid mode {0}", mode);
    }
}

void Binding::ResetValue() {
    if (FollowsSource() && HasFlag(flags, ControlFlags::ResetTargetValue) && target) {
        targetPropertyInfo->Set(*target, nullptr);
    }
    if (FollowsTarget() && HasFlag(flags, ControlFlags::ResetSourceValue) && source) {
        sourcePropertyInfo->Set(*source, nullptr);
    }
}

// The target is held weakly, so it may be gone while the binding is still bound; the copy is then
// skipped without a message.
bool Binding::CanUpdate() const {
    if (!IsBound()) {
        Log::Warning("Unbound");
    }
    return IsBound() && target;
}

void Binding::UpdateTarget() {
    if (CanUpdate()) {
        const Value value = sourcePropertyInfo->Get(*source);
        targetPropertyInfo->Set(*target, converter ? converter->Convert(value, targetPropertyInfo->type) : value);
    }
}

void Binding::UpdateSource() {
    if (CanUpdate()) {
        const Value value = targetPropertyInfo->Get(*target);
        sourcePropertyInfo->Set(*source, converter ? converter->ConvertBack(value, sourcePropertyInfo->type) : value);
    }
}

void Binding::OnSourcePropertyChanged(Object& sender, PropertyName name) {
    if (BindingUtility::CheckSender(sender, source.Get()) && name.Affects(sourcePropertyName)) {
        UpdateTarget();
    }
}

void Binding::OnTargetPropertyChanged(Object& sender, PropertyName name) {
    if (BindingUtility::CheckSender(sender, target.Get()) && name.Affects(targetPropertyInfo->name)) {
        UpdateSource();
    }
}

std::string Binding::ToString() const {
    return Format("Binding ({0:X8})", HashCode());
}

} // namespace ostrel
