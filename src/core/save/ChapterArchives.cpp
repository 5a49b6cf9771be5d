/*
 * Holds the saved progress of the bag, phone chats, mail and clue board. Create opens a record by
 * file name, the methods change its lists and maps in memory, and SaveData writes the whole record
 * to m_DataFileName. Most changes save at once; SaveChatCheck, and AddParagraphData without
 * isSave, leave theirs in memory until a later call saves the same record. Progress is mostly kept
 * as integers by id, where a missing id reads as 0.
 */
#include "core/save/ChapterArchives.h"

namespace Quenby {
namespace {

// A missing id and a stored 0 look the same to callers.
int StateOf(const StateMap& states, const std::string& id) {
    const int* state = states.Find(id);
    return state ? *state : 0;
}

int SumOf(const StateMap& states) {
    // Unsigned, so that absurd numbers in a file wrap instead of overflowing.
    unsigned sum = 0;
    // Negative values still add up: -2 becomes 4294967294 in 32 bits, and adding 5 wraps round to
    // 3.
    for (const auto& entry : states) sum += static_cast<unsigned>(entry.second);
    return static_cast<int>(sum);
}

// Never adds an id, so a state can be set only for one that is already in the map.
void ChangeExisting(StateMap& states, const std::string& id, int value) {
    if (int* state = states.Find(id)) *state = value;
}

// m_PhoneChatCheckData holds two flags for a paragraph: for "p1", the key "p1" is the end and
// "Checkp1" is the check.
std::string CheckKey(const std::string& paragraph) { return "Check" + paragraph; }

}  // namespace

// Bag.

void Archive_BagData::Describe(Class<Archive_BagData>& c) { c.Field("m_BagData", &Archive_BagData::m_BagData); }
Archive_BagData Archive_BagData::Create(const std::string& fileName) { return Open<Archive_BagData>(fileName); }
bool Archive_BagData::SaveData() const { return FileManager::SaveFile(m_DataFileName, *this); }

void Archive_BagData::AddBagData(const std::string& name) {
    // There is no test for duplicates: a name added twice is held twice.
    m_BagData.push_back(name);
    SaveData();
}

void Archive_BagData::RemoveBagData(const std::string& name) {
    m_BagData.Remove(name);
    SaveData();
}

// Phone chats.

void Archive_PhoneChatData::Describe(Class<Archive_PhoneChatData>& c) {
    c.Field("m_PhoneChatsData", &Archive_PhoneChatData::m_PhoneChatsData)
        .Field("m_PhoneChatCheckData", &Archive_PhoneChatData::m_PhoneChatCheckData)
        .Field("m_PhoneParagraph", &Archive_PhoneChatData::m_PhoneParagraph)
        .Field("m_SensibilityBranchData", &Archive_PhoneChatData::m_SensibilityBranchData)
        .Field("m_SenseBranchData", &Archive_PhoneChatData::m_SenseBranchData);
}

Archive_PhoneChatData Archive_PhoneChatData::Create(const std::string& fileName) {
    return Open<Archive_PhoneChatData>(fileName);
}

bool Archive_PhoneChatData::SaveData() const { return FileManager::SaveFile(m_DataFileName, *this); }

void Archive_PhoneChatData::AddPhoneChatData(const std::string& contact, const std::string& paragraph) {
    if (contact.empty() || paragraph.empty()) return;
    // This has to precede the next line, where operator[] creates the contact and Contains would
    // then be true.
    if (!m_PhoneChatsData.Contains(contact)) m_PhoneChatCheckData.TryAdd(paragraph, 0);
    m_PhoneChatsData[contact].push_back(paragraph);
    SaveData();
}

void Archive_PhoneChatData::AddParagraphData(const std::string& paragraph, int lineIndex, bool isSave) {
    if (paragraph.empty()) return;
    m_PhoneParagraph[paragraph] = lineIndex;
    // With isSave false the file is not written, so the new index is lost unless a later call
    // saves.
    if (isSave) SaveData();
}

bool Archive_PhoneChatData::HasCheck(const std::string& paragraph) const {
    return StateOf(m_PhoneChatCheckData, CheckKey(paragraph)) != 0;
}

void Archive_PhoneChatData::SaveChatCheck(const std::string& paragraph, int value) {
    // An empty paragraph is ignored, as its key would be the bare "Check".
    if (!paragraph.empty()) ChangeExisting(m_PhoneChatCheckData, CheckKey(paragraph), value);
}

bool Archive_PhoneChatData::HasEnd(const std::string& paragraph) const {
    return StateOf(m_PhoneChatCheckData, paragraph) != 0;
}

void Archive_PhoneChatData::SaveChatEnd(const std::string& paragraph, int value) {
    if (!paragraph.empty()) ChangeExisting(m_PhoneChatCheckData, paragraph, value);
    // Runs even when nothing was changed here, and so also writes out what SaveChatCheck left in
    // memory.
    SaveData();
}

void Archive_PhoneChatData::SaveSensibility(const std::string& branch, int value) {
    // The value replaces the branch's earlier one: 3 and then 5 for the same branch count as 5 in
    // GetSumSensibility, not 8.
    if (!branch.empty()) m_SensibilityBranchData[branch] = value;
    SaveData();
}

void Archive_PhoneChatData::SaveSense(const std::string& branch, int value) {
    if (!branch.empty()) m_SenseBranchData[branch] = value;
    SaveData();
}

int Archive_PhoneChatData::GetSensibilityValue(const std::string& branch) const {
    return StateOf(m_SensibilityBranchData, branch);
}

int Archive_PhoneChatData::GetSenseValue(const std::string& branch) const { return StateOf(m_SenseBranchData, branch); }
int Archive_PhoneChatData::GetSumSensibility() const { return SumOf(m_SensibilityBranchData); }
int Archive_PhoneChatData::GetSumSense() const { return SumOf(m_SenseBranchData); }

void Archive_PhoneChatData::ClearAll() {
    m_PhoneChatsData.clear();
    m_PhoneChatCheckData.clear();
    m_PhoneParagraph.clear();
    m_SensibilityBranchData.clear();
    m_SenseBranchData.clear();
    // Saved once, after the last map is empty, so the file is not written with a partly cleared
    // record.
    SaveData();
}

// Mail.

void Archive_MailData::Describe(Class<Archive_MailData>& c) { c.Field("m_MailData", &Archive_MailData::m_MailData); }
Archive_MailData Archive_MailData::Create(const std::string& fileName) { return Open<Archive_MailData>(fileName); }
bool Archive_MailData::SaveData() const { return FileManager::SaveFile(m_DataFileName, *this); }

void Archive_MailData::AddMailData(const std::string& name, int value) {
    if (name.empty()) return;
    // A new mail starts at 0 whatever value is passed; only a repeated call stores it.
    // AddMailData("m1", 1) on an empty map stores 0, and the same call again stores 1.
    if (!m_MailData.TryAdd(name, 0)) m_MailData[name] = value;
    SaveData();
}

int Archive_MailData::GetMailInfoByName(const std::string& name) const { return StateOf(m_MailData, name); }

void Archive_MailData::ClearAll() {
    m_MailData.clear();
    SaveData();
}

// Clue board.

void Archive_ClueData::Describe(Class<Archive_ClueData>& c) {
    c.Field("m_ClueData", &Archive_ClueData::m_ClueData)
        .Field("m_InferenceData", &Archive_ClueData::m_InferenceData)
        .Field("m_ResultData", &Archive_ClueData::m_ResultData)
        .Field("m_ItemTipsData", &Archive_ClueData::m_ItemTipsData);
}

Archive_ClueData Archive_ClueData::Create(const std::string& fileName) { return Open<Archive_ClueData>(fileName); }
bool Archive_ClueData::SaveData() const { return FileManager::SaveFile(m_DataFileName, *this); }

void Archive_ClueData::AddClueData(const std::string& id, int value) {
    m_ClueData[id] = value;
    SaveData();
}

void Archive_ClueData::AddInferenceData(const std::string& id, int value) {
    m_InferenceData[id] = value;
    SaveData();
}

void Archive_ClueData::AddResultData(const std::string& id, int value) {
    m_ResultData[id] = value;
    SaveData();
}

void Archive_ClueData::RemoveClueData(const std::string& id) {
    m_ClueData.Remove(id);
    SaveData();
}

void Archive_ClueData::RemoveInferenceData(const std::string& id) {
    m_InferenceData.Remove(id);
    SaveData();
}

// An id added with value 0 counts as not done, the same as one that was never added or was
// removed.
bool Archive_ClueData::ClueISDo(const std::string& id) const { return StateOf(m_ClueData, id) != 0; }
bool Archive_ClueData::InferenceISDo(const std::string& id) const { return StateOf(m_InferenceData, id) != 0; }
bool Archive_ClueData::ResultIsDo(const std::string& id) const { return StateOf(m_ResultData, id) != 0; }

void Archive_ClueData::AddItemTip(const std::string& id) {
    m_ItemTipsData.push_back(id);
    SaveData();
}

void Archive_ClueData::ClearClueData() {
    m_ClueData.clear();
    SaveData();
}

void Archive_ClueData::ClearInferenceData() {
    m_InferenceData.clear();
    SaveData();
}

// Leaves m_ItemTipsData as it is, so the tips outlast a cleared board.
void Archive_ClueData::ClearData() {
    m_ClueData.clear();
    m_InferenceData.clear();
    m_ResultData.clear();
    SaveData();
}

}  // namespace Quenby
