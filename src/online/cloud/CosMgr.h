#pragma once

#include <string>

#include "core/lib/Singleton.h"

namespace Quenby {

enum class CosProjectName { Larkmoor = 0, Fenwick = 1, other = 3 };
enum class CosRegionType { CN, EN };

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

/// The game's one entry to cloud object storage.
class CosMgr : public Core::Singleton<CosMgr> {
public:
    /// Chooses the storage for the whole run; later calls do nothing.
    static void Init(CosProjectName project, const std::string& dataPath, CosRegionType region);

    CosArgsConfig cosArgsConfig;
    bool isInit = false;
};

}  // namespace Quenby
