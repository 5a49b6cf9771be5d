/*
 * Packs small pieces of content and checks the resulting bundles, the messages about mistakes and
 * how little is redone on a second run. Write puts source files into a temporary content folder,
 * Run packs them, and PackAndOpen also opens the named bundles so that FindResource can reach
 * their assets. All runs of one test share a cache, while the output folder can differ. The last
 * three tests leave the packer out and build bundles directly, to see how damage is found when
 * they are opened or loaded.
 */
#include <thread>

#include "drive/Player.h"
#include "engine/EngineClasses.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Zip.h"
#include "engine/ui/Image.h"
#include "host/desktop/DesktopWindow.h"
#include "pack/Packer.h"
#include "pack/Words.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

using Strings = std::vector<std::string>;

// The order is that of the table columns: Ch, En, Ge, Ru, Fr, Ja, Rok, Cht. Index 2 is therefore
// German.
const std::string kEight = "一|one|eins|один|un|いち|하나|壹";

// Each layer tries one attribute. The picture is 100 by 80 with its origin at the top left, while
// placed objects are measured from its middle with y upwards: the slot's box, 80 to 100 across and
// 0 to 20 down, has its middle at (90, 10) and so lands at (40, 30).
constexpr const char* kDesk = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="80">
<g id="wall"><rect width="100" height="80" fill="#fff"/></g>
<g id="lid" data-hidden="1"><rect x="10" y="10" width="20" height="10" fill="#fff"/></g>
<g id="coin" data-hit="40 30 30 30"><rect x="50" y="40" width="10" height="10" fill="#fff"/></g>
<g id="worn" data-spare="1" data-slice="1 2 3 4"><rect width="10" height="10"/></g>
<g id="slot" data-box="80 0 20 20"/>
<g id="shade" data-finish="1"><rect width="100" height="80" fill="#00f"/></g>
<g id="glint"><rect width="100" height="80" fill="#f00" opacity="0.5"/></g>
</svg>)";

// Exists for its two fields: the third argument of Field says what kind of name each one holds,
// and the packer reports a name that is not in the content.
class Narrator : public Component {
public:
    static void Describe(Class<Narrator, Component>& c) {
        c.Field("item", &Narrator::m_Item, {"item"}).Field("sound", &Narrator::m_Sound, {"sound"});
    }

private:
    std::string m_Item, m_Sound;
};

class PackerTest : public WorldTest {
protected:
    // The classes are registered before any test body runs, because the content names components
    // such as Button and Narrator.
    PackerTest() {
        RegisterEngineClasses();
        ClassRegistry::Add<Narrator>();
    }

    void Write(const std::string& path, const std::string& text) {
        Files::Replace(m_Work / "content/" + path, text, {.sync = false});
    }

    // The cache folder does not depend on the output folder, so runs into different outputs still
    // share their rendered pictures.
    Pack::PackResult Run(const std::string& out = "out") {
        return Pack::PackContent({m_Roots, m_Work / out, m_Work / "cache", QUENBY_SOURCE_DIR "/content"});
    }

    std::string BundleFile(const std::string& name) const {
        return fmt::format("{}/{}/{}", m_Work / "out", kBundlePlatformFolder, name);
    }

    // Expects a run without mistakes before it opens anything. The ASSERT leaves only this helper,
    // so a calling test still goes on without its bundles.
    void PackAndOpen(const Strings& bundles) {
        ASSERT_EQ(Run().mistakes, Strings());
        for (const std::string& name : bundles) OpenBundles::Add(Bundle::OpenFile(BundleFile(name)));
    }

    // A table is a JSON object whose first member holds the rows, whatever that member is called.
    // The array is returned by value and so outlives the parsed text.
    static Value::Array Rows(const char* table) {
        return ParseJson(FindResource<TextAsset>(table)->Text()).AsObject()[0].second.AsArray();
    }

    static Strings ChildNames(const Object& parent) {
        Strings names;
        for (const Ref<Object>& child : parent.Children()) names.push_back(child->Name());
        return names;
    }

    TempFolder m_Work;
    // Built from m_Work, which must therefore stay declared above it.
    Strings m_Roots = {m_Work / "content"};
};

