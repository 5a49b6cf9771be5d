/*
 * Shows a popup that promotes another app, with its name, picture and download address taken from
 * a server or from remote config. SelfADRequest::Init picks the source by channel, and both ways
 * end in Pop_SelfAD::OpenSelfAD, which checks the values and waits for authentication before it
 * schedules the popup. Meanwhile the picture is fetched into a file cache named by the hash of its
 * address, which the popup reads first when it starts. The waiting parts run as routines on
 * DelayCallAction, since no popup exists yet to carry them.
 */
#include "sdk/promotion/Pop_SelfAD.h"

#include <cstdint>

#include "core/lib/DelayCallAction.h"
#include "core/lib/EventCenter.h"
#include "core/lib/HttpClient.h"
#include "core/lib/Log.h"
#include "core/lib/StringUtil.h"
#include "core/lib/Tools.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Json.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "host/Settings.h"
#include "online/auth/Authentication_Flow.h"
#include "online/remoteconfig/RemoteConfig.h"
#include "sdk/analytics/AnalyticsGA.h"

namespace Quenby {
namespace {

constexpr float kOpenDelay = 4;
constexpr const char* kTag = "SelfAD";

// A missing member and one of another kind both read as empty, so a numeric ID of 7 gives an empty
// string. OpenSelfAD later refuses empty values.
std::string Member(const Value& json, std::string_view name) {
    const Value* member = json.Find(name);
    return member && member->IsString() ? member->AsString() : std::string();
}

// Takes a comma-separated list and compares whole names, ignoring spaces around them. If the own
// name is unknown nothing matches, even an empty list entry.
bool IsForThisApp(const std::string& packages) {
    const std::string own = Host::Current().PackageName();
    for (const std::string& package : Split(packages, ",")) {
        if (!own.empty() && Trim(package) == own) return true;
    }
    return false;
}

// The scheme is tested on a lower-case copy, so capitals pass, while other schemes and addresses
// with blanks or line breaks are refused.
bool IsWebAddress(const std::string& url) {
    const std::string lower = ToLower(url);
    return (lower.starts_with("https://") || lower.starts_with("http://")) &&
           url.find_first_of(" \t\r\n") == std::string::npos;
}

/// FNV-1a, so that the same address names the same file in every run.
std::uint32_t Hash32(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended, which would change the hash where
    // char is signed. The text "a" gives 3826002220, hence the file 3826002220.png.
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

/// The cached picture, if it is there and decodes.
Shared<Sprite> ReadCache(const std::string& url) {
    const std::optional<std::string> bytes = Files::Read(Pop_SelfAD::CachePath(url));
    if (!bytes) return nullptr;
    try {
        return Sprite::Decode(*bytes);
    } catch (const Error&) {
        Log::w(kTag, "the cached picture cannot be read, and is fetched again");
        return nullptr;
    }
}

/// The picture at `url`: nothing, with the error logged, after a failed download or bytes that are no picture.
struct Download {
    Shared<Sprite> sprite;
    std::string bytes;
};

// A routine hands back no value here, so the outcome goes into the shared Download, which the
// waiting caller also holds. The address is taken by value because the routine may outlive the
// caller's string.
Routine Fetch(std::string url, std::shared_ptr<Download> result) {
    const WebRequest request({.url = url, .timeout = Core::HttpClient::kTimeout});
    // The request lives in the routine's frame, so the reference stays valid while the routine is
    // suspended.
    co_await Until([&request] { return request.IsDone(); });
    const WebResponse& response = request.Response();
    if (!response.IsOk()) {
        // An empty error means that the server answered with a failing status, which is logged as,
        // say, HTTP 404.
        Log::w(kTag, response.error.empty() ? fmt::format("HTTP {}", response.code) : response.error);
        co_return;
    }
    try {
        // Decoding comes first: if it throws, bytes stays empty too, so the two members are set
        // together or not at all.
        result->sprite = Sprite::Decode(response.body);
        result->bytes = response.body;
    } catch (const Error& error) {
        Log::w(kTag, fmt::format("the picture cannot be read: {}", error.what()));
    }
}

void WriteCache(const std::string& url, const std::string& bytes) {
    try {
        // The picture is encoded anew as PNG, whatever format was downloaded, to fit the file's
        // name. A failure is just logged and costs another download next time.
        Files::Replace(Pop_SelfAD::CachePath(url), Bitmap::Decode(bytes).EncodePng());
    } catch (const Error& error) {
        Log::w(kTag, error.what());
    }
}

Routine ShowWhenVerified(std::string appName, std::string imageUrl, std::string downUrl) {
    co_await Until([] { return Authentication_Flow::isAuth(); });
    DelayCallAction& delays = DelayCallAction::Instance();
    // The strings are captured by value, since the action runs after the delay and this routine
    // may have ended by then.
    delays.DelayStart(kOpenDelay, Action(&delays, [appName, imageUrl, downUrl] {
                          Object& pop = LoadBuiltin<Template>("Prefab/Pop_SelfAD")->Instantiate();
                          Authentication_Flow::AddChild(pop);
                          pop.Get<Pop_SelfAD>()->SetData(appName, imageUrl, downUrl);
                      }));
    // Starts as soon as the delay is running, not after it, so the picture may already be in the
    // cache when the popup opens.
    co_await Pop_SelfAD::CacheImage(imageUrl);
}

Routine WaitForRemoteConfig() {
    // Reading Self_AD earlier could find no value although one is on its way.
    co_await Until([] { return RemoteConfig::isFetchComplete(); });
    const std::string text = RemoteConfig::GetString("Self_AD");
    if (text.empty()) co_return;
    Log::i("Self_AD:" + text);
    const std::optional<SelfADCfgs> configs = SelfADCfgs::Parse(text);
    if (!configs) co_return;
    // When no entry is for this app the three strings are empty, and OpenSelfAD then does nothing.
    const auto [name, image, down] = configs->GetInfo();
    Pop_SelfAD::OpenSelfAD(name, image, down);
}

}  // namespace

// Needs an exact match of the language name, else falls back to the first entry: with entries for
// A and B, a device set to C gets A. The order in the configuration therefore matters.
std::optional<SelfADInfo> SelfADCfg::GetInfo() const {
    const std::string language(NameOf(Host::Current().Language()));
    for (const SelfADInfo& info : I18N) {
        if (info.systemLanguage == language) return info;
    }
    if (I18N.empty()) return std::nullopt;
    return I18N.front();
}

// All or nothing: an exception at any entry gives nullopt and drops the entries already read.
std::optional<SelfADCfgs> SelfADCfgs::Parse(const std::string& text) {
    try {
        const Value json = ParseJson(text);
        SelfADCfgs configs;
        for (const Value& entry : json["data"].AsArray()) {
            SelfADCfg config{.ID = Member(entry, "ID"),
                             .packageName = Member(entry, "packageName"),
                             .DownUrl = Member(entry, "DownUrl")};
            // An entry without an I18N array is kept with an empty list, and its GetInfo then
            // gives nullopt.
            if (const Value* languages = entry.Find("I18N"); languages && languages->IsArray()) {
                for (const Value& info : languages->AsArray()) {
                    config.I18N.push_back({.systemLanguage = Member(info, "systemLanguage"),
                                           .AppName = Member(info, "AppName"),
                                           .ImageUrl = Member(info, "ImageUrl")});
                }
            }
            configs.data.push_back(std::move(config));
        }
        return configs;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The last entry for this app wins, because the loop does not stop at a match.
std::tuple<std::string, std::string, std::string> SelfADCfgs::GetInfo() const {
    std::string name, image, down;
    for (const SelfADCfg& config : data) {
        if (!IsForThisApp(config.packageName)) continue;
        down = config.DownUrl;
        // Cleared so that the texts of an earlier match are not paired with this entry's address.
        // If the later match has no texts, the name stays empty and nothing is shown.
        name.clear();
        image.clear();
        if (const std::optional<SelfADInfo> info = config.GetInfo()) {
            name = info->AppName;
            image = info->ImageUrl;
        }
    }
    return {name, image, down};
}

// These two channels use remote config, and the others ask the address in the settings.
void SelfADRequest::Init() {
    const ChannelID channel = Q_SDK::Tools::Channel();
    if (channel == ChannelID::GooglePlay || channel == ChannelID::IOS_EN) return RemoteConfigRequest();
    UrlRequest();
}

void SelfADRequest::UrlRequest() {
    if (Authentication_Flow::IsEn()) return;
    const std::string url = Settings::Text("promotion.url");
    if (url.empty()) return;
    Core::HttpClient::Get(url, Unowned([](const Core::HttpRet& answer) {
                              if (answer.isOk()) OnReply(answer.text());
                          }),
                          WebHeaders{});
}

void SelfADRequest::RemoteConfigRequest() { DelayCallAction::Instance().StartRoutine(WaitForRemoteConfig()); }

// The reply is a single object without a choice of language. One that does not name this app is
// dropped silently.
void SelfADRequest::OnReply(const std::string& text) {
    if (text.empty()) return;
    Value reply;
    try {
        reply = ParseJson(text);
    } catch (const std::exception&) {
        return Log::w(kTag, "the reply is not JSON");
    }
    if (!reply.IsObject() || !IsForThisApp(Member(reply, "packageName"))) return;
    Pop_SelfAD::OpenSelfAD(Member(reply, "AppName"), Member(reply, "ImageUrl"), Member(reply, "DownUrl"));
}

void Pop_SelfAD::Describe(Class<Pop_SelfAD, Component>& c) {
    c.Field("m_AppName", &Pop_SelfAD::m_AppName)
        .Field("m_AdImage", &Pop_SelfAD::m_AdImage)
        .Field("m_DownUrl", &Pop_SelfAD::m_DownUrl)
        .Field("m_AdImageUrl", &Pop_SelfAD::m_AdImageUrl)
        .Method("Btn_DownApp", &Pop_SelfAD::Btn_DownApp)
        .Method("Btn_Close", &Pop_SelfAD::Btn_Close);
}

// All three values are required, and both addresses must pass IsWebAddress, before anything is
// scheduled.
void Pop_SelfAD::OpenSelfAD(const std::string& appName, const std::string& imageUrl, const std::string& downUrl) {
    if (appName.empty() || imageUrl.empty() || downUrl.empty()) return;
    if (!IsWebAddress(imageUrl) || !IsWebAddress(downUrl)) {
        return Log::w(kTag, "an address from the server is not http or https; nothing is shown");
    }
    DelayCallAction::Instance().StartRoutine(ShowWhenVerified(appName, imageUrl, downUrl));
}

// Must run before Start, which loads the address stored here. The show is reported at this point,
// whether or not the picture arrives later.
void Pop_SelfAD::SetData(const std::string& appName, const std::string& imageUrl, const std::string& downUrl) {
    m_AppName->SetText(appName);
    m_AdImageUrl = imageUrl;
    m_DownUrl = downUrl;
    AnalyticsGA::OnEvent("onSelfAdShow", "参数", Value("1"));
    EventCenter::SendEvent("onSelfAdShow");
}

void Pop_SelfAD::Start() { StartRoutine(LoadTexture(m_AdImageUrl)); }

// The same address gives the same path in every run, which lets CacheImage prepare the file that
// LoadTexture reads.
std::string Pop_SelfAD::CachePath(const std::string& url) {
    return Files::Join(Folders::Persistent(), fmt::format("{}.png", Hash32(url)));
}

Routine Pop_SelfAD::LoadTexture(std::string url) {
    if (url.empty()) co_return;
    if (Shared<Sprite> cached = ReadCache(url)) {
        Show(cached);
        co_return;
    }
    const auto download = std::make_shared<Download>();
    co_await Fetch(url, download);
    if (!download->sprite) co_return;
    // Shown before it is written, so a slow or failed write does not hold up the picture.
    Show(download->sprite);
    WriteCache(url, download->bytes);
}

// Needs no popup instance. It ends at once if the cached file decodes, and otherwise downloads and
// replaces it.
Routine Pop_SelfAD::CacheImage(std::string url) {
    if (ReadCache(url)) co_return;
    const auto download = std::make_shared<Download>();
    co_await Fetch(url, download);
    if (download->sprite) WriteCache(url, download->bytes);
}

void Pop_SelfAD::Show(const Shared<Sprite>& sprite) {
    m_AdImage->SetSprite(sprite);
    m_AdImage->SetColor(Color::White());
}

void Pop_SelfAD::Btn_DownApp() {
    Host::Current().OpenUrl(m_DownUrl);
    // The query and fragment are cut first, so that a dot or slash in them cannot spoil the name:
    // a path ending in cat.v2.png?x=1 gives the key cat.v2. A name without a dot is kept whole.
    std::string key = Files::NameOf(m_AdImageUrl.substr(0, m_AdImageUrl.find_first_of("?#")));
    key = key.substr(0, key.rfind('.'));
    AnalyticsGA::OnEvent("onSelfAdClick", key, Value("1"));
    EventCenter::SendEvent("onSelfAdClick", key);
}

// Goes through Authentication_Flow because the popup was attached there with AddChild.
void Pop_SelfAD::Btn_Close() { Authentication_Flow::RmoveChild(GetObject()); }

}  // namespace Quenby
