/*
 * Checks the helpers of the core library one group at a time: logging, the channel, days and
 * times, conversions from and to text, ciphers, the device ID, searches in the object tree, fades
 * and the serialized dictionary. Most expectations sit at an edge, such as a value just out of
 * range or an input that is cut short. Tests that depend on the device put a FakeHost in place
 * before they call the helper, and those that need a fresh start call NewWorld.
 */
#include "core/lib/Tools.h"

#include "core/lib/AesGcm.h"
#include "core/lib/Containers.h"
#include "core/lib/CoreHooks.h"
#include "core/lib/EngineExtensions.h"
#include "core/lib/Extension.h"
#include "core/lib/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "host/Settings.h"
#include "support/FakeHost.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

using ToolsTest = WorldTest;

TEST_F(ToolsTest, InfoLinesNeedTheSwitchWhichSurvivesARestart) {
    Log::i("quiet");
    Log::i("A", "quiet");
    Log::report("quiet");
    // The second argument lets this one line through while the switch is off.
    Log::i("forced", true);
    EXPECT_EQ(CountLines("quiet"), 0);
    EXPECT_EQ(CountLines("forced"), 1);

    Log::SetForceOpenLog(true);
    Step();
    // The line below carries no force argument, so it can only appear if the switch was kept
    // across the restart.
    NewWorld();
    Log::i("A", "b");
    EXPECT_EQ(CountLines("===[A]==:  b"), 1);
}

TEST_F(ToolsTest, TheChannelComesFromTheBuildElseFromThePackage) {
    // An exact channel name wins over the package, and "15" shows that a number is understood too.
    // "googleplay" is no exact match, so the package decides, whatever its case. "taptap" must be
    // the whole package name, as "xtaptap" does not count. An empty name gives Other without a
    // look at the package, although that one ends in "vivo".
    const std::tuple<const char*, const char*, ChannelID> cases[] = {
        {"GooglePlay", "com.x.vivo", ChannelID::GooglePlay},
        {"googleplay", "com.x.VIVO", ChannelID::Vivo},
        {"Other", "com.x.honor", ChannelID::Honor},
        {"Other", "com.minis.honor", ChannelID::Xiaomi},
        {"None", "taptap", ChannelID::TapTap},
        {"None", "xtaptap", ChannelID::Other},
        {"15", "", ChannelID::HYKB},
        {"IOSHW", "com.x.vivo", ChannelID::IOS_EN},
        {"", "com.x.vivo", ChannelID::Other},
    };
    for (const auto& [name, package, channel] : cases) {
        NewWorld();
        FakeHost::InstallNew().packageName = package;
        // The doubled braces are how fmt writes a single one, so the setting reads {"BuildSet":
        // {"channelName": "Other"}}.
        Settings::Overlay(ParseJson(fmt::format(R"({{"BuildSet": {{"channelName": "{}"}}}})", name)));
        EXPECT_EQ(Tools::ChannelName(), NameOf(channel)) << name << " " << package;
    }
}

TEST_F(ToolsTest, DaysFollowTheTrustedTimeInThePlayersZone) {
    constexpr int kHour = 3600;
    FakeHost::InstallNew().utcOffset = 8 * kHour;
    // A Sunday evening in UTC, and already Monday for the player.
    std::int64_t now = ToTimestamp(DateTime(2024, 4, 28, 20, 0, 0, DateTimeKind::Utc));
    ASSERT_EQ(now, 1714334400);
    // The clock reads the variable by reference, so adding to now moves the time on.
    CoreHooks::Get().ntpServerTime = [&now] { return now; };

    // In UTC it is 20:00 on 28 April, for the player 04:00 on the 29th. With true the day is the
    // player's, hence one more.
    EXPECT_EQ(Tools::GetTotalDay(true), Tools::GetTotalDay(false) + 1);
    // From 04:00 there are 20 hours left until the player's midnight, and the result lies one
    // second past it.
    EXPECT_EQ(Tools::GetNow24OverTimeStamp(), 20 * kHour + 1);
    // It is already Monday for the player, and the next one is a full week away, not today.
    EXPECT_EQ(Tools::GetDateTime(Tools::GetNextWeekMondayTime(), true).ToString(), "2024-05-06 00:00:00");
    // The first call records the day of installation, from which the later calls count.
    EXPECT_EQ(Tools::InstallDay(), 0);

    now += 6 * 24 * kHour;
    Wait(2.5f);
    EXPECT_EQ(Tools::InstallDay(), 6);
    // A stored day at either end of the int range cannot be real. The second call shows that the
    // answer stays 0.
    for (const int damaged : {-2147483647, 2147483647}) {
        Preferences::SetInt("quenbyInstallDay", damaged);
        EXPECT_EQ(Tools::InstallDay(), 0) << damaged << " counts as a new installation";
        EXPECT_EQ(Tools::InstallDay(), 0);
    }
    // This time is in UTC, and the 2.5 seconds waited have been added to it as whole seconds.
    EXPECT_EQ(Tools::GetStringTime("yyyy-MM-dd-HH-mm-ss"), "2024-05-04-20-00-02");
    EXPECT_EQ(Tools::GetDateTime(Tools::GetNextWeekMondayTime(), true).Day(), 6);

    EXPECT_FALSE(ToDateTime("12ab"));
    // A timestamp too large for a date gives the start of 1970 and an error in the log, not an
    // exception.
    EXPECT_EQ(Tools::GetDateTime(INT64_MAX).Year(), 1970);
    EXPECT_TRUE(TakeError("时间戳转本地时间错误"));
}

