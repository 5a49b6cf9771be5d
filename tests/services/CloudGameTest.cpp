// A save made by play goes up, comes down into an empty profile, and the game resumes from it.

#include "core/lib/Tools.h"
#include "core/save/DataMgr.h"
#include "core/save/GameDataManager.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/hud/Window_Main.h"
#include "game/scene/GameBase.h"
#include "online/cloud/CosMgr.h"
#include "online/cloud/CosZipUtil.h"
#include "support/CloudServer.h"
#include "support/GameTest.h"

namespace Quenby {
namespace {

class CloudGameTest : public GameTest {
protected:
    // The server is a member and already runs when this body does, so its settings are in place
    // before a test first calls Play.
    CloudGameTest() { m_Settings = ParseJson(m_Server.Settings(false)); }

    // Steps the game until the operation answers, for at most 30 seconds; an empty result means no
    // answer. The slot is shared with the callback, so an answer that comes after the wait has
    // ended still has somewhere to go. Result may be a reference, which an optional cannot hold,
    // hence the decay.
    template <class Result>
    std::optional<std::decay_t<Result>> Await(const std::function<void(Callback<Result>)>& start) {
        auto answer = std::make_shared<std::optional<std::decay_t<Result>>>();
        start(Callback<Result>(Unowned([answer](Result result) { *answer = result; })));
        StepUntil([&] { return answer->has_value(); }, 30);
        return *answer;
    }

    bool Zipped() {
        // No answer in time counts as a failure.
        return Await<bool>([](Callback<bool> done) { CosZipUtil::ZipData(std::move(done), false); }).value_or(false);
    }
    // The game's trusted time dates the key requests, and this test's device clock is its own.
    bool Put() {
        m_Server.SetTime(Q_SDK::Tools::GetServerTime());
        const auto ret = Await<const CosRet&>([](CosAnswer done) { CosMgr::PutData("player", std::move(done)); });
        return ret && ret->IsSuc();
    }
    bool Got() {
        m_Server.SetTime(Q_SDK::Tools::GetServerTime());
        const auto ret = Await<const CosRet&>([](CosAnswer done) { CosMgr::GetData("player", std::move(done)); });
        return ret && ret->IsSuc();
    }
    bool Restored() {
        return Await<bool>([](Callback<bool> done) { CosZipUtil::UnZipData(std::move(done), true); }).value_or(false);
    }

    CloudServer m_Server;
};

TEST_F(CloudGameTest, TheGameResumesFromASaveBroughtDownIntoAnEmptyProfile) {
    Play();
    m_Pilot.TapAndSettle("toWorkshop");
    m_Pilot.TapAndSettle("key");
    ASSERT_TRUE(DataMgr::IsDo("Test_KeyTaken"));
    ASSERT_TRUE(Zipped());
    ASSERT_TRUE(Put());

    // The world goes before its files, so that the old game is no longer there to write to them.
    // The download and the unpacking then come before Play, because the game has to find the save
    // when it starts.
    m_World.reset();
    Files::RemoveFolder(m_Folder / "files");
    Boot();
    ASSERT_TRUE(Got());
    ASSERT_TRUE(Restored());

    Play();
    // The room, the key and the item were recorded in the folder that was removed, so they can
    // only have come back through the store.
    EXPECT_EQ(Pilot::Room(), "M1_2_Workshop");
    EXPECT_TRUE(DataMgr::IsDo("Test_KeyTaken"));
    EXPECT_TRUE(GameBase::Bag()->HasItem("Test_Key"));
    EXPECT_TRUE(m_Server.Refusals().empty());
}

}  // namespace
}  // namespace Quenby
