/*
 * Looks up the version record of this build's channel and hands it to the caller's callback.
 * StartCheck picks the source: the remote configuration, waited for if its fetch is still running,
 * or a plain web request. Text from either source takes the same path through GetCurVersionInfo,
 * which parses all the rows and picks the channel's own. Failures along the way become an empty
 * answer, and Deliver passes the result on.
 */
#include "online/remoteconfig/CheckVersion.h"

#include "core/lib/HttpClient.h"
#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/io/Json.h"
#include "online/remoteconfig/RemoteConfig.h"

namespace Quenby {
namespace {

using Q_SDK::Tools;

// The field's own type selects the conversion, and whatever is not listed is read as an int. A new
// field of another type needs a branch of its own.
template <class T>
void Read(const Value& row, std::string_view name, T& field) {
    const Value* member = row.Find(name);
    // A missing or null member leaves the default from VersionInfo in place, so a row may be
    // partial.
    if (!member || member->IsNull()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        field = member->AsString();
    } else if constexpr (std::is_same_v<T, bool>) {
        field = member->AsBool();
    } else if constexpr (std::is_same_v<T, float>) {
        field = member->AsFloat();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        field = member->AsInt64();
    } else {
        field = member->AsInt();
    }
}

VersionInfo RowOf(const Value& row) {
    VersionInfo info;
    Read(row, "name", info.name);
    Read(row, "update", info.update);
    Read(row, "version", info.version);
    Read(row, "forced", info.forced);
    Read(row, "title", info.title);
    Read(row, "content", info.content);
    Read(row, "url", info.url);
    Read(row, "splash", info.splash);
    Read(row, "expirationTime", info.expirationTime);
    Read(row, "showReview", info.showReview);
    Read(row, "excludeReviewVersion", info.excludeReviewVersion);
    return info;
}

}  // namespace

std::optional<VersionInfos> VersionInfos::Parse(const std::string& text) {
    try {
        const Value json = ParseJson(text);
        if (!json.IsObject()) return std::nullopt;
        VersionInfos infos;
        // Without "data" the result is still a record, but its list stays unset; GetVersionInfo
        // logs that case apart from a list that lacks the channel.
        if (const Value* data = json.Find("data"); data && !data->IsNull()) {
            infos.data.emplace();
            for (const Value& row : data->AsArray()) infos.data->push_back(RowOf(row));
        }
        // The try block covers the rows too, so an exception from one row's conversion drops the
        // whole record, not just that row.
        return infos;
    } catch (const std::exception& error) {
        Log::w(fmt::format("VersionInfo-----json字符串序列化为对象 异常-----{}", error.what()));
        return std::nullopt;
    }
}

std::optional<VersionInfo> VersionInfos::GetVersionInfo() const {
    if (!data) {
        Log::i("未获取到版本信息");
        return std::nullopt;
    }
    const std::string channel = Tools::GetChannelStr();
    for (const VersionInfo& row : *data) {
        if (row.name == channel) return row;
    }
    Log::i("未获取到渠道:" + channel + "的版本信息");
    return std::nullopt;
}

void CheckVersion::StartCheck(Answer callback, const std::string& url) {
    action = std::move(callback);
    // Ends a wait left from an earlier call, which would otherwise deliver a second time, to the
    // new callback.
    m_Waiting.Stop();
    if (Tools::IsHardCore()) return Deliver(std::nullopt);
    const ChannelID channel = Tools::Channel();
    // These two channels ignore the address and read the "Version" value of the remote
    // configuration.
    if (channel == ChannelID::GooglePlay || channel == ChannelID::IOS_EN) {
        if (RemoteConfig::isFetchComplete()) return GetRemoteVersion();
        m_Waiting = StartRoutine(WaitForRemoteConfig());
        return;
    }
    if (url.empty()) return Deliver(std::nullopt);
    Core::HttpClient::Get(url, Callback<const Core::HttpRet&>(this, [this](const Core::HttpRet& answer) {
                              if (!answer.isOk()) {
                                  Log::i("Version Url Request Error");
                                  return Deliver(std::nullopt);
                              }
                              Deliver(GetCurVersionInfo(answer.text()));
                          }));
}

// Looks once a second, up to kRemoteWaits times: a fetch that completes after 2.5 s is noticed at
// the third look.
Routine CheckVersion::WaitForRemoteConfig() {
    for (int wait = 0; wait < kRemoteWaits; ++wait) {
        co_await Seconds{1};
        if (RemoteConfig::isFetchComplete()) {
            GetRemoteVersion();
            co_return;
        }
    }
    Log::i("RemoteConfig Version Time Out");
    Deliver(std::nullopt);
}

void CheckVersion::GetRemoteVersion() {
    if (!RemoteConfig::isFetchComplete()) return;
    const std::string text = RemoteConfig::GetVersion();
    // A failed fetch also counts as complete but gives empty text, so it is answered here at once
    // instead of running into the time limit.
    Deliver(text.empty() ? std::nullopt : GetCurVersionInfo(text));
}

std::optional<VersionInfo> CheckVersion::GetCurVersionInfo(const std::string& text) {
    Log::i("===VersionInfo:" + text);
    const std::optional<VersionInfos> infos = VersionInfos::Parse(text);
    return infos ? infos->GetVersionInfo() : std::nullopt;
}

void CheckVersion::Deliver(const std::optional<VersionInfo>& info) { action(info); }

}  // namespace Quenby