TEST_F(PackerTest, LayersBecomePlacedChildrenThatTakeHitsOnlyWhenAsked) {
    Write("common/art/desk.svg", kDesk);
    Write("common/desk.yaml", R"(
Desk:
  art: desk
  note: {Image: {sprite: worn, raycast: false}}
  drawer: {pos: [7, 7], coin: {Button: .SetActive(false)}}
  slot: {Button: .SetActive(false)}
  under: {order: -1}
)");
    PackAndOpen({"textures", "prefabs"});
    Object& desk = FindResource<Template>("Desk")->Instantiate();

    // The order of -1 puts "under" first. The coin has moved into the drawer, which takes its
    // place in the row, "worn" is a spare that appears only where it is named, and "shade" has
    // gone into the layers below it.
    EXPECT_EQ(ChildNames(desk), (Strings{"under", "wall", "lid", "drawer", "slot", "glint", "note"}));
    EXPECT_FALSE(desk.Find("lid")->ActiveSelf());
    // The coin's hit box runs from 40 to 70 across and from 30 to 60 down, so its middle (55, 45)
    // becomes (5, -5). It stays there although its parent, the drawer, stands at (7, 7).
    EXPECT_EQ(desk.Find("drawer/coin")->Position(), Vec2(5, -5));
    // The sprite brings its data-slice along, so the image is sliced without the template asking
    // for it; its size of 10 also comes from the picture.
    EXPECT_EQ(desk.Find("note")->Get<Image>()->GetType(), ImageType::Sliced);
    EXPECT_EQ(desk.Find("note")->Size(), Vec2(10));

    const auto pixelOf = [](const char* sprite) { return FindResource<Sprite>(sprite)->GetTexture()->GetPixel(0, 0); };
    // The coin is drawn white, so pure blue can only come from the finish above it.
    EXPECT_EQ(pixelOf("desk.coin"), (Color{0, 0, 1, 1})) << "a finish lies on the layers under it";
    EXPECT_EQ(pixelOf("desk.glint").b, 0) << "and not on those over it";

    Player player;
    // The hit box reaches from -10 to 20 across, so this tap misses it by 1 and the next one is
    // inside by 1. Both lie outside the drawn coin, which begins at 0.
    player.Tap(WorldToScreen({-11, 9}));
    EXPECT_TRUE(desk.Find("drawer/coin")->ActiveSelf());
    player.Tap(WorldToScreen({-9, 9}));
    EXPECT_FALSE(desk.Find("drawer/coin")->ActiveSelf());
    // The slot has no drawing at all; its box alone gives it a place and an area that takes the
    // tap.
    player.Tap(WorldToScreen({40, 30}));
    EXPECT_FALSE(desk.Find("slot")->ActiveSelf());
}

TEST_F(PackerTest, TheCorridorDrawsAsItsPictureAndItsKeyTakesATap) {
    const std::string fixtures = QUENBY_SOURCE_DIR "/tests/content/";
    for (const char* path : {"common/art/corridor.svg", "common/corridor.yaml"})
        Write(path, *Files::Read(fixtures + path));
    PackAndOpen({"textures", "prefabs"});
    Object& room = FindResource<Template>("Corridor")->Instantiate();

    const Bitmap expected = Bitmap::Decode(*Files::Read(fixtures + "corridor.png"));
    const Bitmap drawn = DesktopWindow("Test", DesktopWindow::Mode::Offscreen).Screenshot();
    // The screenshot is taller than the expected picture, with the same margin above and below, so
    // rows are compared from that offset on.
    const int margin = (drawn.height - expected.height) / 2;
    int worst = 0;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            const Pixel want = expected.At(x, y), got = drawn.At(x, y + margin);
            // Keeps the largest difference in any colour channel of any pixel, so one wrong spot
            // cannot be averaged away.
            worst = std::max({worst, std::abs(want.r - got.r), std::abs(want.g - got.g), std::abs(want.b - got.b)});
        }
    }
    EXPECT_LE(worst, 4) << "of 255, which is rounding";

    Player().Tap("key");
    // The tapped key must be hidden, and every other layer must still be there.
    for (const Ref<Object>& layer : room.Children()) EXPECT_EQ(layer->ActiveSelf(), layer->Name() != "key");
}

