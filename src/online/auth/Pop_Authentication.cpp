/*
 * Checks a player's name and identity number with the real-name service, and holds the caller's
 * `closeAction` until that is settled. `IfNeedOpen` runs the action at once, hands it to the quick
 * pop-up for an identity already on record, or hands it to the full pop-up. There a button press
 * submits the fields, and `OnResponse` and `QueryLater` take turns while the answer is pending. A
 * verified identity is stored before the pop-up closes and the action runs. The per-world
 * `Statics` remember the open full pop-up.
 */
#include "online/auth/Pop_Authentication.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/lib/DateTime.h"
#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Error.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Serialize.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/UserData.h"
#include "online/auth/AuthData.h"
#include "online/auth/Authentication_Flow.h"
#include "online/auth/Pop_NonageTip.h"
#include "sdk/bridge/AndroidJavaClassMgr.h"

namespace Quenby {
namespace {

// Two-digit codes, each followed by a one-character separator. `CheckFormat` steps by 3, so a code
// added without its separator would shift every code after it.
constexpr std::string_view kProvinces =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";
constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
// Indexed by the weighted sum modulo 11, so it needs 11 entries in this order. Its `x` is lower
// case, which is why `CheckFormat` lowers a final `X` before comparing.
constexpr std::string_view kCheckCharacters = "10x98765432";
// Compared with `>`, so a submission gets ten queries: a pending reply to the ninth still starts
// one more, and a pending reply to the tenth gives up. At half a second before each, that is about
// five seconds of waiting besides the requests themselves.
constexpr int kMaxQueries = 9;
constexpr float kQuerySeconds = 0.5f;

// Made-up identities for developer mode; neither belongs to anyone.
constexpr const char* kTestAdultName = "张三";
constexpr const char* kTestAdultNumber = "110101199003070038";
constexpr const char* kTestMinorName = "李四";
constexpr const char* kTestMinorNumber = "440306201506150020";

struct Statics {
    Ref<Pop_Authentication> instance;
    bool isInWhiteList = false;
    std::optional<AuthenticationWhite> whiteList;
};

Statics& State() { return PerWorld<Statics>(); }

bool IsDigits(std::string_view text) { return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }); }

