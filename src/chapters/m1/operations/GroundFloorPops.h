#pragma once

#include "game/scene/PopBase.h"

namespace Quenby {

/// The odd desk, whose opening chat leads into the tutorial of the clue board.
class TablePop : public PopBase {
public:
    void OpenStartChat() override;
    void ChatEnd();
};

class WaterDispenserPop : public PopBase {};

/// The radio, which can hold the player while it plays.
class RadioPop : public PopBase {
public:
    static void Describe(Class<RadioPop, PopBase>& c);

    void Btn_Close() override;
    void SetAllowLeave(bool allow) { m_AllowLeave = allow; }

    bool m_AllowLeave = true;
};

/// The telephone's wire. Once it is mended, leaving the close-up brings a phone chat.
class ElinePop : public PopBase {
public:
    static void Describe(Class<ElinePop, PopBase>& c);

    void Close() override;
    /// Delivers the chat if it is due.
    void PhoneReceiveCheck();

    /// The chat is due once the first key is done; the second says that it was delivered.
    std::string m_NeedOp, m_OpName;
    std::string m_PhoneChatID, m_RemindID;
};

/// The class photograph in the bag, which changes once certain keys are done.
class PhotoBagPop : public BagPopBase {
public:
    static void Describe(Class<PhotoBagPop, BagPopBase>& c);

    void Open() override;
    void Close() override;

    Strings m_OpName;
    Ref<Object> m_OriImage, m_NewImage;
    /// Saved when the changed picture is seen.
    std::string m_OperationName;
    /// With these done, closing it gives the photograph up.
    Strings m_DeletePreOp;
};

}  // namespace Quenby