TEST_F(PackerTest, ChaptersAreAssembledFromFilesAndLaterRootsHideEarlierOnes) {
    // The include brings in one file per room, and the Room2 entry beside it adds a tag to the
    // room from its file instead of replacing it.
    Write("chapter4/chapter.yaml", "Mission: {Rooms: {include: rooms/*.yaml, Room2: {tag: first}}}");
    Write("chapter4/rooms/room10.yaml", "Room10: {Button: Room2.SetActive(false)}");
    // Hidden by the file with the same path under the second root, so no room called Shipped may
    // come out.
    Write("chapter4/rooms/room2.yaml", "Shipped:");
    Write("over/chapter4/rooms/room2.yaml", "Room2:");
    Write("common/builtin/Prefab/toast.yaml", "Toast: {Image: desk.coin}");
    Write("common/desk.svg", kDesk);
    // This root lies inside the first one, which works because Write puts everything below the
    // content folder. Coming later, it wins.
    m_Roots.push_back(m_Work / "content/over");
    PackAndOpen({"chapter4_prefabs", "builtin"});

    // The rooms become part of Mission and are not assets of their own.
    EXPECT_EQ(OpenBundles::Find("chapter4_prefabs")->AssetNames(), Strings{"Mission"});
    const Object& rooms = FindResource<Template>("mission")->Instantiate().Child(0);
    // Room2 comes first although comparing character by character would put "room10.yaml" before
    // "room2.yaml".
    EXPECT_EQ(ChildNames(rooms), (Strings{"Room2", "Room10"}));
    EXPECT_EQ(rooms.Child(0).Tag(), "first");
    // The textures bundle is not opened in this test, so the sprite has to come from the built-in
    // bundle itself.
    EXPECT_TRUE(LoadBuiltin<Template>("Prefab/Toast")->Instantiate().Get<Image>()->GetSprite())
        << "a built-in template brings its sprites along";
}

TEST_F(PackerTest, SectionsMergeIntoTheTables) {
    Write("common/desk.svg", kDesk);
    // Goes through fmt, so a brace meant for the YAML is doubled and {0} becomes the eight words
    // of kEight.
    Write("common/cast.yaml", fmt::format(R"(
roles:
  Ann: {{name: {0}}}
hints:
  1_10: {{text: 中|late|spät|поздно|tard|日|늦게|繁, until: [a, b]}}
)",
                                          kEight));
    Write("chapter1/room.yaml", fmt::format(R"(
paragraphs:
  Hello:
    - Ann/sad: 一。|one.|eins.|один.|un.|いち。|하나.|壹。
    - Ann: "."
items:
  Coin: {{name: {0}, about: {0}, hint: {0}, icon: desk.coin, type: NormalNoClue}}
hints:
  1_9: {{text: 中|early|früh|рано|tôt|日|일찍|繁}}
)",
                                            kEight));
    PackAndOpen({"gamedatas"});

    // A paragraph's lines get its name and their position as IDs, counted from 0.
    EXPECT_EQ(WriteJson(Rows("ChatData")[0]["ChatIDS"]), R"(["Hello_0","Hello_1"])");
    // The key "Ann/sad" is split into the role and the face, and the eight parts of the text go to
    // their columns in order.
    EXPECT_EQ(WriteJson(Rows("ChatTexts")[0]),
              R"({"ID":"Hello_0","RoleID":"Ann","FaceType":"sad","Ch":"一。","En":"one.","Ge":"eins.","Ru":"один.",)"
              R"("Fr":"un.","Ja":"いち。","Rok":"하나.","Cht":"壹。"})");
    // The type is written as a name in the content and stored as its number.
    EXPECT_EQ(Rows("BagItem")[0]["Type"], Value(5));
    EXPECT_EQ(Rows("Itemtips")[0]["Ja"], Value("いち"));
    // Row 1 is hint 1_10, so 1_9 stands before it: the parts are ordered as numbers, and across
    // files. Its list of conditions is joined with a comma.
    EXPECT_EQ(Rows("TipConfig")[1]["Condition"], Value("a,b"));
    EXPECT_EQ(Rows("Tipsword")[0]["TextCNT"], Value("繁"));
    EXPECT_EQ(Rows("Tipsword")[0]["TextKO"], Value("일찍"));
    EXPECT_EQ(Rows("Itemtips")[0]["Rok"], Value("하나"));
    // A table for which no content was given is still written, with no rows.
    EXPECT_TRUE(Rows("ShowAdData").empty());
}

