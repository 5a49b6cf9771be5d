/*
 * Checks how asset bundles are found, downloaded, verified, shared and unloaded, and how sounds
 * from them reach the mix. Tests write bundles to a content folder of their own or serve them from
 * a loopback server, start the library, and only then load. Callbacks append to one string, so its
 * text shows which reports came, how often and in what order. The sound tests build on the same
 * fixture and measure the captured output instead of asking the manager what it plays.
 */
#include <complex>

#include "core/assets/AssetBundleManager.h"
#include "core/assets/AssetConfig.h"
#include "core/audio/SoundManager.h"
#include "core/lib/BuildSetting.h"
#include "core/lib/CoreHooks.h"
#include "core/lib/Tools.h"
#include "core/save/DataMgr.h"
#include "core/save/GameDataManager.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Sprite.h"
#include "support/FakeHost.h"
#include "support/LoopbackServer.h"
#include "support/Tones.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

using Asset::AssetConfig;
using Asset::AssetUtility;
using Library = Asset::Asset;
using Names = List<std::string>;

// The result is a whole bundle in memory holding one text asset, ready to be shipped, served or
// deliberately cut short.
std::string BundleOfText(const std::string& name, const std::string& text) {
    return Bundle::Write({{"text", name, {}, text}});
}

class AssetsTest : public WorldTest {
protected:
    // Content lies within the test's own folder and must be set before anything is shipped or
    // loaded.
    AssetsTest() { Folders::SetContent(m_Folder / "content"); }

    void Ship(const std::string& bundle, const std::string& bytes) {
        Files::Replace(AssetUtility::GetAbPath(bundle), bytes);
    }

    void StartLibrary() {
        AssetBundleManager& manager = AssetBundleManager::Instance();
        const RoutineHandle init = manager.StartRoutine(manager.Init());
        // Init is a routine and ends only as frames are stepped. A failed ASSERT in a helper
        // leaves just the helper, so the calling test would still run on.
        ASSERT_TRUE(StepUntil([&] { return !init.IsRunning(); }));
    }

    /// Starts the library on a server, with `bytes` as the bundle "extra" of the manifest.
    void StartRemote(const LoopbackServer& server, const std::string& bytes,
                     AssetConfig::AssetRequestEnum kind = AssetConfig::AssetRequestEnum::Remote) {
        // Entries are separated by commas, each a name, an underscore and the md5 of its bytes.
        // The entry "broken" has no md5, and starting the library must cope with it.
        const std::string manifest = "broken,extra_" + Tools::md5(bytes) + "\n";
        OpenBundles::Add(Bundle::OpenBytes(std::string(kBuiltinBundle), BundleOfText("abmd5", manifest)));
        // The kind of request and the address are set before the library starts, so that Init
        // already finds them.
        AssetConfig::Get().requestType = kind;
        AssetConfig::Get().cdnUrl_AppRemote = server.Url();
        StartLibrary();
    }

    Action Noting(std::string note) {
        // The note is captured by value, but the action writes through the fixture, so it must not
        // run after the test has ended.
        return Unowned([this, note] { m_Notes += note; });
    }

    /// "ok" or "failed", once for each report.
    std::string Load(const Names& names) {
        // Cleared first, so the result holds this load's reports alone. A callback run twice would
        // give "okok" and fail the comparison.
        m_Notes.clear();
        Library::LoadABAsync(names, Noting("ok"), Noting("failed"));
        // Waits for every load in progress, not only this one, so earlier requests have ended too
        // when it returns.
        EXPECT_TRUE(StepUntil([] { return !Library::IsAnyLoading(); }));
        return m_Notes;
    }

    std::string m_Notes;
};

