#pragma once

#include "engine/core/Application.h"

namespace ostrel {

/// The device's clipboard, and the channel through which the game was installed.
class ISystemUtility {
public:
    using TextCallback = Callback<void(const std::string&)>;

    virtual ~ISystemUtility() = default;

    virtual void SetClipboard(const std::string& text) = 0;
    /// The answer may come in a later frame.
    virtual void GetClipboard(TextCallback callback) = 0;
    virtual std::string GetChannelID() = 0;
};

/// For a device that has neither.
class DummyUtility final : public Object, public ISystemUtility {
public:
    void SetClipboard(const std::string&) override {}
    void GetClipboard(TextCallback callback) override { callback({}); }
    std::string GetChannelID() override { return "Test"; }
};

/// Those services of the device that the game is running on.
class SystemUtility : public Service<SystemUtility> {
public:
    void SetClipboard(const std::string& text) const;
    void GetClipboard(ISystemUtility::TextCallback callback) const;
    std::string GetChannelID() const;

    /// "1.2.3" gives 10203, and anything but three numbers 0.
    static int GetVersionCode();
    static int GetVersionCode(std::string_view version);
    void ImpactVibrate() const {}

    bool enableDebug = false;
};

} // namespace ostrel
