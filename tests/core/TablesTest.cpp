/*
 * Starts the game on small tables written as JSON in each test, then checks what the lookups give
 * back: items, clues and results by ID or chapter, texts by language, and chat lines with their
 * speaker. A test installs its tables and host before the start-up reads them, and calls NewWorld
 * when it needs a second start. Malformed tables must stop the start-up with an error. The last
 * test reads the shipped bundle instead and compares what the managers answer with the raw rows.
 */
#include <filesystem>
#include <functional>
#include <set>

#include "core/lib/EventCenter.h"
#include "core/localization/LanguageText.h"
#include "core/save/DataMgr.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/io/Json.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "support/FakeHost.h"
#include "support/GameTables.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

using Data = GameDataManager;
using TablesTest = WorldTest;

// The texts of "yes" are the numbers of the languages themselves: "Ge" holds "3" and language 3 is
// German. A lookup therefore tells by its answer which column it read. "lina" comes twice in
// RoleData, and the later row is the one that counts, so the picture is "face" and not "old".
const TableTexts kTexts = {
    {"LanguageText", R"({"languageText": [{"ID": "name", "En": "Lina"}, {"ID": "yes", "Ch": "1", "En": "2", "Ge": "3",
                         "Ru": "4", "Fr": "5", "Ja": "6", "Rok": "7", "Cht": "8"}]})"},
    {"ChatTexts", R"({"chatTexts": [{"ID": "line", "En": "Hello", "RoleID": "lina", "FaceType": "glad"}]})"},
    {"RoleData",
     R"({"roleData": [{"ID": "lina", "ImgID": "old"}, {"ID": "lina", "NameID": "name", "ImgID": "face"}]})"}};

TEST_F(TablesTest, RowsAreFoundByIdAndByChapterWithTheirPictures) {
    // The two blank rows share an empty name, yet the start-up goes through. Only names that are
    // filled in have to be unique here.
    StartGameData(
        {{"BagItem",
          R"({"bagItem": [{}, {}, {"Name": "Torch", "Type": 3, "PicName": "pic", "NeedChildItem": ["Cell"]}]})"},
         {"Describe", R"({"describe": [{"ID": "7", "En": "It shines."}]})"},
         {"ChatData", R"({"chatData": [{"ID": "C1", "ChatIDS": ["a", "b"], "Unknown": 1}]})"},
         {"ClueData",
          R"({"clueData": [{"ID": "3_12", "PicName": "pic"}, {"ID": "31_1"}, {"ID": "x_1"}, {"ID": "y"}]})"},
         {"InferenceData", R"({"inferenceData": [{"ID": "3_51", "Compound": ["3_12"]}]})"},
         {"ResultData", R"({"resultData": [{"ID": "R3001", "PicName": "pic", "En": "Solved"}]})"}},
        {{"sprite", "pic", ParseJson(R"({"size": [1, 1]})"), Bitmap(1, 1).EncodePng()}});
    // The chapter has to be set before the clues are asked for, because GetCurrentAllClue takes no
    // chapter. Of the four clue IDs only "3_12" belongs to chapter 3; "31_1" begins with the same
    // digit and must not be counted.
    DataMgr::SetNowChapter(3);

    const ItemInfo torch = Data::GetItemInfo("Torch").value();
    EXPECT_TRUE(torch.m_HostCompound && torch.m_Sprite && !torch.m_BigSprite);
    EXPECT_EQ(torch.m_SecondaryCompound, List<std::string>{"Cell"});
    // The blank rows must not turn into an item that an empty name can find.
    EXPECT_FALSE(Data::GetItemInfo(""));
    EXPECT_EQ(Data::GetItemDes("7"), "It shines.");
    EXPECT_EQ(Data::GetChatData("C1")->ChatIDS.Count(), 2);
    EXPECT_FALSE(Data::GetChatData("C2") || Data::GetChatData(""));
    // Both lookups above miss, but they leave just one such line in the log between them.
    EXPECT_EQ(CountLines("没对话"), 1);

    EXPECT_EQ(Data::GetCurrentMaxClues(0), 2);
    EXPECT_EQ(Data::GetCurrentMaxInferences(3), 1);
    ASSERT_EQ(Data::GetCurrentAllClue().Count(), 1);
    EXPECT_TRUE(Data::GetClueInfo("3_12")->m_Sprite);
    // The result is asked for by number: chapter 3 finds the row "R3001". A chapter that has no
    // result gives a null pointer.
    EXPECT_EQ(LanguageManager::GetClueText(Data::GetResultByChapter(3)), "Solved");
    EXPECT_EQ(Data::GetResultByChapter(-1), nullptr);
}

