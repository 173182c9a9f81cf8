#pragma once

#include "framework/binding/IBinding.h"
#include "framework/binding/INotifyPropertyChanged.h"
#include "framework/converters/IValueConverter.h"

namespace ostrel {

class Property;

OSTREL_ENUM(BindingMode, OneWay, TwoWay, OneWayToSource);

/// Which sides `Unbind` sets back to nothing.
OSTREL_ENUM(ControlFlags, None, ResetSourceValue, ResetTargetValue);
OSTREL_FLAGS(ControlFlags)

/// Copies between the property at a dotted path of a source and one property of a target, whenever the side that
/// leads notifies. The objects along the path are read once, at `Bind`. A faulty path is logged and leaves it inert.
class Binding : public Object, public IBinding {
public:
    /// With the default converter.
    Binding(std::string sourcePath, Object* target, std::string_view targetPath,
            BindingMode mode = BindingMode::OneWay);
    /// A null converter passes values on as they are.
    Binding(std::string sourcePath, Object* target, std::string_view targetPath, BindingMode mode,
            Ref<IValueConverter> converter);
    Binding(std::string sourcePath, Object* target, std::string_view targetPath, Ref<IValueConverter> converter);

    ControlFlags Flags() const { return flags; }
    void SetFlags(ControlFlags value) { flags = value; }

    bool IsBound() const override { return static_cast<bool>(source); }
    void Bind(const Ref<Object>& root) override;
    void Unbind() override;

    /// These copy whatever the mode is.
    void UpdateTarget();
    void UpdateSource();

    std::string ToString() const override;

private:
    bool FollowsSource() const { return mode == BindingMode::OneWay || mode == BindingMode::TwoWay; }
    bool FollowsTarget() const { return mode == BindingMode::TwoWay || mode == BindingMode::OneWayToSource; }
    void Listen(void (INotifyPropertyChanged::*change)(const PropertyChangedHandler&));
    bool CanUpdate() const;
    void InitValue();
    void ResetValue();
    void OnSourcePropertyChanged(Object& sender, PropertyName name);
    void OnTargetPropertyChanged(Object& sender, PropertyName name);

    Ref<Object> source;
    std::string sourcePath;
    std::string sourcePropertyName;
    const Property* sourcePropertyInfo = nullptr;

    Weak<Object> target;
    const Property* targetPropertyInfo = nullptr;

    BindingMode mode;
    ControlFlags flags = ControlFlags::None;
    Ref<IValueConverter> converter;
};

} // namespace ostrel
