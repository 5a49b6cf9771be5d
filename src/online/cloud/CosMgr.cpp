#include "online/cloud/CosMgr.h"

#include "host/Settings.h"

namespace Quenby {
namespace {

std::string NameOf(CosProjectName project) {
    if (project == CosProjectName::Larkmoor) return "Larkmoor";
    return project == CosProjectName::Fenwick ? "Fenwick" : "other";
}

/// The group of settings that describes the storage.
std::string StorageOf(CosProjectName project, CosRegionType region) {
    if (region == CosRegionType::EN) return "cloud.international";
    return project == CosProjectName::Larkmoor ? "cloud.larkmoor" : "cloud.mainland";
}

}  // namespace

void CosMgr::Init(CosProjectName project, const std::string& dataPath, CosRegionType region) {
    CosMgr& self = Instance();
    if (std::exchange(self.isInit, true)) return;

    const std::string storage = StorageOf(project, region);
    self.cosArgsConfig = {.region = region == CosRegionType::EN ? "ap-hongkong" : "ap-chengdu",
                          .bucket = Settings::Text(storage + ".bucket"),
                          .url = Settings::Text(storage + ".keyUrl"),
                          .projectName = NameOf(project),
                          .dataPath = dataPath};
}

void CosMgr::GetUser(CosAnswer action) { action(CosRet(CosRet::kFailed, "GetToken fail")); }

}  // namespace Quenby