TEST_F(TablesTest, ABadTableStopsTheStartUpAndSaysWhy) {
    const struct {
        // In order: a repeated item name, a repeated chat ID, two blank clue rows, JSON that is
        // cut off, and a number where the list of rows belongs. For the two repeats the message
        // names the value, for the others at least the table.
        const char *table, *json, *message;
    } cases[] = {{"BagItem", R"({"bagItem": [{"Name": "A"}, {"Name": "A"}]})", "有相同的背包名称:  A"},
                 {"ChatData", R"({"chatData": [{"ID": "A"}, {"ID": "A"}]})", "有相同的对话ID:  A"},
                 {"ClueData", R"({"clueData": [{}, {}]})", "ClueData"},
                 {"Describe", R"({"describe": [)", "Describe"},
                 {"RoleData", R"({"roleData": 3})", "RoleData"}};
    for (const auto& [table, json, message] : cases) {
        // Each case needs a world of its own, so that neither the tables nor the state of the
        // previous start-up remain.
        NewWorld();
        InstallTables({{table, json}});
        // Init must give up before it reaches this hook, so a call to it fails the test.
        Data::GetHooks().initSkips = [](const std::string&) { ADD_FAILURE(); };
        EXPECT_FALSE(RunGuarded(nullptr, &Data::Init)) << table;
        EXPECT_TRUE(TakeError(message)) << table;
        EXPECT_FALSE(Data::GetState().IsInit);
    }
}

TEST_F(TablesTest, TheFirstStartTakesTheDevicesLanguageAndEachHasItsColumn) {
    // With no tables loaded yet, a key is its own text.
    EXPECT_EQ(LanguageManager::GetText("yes"), "yes");
    FakeHost::InstallNew().language = SystemLanguage::ChineseTraditional;
    StartGameData(kTexts);
    NewWorld();
    // The second start finds a German device, but the language chosen at the first start was kept
    // and wins. The device is asked only when nothing has been chosen.
    FakeHost::InstallNew().language = SystemLanguage::German;
    StartGameData(kTexts);
    EXPECT_EQ(DataMgr::Language(), Languages::kTraditionalChinese);
    EXPECT_EQ(Font::Language(), "zh-Hant");

    for (int index = 1; index <= 9; ++index) {
        DataMgr::SetLanguage(index);
        // Language 9 has no column and falls back on English, whose text is "2". The loop ends on
        // that value, which is why the font is "en" below.
        EXPECT_EQ(LanguageManager::GetText("yes"), std::to_string(index == 9 ? Languages::kEnglish : index));
    }
    EXPECT_EQ(Font::Language(), "en");
    EXPECT_EQ(LanguageManager::GetText("absent"), "absent");
}

TEST_F(TablesTest, ALineComesWithItsSpeaker) {
    StartGameData(kTexts);
    std::string name, role, portrait, face;
    EXPECT_EQ(LanguageManager::GetChatText("line", name, role, portrait, face), "Hello");
    // The role ID leads from the chat row to RoleData. Its NameID "name" is looked up among the
    // language texts and gives "Lina", and its ImgID gives the portrait. The face comes from the
    // chat row itself.
    EXPECT_EQ((List<std::string>{name, role, portrait, face}), (List<std::string>{"Lina", "lina", "face", "glad"}));
    EXPECT_EQ(LanguageManager::GetChatText("absent", name, role, portrait, face), "");
    // The four strings still held the first line's speaker before the call. A miss has to empty
    // them, or the wrong person would be shown with the next line.
    EXPECT_EQ(name + role + portrait + face, "");
}

TEST_F(TablesTest, LabelsFollowTheLanguage) {
    StartGameData(kTexts);
    Object& label = Object::Create("Label");
    // The label stays inactive until its key is set, so that its first activation already finds
    // "yes".
    label.SetActive(false);
    const Text& text = label.Add<Text>();
    label.Add<LocalizedText>().m_LanguageKey = "yes";
    label.SetActive(true);
    EXPECT_EQ(text.GetText(), "2");

    Step();
    DataMgr::SetLanguage(Languages::kKorean);
    // An active label changes its text on this event.
    EventCenter::SendEvent(kRefreshLanguage);
    EXPECT_EQ(text.GetText(), "7");

    // No event is sent this time. A label that was inactive during the change must pick up the new
    // language when it is activated again.
    label.SetActive(false);
    DataMgr::SetLanguage(Languages::kFrench);
    label.SetActive(true);
    EXPECT_EQ(text.GetText(), "5");
}

