#include "online/cloud/CosMgr.h"

#include "core/lib/FileUtil.h"
#include "core/lib/Log.h"
#include "core/lib/TimeMgr.h"
#include "core/lib/Tools.h"
#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "host/Settings.h"
#include "online/UserData.h"
#include "online/cloud/CosToken.h"
#include "online/cloud/CosTransfer.h"
#include "online/cloud/CosZipUtil.h"
#include "sdk/Masked.h"

namespace Quenby {
namespace {

using Q_SDK::Tools;

constexpr float kLoadingSeconds = 20;

std::string NameOf(CosProjectName project) {
    if (project == CosProjectName::Larkmoor) return "Larkmoor";
    return project == CosProjectName::Fenwick ? "Fenwick" : "other";
}

/// The group of settings that describes the storage.
std::string StorageOf(CosProjectName project, CosRegionType region) {
    if (region == CosRegionType::EN) return "cloud.international";
    return project == CosProjectName::Larkmoor ? "cloud.larkmoor" : "cloud.mainland";
}

bool IsReady() {
    if (CosMgr::Instance().isInit) return true;
    Log::e("Cos 还未 初始化!");
    return false;
}

CosArgs RequestOf(CosArgs::Type type, const std::string& userId) {
    const CosArgsConfig& config = CosMgr::Instance().cosArgsConfig;
    return {.region = config.region,
            .bucket = config.bucket,
            .url = config.url,
            .endpoint = config.endpoint,
            .type = type,
            .projectName = config.projectName,
            .unionID = userId};
}

/// The user record lives in the mainland storage, whatever the run chose.
CosArgs UserRequest() {
    CosArgs request = RequestOf(CosArgs::Type::User, Tools::GetTkID());
    request.region = "ap-chengdu";
    request.bucket = Settings::Text("cloud.mainland.bucket");
    request.url = Settings::Text("cloud.mainland.keyUrl");
    request.endpoint = Settings::Text("cloud.mainland.endpoint");
    request.showLoading = false;
    return request;
}

/// The caller's action behind the loading dialog, which a timer hides if no answer comes in time.
template <class Result>
Callback<const Result&> BehindLoading(Callback<const Result&> action) {
    CosMgr& self = CosMgr::Instance();
    const Action hide(&self, [] { CosTips::Instance().HideLoading(); });
    Core::TimeMgr::Instance().AddTask(kLoadingSeconds, false, hide);
    return Callback<const Result&>(&self, [hide, action](const Result& result) {
        CosTips::Instance().HideLoading();
        if (Ref<Core::TimeMgr> timers = Core::TimeMgr::Existing()) timers->RemoveTask(hide);
        action(result);
    });
}

}  // namespace

void CosMgr::Init(CosProjectName project, const std::string& dataPath, CosRegionType region) {
    CosMgr& self = Instance();
    if (std::exchange(self.isInit, true)) return;

    const std::string storage = StorageOf(project, region);
    self.cosArgsConfig = {.region = region == CosRegionType::EN ? "ap-hongkong" : "ap-chengdu",
                          .bucket = Settings::Text(storage + ".bucket"),
                          .url = Settings::Text(storage + ".keyUrl"),
                          .endpoint = Settings::Text(storage + ".endpoint"),
                          .projectName = NameOf(project),
                          .dataPath = dataPath};
    CosZipUtil::Recover();
}

void CosMgr::GetUser(CosAnswer action) {
    if (!IsReady()) return;
    CosArgs request = UserRequest();
    Log::i(fmt::format("====TkID:{}", Masked(request.unionID)));
    request.savePathDir = CosConst::downlocalDir();
    request.savedFileName = "user.txt";
    const std::string download = Files::Join(request.savePathDir, request.savedFileName);
    CosGetData::GetData(std::move(request), Callback<const CosRet&>(&Instance(), [action, download](const CosRet& ret) {
                            if (!ret.IsSuc()) return action(ret);
                            const std::string text = Core::FileUtil::ReadFileByPath(download);
                            Core::FileUtil::DeleteFileByPath(download);
                            if (!UserData::Parse(text)) {
                                Log::w("CosMgr", "the user record from the cloud cannot be read; the local one stays");
                                return action(CosRet(CosRet::kFailed, "not a user record"));
                            }
                            if (!Core::FileUtil::WriteFileByPath(UserData::FilePath(), text)) {
                                return action(CosRet(CosRet::kFailed, "the user record cannot be written"));
                            }
                            action(CosRet());
                        }));
}

void CosMgr::PutUser() {
    if (!IsReady()) return;
    CosArgs request = UserRequest();
    request.updateFilePath = UserData::FilePath();
    CosPutData::PutObject(std::move(request), nullptr);
}

void CosMgr::HeadUser(CosHeadAnswer action) {
    if (!Instance().isInit) {
        Log::e("Cos 还未 初始化!");
        CosHeadRet failed(-1, -1);
        return action(failed);
    }
    CosHeadData::Head(RequestOf(CosArgs::Type::User, Tools::GetTkID()), std::move(action));
}

void CosMgr::HeadData(const std::string& userId, CosHeadAnswer action) {
    if (!IsReady()) return;
    CosHeadData::Head(RequestOf(CosArgs::Type::Data, userId), BehindLoading(std::move(action)));
}

void CosMgr::GetData(const std::string& userId, CosAnswer action) {
    if (!IsReady()) return;
    CosGetData::GetData(RequestOf(CosArgs::Type::Data, userId), BehindLoading(std::move(action)));
}

void CosMgr::PutData(const std::string& userId, CosAnswer action) {
    if (!IsReady()) return;
    CosPutData::PutObject(RequestOf(CosArgs::Type::Data, userId), BehindLoading(std::move(action)));
}

void CosMgr::PutLogData(const std::string& userId, CosAnswer action) {
    if (!IsReady()) return;
    CosPutData::PutObject(RequestOf(CosArgs::Type::CrashLog, userId), BehindLoading(std::move(action)));
}

}  // namespace Quenby
