#pragma once

#include <string>

namespace Quenby {

/// What the compliance flow keeps in the preferences: the agreement and the verified identity.
class AuthData {
public:
    /// Whether this build, on this channel, uses the flow at all.
    static bool IsUseAuthUser();

    static void SaveAgreement(const std::string& status);
    /// Also records the agreement, and starts the analytics service.
    static void SaveAuthentication(const std::string& name, const std::string& idNumber);
    /// The same with a made-up adult, for where nobody is asked.
    static void SaveAuthentication();
    static void SaveAuthenticationSuc();
    static bool IsAuthenticationSuc();
};

}  // namespace Quenby