TEST_F(TablesTest, EveryShippedTableLoadsWithAllEightLanguages) {
    // The columns in the order of the language setting's values, from 1.
    const char* const columns[] = {"Ch", "En", "Ge", "Ru", "Fr", "Ja", "Rok", "Cht"};
    // The content is looked for beside the test program, so the test does not depend on the
    // directory it is started from.
    const std::string content = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/Linux";
    const std::shared_ptr<Bundle> shipped = Bundle::OpenFile(content + "/gamedatas");
    InstallTables();
    // The bundle has to be registered before the three Init calls.
    Asset::Asset::RegisterAB("gamedatas", shipped);
    FileManager::Init();
    GameDataManager::Init();
    LanguageManager::Instance().Init();
    ASSERT_TRUE(Data::GetState().IsInit);

    // Every row that has a text has it in each language of its table, and the game's own tables have all eight. The
    // hints come in fewer, and fall back on English.
    std::map<std::string, std::map<std::string, Value>> rows;
    std::map<std::string, std::map<std::string, std::set<std::string>>> languagesOfRows;
    // The lambda calls itself for the items of an array, which it can do only through a named
    // std::function. An object with an "En" column is taken as a row and is not searched any
    // deeper.
    std::function<void(const std::string&, const Value&)> walk = [&](const std::string& table, const Value& value) {
        if (value.IsArray()) {
            for (const Value& item : value.AsArray()) walk(table, item);
        }
        if (!value.IsObject() || !value.Find("En")) return;
        std::map<std::string, std::set<std::string>>& ofTable = languagesOfRows[table];
        // The running number keeps rows apart whose first 60 characters are the same. It is worked
        // out before the row is inserted, so the first row of a table gets 0.
        std::set<std::string>& languages = ofTable[fmt::format("{} {:.60}", ofTable.size(), WriteJson(value))];
        for (const char* column : columns) {
            // An empty text counts as missing.
            const Value* text = value.Find(column);
            if (text && text->IsString() && !text->AsString().empty()) languages.insert(column);
        }
        if (const Value* id = value.Find("ID")) rows[table].try_emplace(id->AsString(), value);
    };
    int tables = 0;
    for (const std::string& name : shipped->AssetNames(TextAsset::kKind)) {
        const Value table = ParseJson(shipped->Load<TextAsset>(name)->Text());
        EXPECT_TRUE(table.IsObject()) << name;
        if (table.IsObject()) {
            for (const auto& [root, value] : table.AsObject()) walk(name, value);
        }
        ++tables;
    }
    const std::set<std::string> all(std::begin(columns), std::end(columns));
    for (const auto& [table, ofRows] : languagesOfRows) {
        // The languages of a table are all those found in any of its rows, and then each row must
        // have the full set. If one row has German and another lacks it, the second one fails.
        std::set<std::string> ofTable;
        for (const auto& [row, languages] : ofRows) ofTable.insert(languages.begin(), languages.end());
        for (const auto& [row, languages] : ofRows) EXPECT_EQ(languages, ofTable) << table << " " << row;
        if (table != "Itemtips") {
            EXPECT_EQ(ofTable, all) << table;
        }
    }
    for (const char* table : {"ClueData", "InferenceData", "ResultData"}) EXPECT_TRUE(languagesOfRows.contains(table));
    EXPECT_GE(tables, 9);
    // Guards the loops below, which would pass without checking anything if no rows had been
    // collected.
    for (const char* table : {"LanguageText", "ChatTexts", "Describe"}) EXPECT_GT(rows[table].size(), 10u) << table;

    for (int language = 1; language <= 8; ++language) {
        DataMgr::SetLanguage(language);
        // Languages count from 1 and the array from 0, so language 3 reads columns[2], "Ge".
        const char* column = columns[language - 1];
        const auto expected = [&](const Value& row) { return row.Find(column)->AsString(); };
        for (const auto& [id, row] : rows["LanguageText"]) EXPECT_EQ(LanguageManager::GetText(id), expected(row));
        for (const auto& [id, row] : rows["ChatTexts"]) EXPECT_EQ(LanguageManager::GetChatText(id), expected(row));
        for (const auto& [id, row] : rows["Describe"]) EXPECT_EQ(Data::GetItemDes(id), expected(row));
    }
}

}  // namespace
}  // namespace Quenby
