#pragma once

#include <string>

namespace Quenby {

/// Finds out which ad campaign led to this installation, from the referrer text that the store passes on.
class GooglePlayInstallReferrer {
public:
    /// Only the first referrer of an installation is looked at. Its campaign becomes a user property a second later.
    void Parse(const std::string& text);
    void SetUserProperty(const std::string& id) const;

private:
    std::string referrer;
};

}  // namespace Quenby
