#pragma once

#include <string>

namespace Quenby {

/// Where this run's objects are stored.
struct CosArgsConfig {
    std::string region;
    std::string bucket;
    /// The key service.
    std::string url;
    std::string projectName;
    /// The local data folder.
    std::string dataPath;
};

}  // namespace Quenby
