/*
 * Checks how the desktop host delivers messages, judges links and locales, keeps backups and
 * writes its logs. The fixture installs a DesktopHost with default options as the current host, so
 * tests reach it through Host::Current() or through the class's static functions. Messages are
 * addressed to an object's name and a method's name; a Receiver on such an object records what
 * reaches it once the world steps.
 */
#include "host/desktop/DesktopHost.h"

#include <csignal>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Zip.h"
#include "engine/scene/Component.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

class DesktopHostTest : public WorldTest {
protected:
    DesktopHostTest() { Host::Install(std::make_shared<DesktopHost>(DesktopHost::Options{})); }
};

struct Receiver : Component {
    // Both names lead to Take, so one component can stand in for either kind of callback.
    static void Describe(Class<Receiver, Component>& c) {
        c.Method("AlertCallBack", &Receiver::Take).Method("onTalkingDataIntSuc", &Receiver::Take);
    }
    void Take(const std::string& text) { taken.push_back(text); }
    List<std::string> taken;
};

TEST_F(DesktopHostTest, MessagesArriveInOrderAndNoAlertIsAnsweredUnseen) {
    const Receiver& receiver = Object::Create("Q_SDK").Add<Receiver>();
    Host& host = Host::Current();
    host.ShowAlert("Leave?", "Really?", "Yes", "No");
    host.Messages().Post("Q_SDK", "AlertCallBack", "2");
    // Nobody has this name. The message is logged and dropped, and the one after it must still
    // arrive.
    host.Messages().Post("Nobody", "AlertCallBack", "x");
    host.Messages().Post("Q_SDK", "AlertCallBack", "1");
    // Post only queues; delivery happens during a step.
    EXPECT_TRUE(receiver.taken.empty());

    Step(2);
    // Just the two posted texts, in the order of posting. An answer made up for the alert would
    // show here as a third entry.
    EXPECT_EQ(receiver.taken, (List<std::string>{"2", "1"}));
    EXPECT_EQ(CountLines("Really?"), 1);
    EXPECT_EQ(CountLines("Nobody.AlertCallBack"), 1);
}

TEST_F(DesktopHostTest, OnlyWebAddressesAreLinksAndNoneOpensWithoutAWindow) {
    for (const char* url : {"https://example.org/a?b=c&d", "HTTP://EXAMPLE.ORG/", "Https://example.org"}) {
        EXPECT_TRUE(DesktopHost::IsWebAddress(url)) << url;
    }
    for (const char* url : {"", "file:///etc/passwd", "market://x", "--help", "http://", "http:///x", "http://a\nb"}) {
        EXPECT_FALSE(DesktopHost::IsWebAddress(url)) << url;
    }
    EXPECT_FALSE(Host::Current().OpenUrl("https://example.org/"));
    // A link cannot forge a line of the log.
    EXPECT_FALSE(Host::Current().OpenUrl("x\n===[Cloud]==:  forged\x1b[2J"));
    EXPECT_EQ(CountLines("no web address: \"x\\n===[Cloud]==:  forged\\x1b[2J\""), 1);
    TakeError("");
}

TEST_F(DesktopHostTest, TheLanguageFollowsTheLocale) {
    // The whole language part counts, so "kok" is not taken for "ko". For "zh" the region decides
    // between the two scripts.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8", "German"},      {"ko", "Korean"},       {"kok_IN", "Unknown"},
        {"zh_CN", "ChineseSimplified"}, {"C.UTF-8", "Unknown"}, {"zh_TW.UTF-8", "ChineseTraditional"}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(NameOf(DesktopHost::LanguageOfLocale(locale)), language);
}

TEST_F(DesktopHostTest, BackupsAreSoundZipsInsideTheirFolder) {
    Host& host = Host::Current();
    const std::string zip = m_Folder / "files/zip/mine.zip", good = MakeZip({{"save", "progress"}});
    Files::Replace(zip, good);
    host.BakArchiv(zip);
    const std::string entry = host.GetArchivList();
    EXPECT_EQ(entry, m_Folder / "backups/mine.zip");
    EXPECT_FALSE(Files::IsFile(zip)) << "a backup lies beside the game's folder, not in it";

    // A zip cut in half must be refused without replacing the sound backup of the same name, which
    // is compared byte for byte below.
    Files::Replace(zip, good.substr(0, good.size() / 2));
    EXPECT_THROW(host.BakArchiv(zip), Error);
    host.RecoverArchiv(entry);
    EXPECT_EQ(Files::Read(entry), good);

    // The path starts with the backup folder but leads out of it through "..", so comparing the
    // beginnings of paths would not be enough.
    EXPECT_THROW(host.DelArchiv(m_Folder / "backups/../files/zip/mine.zip"), Error);
    EXPECT_TRUE(Files::IsFile(zip));
    host.DelArchiv(entry);
    EXPECT_EQ(host.GetArchivList(), "");
}

TEST_F(DesktopHostTest, AnalyticsAndTheIdentifierStayInTheDataFolder) {
    const Receiver& receiver = Object::Create("NativeCallBack").Add<Receiver>();
    Host::Current().InitAnalytics("app", "Other");
    Step();
    EXPECT_EQ(receiver.taken.Count(), 1);
    Host::Current().OnAnalyticsEvent("Level", Value::Members{{"number", 2}});
    EXPECT_EQ(ParseJson(Files::Read(m_Folder / "logs/analytics.jsonl").value())["parameters"]["number"].AsInt(), 2);

    const std::string id = Host::Current().DeviceUniqueIdentifier();
    NewWorld();
    // A new world and a new host object give the same identifier, so it must have been stored and
    // not merely remembered.
    EXPECT_EQ(DesktopHost({}).DeviceUniqueIdentifier(), id);
}

TEST_F(DesktopHostTest, ACrashLeavesAReportAndStillEndsTheProcess) {
    const auto crash = [] {
        Host::Current().InitSelfCrash();
        Host::Current().TestCrash();
    };
    // The crash happens in a child process, so this one survives to read the report that the child
    // left on disk.
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
    EXPECT_NE(Files::Read(m_Folder / "logs/crash.log").value_or("").find("crashed with SIGABRT"), std::string::npos);
}

}  // namespace
}  // namespace Quenby
