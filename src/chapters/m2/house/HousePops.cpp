/*
 * Ties effects to the opening and closing of the indoor close-ups. Leaving the duct may run its
 * end operation, opening the shelf once the light is on brings out the lit books, and leaving the
 * television turns the sound down through its room.
 */
#include "chapters/m2/house/HousePops.h"

#include "chapters/m2/house/HouseRooms.h"
#include "game/operations/LinkedOperations.h"

namespace Quenby {

void PopVentilatingDuct::Describe(Class<PopVentilatingDuct, PopBase>& c) {
    c.Field("m_EndPreOps", &PopVentilatingDuct::m_EndPreOps)
        .Field("m_EndOp", &PopVentilatingDuct::m_EndOp)
        .Method("CheckEndOp", &PopVentilatingDuct::CheckEndOp);
}

void PopVentilatingDuct::Close() {
    PopBase::Close();
    // It is also closed as the chapter opens and ends, with nobody in the room. The room checks when it is entered.
    if (GetObject().Parent()->ActiveInHierarchy()) CheckEndOp();
}

void PopVentilatingDuct::CheckEndOp() {
    if (AllDone(m_EndPreOps)) RunIfUndone(m_EndOp);
}

void BookshelfPop::Describe(Class<BookshelfPop, PopBase>& c) {
    c.Field("m_LightOpName", &BookshelfPop::m_LightOpName)
        .Field("m_LightImg", &BookshelfPop::m_LightImg)
        .Field("m_LightKeyImg", &BookshelfPop::m_LightKeyImg)
        .Field("m_LightSpr", &BookshelfPop::m_LightSpr)
        .Field("m_LightChat", &BookshelfPop::m_LightChat, Names::Paragraph);
}

void BookshelfPop::Open() {
    PopBase::Open();
    if (!IsDo(m_LightOpName)) return;
    // The lists run in parallel and m_LightImg sets the count, so the other two must be at least
    // as long.
    for (int book = 0; book < m_LightImg.Count(); ++book) {
        m_LightKeyImg[book]->GetObject().SetActive(true);
        m_LightImg[book]->SetSprite(m_LightSpr[book]);
    }
    // The chat comes with the first opening after the light is on, not with an earlier one in the
    // dark.
    if (!WasWatched(m_LightChat)) StartChat(m_LightChat);
}

void M2_TVPop::Describe(Class<M2_TVPop, PopBase>& c) { c.Field("m_Mpanel", &M2_TVPop::m_Mpanel); }

void M2_TVPop::Close() {
    PopBase::Close();
    m_Mpanel->SoundVolSub();
}

}  // namespace Quenby