TEST_F(PackerTest, MistakesNameTheirFileAndLineAndNothingIsWritten) {
    Write("chapter2/desk.svg", kDesk);
    // Correct content that the cases lean on: the role Ann for the misspelt Anne, and a Title to
    // be defined twice. The single part '1' is a valid text although it is not divided into eight.
    Write("common/cast.yaml", "roles: {Ann: {name: '1'}}\ntexts: {Title: '1'}");
    // Every text has its mistake on its second line, because the loop looks for ":2" after the
    // file's name. A new case must keep to that.
    const struct {
        std::string file, text, message;
    } cases[] = {
        {"a.yaml", "texts:\n  Bye: a|b|c", "a text needs 8 languages"},
        {"a.yaml", "texts:\n  Bye: a|b||d|e|f|g|h", "empty in Ge"},
        {"a.yaml", "texts:\n  Title: '2'", "LanguageText already has \"Title\""},
        {"a.yaml", "paragraphs:\n  Hi: [Anne: '!']", R"(there is no role "Anne"; did you mean "Ann"?)"},
        {"a.yaml", "paragraphs:\n  Hi: [Ann: 好。|Home first|Heim.|Домой.|Maison.|家へ。|집.|好。]",
         "in En this one has no closing"},
        {"a.yaml", "chats:\n  Hi: {contact: Ann, title: '1', lines: [Ann: {all: a_b}]}", "is a picture"},
        {"a.yaml", "chats:\n  Hi: {contact: Ann, title: '1', lines: [Ann: '!'], next: [A, B]}", "two factors"},
        {"a.yaml", "Room:\n  Narrator: {item: Key, sound: ''}", R"(there is no item "Key")"},
        {"a.yaml", "Room:\n  Narrator: {sound: creak}", R"(there is no sound "creak")"},
        {"a.yaml", "Room:\n  Image: desk.coins", R"(did you mean "desk.coin"?)"},
        {"a.yaml", "Room:\n  Image: desk.coin", "belongs to chapter2"},
        {"a.yaml", "sounds:\n  creak: synth 1 wobble", "sox failed"},
        {"a.yaml", "clips:\n  Blink: {tracks: {.: {alpha: {soon: 1}}}}", "soon"},
        {"a.svg", "<svg width='9' height='9'>\n<rect width='1' height='1'/></svg>", "in no layer"},
        {"art/a.py", "import math\nmath.sqr(2)", "AttributeError"},
    };
    for (const auto& [file, text, message] : cases) {
        Write("chapter1/" + file, text);
        const Strings mistakes = Run().mistakes;
        const std::string place = "/chapter1/" + file + ":2";
        // The place and the message must stand in the same line. Further mistakes caused by the
        // same text are allowed.
        EXPECT_TRUE(std::ranges::any_of(mistakes,
                                        [&](const std::string& line) {
                                            return line.find(place) != std::string::npos &&
                                                   line.find(message) != std::string::npos;
                                        }))
            << text << "\n"
            << testing::PrintToString(mistakes);
        // Removed so that the next case is judged by its own mistake alone.
        Files::Remove(m_Work / "content/chapter1/" + file);
    }
    // One mistake anywhere holds back all the output, so after all these runs there is not even a
    // folder.
    EXPECT_FALSE(Files::IsFolder(m_Work / "out"));
}

