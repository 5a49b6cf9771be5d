/*
 * Collects time samples from a list of web sources, each paired with a parser for its reply
 * format. GetHttpTimeAsync builds the list in an order that depends on the language setting, and
 * RequestHttpTime then asks one source after another, each reply starting the next request or a
 * delayed one. Good samples go to ServerTimeUtil, and the chain ends when GetServerTime reports an
 * accepted time. List and position are kept per world.
 */
#include "online/time/HttpTimeClient.h"

#include "core/lib/DelayCallAction.h"
#include "core/lib/HttpClient.h"
#include "core/lib/StringUtil.h"
#include "core/lib/Tools.h"
#include "engine/io/Json.h"
#include "engine/io/Xml.h"
#include "host/TimeSources.h"
#include "online/time/GetServerTime.h"
#include "online/time/ServerTimeUtil.h"

namespace Quenby {
namespace {

using Parser = int (*)(std::string_view body);

/// A source's name among the settings, and the format of its replies.
struct SourceKind {
    const char* setting;
    Parser parse;
};

// The names are looked up by TimeSources::HttpAddress, and a source without an address is left out
// of the list.
constexpr SourceKind kNestedJson{"nestedJson", HttpTimeClient::Taobao_Parse};
constexpr SourceKind kXml{"xml", HttpTimeClient::QQVideo_Parse};
constexpr SourceKind kCurrentTimeJson{"currentTimeJson", HttpTimeClient::Suning_Parse};
constexpr SourceKind kMainland{"mainland", HttpTimeClient::Quenby_Parse};
constexpr SourceKind kInternational{"international", HttpTimeClient::Quenby_Parse};
constexpr SourceKind kPlainText{"plainText", HttpTimeClient::Akamai_Parse};
constexpr SourceKind kPlainTextOverseas{"plainTextOverseas", HttpTimeClient::Google_Parse};

struct Source {
    std::string url;
    Parser parse;
};

struct Statics {
    List<Source> sortUrls;
    int index = 0;
};

/// The nearest come first.
List<SourceKind> SourceOrder() {
    if (Tools::IsChinese()) return {kNestedJson, kXml, kCurrentTimeJson, kMainland, kInternational, kPlainText};
    return {kPlainTextOverseas, kPlainText, kInternational, kNestedJson, kXml, kCurrentTimeJson, kMainland};
}

/// Sources that count in milliseconds are read as seconds this way, too.
int LeadingSeconds(std::string_view value) {
    constexpr std::size_t kDigits = 10;
    // Cutting to ten digits turns milliseconds into seconds: "1704067200123" gives 1704067200.
    // Shorter text gives 0, which callers take as no time.
    return value.size() < kDigits ? 0 : TryParseInt(value.substr(0, kDigits)).value_or(0);
}

int SecondsInJson(std::string_view body, std::initializer_list<std::string_view> way) {
    try {
        const Value json = ParseJson(body);
        const Value* value = &json;
        // Follows the names inward, one level each: {"data", "t"} ends at the value of t. The
        // pointer refers into json, which must therefore outlive it.
        for (const std::string_view name : way) value = &(*value)[name];
        // A number is written back as text, so that its digits can be cut just like those of a
        // string.
        return LeadingSeconds(value->IsString() ? value->AsString() : WriteJson(*value));
    } catch (const Error&) {
        return 0;
    }
}

void RequestHttpTime() {
    Statics& client = PerWorld<Statics>();
    // Checked before each request, delayed ones included, so this is where the chain stops.
    if (GetServerTime::IsGetServerTime() || client.sortUrls.empty()) return;
    // A copy, because GetHttpTimeAsync may rebuild the list while the reply is still on its way.
    const Source source = client.sortUrls[client.index];
    // Moves on before the reply comes, so a failing source is not asked again until its next turn.
    // With three sources the index runs 0, 1, 2, 0.
    client.index = (client.index + 1) % client.sortUrls.Count();

    const auto onAnswer = [source](const Core::HttpRet& answer) {
        const int time = answer.isOk() ? source.parse(answer.text()) : 0;
        if (time > 0) ServerTimeUtil::AddTime(source.url, time);
        // Once every source has had its turn without agreement, asking on at once would only flood them.
        const bool isRoundOver = PerWorld<Statics>().index == 0;
        if (time > 0 && !isRoundOver) return RequestHttpTime();
        // A failed source also leads here, so without a network the requests are spaced out
        // instead of following each other at once.
        DelayCallAction::Instance().DelayStart(ServerTimeUtil::kRetrySeconds, &RequestHttpTime);
    };
    Core::HttpClient::Get(source.url, Unowned(onAnswer));
}

}  // namespace

void HttpTimeClient::GetHttpTimeAsync() {
    Statics& client = PerWorld<Statics>();
    // Starts again from the first source with an empty list; without this a second call would add
    // every source twice.
    client = {};
    for (const SourceKind& kind : SourceOrder()) {
        std::string url = TimeSources::HttpAddress(kind.setting);
        if (!url.empty()) client.sortUrls.push_back({std::move(url), kind.parse});
    }
    RequestHttpTime();
}

int HttpTimeClient::Taobao_Parse(std::string_view body) { return SecondsInJson(body, {"data", "t"}); }

int HttpTimeClient::Suning_Parse(std::string_view body) { return SecondsInJson(body, {"currentTime"}); }

int HttpTimeClient::Quenby_Parse(std::string_view body) { return SecondsInJson(body, {"time"}); }

int HttpTimeClient::Akamai_Parse(std::string_view body) { return LeadingSeconds(body); }

int HttpTimeClient::QQVideo_Parse(std::string_view body) {
    try {
        const XmlElement root = ParseXml(body);
        // Another root element or a missing child gives a null pointer, and so 0.
        const XmlElement* time = root.name == "root" ? root.Child("t") : nullptr;
        return time ? LeadingSeconds(time->text) : 0;
    } catch (const Error&) {
        return 0;
    }
}

}  // namespace Quenby
