#pragma once

#include <string>

#include "core/lib/Singleton.h"
#include "online/cloud/CosArgs.h"
#include "online/cloud/CosRet.h"

namespace Quenby {

enum class CosProjectName { Larkmoor = 0, Fenwick = 1, other = 3 };
enum class CosRegionType { CN, EN };

/// The game's one entry to cloud object storage. Every operation answers once, on a later frame; before Init they only
/// log, and none but HeadUser answers.
class CosMgr : public Core::Singleton<CosMgr> {
public:
    /// Chooses the storage for the whole run; later calls do nothing.
    static void Init(CosProjectName project, const std::string& dataPath, CosRegionType region);

    /// Fetches this device's user record, from the mainland storage whatever Init chose. Only one that can be read
    /// replaces the local file (UserData::ParseData), and only that is a success; see also CosRet::IsNotFound.
    static void GetUser(CosAnswer action);
    static void PutUser();
    static void HeadUser(CosHeadAnswer action);

    /// The zipped save: CosZipUtil makes it before PutData, and puts it in place after GetData.
    static void HeadData(const std::string& userId, CosHeadAnswer action);
    static void GetData(const std::string& userId, CosAnswer action);
    static void PutData(const std::string& userId, CosAnswer action);
    static void PutLogData(const std::string& userId, CosAnswer action);

    CosArgsConfig cosArgsConfig;
    bool isInit = false;
};

}  // namespace Quenby