TEST_F(ToolsTest, DurationsAndNumbersAsText) {
    // The short form leaves out what is zero: an hour is "1:00" and a minute "01:00", so only the
    // leading zero tells them apart. Negative times show as zero, and a full day starts again from
    // zero.
    const std::tuple<int, const char*, const char*> clocks[] = {
        {-1, "00:00", "00:00:00"}, {5, "00:05", "00:00:05"},     {60, "01:00", "00:01:00"},
        {3600, "1:00", "1:00:00"}, {3661, "1:01:01", "1:01:01"}, {86400, "00:00", "00:00:00"}};
    for (const auto& [seconds, brief, full] : clocks) {
        EXPECT_EQ(Tools::FormatTime1(seconds), brief);
        EXPECT_EQ(Tools::FormatTime1(seconds, true), full);
    }
    EXPECT_EQ(Tools::FormatTime(90000), "1.01:00:00");
    // The two largest units are kept: 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, of
    // which the day and the hour remain.
    EXPECT_EQ(_ToDayHourMin(90061) + _ToDayHourMin(3700) + _ToDayHourMin(61), "1天1时1时1分1分1秒");
    EXPECT_EQ(_ToMinSecond(6000), "100:00");

    EXPECT_EQ(ToInt(" +12.5"), 12);
    // The last value is one more than an int can hold. Bad text gives the fallback and never the
    // part that could be read.
    for (const char* bad : {"", "1.2.3", "12a", "+-1", "2147483648"}) EXPECT_EQ(ToInt(bad, -7), -7) << bad;
    // Brackets mean a negative number, as in bookkeeping, and the comma only groups digits.
    EXPECT_EQ(ToFloat("(1,000.5)"), -1000.5f);
    for (const char* bad : {"", "nan", "1.5x", "-", "1e99"}) EXPECT_EQ(ToFloat(bad, -7), -7) << bad;
    EXPECT_EQ(GetLastSuffix("a/b/c", "/") + GetLastSuffix("abc", "/"), "c");
    // A separator at the very end leaves an empty last piece.
    EXPECT_EQ(Split_Regex("a1b22", "[0-9]+"), (List<std::string>{"a", "b", ""}));
    EXPECT_EQ(ToRandomValue(List<std::string>{"3", "3"}), 3);
    EXPECT_EQ(Tools::GetColorHex("#ff000000"), (Color{1, 0, 0, 0}));
    EXPECT_EQ(Tools::GetColorHex("ff0000"), Color::Clear());
}