TEST_F(AssetsTest, CallersShareOneRequestThatEndsInTheNextFrame) {
    Ship("others", BundleOfText("note", "hello"));
    StartLibrary();
    // This caller throws from its callback, and it is first in line on purpose: the two behind it
    // must still be told.
    Library::LoadABAsync("Others", Unowned([] { Fail("broken caller"); }), {});
    Library::LoadABAsync("others", Noting("1"), {});
    Library::LoadABAsync("OTHERS", Noting("2"), {});
    // Two lines for three calls: the first starts the request and the others join it. Their
    // different capitals all come down to "others".
    EXPECT_EQ(CountLines("==others 正在加载中..."), 2);
    EXPECT_EQ(Library::GetLoadedABNames(), Names{"others"});
    EXPECT_EQ(m_Notes, "");

    Step();
    EXPECT_EQ(m_Notes, "12");
    EXPECT_TRUE(TakeError("broken caller"));
    EXPECT_EQ(Object::FindActive("[AssetRequest]")->ChildCount(), 0);
    Library::LoadABAsync("others", Noting("3"), {});
    // No Step comes before this check: for a bundle already loaded, the callback runs within the
    // call.
    EXPECT_EQ(m_Notes, "123");
}

TEST_F(AssetsTest, AnAssetComesFromTheNamedBundleElseFromTheFirstLoaded) {
    // Each bundle's note holds the bundle's own name, so the text read back tells which one it
    // came from.
    for (const char* name : {"chapter1_textures", "chapter1_prefabs"}) Ship(name, BundleOfText("note", name));
    Ship("chapter1_others", Bundle::Write({}));
    StartLibrary();
    AssetBundleLoad::AssetBundleLoadByChapter(1, Noting("open"));
    Step();
    AssetBundleManager::Instance().UnloadMission();
    AssetBundleLoad::AssetBundleLoadByChapter(1, Noting(" again"));
    // The second report must be there without another Step, even though the mission was unloaded
    // in between.
    EXPECT_EQ(m_Notes, "open again");

    EXPECT_EQ(Library::LoadAsset<TextAsset>("chapter1_prefabs", "note")->Text(), "chapter1_prefabs");
    // chapter1_others is empty, so the search falls back to the loaded bundles in order and finds
    // the note of chapter1_textures.
    EXPECT_EQ(Library::LoadAsset<TextAsset>("chapter1_others", "note")->Text(), "chapter1_textures");
    EXPECT_FALSE(AssetBundleManager::GetSprite("note"));
    EXPECT_TRUE(TakeError("==AB 资源[textures]还未加载!"));
    EXPECT_TRUE(TakeError("AssetBundle加载 Sprite [note]  in AB  [textures]  失败"));

    Library::Unload("chapter1_textures", true);
    // With the first bundle unloaded, the next one that has the note answers.
    EXPECT_EQ(FindResource<TextAsset>("note")->Text(), "chapter1_prefabs");
}

TEST_F(AssetsTest, EveryWaitOnAFailedBundleEnds) {
    Ship("good", Bundle::Write({}));
    // Keeping 40 bytes leaves a file that exists but is no whole bundle, which is a different
    // failure from a missing one.
    Ship("cut", BundleOfText("note", "hello").substr(0, 40));
    StartLibrary();
    // The same bundle is awaited in three ways: by a routine, by a request for an asset and by a
    // list of names. None may hang.
    const RoutineHandle wait = Library::Instance().StartRoutine(Library::LoadAb("cut"));
    Shared<Sprite> sprite;
    Library::LoadAssetAsync<Sprite>("cut", "picture", Unowned([&](Shared<Sprite> given) { sprite = given; }));

    // One bad name fails the whole list, with a single report, although "good" itself is loaded.
    EXPECT_EQ(Load({"missing", "cut", "good"}), "failed");
    Step();
    EXPECT_TRUE(Library::HasAb("good"));
    EXPECT_FALSE(wait.IsRunning());
    // The asset's callback still runs and is handed a substitute sprite, not null.
    EXPECT_EQ(sprite->Name(), "QuenbyMask_a");
    EXPECT_TRUE(TakeError("未能加载成功!"));
    EXPECT_TRUE(TakeError("could not all be loaded"));

    // A failure is not remembered: once the file is whole, the same name loads.
    Ship("cut", BundleOfText("note", "mended"));
    EXPECT_EQ(Load({"cut", "good"}), "ok");
}

