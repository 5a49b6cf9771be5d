/*
 * Rooms that use their opening, closing and end of chat to give mail or chats and to read or save
 * keys. M2_3_Street3 keeps one key in step with its being open, M2_5_Park1 remarks on the lamps,
 * and M2_8_Park4 settles its opening chat before the base opens the room.
 */
#include "chapters/m2/street/StreetRooms.h"

#include "chapters/shared/FirstVisit.h"
#include "game/operations/LinkedOperations.h"

namespace Quenby {

void M2_1_Street1::Describe(Class<M2_1_Street1, MPanelBase>& c) {
    c.Field("m_MailID", &M2_1_Street1::m_MailID, Names::Mail);
}

void M2_1_Street1::ChatEnd() {
    MPanelBase::ChatEnd();
    GiveMailOnce(m_MailID);
}

void M2_3_Street3::Describe(Class<M2_3_Street3, MPanelBase>& c) { c.Field("m_StayOp", &M2_3_Street3::m_StayOp); }

void M2_3_Street3::Open() {
    MPanelBase::Open();
    SaveDo(m_StayOp);
}

void M2_3_Street3::Close() {
    MPanelBase::Close();
    // Saves "0" under the same key, which takes back the mark that Open left.
    SaveDo(m_StayOp, "0");
}

void M2_5_Park1::Describe(Class<M2_5_Park1, MPanelBase>& c) {
    c.Field("m_CatEvent", &M2_5_Park1::m_CatEvent)
        .Field("m_Cat", &M2_5_Park1::m_Cat)
        .Field("m_LampstandardPre", &M2_5_Park1::m_LampstandardPre)
        .Field("m_LampstandardChatID", &M2_5_Park1::m_LampstandardChatID, Names::Paragraph)
        .Field("m_Lampstandard2Pre", &M2_5_Park1::m_Lampstandard2Pre)
        .Field("m_Lampstandard2ChatID", &M2_5_Park1::m_Lampstandard2ChatID, Names::Paragraph)
        .Field("m_PhoneChatID", &M2_5_Park1::m_PhoneChatID, Names::PhoneChat)
        .Field("m_RemindID", &M2_5_Park1::m_RemindID, Names::Paragraph)
        .Method("LampstandEventCheck", &M2_5_Park1::LampstandEventCheck);
}

void M2_5_Park1::Open() {
    MPanelBase::Open();
    if (IsDo(m_CatEvent)) m_Cat->SetActive(false);
    LampstandEventCheck();
}

void M2_5_Park1::ChatEnd() {
    GiveChatOnFirstVisit(*this, m_PhoneChatID, m_RemindID);
    MPanelBase::ChatEnd();
}

void M2_5_Park1::LampstandEventCheck() {
    // The later remark is tested first, so when both keys are done it is the one that plays.
    if (IsDo(m_Lampstandard2Pre) && !WasWatched(m_Lampstandard2ChatID)) {
        StartChat(m_Lampstandard2ChatID);
        // Marks the first remark as watched without playing it. Otherwise the next check would
        // reach the branch below and play the older remark after the newer one.
        SaveDo("WatchChat" + m_LampstandardChatID);
    } else if (IsDo(m_LampstandardPre) && !WasWatched(m_LampstandardChatID)) {
        StartChat(m_LampstandardChatID);
    }
}

void M2_8_Park4::Describe(Class<M2_8_Park4, MPanelBase>& c) {
    c.Field("m_CatPreOp", &M2_8_Park4::m_CatPreOp)
        .Field("m_CatOp", &M2_8_Park4::m_CatOp)
        .Field("m_CatChatID", &M2_8_Park4::m_CatChatID, Names::Paragraph);
}

void M2_8_Park4::Open() {
    // Rebuilt on each entry, since a chat added on an earlier one would otherwise still be listed.
    // It must be filled before the base opens.
    m_OpenChatID.clear();
    if (IsDo(m_CatPreOp) && !WasWatched(m_CatChatID)) {
        m_OpenChatID.push_back(m_CatChatID);
        RunIfUndone(m_CatOp);
    }
    MPanelBase::Open();
}

}  // namespace Quenby