TEST_F(PackerTest, TextsKeepToTheGlossaryAndToTheMarksOfTheirLanguage) {
    Write("common/glossary.yaml",
          "glossary:\n  moth: {Ch: 蛾, En: moth, Ge: Falter, Ru: мотылёк, Fr: phalène, Ja: 蛾, Rok: 나방, Cht: 蛾,\n"
          "        not: {Ge: [Motte], Ja: [蝶]}}");
    // The curly apostrophe makes this hint correct. It is swapped for a straight one further down
    // to show that hints are checked too.
    Write("common/cast.yaml", "hints:\n  1_1: {text: \"中|Lina’s|eins|один|un|日|하나|繁\"}");
    // Each text is the eight of kEight with one language replaced.
    const struct {
        int language;
        std::string text, message;
    } cases[] = {
        {2, "Ins Mottenhaus", R"(calls moth "Falter", not "Motte", in Ge)"},
        {5, "白い蝶", R"(calls moth "蛾", not "蝶", in Ja)"},
        {1, "Lina's bag", "curly apostrophe (’) or quotes (‘ ’) in En"},
        {4, "C'est ça", "curly apostrophe (’) or quotes (‘ ’) in Fr"},
        {1, "Wait...", "an ellipsis is one character"},
        {2, "Er sagt \\\"ja\\\"", "own quotation marks"},
        {4, "Quoi ?", R"(no-break space (U+00A0) before "?" in Fr)"},
        {4, "Quoi?", R"(no-break space (U+00A0) before "?" in Fr)"},
        {4, "Il dit\u00a0: « Oui\u00a0»", "no-break space (U+00A0) after «"},
        {4, "Non\u202f!", "no U+202F"},
        {5, "え！待って", R"(a full-width space (U+3000) follows "！")"},
        {5, "え。 待って", "no ASCII space after full-width punctuation"},
        {5, "え?", "full-width ！ and ？"},
    };
    // The first case turns the eight words into "一|one|Ins Mottenhaus|один|un|いち|하나|壹", so only
    // the German part can be at fault.
    for (const auto& [language, text, message] : cases) {
        Strings texts = Pack::Split(kEight, '|');
        texts[language] = text;
        Write("chapter1/a.yaml", "texts:\n  Bye: \"" + Pack::Joined(texts, "|") + "\"");
        const Strings mistakes = Run().mistakes;
        EXPECT_TRUE(std::ranges::any_of(mistakes,
                                        [&](const std::string& line) {
                                            return line.find("/chapter1/a.yaml:2") != std::string::npos &&
                                                   line.find(message) != std::string::npos;
                                        }))
            << text << "\n"
            << testing::PrintToString(mistakes);
    }

    Write("common/extra.yaml", "glossary:\n  bell: {En: bell}");
    // The entry has an English word only, and the message has to name the first missing column,
    // "Ch".
    EXPECT_TRUE(std::ranges::any_of(Run().mistakes, [](const std::string& line) {
        return line.find("/common/extra.yaml:2") != std::string::npos && line.find("\"Ch\"") != std::string::npos;
    })) << testing::PrintToString(Run().mistakes);
    // Has to go, or its mistake would remain in every later run and the last check could not pass.
    Files::Remove(m_Work / "content/common/extra.yaml");

    // Hints are held to it as well.
    Write("common/cast.yaml", "hints:\n  1_1: {text: \"中|Lina's|eins|один|un|日|하나|繁\"}");
    EXPECT_TRUE(std::ranges::any_of(Run().mistakes, [](const std::string& line) {
        return line.find("/common/cast.yaml:2") != std::string::npos &&
               line.find("curly apostrophe") != std::string::npos;
    }));
    // Puts the correct hint back, for the same reason.
    Write("common/cast.yaml", "hints:\n  1_1: {text: \"中|Lina’s|eins|один|un|日|하나|繁\"}");

    // What the house style asks for passes, and a variant inside another word is no variant.
    Write("chapter1/a.yaml",
          "texts:\n  Bye: 一|Lina’s bag…|Schmotte|один|«\u00a0Vraiment\u00a0?!\u00a0» À 10:30\u00a0; "
          "{0}|え！　待って？」|하나|壹");
    // "Schmotte" passes where "Mottenhaus" was caught, because there the variant began the word.
    // In the French text "?!" takes one space for the pair, and the colon in 10:30 takes none.
    EXPECT_EQ(Run().mistakes, Strings());
}

TEST_F(PackerTest, MusicLoopsAtItsLastBarAndEffectsHaveAliases) {
    // The first bar has three quarters at 120 a minute, 1.5 seconds, and the second has three at
    // 60, 3 seconds: 4.5 in all. The closing rest counts; a tune cut at its last note would last
    // only 3.5.
    Write("common/theme.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\nC E G |\nQ:1/4=60\nc2 z |");
    // The second sound starts after 0.15 and lasts 0.1, so it ends at 0.25. The two are mixed and
    // not joined, which would give 0.35. The alias tap has the same length.
    Write("common/sounds.yaml", "sounds: {knock: [synth 0.1 sine 200, synth 0.1 sine 90 pad 0.15], tap: =knock}");
    PackAndOpen({"sounds"});
    EXPECT_NEAR(FindResource<AudioClip>("theme")->Length(), 4.5f, 0.005f);
    EXPECT_FLOAT_EQ(FindResource<AudioClip>("tap")->Length(), 0.25f);
    // These four letters open every Ogg stream, so the payload is checked to be compressed audio.
    EXPECT_TRUE(FindResource<AudioClip>("tap")->Payload()->starts_with("OggS"));
}