TEST_F(AssetsTest, ABundleNameCannotLeaveItsFolder) {
    // A valid bundle, so the load can fail only because of its name.
    Files::Replace(m_Folder / "content/outside", Bundle::Write({}));
    Files::Replace(Folders::Persistent() + "/save", "progress");
    // These folders must exist, or a path through ".." would lead nowhere and the save would
    // survive for the wrong reason.
    Files::MakeFolder(Folders::Persistent() + "/abRes");
    Files::MakeFolder(AssetUtility::GetAbPath(""));
    StartLibrary();

    EXPECT_EQ(Load({"../outside"}), "failed");
    Library::DeleteCacheAB("../save", false);
    EXPECT_TRUE(Files::IsFile(Folders::Persistent() + "/save"));
    EXPECT_TRUE(TakeError("cannot be the name of a bundle"));
}

TEST_F(AssetsTest, AnAppBundleLoadsFromItsPackOrFails) {
    Files::Replace(m_Folder / "pack/others", Bundle::Write({}));
    const auto loadWith = [this](Host::AssetPack pack) {
        // Without a new world, the bundle loaded in the first case would still be there in the
        // second.
        NewWorld();
        FakeHost::InstallNew().assetPack = std::move(pack);
        BuildSetting::Setting().isAppBundle = true;
        StartLibrary();
        return Load({"others"});
    };
    EXPECT_EQ(loadWith({.folder = m_Folder / "pack"}), "ok");
    EXPECT_EQ(loadWith({.error = "NetworkError"}), "failed");
    EXPECT_TRUE(TakeError("==Couldn't load google bundle pack : NetworkError"));
    EXPECT_TRUE(TakeError("未能加载成功!"));
}

TEST_F(AssetsTest, ADownloadIsCheckedBeforeItIsCached) {
    // The manifest gets the md5 of these bytes while the server first sends others, so the check
    // has something to refuse.
    const std::string bytes = BundleOfText("note", "genuine");
    LoopbackServer server(ServerReply{.body = BundleOfText("note", "forged")});
    StartRemote(server, bytes);
    EXPECT_EQ(Load({"extra"}), "failed");
    EXPECT_TRUE(TakeError("未能加载成功!"));
    EXPECT_FALSE(Files::IsFile(AssetUtility::GetCachePath("extra")));
    // A download that fails its check is asked for once more, which makes two requests for one
    // load.
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[0].path, "/StreamingAssets/Linux/extra_" + Tools::md5(bytes));

    server.SetHandler([bytes](const ServedRequest&) { return ServerReply{.body = bytes}; });
    EXPECT_EQ(Load({"extra"}), "ok");

    NewWorld();
    StartRemote(server, bytes);
    EXPECT_EQ(Load({"extra"}), "ok");
    EXPECT_EQ(Library::LoadAsset<TextAsset>("extra", "note")->Text(), "genuine");
    // Two refused replies and one good one make three. The new world adds none, as it reads the
    // cached file.
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(AssetsTest, AtMostThreeDownloadsRunAtOnce) {
    const LoopbackServer server(ServerReply{.body = Bundle::Write({})});
    StartRemote(server, "unused", AssetConfig::AssetRequestEnum::Webgl);
    int most = 0;
    Library::OnShowResLoad() = Unowned([&](bool) { most = std::max(most, WebRequest::InFlight()); });
    // None of these names is in the manifest, so the bytes given to StartRemote play no part.
    EXPECT_EQ(Load({"a", "b", "c", "d", "e"}), "ok");
    // Exactly three of the five: fewer would mean that downloads needlessly wait for each other.
    EXPECT_EQ(most, 3);
}

