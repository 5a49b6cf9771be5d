#pragma once

#include <string>
#include "game/scene/GameBase.h"

namespace Quenby {

/// A chapter's opening conversation: paragraphs in a row, and after the last a mail and a phone chat.
class MStartOp : public GameBase {
public:
    static void Describe(Class<MStartOp, GameBase>& c);

    void StartOpenChat();
    void ChatEnd();

    /// Saved when the chain has ended.
    std::string m_OperationName;

private:
    void PlayCurrent();
    void Deliver();

    List<std::string> m_OpenChats;
    std::string m_PhoneChat;
    std::string m_MailID;
    std::string m_RemindID;
    int m_NowIndex = 0;
    std::uint64_t m_UnderWay = 0;
};

}  // namespace Quenby