TEST_F(PackerTest, OnlyWhatChangedIsRenderedAndWritten) {
    Write("common/desk.svg", kDesk);
    // One added space makes this a different source file for the cache, although it draws the same
    // picture.
    Write("chapter1/other.svg", std::string(kDesk) + " ");
    Write("common/texts.yaml", "texts: {A: '1'}");
    Pack::PackResult second;
    // Packs at the same time as the run below, into its own output folder but with the same cache.
    // The thread is declared after the result it writes, so even on an early exit it is joined
    // before that result is destroyed.
    std::jthread rival([&] { second = Run("out2"); });
    const Pack::PackResult first = Run();
    // Must come before the result is read, as the other thread writes it.
    rival.join();
    // There are two pictures and two runs. A total of 4 would mean that each run had drawn both
    // for itself.
    EXPECT_EQ(first.rendered + second.rendered, 2) << "two runs share one cache";
    EXPECT_EQ(first.written, second.written);
    EXPECT_EQ(Run().written, Strings());

    Write("common/texts.yaml", "texts: {A: '2'}");
    // A changed text touches the tables alone; no bundle of textures is written again.
    EXPECT_EQ(Run().written, Strings{"gamedatas"});

    Write("chapter1/other.svg", std::string(kDesk) + "  ");
    const Pack::PackResult redrawn = Run();
    // The picture in common is taken from the cache, and only the bundle that holds the changed
    // one is replaced.
    EXPECT_EQ(redrawn.rendered, 1);
    EXPECT_EQ(redrawn.written, Strings{"chapter1_textures"});

    // No source has changed here, so the packer must look at the bundles it wrote earlier and not
    // only at its input.
    Files::Write(BundleFile("textures"), "cut short");
    EXPECT_EQ(Run().written, Strings{"textures"});
}

TEST_F(PackerTest, ADamagedBundleIsAFailedLoadAndASoundOneSharesItsResources) {
    const std::string bytes = Bundle::Write({{"text", "Cfg/Note", {}, "the payload"}});
    std::string altered = bytes;
    // Flips one bit, which turns the "p" into a "q" and leaves the length as it was. Finding the
    // word relies on the payload lying uncompressed in the bundle.
    altered[altered.find("payload")] ^= 1;
    // The same two payloads, their zip entries put together again in the other order.
    Files::Write(m_Work / "pair", Bundle::Write({{"text", "A", {}, "first"}, {"text", "B", {}, "second"}}));
    const ZipReader pair(m_Work / "pair");
    // Entry 0 stays in front and the two payloads after it change places. Each entry is whole in
    // itself, so only a check of their order can refuse this.
    const std::string reordered =
        MakeZip({{pair.Names()[0], pair.Read(0)}, {pair.Names()[2], pair.Read(2)}, {pair.Names()[1], pair.Read(1)}});
    // In turn: nothing at all, the last byte missing, the first nine bytes missing, one changed
    // bit, and payloads in the wrong order.
    for (const std::string& damaged :
         {std::string(), bytes.substr(0, bytes.size() - 1), bytes.substr(9), altered, reordered}) {
        EXPECT_THROW(Bundle::OpenBytes("others", damaged), Error);
    }
    EXPECT_THROW(Bundle::OpenFile(m_Work / "missing"), Error);

    const auto bundle = Bundle::OpenBytes("others", bytes);
    // Loading ignores upper and lower case: the item was written as "Cfg/Note".
    const Shared<TextAsset> note = bundle->Load<TextAsset>("cfg/note");
    EXPECT_EQ(note->Text(), "the payload");
    // An item of another type gives an empty result and no exception.
    EXPECT_FALSE(bundle->Load<Template>("Cfg/Note"));
    OpenBundles::Add(bundle);
    // Compares the pointers: while the note is held, a second lookup returns the same object and
    // does not build another.
    EXPECT_EQ(FindResource<TextAsset>("Cfg/Note"), note);
    OpenBundles::Remove(*bundle);
    // The bundle and the note are both still held here, but a removed bundle is no longer
    // searched.
    EXPECT_FALSE(FindResource<TextAsset>("Cfg/Note"));
}

