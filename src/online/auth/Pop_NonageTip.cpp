/*
 * Keeps minors to the permitted play hour, and otherwise shows a notice whose button ends the
 * game. `IfNeedOpen` lets adults through; for anyone else `IsNotNonageTimeOpen` takes the server's
 * time and the holiday list, cached or fetched, and `IsAllowed` decides between running
 * `closeAction` and opening the pop-up. `NonageChecker` repeats the check when the game returns to
 * the foreground. `NonageRequest` stands apart from this and opens a web page from its buttons.
 */
#include "online/auth/Pop_NonageTip.h"

#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/base/Error.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "host/Host.h"
#include "host/Settings.h"
#include "online/auth/AuthData.h"
#include "online/auth/Authentication_Flow.h"
#include "online/auth/Pop_Authentication.h"
#include "sdk/QSDK.h"

namespace Quenby {
namespace {

constexpr const char* kCacheKey = "HolidayAndNotRestDay";
constexpr const char* kHolidayPath = "/api/getHolidayDate.php";
// Compared with the hour alone, so 20:00:00 to 20:59:59 is permitted.
constexpr int kAllowedHour = 20;

struct Statics {
    Ref<Pop_NonageTip> instance;
    Ref<NonageChecker> checker;
};

Statics& State() { return PerWorld<Statics>(); }

DateTime LocalTime(std::int64_t unixSeconds) { return Tools::GetDateTime(unixSeconds, true); }

/// The cached reply, when it arrived on the same local day as `now`.
std::optional<std::string> CachedToday(std::int64_t now) {
    const std::string stored = Preferences::GetString(kCacheKey);
    if (stored.empty()) return {};
    try {
        const Value cache = ParseJson(stored);
        // A cache of another shape counts as none, like one that cannot be parsed, and the list is
        // then fetched again.
        if (!cache["getTime"].IsInteger() || !cache["msg"].IsString()) return {};
        if (LocalTime(cache["getTime"].AsInt64()).ToString("yy-MM-dd") != LocalTime(now).ToString("yy-MM-dd"))
            return {};
        return cache["msg"].AsString();
    } catch (const Error&) {
        return {};
    }
}

void Decide(const std::string& text, std::int64_t now, const Action& closeAction) {
    if (Pop_NonageTip::IsAllowed(text, now)) {
        closeAction();
    } else {
        Pop_NonageTip::Open(closeAction);
    }
}

}  // namespace

std::optional<HolidayAndNotRestDay> HolidayAndNotRestDay::Read(const std::string& text) {
    try {
        const Value reply = ParseJson(text);
        if (!reply.IsObject()) return {};
        HolidayAndNotRestDay lists;
        for (auto [name, list] : {std::pair{"holiday", &lists.holiday}, std::pair{"notrestday", &lists.notrestday}}) {
            // A list that is missing or not an array stays empty, and the reply is still usable.
            // Only text that is not a JSON object gives no result at all.
            if (!reply[name].IsArray()) continue;
            for (const Value& day : reply[name].AsArray()) {
                if (day.IsString()) list->push_back(day.AsString());
            }
        }
        return lists;
    } catch (const Error&) {
        return {};
    }
}

void Pop_NonageTip::Describe(Class<Pop_NonageTip, AuthenticationPopBase>& c) {
    c.Field("Btn_Know", &Pop_NonageTip::Btn_Know).Method("Btn_KnowClick", &Pop_NonageTip::Btn_KnowClick);
}

Ref<Pop_NonageTip> Pop_NonageTip::Instance() { return State().instance; }

int Pop_NonageTip::CalculateAge(const std::string& idNumber) { return IdCard::AgeOf(idNumber); }

void Pop_NonageTip::IfNeedOpen(Action closeAction) {
    // Comes before every early return, so that later returns to the foreground are watched for
    // adults and while the notice is open too.
    NonageChecker::EnsureExists();
    if (State().instance) return;
    const std::string idNumber = AuthData::GetIDNumber();
    // A malformed number has age 0, so it is held to the minors' hours just as a missing one is.
    if (idNumber.empty() || CalculateAge(idNumber) < 18) {
        IsNotNonageTimeOpen(std::move(closeAction));
        return;
    }
    Authentication_Flow::DestroyRoot();
    closeAction();
}

bool Pop_NonageTip::IsAllowed(const std::string& text, std::int64_t now) {
    const DateTime today = LocalTime(now);
    if (today.Hour() != kAllowedHour) return false;
    const std::optional<HolidayAndNotRestDay> lists = HolidayAndNotRestDay::Read(text);
    if (!lists) return false;
    const std::string target = today.ToString("yyyyMMdd");
    // A listed holiday wins over both the weekday and `notrestday`. At 20:30, a Wednesday in
    // `holiday` is allowed, an unlisted Friday is allowed, and a Friday found only in `notrestday`
    // is not. Entries must be written as `target` is, for example 20250103.
    if (lists->holiday.Contains(target)) return true;
    switch (today.Weekday()) {
        case DayOfWeek::Friday:
        case DayOfWeek::Saturday:
        case DayOfWeek::Sunday: return !lists->notrestday.Contains(target);
        default: return false;
    }
}

void Pop_NonageTip::IsNotNonageTimeOpen(Action closeAction) {
    const std::int64_t now = Tools::GetServerTime();
    // Outside the hour no list could change the answer, so neither the cache nor the network is
    // consulted.
    if (LocalTime(now).Hour() != kAllowedHour) {
        Open(std::move(closeAction));
        return;
    }
    if (const std::optional<std::string> cached = CachedToday(now)) {
        Decide(*cached, now, closeAction);
        return;
    }
    WebRequest::Send(
        {.url = Settings::Text("compliance.holidaySite") + kHolidayPath,
         .timeout = static_cast<float>(Settings::Number("compliance.requestSeconds", 15))},
        Unowned([now, closeAction](const WebResponse& response) {
            const bool usable = response.IsOk() && HolidayAndNotRestDay::Read(response.body).has_value();
            if (usable) {
                Value cache;
                // `now` was taken before the request, and the decision uses it too: a check begun
                // at 20:59:58 and answered at 21:00:03 still counts as within the hour.
                cache.Set("getTime", now);
                cache.Set("msg", response.body);
                Preferences::SetString(kCacheKey, WriteJson(cache));
            } else {
                // Not kept for the day, so that the next check at this hour asks again.
                Log::w("The holiday list could not be fetched; it is asked for again at the next check");
            }
            // Without a usable reply `IsAllowed` finds no lists and refuses, so a failed request
            // ends in the notice.
            Decide(usable ? response.body : std::string(), now, closeAction);
        }));
}

void Pop_NonageTip::Open(Action closeAction) {
    // Two checks may wait for replies at once, as `instance` is set only here. The second refusal
    // finds the notice open and adds no other.
    if (State().instance) return;
    const Ref<Pop_NonageTip> pop = Authentication_Flow::AddChildFrom("Prefab/Pop_NonageTip").Get<Pop_NonageTip>();
    State().instance = pop;
    pop->closeAction = std::move(closeAction);
}

void Pop_NonageTip::OnEnable() { Btn_Know->onClick.AddListener({this, &Pop_NonageTip::Btn_KnowClick}); }
void Pop_NonageTip::OnDisable() { Btn_Know->onClick.RemoveListeners(this); }

void Pop_NonageTip::Btn_KnowClick() {
    State().instance = nullptr;
    Authentication_Flow::RemoveChildThen(GetObject(), closeAction);
    Tools::ExitGame();
}

void NonageChecker::EnsureExists() {
    if (State().checker) return;
    State().checker = Object::Create("NonageChecker").Add<NonageChecker>();
}

void NonageChecker::Update() {
    const bool inForeground = Host::Current().IsInForeground();
    const bool returned = inForeground && !m_WasInForeground;
    m_WasInForeground = inForeground;
    // Acts only on the change from background to foreground: leaving at 20:50 and returning at
    // 21:10 opens the notice. Without a stored number `IfNeedOpen` would treat the player as a
    // minor, even one who has yet to enter an identity.
    if (returned && !AuthData::GetIDNumber().empty()) Pop_NonageTip::IfNeedOpen({});
}

void NonageRequest::Describe(Class<NonageRequest, Component>& c) {
    c.Field("m_Url1", &NonageRequest::m_Url1)
        .Field("m_Button1", &NonageRequest::m_Button1)
        .Field("m_Button2", &NonageRequest::m_Button2)
        .Method("Btn_Open", &NonageRequest::Btn_Open);
}

void NonageRequest::Btn_Open() {
    Log::i("点击 未成年通知 按钮");
    // An address set on the component takes precedence over the one in the settings.
    QSDK::ShowWebView(m_Url1.empty() ? Settings::Text("compliance.nonageNoticeUrl") : m_Url1);
}

void NonageRequest::OnEnable() {
    for (const Ref<Button>& button : {m_Button1, m_Button2}) {
        // Either button may be left unset.
        if (button) button->onClick.AddListener({this, &NonageRequest::Btn_Open});
    }
}

void NonageRequest::OnDisable() {
    for (const Ref<Button>& button : {m_Button1, m_Button2}) {
        if (button) button->onClick.RemoveListeners(this);
    }
}

}  // namespace Quenby