class SoundTest : public AssetsTest {
protected:
    SoundTest() {
        const auto tone = [](const char* name, float hertz) {
            // Four seconds outlast the several measurements of a test, each of which takes about
            // 0.2 seconds.
            return BundleItem{"sound", name, Value::Members{{"seconds", 4}}, WavOfTone(hertz, 4)};
        };
        Audio::SetOutput(AudioOutput::Capture);
        Ship("sounds", Bundle::Write({tone("Bgm1_1", 200), tone("button", 700), tone("sound_335", 1100)}));
        // The sound setting is opened together with the tables.
        std::vector<BundleItem> tables;
        for (const char* name :
             {"BagItem", "ChatData", "RoleData", "Describe", "InferenceData", "ClueData", "ResultData"}) {
            tables.push_back({"text", name, {}, "{}"});
        }
        Ship("gamedatas", Bundle::Write(tables));
        // The order matters: the library, then the bundles, then the tables read from them, and
        // the sound manager last.
        StartLibrary();
        Load({"gamedatas", "sounds"});
        GameDataManager::Init();
        SoundManager::Instance().Init();
    }

    /// Which of the tones, and of their octaves, are in the mix.
    List<int> Heard() {
        // The first tenth of a second may still hold sound from before the change being tested, so
        // its capture is thrown away.
        Wait(0.1f);
        Audio::TakeCapture();
        Wait(0.1f);
        const std::vector<float> samples = Audio::TakeCapture();
        List<int> heard;
        for (const int hertz : {200, 400, 700, 1100, 1400, 2200}) {
            std::complex<double> sum;
            for (std::size_t i = 0; i < samples.size(); ++i) {
                // Correlates the samples with a turning wave of one frequency. A tone of amplitude
                // A sums to about A/2 per sample, so the threshold of 0.02 lets through tones
                // above roughly 0.04. Other tones cancel out, since 0.1 seconds holds whole cycles
                // of each, such as 20 at 200 Hz.
                sum += std::polar(1.0, 2 * std::numbers::pi * hertz * i / Audio::kCaptureRate) * double{samples[i]};
            }
            if (std::abs(sum) > 0.02 * samples.size()) heard.push_back(hertz);
        }
        return heard;
    }
};

TEST_F(SoundTest, AllThreeChannelsAreHeardWithPitchAndMute) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayBGM(SoundName::Bgm1_1);
    SoundManager::PlayBtnClick();
    sound.PlayEffect2("sound_335");
    EXPECT_EQ(Heard(), (List<int>{200, 700, 1100}));

    sound.SetPitch(2);
    // Doubling the pitch turns 200 into 400 and 700 into 1400, while the second effect channel
    // stays at 1100.
    EXPECT_EQ(Heard(), (List<int>{400, 1100, 1400}));
    sound.SetPitch(1);

    sound.DisAbleSound();
    EXPECT_EQ(Heard(), List<int>{});
    // Closing an advertisement brings the sound back, and the music and click are still running.
    CoreHooks::Get().OnAdClose();
    sound.StopEffect2();
    EXPECT_EQ(Heard(), (List<int>{200, 700}));

    sound.PlayEffect("sound_335");
    // PlayEffect shares its channel with the button's click, so 1100 replaces 700 instead of
    // joining it.
    EXPECT_EQ(Heard(), (List<int>{200, 1100}));
}

TEST_F(SoundTest, WithSoundOffMusicWaitsAndEffectsAreDropped) {
    int starts = 0;
    Audio::SetPlayObserver(Unowned([&](const AudioClip&) { ++starts; }));
    SoundManager& sound = SoundManager::Instance();
    DataMgr::SetIsOpenSound(false);
    sound.PlayEffect("no such clip");
    sound.PlayBGM("Bgm1_1");
    EXPECT_EQ(starts, 0);

    DataMgr::SetIsOpenSound(true);
    // Called without a name, this starts the track that was asked for while sound was off. Asking
    // for the same track again does not restart it, so one start is counted.
    sound.PlayBGM();
    sound.PlayBGM(SoundName::Bgm1_1);
    EXPECT_EQ(starts, 1);

    sound.PlayEffect("no such clip");
    sound.PlayEffect("no such clip");
    // A missing clip is reported once, not at every call.
    EXPECT_EQ(CountLines("[no such clip]"), 1);
    EXPECT_TRUE(TakeError("[no such clip]"));
}

}  // namespace
}  // namespace Quenby
