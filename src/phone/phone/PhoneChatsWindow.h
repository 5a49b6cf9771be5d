#pragma once

#include <optional>

#include "phone/phone/PhoneChats.h"

namespace Quenby {

class Button;
class ChatBubble;
class Window_Phone;

/// The chats page: the list of contacts, and the open chat. Other people's lines play by themselves, the owner's wait
/// for the next button, and a fork waits for one of two replies, which scores. Progress is saved after every line.
class PhoneChatsWindow : public Component {
public:
    static void Describe(Class<PhoneChatsWindow, Component>& c);
    static Ref<PhoneChatsWindow>& Instance();

    // The list.

    void Init(Window_Phone& phone);
    /// An entry that is listed already, or unknown, changes nothing.
    void AddChatItem(const std::string& ParagraphID, bool isSave);
    void Refre();
    void RefreLanguage();
    void ClearData();
    /// Marks each contact whose newest chat is unfinished; true when there is one.
    bool CheckNew();
    std::optional<std::string> GetUncompleteChat() const;
    bool isExistUncompleteChat() const { return GetUncompleteChat().has_value(); }

    // The open chat.

    /// Opens that entry of CurrentAtten.
    void OpenChat(int index);
    /// Shows what has been read and plays on from there; with `isReSelect`, takes back its points and starts over.
    void ChatGo(int index, bool isReSelect);
    /// Shows the entry and its picked replies whole, above a line, before it goes on as usual.
    void ChatsInit(int index);
    void Btn_NextChat();
    void Btn_Branch(int index);
    void Btn_CloseChat();
    void CloseChat();
    void CloseChatNow();

    void RefreSSBarNow();
    void ChangeSensibilityBar(int total);
    void ChangeSenseBar(int total);

    static void SetCanUITouch(bool canTouch) { GameBase::SetCanUITouch(canTouch); }
    static void SetCanTouch(bool canTouch) { GameBase::SetCanTouch(canTouch); }

    std::string CurrentAtten;
    /// The open entry, until its chat has ended.
    std::string CurrentBigParagraph;
    /// The last line handled in the paragraph that plays: -1 before the first.
    int ChatIndex = -1;
    bool isTimeNextChat = false;
    /// How long another person types a line.
    float m_IntervalTime = 1;
    OrderedMap<std::string, Ref<PhoneChats>> m_BigChats;
    Ref<Object> m_Panel, m_ChatBubbleContainer;
    Ref<Button> m_BackButton, m_NextBtn;
    List<Ref<Button>> m_BranchBtn;

private:
    using Paragraph = ChatScript::Paragraph;
    /// What lies below the chat view.
    enum class Controls { None, Next, Replies };

    void AddAtten(const std::string& contact, bool refresh);
    const Paragraph& Entry(int index) const;

    void Resume(const Paragraph& entry);
    void Replay(const Paragraph& entry);
    void GoTo(const Paragraph& paragraph, int lastShown);
    bool HasLineLeft() const { return ChatIndex < ChatScript::LastLine(*CurrentParagraph); }
    bool IsOwnersTurn() const;
    void Play();
    Routine LoopCheck();
    void StopPlayback();
    void AwaitOwner();
    void OfferReplies();
    void Finish();
    void Score(const Paragraph& fork, int reply);

    ChatBubble& AddBubble(const std::string& lineId);
    void AddTypingBubble(const std::string& lineId);
    void SetBubble(const std::string& lineId);
    void SetBubbleNow();
    void ShowControls(Controls controls);
    void OnUpdateScroll(float position = 0);

    Ref<Window_Phone> m_Phone;
    OrderedMap<std::string, std::shared_ptr<ChatEntries>> m_ChattingRecords;
    Ref<Object> m_BigChatContainer;
    Shared<Template> m_ChatsObj, m_LeftBubble, m_RightBubble, m_DivisionLine;
    Ref<Text> m_TopText, BackText, NextText;
    Ref<Object> m_NextBtnTrans, m_ChatsTrans;
    Ref<Image> m_SensibilityBar, m_SenseBar;
    Ref<Text> m_SensibilityText, m_SenseText;

    const Paragraph* CurrentParagraph = nullptr;
    /// Shows typing dots, and waits for its line.
    Ref<ChatBubble> CurrentBubble;
    RoutineHandle AutoChats;
    /// From the start of the lines that come by themselves to the player's turn: a settling quit lets them come.
    std::uint64_t m_UnderWay = 0;
    /// The end of someone's typing, or the owner's next bubble. UI touch is blocked until then.
    DelayHandle m_PendingBubble;
    DelayHandle m_BackButtonArming;
};

}  // namespace Quenby
