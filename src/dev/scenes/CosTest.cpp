/*
 * Runs cloud transfers from the buttons of a scene and logs how each one ended. Start sets the
 * storage up first, with its project, local folder and region. The transfers then answer through
 * callbacks, so a button's method returns without the result.
 */
#include "dev/scenes/CosTest.h"

#include "core/lib/Log.h"
#include "engine/io/Folders.h"
#include "online/cloud/CosMgr.h"
#include "online/cloud/CosZipUtil.h"

namespace Quenby {
namespace {

/// Not anybody's: the transfers of this scene never touch a player's objects.
constexpr const char* kTestUser = "0123456789abcdef0123456789abcdef";

void Report(const char* message) { Log::i("CosTest", message); }

}  // namespace

// Registers the handlers under their names as text, so a renamed method needs its string here
// considered too.
void CosTest::Describe(Class<CosTest, Component>& c) {
    c.Method("Btn_Test", &CosTest::Btn_Test)
        .Method("Btn_Google", &CosTest::Btn_Google)
        .Method("Btn_Apple", &CosTest::Btn_Apple)
        .Method("Btn_HeadData", &CosTest::Btn_HeadData)
        .Method("Btn_PutData", &CosTest::Btn_PutData)
        .Method("Btn_PutLog", &CosTest::Btn_PutLog)
        .Method("Btn_GetData", &CosTest::Btn_GetData);
}

void CosTest::Start() { CosMgr::Init(CosProjectName::Larkmoor, Folders::Persistent() + "/quenby", CosRegionType::CN); }

void CosTest::Btn_HeadData() {
    CosMgr::HeadData(kTestUser, {this, [](const CosHeadRet& result) {
                                     // A success is logged as a save being there, and any other
                                     // result as there being none.
                                     Report(result.IsSuc() ? "有云存档" : "没有云存档");
                                 }});
}

void CosTest::Btn_PutData() {
    CosMgr::PutData(kTestUser, {this, [](const CosRet& result) { Report(result.IsSuc() ? "存档上传成功" : "存档上传失败"); }});
}

void CosTest::Btn_PutLog() {
    CosMgr::PutLogData(kTestUser,
                       {this, [](const CosRet& result) { Report(result.IsSuc() ? "存档上传成功" : "存档上传失败"); }});
}

void CosTest::Btn_GetData() {
    CosMgr::GetData(kTestUser, {this, [this](const CosRet& result) {
                                    // A failed download ends here, so the unzip below never runs
                                    // without fresh data.
                                    if (!result.IsSuc()) return Report("存档下载失败");
                                    Report("存档下载成功");
                                    // The second stage has its own callback, so a good run logs
                                    // two messages: one for the download, one for the unzip.
                                    CosZipUtil::UnZipData({this, [](bool done) { Report(done ? "成功" : "失败"); }},
                                                          true);
                                }});
}

}  // namespace Quenby
