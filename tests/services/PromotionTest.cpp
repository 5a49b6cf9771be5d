// The self-promotion pop-up, from the endpoint or the remote configuration, with its downloaded picture.

#include <mutex>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/auth/AuthData.h"
#include "online/remoteconfig/RemoteConfig.h"
#include "sdk/promotion/Pop_SelfAD.h"
#include "support/FakeHost.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace Quenby {
namespace {

// A plain PNG of one colour. Its sides differ, so exchanged width and height would be noticed.
std::string Picture(Pixel colour) { return Bitmap(8, 6, colour).EncodePng(); }

class PromotionTest : public GameTest {
protected:
    // The maker has to be set before Boot, which creates the host. The shared pointer it returns
    // owns the host; m_Host merely points at it and is null until then.
    PromotionTest() {
        m_MakeHost = [this] {
            auto host = std::make_shared<FakeHost>();
            m_Host = host.get();
            return host;
        };
    }

    /// `more` is further members of the settings.
    void Begin(std::string_view channel, std::string_view more = "") {
        // Further members are pasted straight behind the last one, so a text that is not empty has
        // to begin with a comma. Doubled braces are literal ones for fmt.
        m_Settings =
            ParseJson(fmt::format(R"({{"BuildSet": {{"channelName": "{}"}}, "remoteConfig": {{"url": "{}"}}{}}})",
                                  channel, m_Server.Url("/config"), more));
        Boot();
    }

    static Ref<Object> Pop() { return Object::FindActive("Pop_SelfAD"); }

    // The requests are copied once, so that the count runs over one fixed list while the server
    // may still add to its own.
    int PictureRequests() const {
        const auto requests = m_Server.Requests();
        return std::ranges::count_if(requests, [](const ServedRequest& r) { return r.path == "/art/lantern.png"; });
    }

    std::mutex m_Mutex;
    std::string m_Picture = Picture({200, 40, 40, 255});
    // Declared after the lock and the picture that the handler uses, so that both outlive the
    // server. The handler asks for the server's own address, which works because it runs on a
    // request, when the server exists.
    LoopbackServer m_Server{[this](const ServedRequest& request) -> ServerReply {
        const std::lock_guard lock(m_Mutex);
        if (request.path == "/art/lantern.png") return {.body = m_Picture};
        if (request.path == "/config") {
            // The first entry is for another app. The second lists two packages separated by a
            // comma, and its English text comes after a German one, so taking the first entry or
            // the first language shows the wrong name.
            const std::string entries = fmt::format(
                R"({{"data": [{{"packageName": "com.other", "DownUrl": "https://example.org/wrong",
                                 "I18N": [{{"systemLanguage": "English", "AppName": "Wrong", "ImageUrl": "{0}"}}]}},
                               {{"packageName": "com.quenby.a,com.quenby.test", "DownUrl": "https://example.org/lantern",
                                 "I18N": [{{"systemLanguage": "German", "AppName": "Die Laterne", "ImageUrl": "{0}"}},
                                          {{"systemLanguage": "English", "AppName": "The Lantern", "ImageUrl": "{0}"}}]}}]}})",
                m_Server.Url("/art/lantern.png"));
            // The entries are stored as a string, so the configuration is JSON that contains JSON
            // as text.
            Value config;
            config.Set("Self_AD", entries);
            return {.body = WriteJson(config)};
        }
        return {.status = 404};
    }};
    FakeHost* m_Host = nullptr;
};

TEST_F(PromotionTest, TheRemoteConfigurationShowsThisAppsEntryWithItsPicture) {
    Begin("GooglePlay");
    // The configuration must have arrived before the delay is measured. At 3 s the pop-up is still
    // absent.
    SelfADRequest::Init();
    ASSERT_TRUE(StepUntil([] { return RemoteConfig::isFetchComplete(); }));
    Wait(3);
    EXPECT_FALSE(Pop()) << "it waits 4 s";
    ASSERT_TRUE(StepUntil([] { return Pop() && Pop()->GetInChildren<Image>(); }, 10));
    Wait(1);
    EXPECT_EQ(Player::Find("Pop_SelfAD/AppName").Get<Text>()->GetText(), "The Lantern");
    const Ref<Image> picture = Player::Find("Pop_SelfAD/Picture").Get<Image>();
    ASSERT_TRUE(picture->GetSprite());
    EXPECT_EQ(picture->GetSprite()->Size(), Vec2(8, 6));
    // White leaves the picture's own colours as they are, since an image's colour tints its
    // sprite.
    EXPECT_EQ(picture->GetColor(), Color::White());
    const std::string cache = Pop_SelfAD::CachePath(m_Server.Url("/art/lantern.png"));
    // Decoded pixels are compared, so the cached file need not match the server's bytes.
    EXPECT_EQ(Bitmap::Decode(*Files::Read(cache)).pixels, Bitmap::Decode(m_Picture).pixels);
    EXPECT_EQ(PictureRequests(), 1) << "the pop-up finds the picture that was cached while it waited";

    m_Pilot.Tap("Pop_SelfAD/Download");
    Step();
    // The link is the one from the matching entry; the other app's entry has a different address.
    EXPECT_EQ(m_Host->CountCalls("OpenUrl(https://example.org/lantern)"), 1);
    m_Pilot.Tap("Pop_SelfAD/Dismiss");
    Step(2);
    EXPECT_FALSE(Pop());
}

