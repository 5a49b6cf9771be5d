#pragma once

#include <string>
#include <vector>

namespace Quenby {

/// Runs the real-name service's test cases on its test paths: three checks, three queries, and a report of the start
/// and of the end of play. Each case carries the test code that the service issued for it, from the settings
/// "compliance.realName.testCodes"; the service's test mode must be on. Nothing in the game runs it.
class AuthenticationTest {
public:
    enum class Kind { Check, Query, Login, Logout };
    struct Case {
        std::string name;
        Kind kind;
        std::string idName, idNumber, pi;
    };

    static const std::vector<Case>& Cases();
    /// The code of a case; empty when the settings give none.
    static std::string TestCode(const Case& testCase);
    static void Run(const Case& testCase);
    static void RunAll();
};

/// One check, one query and the two reports of play against the service's own paths, with one test identity.
/// Nothing in the game runs it.
class AuthenticationTest2 {
public:
    /// Made up; it belongs to no one, and passes the identity-number rules.
    static constexpr const char* kName = "王五";
    static constexpr const char* kIdNumber = "320102198506150014";
    static constexpr const char* kPi = "1fffbjzos82bs9cnyj1dna7d6d29zg4esnh99u";

    static void Run();
};

}  // namespace Quenby
