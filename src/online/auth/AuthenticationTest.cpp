/*
 * Sends prepared identities through Authentication and logs how the service answers.
 * AuthenticationTest looks up a test code for each case, hashes the identity number and chooses
 * the call by the case's kind, while AuthenticationTest2 makes its calls without a test code.
 * Checks and queries answer through Reporting, which ends in one log line; reports of play take no
 * callback here. RunAll starts the cases one after another without waiting for an answer, so the
 * order of the log lines need not be that of the cases.
 */
#include "online/auth/AuthenticationTest.h"

#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "host/Settings.h"
#include "online/auth/Authentication.h"
#include "sdk/bridge/AndroidJavaClassMgr.h"

namespace Quenby {
namespace {

constexpr const char* kTag = "[实名认证]===";

/// `success` when the service accepted the call; otherwise what may be shown of its message, which for a refusal is
/// the whole reply.
void Report(const std::string& caseName, const char* success, const Authentication::ResponseData& data) {
    NativeLoadingDialog::HideLoading();
    // For -1 and -2 the message is logged as it stands. Under any other failing code it is the
    // service's reply, which could hold a `pi`, so ForLog reduces it first.
    const std::string what = data.errcode == 0                         ? std::string(success)
                             : data.errcode == -1 || data.errcode == -2 ? data.errmsg
                                                                        : Authentication::ForLog(data.errmsg);
    Log::i(fmt::format("{}{}: {}", kTag, caseName, what));
}

// The case name is copied into the callback, but `success` is kept as a bare pointer, so pass a
// string literal or something that outlives the request.
Authentication::Answer Reporting(std::string caseName, const char* success) {
    return Unowned([caseName, success](const Authentication::ResponseData& data) { Report(caseName, success, data); });
}

}  // namespace

const std::vector<AuthenticationTest::Case>& AuthenticationTest::Cases() {
    // Made-up identities and player ids; the test paths answer by the case's code, not by who is named.
    static const std::vector<Case> cases = {
        {"check-verified", Kind::Check, "王五", "320102198506150014", {}},
        {"check-pending", Kind::Check, "赵六", "110101199003070038", {}},
        {"check-failed", Kind::Check, "钱七", "440306201001010022", {}},
        {"query-verified", Kind::Query, {}, "320102198506150014", {}},
        {"query-pending", Kind::Query, {}, "110101199003070038", {}},
        {"query-failed", Kind::Query, {}, "440306201001010022", {}},
        {"login", Kind::Login, {}, "320102198506150014", "1fffbjzos82bs9cnyj1dna7d6d29zg4esnh99u"},
        {"logout", Kind::Logout, {}, "320102198506150014", "1fffbjzos82bs9cnyj1dna7d6d29zg4esnh99u"},
    };
    return cases;
}

std::string AuthenticationTest::TestCode(const Case& testCase) {
    // The case's name is the last part of the settings key, so renaming a case means renaming its
    // setting too.
    return Settings::Text("compliance.realName.testCodes." + testCase.name);
}

void AuthenticationTest::Run(const Case& testCase) {
    const std::string code = TestCode(testCase);
    const std::string ai = Tools::md5(testCase.idNumber);
    switch (testCase.kind) {
        case Kind::Check:
            return Authentication::GetIdCard(testCase.idName, testCase.idNumber, ai,
                                             Reporting(testCase.name, "认证成功"), code);
        case Kind::Query: return Authentication::QueryIdCard(ai, Reporting(testCase.name, "认证成功"), code);
        case Kind::Login: return Authentication::Loginout(ai, testCase.pi, 1, code);
        case Kind::Logout: return Authentication::Loginout(ai, testCase.pi, 0, code);
    }
}

void AuthenticationTest::RunAll() {
    for (const Case& testCase : Cases()) Run(testCase);
}

void AuthenticationTest2::Run() {
    const std::string ai = Tools::md5(kIdNumber);
    Authentication::GetIdCard(kName, kIdNumber, ai, Reporting("check", "认证成功"));
    Authentication::QueryIdCard(ai, Reporting("query", "查询成功"));
    Authentication::Loginout(ai, kPi, 1);
    Authentication::Loginout(ai, kPi, 0);
}

}  // namespace Quenby
