#pragma once

#include "framework/binding/Binder.h"

namespace ostrel {

// Components that fill the text on their object, and do so again when the language changes.

class Text;
class TextStyle;

/// Base of those that are not bound to a model.
class LocalizedText : public Component {
    OSTREL_OBJECT(LocalizedText, Component)
protected:
    void OnStart() override;
    virtual void OnLocalize() = 0;
    Text& Target() const;
};

/// Shows the text of a key.
class TextLocalize : public LocalizedText {
    OSTREL_OBJECT(TextLocalize, LocalizedText)
private:
    void OnLocalize() override;

    std::string key;
    Ref<TextStyle> textStyle;
};

/// Only applies a style.
class TextStyleLocalize : public LocalizedText {
    OSTREL_OBJECT(TextStyleLocalize, LocalizedText)
private:
    void OnStart() override;
    void OnLocalize() override;

    Ref<TextStyle> textStyle;
};

/// Shows the text of a key alone and then with each suffix in turn, as in "Loading...".
class TextLoop : public LocalizedText {
    OSTREL_OBJECT(TextLoop, LocalizedText)
private:
    void OnCreate() override;
    void OnEnable() override { loop = StartRoutine(Loop()); }
    void OnDisable() override { loop.Stop(); }
    void OnLocalize() override;
    Routine Loop();

    std::string key;
    float interval = 0.5f;
    List<std::string> loopSuffixs;

    std::string originStr;
    /// -1 for no suffix.
    int loopIndex = -1;
    RoutineHandle loop;
};

/// Shows a bound value as the {0} of a key's text, or without a key as it is.
class LocalizeTextBinder : public Binder {
    OSTREL_OBJECT(LocalizeTextBinder, Binder)
public:
    void SetText(const Value& newValue);

private:
    void CreateBinding() override;
    void OnLocalize();

    std::string path;
    std::string formatKey;
    Ref<TextStyle> textStyle;
    Weak<Text> target;
    Value value;
};

/// Shows a bound number or date as the current language writes it, and may bind the text's colour too.
class CultureTextBinder : public Binder {
    OSTREL_OBJECT(CultureTextBinder, Binder)
public:
    void SetText(const Value& value);

private:
    void CreateBinding() override;
    void OnLocalize();

    std::string textSourcePath;
    std::string textFormatString;
    std::string colorSourcePath;
    Weak<Text> target;
    Ref<Binding> textBinding;
};

} // namespace ostrel
