/*
 * Ends the chapter on a tap. Until the required key is done, the tap only plays a paragraph; after
 * that it shows the tram, plays the paragraph of the chosen ending and fades out.
 */
#include "chapters/m3/M3EndOp.h"

#include "chapters/shared/Ending.h"
#include "core/config/Names.h"

namespace Quenby {

void M3EndOp::Describe(Class<M3EndOp, OperationBase>& c) {
    c.Field("m_PreOp", &M3EndOp::m_PreOp)
        .Field("m_PreUncompleteChatID", &M3EndOp::m_PreUncompleteChatID, Names::Paragraph)
        .Field("m_SenseEnd", &M3EndOp::m_SenseEnd, Names::Paragraph)
        .Field("m_SensibilityEnd", &M3EndOp::m_SensibilityEnd, Names::Paragraph)
        .Field("m_TrainAnim", &M3EndOp::m_TrainAnim);
}

void M3EndOp::OnPointerClick(const PointerEvent& event) {
    if (!IsDo(m_PreOp)) return StartChat(m_PreUncompleteChatID);
    m_TrainAnim->GetObject().SetActive(true);
    StartChat(ChooseEnding() == Ending::Sense ? m_SenseEnd : m_SensibilityEnd, {this, &M3EndOp::FadeToEnd});
}

void M3EndOp::FadeToEnd() {
    // Hiding the tram undoes the activation made by the tap, so another ending starts from the
    // same state.
    FadeIntoEndChapter(this, {this, [this] { m_TrainAnim->GetObject().SetActive(false); }});
}

}  // namespace Quenby