TEST_F(ToolsTest, CiphersRoundTripAndRefuseBadInput) {
    const std::string key = "0123456789abcdef", hexKey = key + key;
    EXPECT_EQ(Tools::md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_THROW(Tools::md5file(m_Folder / "missing"), Error);
    for (const CipherMode mode : {CipherMode::ECB, CipherMode::CBC}) {
        // The text is 10 bytes long in UTF-8, less than an AES block of 16, so the round trip also
        // covers the padding.
        EXPECT_EQ(Tools::AesDecrypt(Tools::AesEncrypt("钥匙 key", key, mode), key, mode), "钥匙 key");
        EXPECT_THROW(Tools::AesDecrypt("AAAA", key, mode), Error);
    }

    std::string sealed = Core::AesGcm::Encrypt("secret", hexKey);
    // The same text is sealed differently each time, so two sealed texts cannot be compared to see
    // whether their contents are equal.
    EXPECT_NE(sealed, Core::AesGcm::Encrypt("secret", hexKey));
    EXPECT_EQ(Core::AesGcm::Decrypt(sealed, hexKey), "secret");
    // Swaps one character for another that is sure to differ. GCM authenticates its data, so the
    // change must be refused and not decrypted to something else.
    sealed[20] = sealed[20] == 'A' ? 'B' : 'A';
    EXPECT_THROW(Core::AesGcm::Decrypt(sealed, hexKey), Error);
    EXPECT_THROW(Core::AesGcm::Decrypt("AAAA", hexKey), Error);
}

TEST_F(ToolsTest, TheDeviceIdIsKeptUnlessTheFilesComeFromElsewhere) {
    FakeHost::InstallNew().internalPath = m_Folder / "inner";
    const std::string own = Folders::Persistent() + "/device", inner = m_Folder / "inner/device";
    const std::string id = Tools::GetDeviceID();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Files::Read(inner), id);

    Files::Remove(own);
    Files::Remove(inner);
    // The ID outlives the loss of both files, and the call writes them anew.
    EXPECT_EQ(Tools::GetDeviceID(), id);
    EXPECT_EQ(Files::Read(own), id);

    // A file with a different ID is a sign that it was copied from another device. The ID is then
    // renewed, and both places must hold the new one.
    Files::Replace(own, "another device");
    const std::string renewed = Tools::GetDeviceID();
    EXPECT_NE(renewed, id);
    EXPECT_EQ(Files::Read(own), renewed);
    EXPECT_EQ(Files::Read(inner), renewed);
}

TEST_F(ToolsTest, SearchesGoByLevelOrByBranch) {
    Object& root = Object::Create("root");
    // The branch is created first, as it is an argument of the outer call. It therefore comes
    // before the shallow "x" among the children, and a search that goes branch by branch meets the
    // deep one first.
    Object& deep = Object::Create("x", &Object::Create("branch", &root));
    Object& shallow = Object::Create("x", &root);
    EXPECT_TRUE(FindChild_ByName(root, "x") == &shallow);
    EXPECT_TRUE(FindChildObjectByName(root, "x") == &deep);

    const List<Ref<Image>> childrenFirst{deep.Add<Image>(), root.Add<Image>()};
    EXPECT_TRUE(FindComponentsInChildren<Image>(root) == childrenFirst);
    EXPECT_TRUE(FindComponent<Image>(root, "branch/x") == childrenFirst[0]);
    // The search by level stops at the shallow "x", which has no Image. It does not go on to the
    // deep one that has.
    EXPECT_FALSE(FindComponent_BFS<Image>(root, "x"));
    EXPECT_TRUE(TakeError("Component is null, type = Image"));

    RemoveAllChild(root, shallow, true);
    EXPECT_EQ(root.ChildCount(), 1);
}

TEST_F(ToolsTest, AFadeCompletesTheOneBeforeItAndPrefersTheGroup) {
    Image& image = Object::Create("plain").Add<Image>();
    Hide(image, 10.f);
    Wait(0.1f);
    Show(image, false);
    // The ten-second fade had run for only 0.1 seconds. Show finishes it at once, so the new fade
    // starts from 0 and not from almost 1.
    EXPECT_EQ(image.Alpha(), 0);
    EXPECT_FALSE(image.RaycastTarget());
    Wait(1.1f);
    EXPECT_EQ(image.Alpha(), 1);

    const CanvasGroup& group = image.GetObject().Add<CanvasGroup>();
    InVisiable(image);
    // Once the object has a group, the group's alpha is changed and the image keeps its own.
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_EQ(image.Alpha(), 1);
}

TEST_F(ToolsTest, ADictionaryIsRebuiltFromItsWholePairs) {
    using Record = SerializationDictionary<int, std::string>;
    // Key 2 has no value and is dropped. The others keep the order in which they were written, 3
    // before 1.
    const auto read = FromValue<Record>(ParseJson(R"({"keys": [3, 1, 2], "values": ["c", "a"]})"));
    EXPECT_EQ(WriteJson(ToValue(*CloneObj(Record(read.ToDictionary())))), R"({"keys":[3,1],"values":["c","a"]})");
}

}  // namespace
}  // namespace Quenby
