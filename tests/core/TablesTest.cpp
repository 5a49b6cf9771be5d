#include "core/lib/EventCenter.h"
#include "core/localization/LanguageText.h"
#include "core/save/DataMgr.h"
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

const TableTexts kTexts = {
    {"LanguageText", R"({"languageText": [{"ID": "name", "En": "Lina"}, {"ID": "yes", "Ch": "1", "En": "2", "Ge": "3",
                         "Ru": "4", "Fr": "5", "Ja": "6", "Rok": "7", "Cht": "8"}]})"},
    {"ChatTexts", R"({"chatTexts": [{"ID": "line", "En": "Hello", "RoleID": "lina", "FaceType": "glad"}]})"},
    {"RoleData",
     R"({"roleData": [{"ID": "lina", "ImgID": "old"}, {"ID": "lina", "NameID": "name", "ImgID": "face"}]})"}};

TEST_F(TablesTest, RowsAreFoundByIdAndByChapterWithTheirPictures) {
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
    DataMgr::SetNowChapter(3);

    const ItemInfo torch = Data::GetItemInfo("Torch").value();
    EXPECT_TRUE(torch.m_HostCompound && torch.m_Sprite && !torch.m_BigSprite);
    EXPECT_EQ(torch.m_SecondaryCompound, List<std::string>{"Cell"});
    EXPECT_FALSE(Data::GetItemInfo(""));
    EXPECT_EQ(Data::GetItemDes("7"), "It shines.");
    EXPECT_EQ(Data::GetChatData("C1")->ChatIDS.Count(), 2);
    EXPECT_FALSE(Data::GetChatData("C2") || Data::GetChatData(""));
    EXPECT_EQ(CountLines("没对话"), 1);

    EXPECT_EQ(Data::GetCurrentMaxClues(0), 2);
    EXPECT_EQ(Data::GetCurrentMaxInferences(3), 1);
    ASSERT_EQ(Data::GetCurrentAllClue().Count(), 1);
    EXPECT_TRUE(Data::GetClueInfo("3_12")->m_Sprite);
    EXPECT_EQ(LanguageManager::GetClueText(Data::GetResultByChapter(3)), "Solved");
    EXPECT_EQ(Data::GetResultByChapter(-1), nullptr);
}

TEST_F(TablesTest, ABadTableStopsTheStartUpAndSaysWhy) {
    const struct {
        const char *table, *json, *message;
    } cases[] = {{"BagItem", R"({"bagItem": [{"Name": "A"}, {"Name": "A"}]})", "有相同的背包名称:  A"},
                 {"ChatData", R"({"chatData": [{"ID": "A"}, {"ID": "A"}]})", "有相同的对话ID:  A"},
                 {"ClueData", R"({"clueData": [{}, {}]})", "ClueData"},
                 {"Describe", R"({"describe": [)", "Describe"},
                 {"RoleData", R"({"roleData": 3})", "RoleData"}};
    for (const auto& [table, json, message] : cases) {
        NewWorld();
        InstallTables({{table, json}});
        Data::GetHooks().initSkips = [](const std::string&) { ADD_FAILURE(); };
        EXPECT_FALSE(RunGuarded(nullptr, &Data::Init)) << table;
        EXPECT_TRUE(TakeError(message)) << table;
        EXPECT_FALSE(Data::GetState().IsInit);
    }
}

TEST_F(TablesTest, TheFirstStartTakesTheDevicesLanguageAndEachHasItsColumn) {
    EXPECT_EQ(LanguageManager::GetText("yes"), "yes");
    FakeHost::InstallNew().language = SystemLanguage::ChineseTraditional;
    StartGameData(kTexts);
    NewWorld();
    FakeHost::InstallNew().language = SystemLanguage::German;
    StartGameData(kTexts);
    EXPECT_EQ(DataMgr::Language(), Languages::kTraditionalChinese);
    EXPECT_EQ(Font::Language(), "zh-Hant");

    for (int index = 1; index <= 9; ++index) {
        DataMgr::SetLanguage(index);
        EXPECT_EQ(LanguageManager::GetText("yes"), std::to_string(index == 9 ? Languages::kEnglish : index));
    }
    EXPECT_EQ(Font::Language(), "en");
    EXPECT_EQ(LanguageManager::GetText("absent"), "absent");
}

TEST_F(TablesTest, ALineComesWithItsSpeaker) {
    StartGameData(kTexts);
    std::string name, role, portrait, face;
    EXPECT_EQ(LanguageManager::GetChatText("line", name, role, portrait, face), "Hello");
    EXPECT_EQ((List<std::string>{name, role, portrait, face}), (List<std::string>{"Lina", "lina", "face", "glad"}));
    EXPECT_EQ(LanguageManager::GetChatText("absent", name, role, portrait, face), "");
    EXPECT_EQ(name + role + portrait + face, "");
}

TEST_F(TablesTest, LabelsFollowTheLanguage) {
    StartGameData(kTexts);
    Object& label = Object::Create("Label");
    label.SetActive(false);
    const Text& text = label.Add<Text>();
    label.Add<LocalizedText>().m_LanguageKey = "yes";
    label.SetActive(true);
    EXPECT_EQ(text.GetText(), "2");

    Step();
    DataMgr::SetLanguage(Languages::kKorean);
    EventCenter::SendEvent(kRefreshLanguage);
    EXPECT_EQ(text.GetText(), "7");

    label.SetActive(false);
    DataMgr::SetLanguage(Languages::kFrench);
    label.SetActive(true);
    EXPECT_EQ(text.GetText(), "5");
}

}  // namespace
}  // namespace Quenby
