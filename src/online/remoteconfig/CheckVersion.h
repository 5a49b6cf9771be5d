#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/lib/Singleton.h"

namespace Quenby {

/// What the maker says of the newest version for one channel.
struct VersionInfo {
    std::string name;
    bool update = false;
    float version = 0;
    bool forced = false;
    std::string title;
    std::string content;
    std::string url;
    int splash = 0;
    std::int64_t expirationTime = 0;
    bool showReview = false;
    float excludeReviewVersion = 0;
};

/// The version records of all channels: {"data": [rows]}.
struct VersionInfos {
    std::optional<std::vector<VersionInfo>> data;

    /// Nothing for text that is not such a record.
    static std::optional<VersionInfos> Parse(const std::string& text);
    /// The first row of this build's channel; nothing without one.
    std::optional<VersionInfo> GetVersionInfo() const;
};

/// Finds out whether a newer version exists, from the remote configuration on the international stores and from an
/// address elsewhere.
class CheckVersion : public MonoSingleton<CheckVersion> {
public:
    static void Describe(Class<CheckVersion, Component>& c) {}

    using Answer = Callback<const std::optional<VersionInfo>&>;

    /// `action` gets the channel's record, or nothing: at once on the hard-core channels, after at most 30 s on the
    /// international stores, and when the address has answered elsewhere. Each call replaces the earlier action.
    void StartCheck(Answer action, const std::string& url);

    static constexpr int kRemoteWaits = 30;

private:
    Routine WaitForRemoteConfig();
    void GetRemoteVersion();
    void Deliver(const std::optional<VersionInfo>& info);
    static std::optional<VersionInfo> GetCurVersionInfo(const std::string& text);

    Answer action;
    RoutineHandle m_Waiting;
};

}  // namespace Quenby
