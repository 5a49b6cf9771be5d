#pragma once

#include "core/save/TemplateData.h"

namespace Quenby {

/// A number for each id, in the order in which the ids came.
using StateMap = OrderedMap<std::string, int>;
/// For each contact, the paragraphs received.
using ContactChats = OrderedMap<std::string, List<std::string>>;

// A change rewrites the record's file unless it says otherwise.

/// A chapter's bag: item names in the order in which they were gained.
struct Archive_BagData : DataBase {
    static void Describe(Class<Archive_BagData>& c);
    static Archive_BagData Create(const std::string& fileName);
    bool SaveData() const;

    void AddBagData(const std::string& name);
    /// Removes the first of that name.
    void RemoveBagData(const std::string& name);
    bool HaveBagData(const std::string& name) const { return m_BagData.Contains(name); }
    const List<std::string>& GetBagItems() const { return m_BagData; }
    int Count() const { return m_BagData.Count(); }
    /// In memory only.
    void ClearData() { m_BagData.clear(); }

    List<std::string> m_BagData;
};

/// A chapter's phone chats, how far each was read, and the points that the player's replies gave.
struct Archive_PhoneChatData : DataBase {
    static void Describe(Class<Archive_PhoneChatData>& c);
    static Archive_PhoneChatData Create(const std::string& fileName);
    bool SaveData() const;

    void AddPhoneChatData(const std::string& contact, const std::string& paragraph);
    void AddParagraphData(const std::string& paragraph, int lineIndex, bool isSave);
    const ContactChats& GetPhoneChatsItems() const { return m_PhoneChatsData; }
    /// A new paragraph is entered with 0, in memory only.
    int GetChatLastIndexByName(const std::string& paragraph) { return m_PhoneParagraph[paragraph]; }

    bool HasCheck(const std::string& paragraph) const;
    /// Changes only a mark that exists, and in memory only.
    void SaveChatCheck(const std::string& paragraph, int value);
    bool HasEnd(const std::string& paragraph) const;
    /// Changes only a mark that exists.
    void SaveChatEnd(const std::string& paragraph, int value);

    void SaveSensibility(const std::string& branch, int value);
    void SaveSense(const std::string& branch, int value);
    int GetSensibilityValue(const std::string& branch) const;
    int GetSenseValue(const std::string& branch) const;
    int GetSumSensibility() const;
    int GetSumSense() const;
    void ClearAll();

    ContactChats m_PhoneChatsData;
    StateMap m_PhoneChatCheckData;
    StateMap m_PhoneParagraph;
    StateMap m_SensibilityBranchData;
    StateMap m_SenseBranchData;
};

/// A chapter's mail: 0 received, 1 opened.
struct Archive_MailData : DataBase {
    static void Describe(Class<Archive_MailData>& c);
    static Archive_MailData Create(const std::string& fileName);
    bool SaveData() const;

    /// A new mail is entered as received, whatever `value` is.
    void AddMailData(const std::string& name, int value);
    const StateMap& GetAllMailData() const { return m_MailData; }
    int GetMailInfoByName(const std::string& name) const;
    bool HasMailByName(const std::string& name) const { return m_MailData.Contains(name); }
    void ClearAll();

    StateMap m_MailData;
};

/// A chapter's clue board (0 received, 1 seen) and the item hints that the player has opened.
struct Archive_ClueData : DataBase {
    static void Describe(Class<Archive_ClueData>& c);
    static Archive_ClueData Create(const std::string& fileName);
    bool SaveData() const;

    void AddClueData(const std::string& id, int value);
    void AddInferenceData(const std::string& id, int value);
    void AddResultData(const std::string& id, int value);
    void RemoveClueData(const std::string& id);
    void RemoveInferenceData(const std::string& id);
    bool HaveClueData(const std::string& id) const { return m_ClueData.Contains(id); }
    bool HaveInferenceData(const std::string& id) const { return m_InferenceData.Contains(id); }
    bool HaveResultData(const std::string& id) const { return m_ResultData.Contains(id); }
    bool ClueISDo(const std::string& id) const;
    bool InferenceISDo(const std::string& id) const;
    bool ResultIsDo(const std::string& id) const;
    int GetClueCount() const { return m_ClueData.Count(); }
    const StateMap& GetClueItems() const { return m_ClueData; }
    const StateMap& GetInferenceItems() const { return m_InferenceData; }

    const List<std::string>& GetAllItemTipsData() const { return m_ItemTipsData; }
    void AddItemTip(const std::string& id);
    bool HasItemTip(const std::string& id) const { return m_ItemTipsData.Contains(id); }

    void ClearClueData();
    void ClearInferenceData();
    /// The item hints stay: the player paid for them.
    void ClearData();

    StateMap m_ClueData;
    StateMap m_InferenceData;
    StateMap m_ResultData;
    List<std::string> m_ItemTipsData;
};

}  // namespace Quenby
