#pragma once

#include <cstdint>
#include <string>

namespace Quenby {

/// What the compliance flow keeps in the preferences: the agreement, the verified identity and whether the cloud copy
/// of the user record was fetched. The name, the identity number and `pi` are stored encrypted under the setting
/// "compliance.storeKey", in the preferences file that only its owner can read.
class AuthData {
public:
    /// Whether this build, on this channel, uses the flow at all.
    static bool IsUseAuthUser();

    static void SaveAgreement(const std::string& status);
    static bool IsAgreement();
    /// Also records the agreement, and starts the analytics service.
    static void SaveAuthentication(const std::string& name, const std::string& idNumber);
    /// The same with a made-up adult, for where nobody is asked.
    static void SaveAuthentication();
    static void SaveAuthenticationSuc();
    static bool IsAuthenticationSuc();
    static void SavePi(const std::string& pi);

    /// Empty when missing, or when the stored value cannot be decrypted (which is logged without it).
    static std::string GetName();
    static std::string GetIDNumber();
    static std::string GetPi();

    /// True when the flow is not used, or the cloud copy of the user record has been dealt with.
    static bool IsGetCosUser();
    static void SaveGetCosUserState();

    /// The age of the stored identity number, without the format check.
    static int CalculateAge();
    /// The trusted current time, in unix seconds.
    static std::int64_t GetServerTime();

    /// The fixed adult that stands in where nobody is asked.
    static const char* const kAdultName;
    static const char* const kAdultIdNumber;
};

}  // namespace Quenby