TEST_F(PackerTest, ABundleCheckedMeanwhileOpensAtOnceAndStillRefusesItsDamage) {
    const std::string bytes = Bundle::Write({{"text", "Good", {}, "fine"}, {"text", "Bad", {}, "the payload"}});
    std::string altered = bytes;
    altered[altered.find("payload")] ^= 1;
    Files::Replace(m_Work / "meanwhile", altered, {.sync = false});
    // The default check reads everything before the bundle is handed out, so damage in one item
    // refuses the whole.
    EXPECT_THROW(Bundle::OpenFile(m_Work / "meanwhile"), Error);

    // With Meanwhile the opening does not wait for the payloads to be checked, so the undamaged
    // item can be used although another one is bad.
    const auto bundle = Bundle::OpenFile(m_Work / "meanwhile", Bundle::Check::Meanwhile);
    EXPECT_EQ(bundle->Load<TextAsset>("Good")->Text(), "fine");
    try {
        // Loading has to check the item by itself and throw, whether or not the check of the whole
        // has finished.
        bundle->Load<TextAsset>("Bad");
        ADD_FAILURE() << "the damaged payload was read";
    } catch (const Error& error) {
        EXPECT_NE(std::string_view(error.what()).find("The bundle meanwhile is damaged"), std::string::npos);
    }
    // Waits for the check of the whole bundle and throws what it found; the same damage is also
    // logged.
    EXPECT_THROW(bundle->AwaitCheck(), Error);
    EXPECT_TRUE(TakeError("The bundle meanwhile is damaged"));

    // A missing last byte harms the bundle's structure and not a payload, and that is refused on
    // opening even with Meanwhile.
    Files::Replace(m_Work / "meanwhile", bytes.substr(0, bytes.size() - 1), {.sync = false});
    EXPECT_THROW(Bundle::OpenFile(m_Work / "meanwhile", Bundle::Check::Meanwhile), Error);
    Files::Replace(m_Work / "meanwhile", bytes, {.sync = false});
    // With the whole file back in place, the wait must end without an exception.
    Bundle::OpenFile(m_Work / "meanwhile", Bundle::Check::Meanwhile)->AwaitCheck();
}

TEST_F(PackerTest, ALargeBundleIsCheckedOnSeveralThreadsAndDamageAnywhereInItIsFound) {
    // An empty item and two tiny ones come first, so the work cannot simply be divided by the
    // number of items.
    std::vector<BundleItem> items{{"text", "empty", {}, ""}, {"text", "one", {}, "1"}, {"text", "two", {}, "22"}};
    // Enough to be shared out among the threads that check it.
    for (const char* name : {"first", "second", "third", "fourth"}) {
        // Here 17 << 20 is 17 MiB of dots, about 68 MiB for the four. The marks at both ends give
        // the test places to damage at the edges of a payload.
        items.push_back({"text", name, {}, fmt::format("<{}>{}</{}>", name, std::string(17 << 20, '.'), name)});
    }
    const std::string bytes = Bundle::Write(items);
    Files::Replace(m_Work / "large", bytes, {.sync = false});
    const auto bundle = Bundle::OpenFile(m_Work / "large");
    for (const BundleItem& item : items) EXPECT_EQ(bundle->Load<TextAsset>(item.name)->Text(), item.payload);

    for (const char* mark : {"<first>", "</second>", "<third>", "</fourth>"}) {
        std::string altered = bytes;
        // The 1 skips the opening bracket: "<first>" becomes "<girst>" and "</second>" becomes
        // "<.second>". Each round starts from a fresh copy, so only one bit is ever wrong.
        altered[bytes.find(mark) + 1] ^= 1;
        try {
            Bundle::OpenBytes("large", altered);
            ADD_FAILURE() << "damage at " << mark << " went unseen";
        } catch (const Error& error) {
            EXPECT_NE(std::string_view(error.what()).find("The bundle large cannot be opened"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace Quenby
