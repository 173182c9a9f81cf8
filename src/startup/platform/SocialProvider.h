/*
 * Declares the interface through which a game reaches a platform's social services, an
 * implementation of it in which each request does nothing, and an empty component for scenes. The
 * requests return void and take no callback, so scores or cloud bytes that a load asks for must
 * reach the caller by some other way than the call itself.
 */
#pragma once

#include "engine/io/Files.h"
#include "engine/scene/Component.h"

namespace ostrel {

/// A platform's accounts, achievements, leader boards and cloud storage.
class ISocialProvider {
public:
    virtual ~ISocialProvider() = default;

    // The one question in the interface: as Authenticate returns nothing, a caller asks here
    // whether it took hold.
    virtual bool Authenticated() const = 0;
    virtual void Authenticate() = 0;
    virtual void ShowDefaultAchievementCompletionBanner(bool show) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void LoadScores(const std::string& board) = 0;
    virtual void ReportScore(const std::string& board, int64_t score) = 0;
    virtual void ReportProgress(const std::string& achievement, float progress) = 0;
    virtual void StartCaptureOverlay() = 0;
    virtual void Logout() = 0;
    virtual void SaveToCloud(const std::string& name, ByteView bytes) = 0;
    virtual void LoadFromCloud(const std::string& name) = 0;
};

/// For a platform that has none of them.
class DummySocialProvider final : public Object, public ISocialProvider {
public:
    // Stays false even after Authenticate, so code that asks first keeps to its signed-out path.
    bool Authenticated() const override { return false; }
    void Authenticate() override {}
    void ShowDefaultAchievementCompletionBanner(bool) override {}
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}
    void LoadScores(const std::string&) override {}
    void ReportScore(const std::string&, int64_t) override {}
    void ReportProgress(const std::string&, float) override {}
    void StartCaptureOverlay() override {}
    void Logout() override {}
    void SaveToCloud(const std::string&, ByteView) override {}
    void LoadFromCloud(const std::string&) override {}
};

/// Marks the object of a scene that social features belong on.
class SocialController final : public Component {
    OSTREL_OBJECT(SocialController, Component)
};

} // namespace ostrel