TEST_F(PromotionTest, TheEndpointsReplyShowsOnlyForThisAppAndOnlyWebAddresses) {
    Begin("GooglePlay");
    const std::string picture = m_Server.Url("/art/lantern.png");
    const auto reply = [&](std::string_view package, std::string_view image, std::string_view down) {
        Value json;
        json.Set("ID", "7");
        json.Set("AppName", "The Lantern");
        json.Set("ImageUrl", image);
        json.Set("packageName", package);
        json.Set("DownUrl", down);
        return WriteJson(json);
    };
    // Each of the first three replies has one thing wrong: the package, the scheme of the picture
    // or the scheme of the link. The last two are an array and text that is not JSON.
    for (const std::string& text :
         {reply("com.other", picture, "https://example.org/a"),
          reply("com.quenby.test", "file:///etc/passwd", "https://example.org/a"),
          reply("com.quenby.test", picture, "javascript:alert(1)"), std::string("[1, 2]"), std::string("<html>")}) {
        SCOPED_TRACE(text);
        SelfADRequest::OnReply(text);
        // Six seconds is longer than the delay of 4 s, so a pop-up that was merely waiting would
        // have appeared by now.
        Wait(6);
        EXPECT_FALSE(Pop());
    }
    // A refused reply must not even cause its picture to be downloaded.
    EXPECT_EQ(PictureRequests(), 0);

    // The same fields with valid values are accepted, and plain http is enough for the link.
    SelfADRequest::OnReply(reply("com.quenby.test", picture, "http://example.org/lantern"));
    ASSERT_TRUE(StepUntil([] { return bool(Pop()); }, 10));
}

TEST_F(PromotionTest, ACachedPictureIsUsedAndOneThatDoesNotDecodeIsFetchedAgain) {
    Begin("GooglePlay");
    const std::string url = m_Server.Url("/art/lantern.png");
    // The cached picture is green and the server's is red. A green value of 200 below, where the
    // server's picture has 40, shows that the cache was used.
    Files::Replace(Pop_SelfAD::CachePath(url), Picture({10, 200, 10, 255}));
    Pop_SelfAD::OpenSelfAD("The Lantern", url, "https://example.org/lantern");
    ASSERT_TRUE(StepUntil([] { return bool(Pop()); }, 10));
    Wait(1);
    EXPECT_EQ(PictureRequests(), 0);
    EXPECT_EQ(Player::Find("Pop_SelfAD/Picture").Get<Image>()->GetSprite()->GetTexture()->GetPixel(0, 0).g,
              200.f / 255);
    // The first pop-up has to go, or the next search for one would find it again.
    m_Pilot.Tap("Pop_SelfAD/Dismiss");

    // The damaged file is discovered by decoding it. The picture is then fetched once and takes
    // the file's place in the cache.
    Files::Replace(Pop_SelfAD::CachePath(url), "not a picture");
    Pop_SelfAD::OpenSelfAD("The Lantern", url, "https://example.org/lantern");
    ASSERT_TRUE(StepUntil([] { return bool(Pop()); }, 10));
    Wait(1);
    EXPECT_EQ(PictureRequests(), 1);
    EXPECT_EQ(Bitmap::Decode(*Files::Read(Pop_SelfAD::CachePath(url))).pixels, Bitmap::Decode(m_Picture).pixels);
    ASSERT_TRUE(Player::Find("Pop_SelfAD/Picture").Get<Image>()->GetSprite());
}

TEST_F(PromotionTest, APictureThatFailsLeavesThePopUpWithoutOne) {
    Begin("GooglePlay");
    {
        // The lock is confined to this block because the handler needs it to answer the download
        // below.
        const std::lock_guard lock(m_Mutex);
        // The server still answers with success; it is the decoding that fails.
        m_Picture = "<html>not found</html>";
    }
    Pop_SelfAD::OpenSelfAD("The Lantern", m_Server.Url("/art/lantern.png"), "https://example.org/lantern");
    ASSERT_TRUE(StepUntil([] { return bool(Pop()); }, 10));
    Wait(1);
    EXPECT_FALSE(Player::Find("Pop_SelfAD/Picture").Get<Image>()->GetSprite());
    // A body that is not a picture is not cached, so it cannot stand in for the picture the next
    // time.
    EXPECT_FALSE(Files::IsFile(Pop_SelfAD::CachePath(m_Server.Url("/art/lantern.png"))));
}

TEST_F(PromotionTest, ItWaitsForThePlayerToBeVerified) {
    Begin("TapTap", R"(, "compliance": {"buildCarriesAdMediation": false})");
    Pop_SelfAD::OpenSelfAD("The Lantern", m_Server.Url("/art/lantern.png"), "https://example.org/lantern");
    // Ten seconds is well beyond the usual delay, so it is the missing verification that holds the
    // pop-up back.
    Wait(10);
    EXPECT_FALSE(Pop());
    AuthData::SaveAuthenticationSuc();
    // The time spent unverified does not count: the delay starts at the verification. Nothing
    // shows after 3.5 s, and the pop-up comes within the 2 s that follow.
    Wait(3.5f);
    EXPECT_FALSE(Pop());
    ASSERT_TRUE(StepUntil([] { return bool(Pop()); }, 2));
}

}  // namespace
}  // namespace Quenby