// Returns -1 for text that is not a plain number. The digit test turns away a minus sign, which
// `from_chars` would accept; empty text passes that test but fails in `from_chars`, as does a
// value too large for 64 bits.
std::int64_t Number(std::string_view text) {
    std::int64_t value = -1;
    if (!IsDigits(text) || std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return -1;
    return value;
}

// `substr` throws when `first` lies beyond the end, so callers check the length beforehand. A part
// with a non-digit in it comes out as -1.
int Part(const std::string& text, int first, int count) { return static_cast<int>(Number(text.substr(first, count))); }

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

namespace IdCard {

bool CheckFormat(const std::string& text) {
    if (text.size() != 18) return false;
    // The smallest 17-digit number without a leading zero. Passing this also guarantees that the
    // checksum loop below subtracts '0' from digits only.
    if (Number(std::string_view(text).substr(0, 17)) < 10'000'000'000'000'000) return false;
    // Only the last character can still be a non-digit here. Writing `x` as 0 lets one numeric
    // test cover it: a final `7`, `x` or `X` passes, and other characters fail.
    std::string zeroed = text;
    std::ranges::replace(zeroed, 'x', '0');
    std::ranges::replace(zeroed, 'X', '0');
    if (Number(zeroed) < 0) return false;
    const std::string province = text.substr(0, 2);
    bool known = false;
    for (std::size_t at = 0; at + 2 <= kProvinces.size(); at += 3) known |= kProvinces.substr(at, 2) == province;
    if (!known) return false;
    if (!DateTime::IsValidDate(Part(text, 6, 4), Part(text, 10, 2), Part(text, 12, 2))) return false;
    // For `kTestAdultNumber` the products add up to 158; 158 % 11 is 4, and index 4 of
    // `kCheckCharacters` is '8', the number's last character.
    int sum = 0;
    for (int i = 0; i < 17; ++i) sum += (text[i] - '0') * kWeights[i];
    const char last = static_cast<char>(text[17] == 'X' ? 'x' : text[17]);
    return kCheckCharacters[sum % 11] == last;
}

int AgeOf(const std::string& idNumber, bool checkFormat) {
    // Without the format check, 14 characters are the least that hold the date, which ends at
    // index 13. Callers that compare the result with 18 treat an unreadable number as a minor's,
    // since it yields 0.
    if (idNumber.empty() || (checkFormat ? !CheckFormat(idNumber) : idNumber.size() < 14)) return 0;
    const int year = Part(idNumber, 6, 4), month = Part(idNumber, 10, 2), day = Part(idNumber, 12, 2);
    if (year < 0 || month < 0 || day < 0) return 0;
    const DateTime now = DateTime::Now();
    int age = now.Year() - year;
    // The difference in years counts a birthday that may still lie ahead. For a birth date of
    // 2015-06-15, 14 June 2030 gives 15 - 1 = 14, and 15 June gives 15.
    if (now.Month() < month || (now.Month() == month && now.Day() < day)) --age;
    return std::max(age, 0);
}

std::string Hidden(const std::string& input, int startIndex) {
    // Decoding first masks whole characters, so a Chinese name is not cut inside its UTF-8 bytes.
    // `startIndex` is the last index shown: 0 leaves one character, 3 leaves four, and a negative
    // value hides them all.
    const std::u32string characters = Utf8::Decode(input);
    std::u32string shown;
    for (std::size_t i = 0; i < characters.size(); ++i)
        shown += static_cast<int>(i) <= startIndex ? characters[i] : U'*';
    return Utf8::Encode(shown);
}

}  // namespace IdCard

void AuthenticationWhite::AuthenticationWhiteListItem::Describe(Class<AuthenticationWhiteListItem>& c) {
    c.Field("name", &AuthenticationWhiteListItem::name).Field("idNumber", &AuthenticationWhiteListItem::idNumber);
}

void AuthenticationWhite::Describe(Class<AuthenticationWhite>& c) {
    c.Field("authenticationWhiteList", &AuthenticationWhite::authenticationWhiteList);
}

const AuthenticationWhite& AuthenticationWhite::Load() {
    std::optional<AuthenticationWhite>& whiteList = State().whiteList;
    if (whiteList) return *whiteList;
    // The empty list goes in before the read, so after a missing or unreadable asset the next call
    // returns that empty list and does not try again.
    whiteList.emplace();
    if (const Shared<TextAsset> text = LoadBuiltin<TextAsset>("Cfg/AuthenticationWhiteList")) {
        try {
            *whiteList = FromValue<AuthenticationWhite>(ParseJson(text->Text()));
        } catch (const Error& error) {
            Log::w(fmt::format("Cfg/AuthenticationWhiteList cannot be read: {}", error.what()));
        }
    }
    return *whiteList;
}

void Pop_Authentication::Describe(Class<Pop_Authentication, AuthenticationPopBase>& c) {
    c.Field("tipTxt", &Pop_Authentication::tipTxt)
        .Field("Btn_IDcheck", &Pop_Authentication::Btn_IDcheck)
        .Field("Inpt_Name", &Pop_Authentication::Inpt_Name)
        .Field("Inpt_IDnumber", &Pop_Authentication::Inpt_IDnumber)
        .Field("Img_Name", &Pop_Authentication::Img_Name)
        .Field("Img_IDnumber", &Pop_Authentication::Img_IDnumber)
        .Field("m_TestButtons", &Pop_Authentication::m_TestButtons)
        .Method("Btn_IDcheckClick", &Pop_Authentication::Btn_IDcheckClick)
        .Method("Btn_TestAdult", &Pop_Authentication::Btn_TestAdult)
        .Method("Btn_TestMinor", &Pop_Authentication::Btn_TestMinor);
}

Ref<Pop_Authentication> Pop_Authentication::Instance() { return State().instance; }

void Pop_Authentication::IfNeedOpen(Action closeAction, bool showQuickService) {
    // A call made while the pop-up is open returns without running or keeping its `closeAction`.
    if (State().instance) return;
    const std::shared_ptr<UserData> record = UserData::GetData();
    const bool hasRecord = record->idName && !record->idName->empty() && record->idNumber && !record->idNumber->empty();
    // `Btn_Cancel` of the quick pop-up calls back with `showQuickService` false; otherwise the
    // unchanged record would lead the player straight back to it.
    if (hasRecord && !Authentication_Flow::isAuth() && showQuickService) {
        Pop_AlreadyRegister::Open(std::move(closeAction));
        return;
    }
    if (!AuthData::GetPi().empty() || Authentication_Flow::isAuth()) {
        closeAction();
        return;
    }
    const Ref<Pop_Authentication> pop =
        Authentication_Flow::AddChildFrom("Prefab/Pop_Authentication").Get<Pop_Authentication>();
    State().instance = pop;
    pop->closeAction = std::move(closeAction);
}

// Only `pi` decides the result: the name and number are not read, and `illegalMsg` comes back
// empty in both cases.
bool Pop_Authentication::CheckAuthenticationIsLegal(const std::string&, const std::string&, const std::string& pi,
                                                    std::string& illegalMsg) {
    illegalMsg.clear();
    if (pi.empty()) {
        Log::i("=====>Authentication:还未实名认证");
        return false;
    }
    AuthenticationWhite::Load();
    State().isInWhiteList = false;
    return true;
}

void Pop_Authentication::Start() {
    if (m_TestButtons) m_TestButtons->SetActive(Tools::IsDev());
    ShowAnim();
}

void Pop_Authentication::OnEnable() {
    // The listeners are registered under `this`, which is how `OnDisable` finds them again.
    // Without that pairing, disabling and enabling the pop-up would make one press submit twice.
    Btn_IDcheck->onClick.AddListener({this, &Pop_Authentication::Btn_IDcheckClick});
    Inpt_Name->onEndEdit.AddListener({this, [this](const std::string& text) { name = text; }});
    Inpt_IDnumber->onEndEdit.AddListener({this, [this](const std::string& text) { idNumber = text; }});
}

void Pop_Authentication::OnDisable() {
    Btn_IDcheck->onClick.RemoveListeners(this);
    Inpt_Name->onEndEdit.RemoveListeners(this);
    Inpt_IDnumber->onEndEdit.RemoveListeners(this);
}

void Pop_Authentication::Fill(const std::string& testName, const std::string& testNumber) {
    Inpt_Name->SetText(testName);
    Inpt_IDnumber->SetText(testNumber);
    name = testName;
    idNumber = testNumber;
}

void Pop_Authentication::Btn_TestAdult() { Fill(kTestAdultName, kTestAdultNumber); }
void Pop_Authentication::Btn_TestMinor() { Fill(kTestMinorName, kTestMinorNumber); }

void Pop_Authentication::Btn_IDcheckClick() {
    AuthenticationWhite::Load();
    State().isInWhiteList = false;
    // The fields as they stand when the button is pressed are what is verified and stored, whatever is typed later.
    name = Trimmed(Inpt_Name->GetText());
    idNumber = Trimmed(Inpt_IDnumber->GetText());
    m_SubmittedName = name;
    m_SubmittedNumber = idNumber;

    const int age = IdCard::AgeOf(m_SubmittedNumber);
    // An empty or malformed number has age 0 and is stored as such; 18 or more leaves the stored
    // value as it was. The number is submitted in either case, and the service gives the verdict.
    if (age <= 17) Preferences::SetInt("AuthenticationNonage", age);
    // `QueryLater` derives the same hash from `m_SubmittedNumber` to ask after this submission, so
    // both places must compute it alike.
    const std::string ai = m_SubmittedNumber.empty() ? std::string() : Tools::md5(m_SubmittedNumber);
    requestCount = 0;
    // The callback keeps its own copy. After two quick presses the first reply carries 1 while
    // `m_Submission` is 2, so it can neither store an identity nor close the pop-up.
    const int submission = ++m_Submission;
    Authentication::GetIdCard(m_SubmittedName, m_SubmittedNumber, ai,
                              {this, [this, submission](const Authentication::ResponseData& data) {
                                   if (submission == m_Submission) OnResponse(data);
                               }});
}

// Handles the first reply and those to later queries alike. Each outcome that ends the submission
// hides the loading dialog; a pending one that is queried again leaves it alone.
void Pop_Authentication::OnResponse(const Authentication::ResponseData& data) {
    const auto fail = [&data](const char* message) {
        NativeLoadingDialog::HideLoading();
        // The text is localized before the code is filled in, so a translation needs its own `{0}`
        // to show it. The status is examined only when `errcode` is 0, so messages sent through
        // here show code 0.
        Authentication_Flow::ShowMsg(fmt::format(fmt::runtime(ComplianceText::Localize(message)), data.errcode));
    };
    if (data.errcode != 0) {
        // The message may be the whole reply, so only its codes are logged.
        Log::w(fmt::format("实名认证请求失败 ErroCode:{}  msg:{}", data.errcode,
                           data.errcode == -1 || data.errcode == -2 ? data.errmsg : Authentication::ForLog(data.errmsg)));
        NativeLoadingDialog::HideLoading();
        const std::string message = ComplianceText::Localize(data.errcode == -1
                                                                 ? "实名认证失败,请检查您的网络 \r\n Code:{0}"
                                                                 : "实名认证失败,请检查姓名与身份证号码 \r\n Code:{0}");
        Authentication_Flow::ShowMsg(fmt::format(fmt::runtime(message), data.errcode));
        return;
    }
    switch (data.status) {
        case 0: {
            NativeLoadingDialog::HideLoading();
            // All storing comes before `Close`, because the action that runs there may read the
            // identity: the one from `Btn_Cancel` goes on to `Pop_NonageTip::IfNeedOpen`, which
            // takes the number from `AuthData`.
            AuthData::SaveAuthentication(m_SubmittedName, m_SubmittedNumber);
            AuthData::SavePi(data.pi);
            const std::shared_ptr<UserData> record = UserData::GetData();
            record->SetTkId(Tools::GetTkID());
            record->SetIDName(m_SubmittedName);
            record->SetIDNumber(m_SubmittedNumber);
            Close();
            return;
        }
        case 2: return fail("实名认证失败,请检查姓名与身份证号码 \r\n Code:{0}");
        case 1:
            if (requestCount > kMaxQueries) {
                NativeLoadingDialog::HideLoading();
                Authentication_Flow::ShowMsg("实名认证失败,请检查姓名与身份证号");
                Log::w("超过10次查询结果仍然未成功 则默认失败 需要玩家重新发起认证请求");
                return;
            }
            Log::w(fmt::format("第{}次查询认证结果", requestCount));
            StartRoutine(QueryLater());
            return;
        default:
            fail("实名认证失败,请检查姓名与身份证号码 \r\n Code:{0}");
            Log::w(fmt::format("未知的认证结果类型:{}", data.status));
    }
}

Routine Pop_Authentication::QueryLater() {
    // Taken before the wait, so that a press during the half second ends this routine. Otherwise
    // it would raise the count of the new submission and query a second time beside it.
    const int submission = m_Submission;
    co_await Seconds{kQuerySeconds};
    if (submission != m_Submission) co_return;
    ++requestCount;
    Authentication::QueryIdCard(Tools::md5(m_SubmittedNumber),
                                {this, [this, submission](const Authentication::ResponseData& data) {
                                     if (submission == m_Submission) OnResponse(data);
                                 }});
}

void Pop_Authentication::Close() {
    if (!closeAction) Log::i("==Pop_Authentication closeAction is null");
    // Cleared before the action runs, since `IfNeedOpen` would take a remaining reference for an
    // open pop-up and return. `RemoveChildThen` receives its own copy of the action, which does
    // not depend on this object.
    State().instance = nullptr;
    Authentication_Flow::RemoveChildThen(GetObject(), closeAction);
}

void Pop_AlreadyRegister::Describe(Class<Pop_AlreadyRegister, AuthenticationPopBase>& c) {
    c.Field("cardID", &Pop_AlreadyRegister::cardID)
        .Method("Btn_Know", &Pop_AlreadyRegister::Btn_Know)
        .Method("Btn_Cancel", &Pop_AlreadyRegister::Btn_Cancel);
}

void Pop_AlreadyRegister::Open(Action closeAction) {
    Object& object = Authentication_Flow::AddChildFrom("Prefab/Pop_AlreadyRegister");
    object.Get<Pop_AlreadyRegister>()->closeAction = std::move(closeAction);
}

void Pop_AlreadyRegister::Start() {
    const std::shared_ptr<UserData> record = UserData::GetData(true);
    // The name keeps its first character and the number its first four; a value missing from the
    // record shows as empty.
    cardID->SetText(ComplianceText::Localize("姓名:") + IdCard::Hidden(record->idName.value_or(""), 0) + " \n" +
                    ComplianceText::Localize("身份证:") + IdCard::Hidden(record->idNumber.value_or(""), 3));
    ShowAnim();
}

void Pop_AlreadyRegister::Btn_Know() {
    const std::shared_ptr<UserData> record = UserData::GetData();
    // The record's identity is confirmed without a request to the service, and no `pi` is saved on
    // this path.
    AuthData::SaveAuthentication(record->idName.value_or(""), record->idNumber.value_or(""));
    Authentication_Flow::RemoveChildThen(GetObject(), closeAction);
}

void Pop_AlreadyRegister::Btn_Cancel() {
    // `RmoveChild` destroys this pop-up, so the action is copied out first and the lambda captures
    // that copy instead of `this`. The play-time check is put in front of the caller's action, to
    // run once verification is done.
    const Action action = closeAction;
    Authentication_Flow::RmoveChild(GetObject());
    Pop_Authentication::IfNeedOpen(Unowned([action] { Pop_NonageTip::IfNeedOpen(action); }), false);
}

}  // namespace Quenby
