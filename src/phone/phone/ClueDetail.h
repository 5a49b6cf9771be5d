#pragma once

#include "core/config/ConfigRows.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quenby {

// These store the row as read and refresh the marks.
void MarkRead(const ClueInfo& row);
void MarkRead(const InferenceInfo& row);
void MarkRead(const ResultInfo& row);

/// Shows one clue, inference or result. When it closes, that row's closing dialogue plays once, and then the row
/// counts as read.
class ClueDetail : public Component {
public:
    static void Describe(Class<ClueDetail, Component>& c);

    void Init(const ClueInfo& row);
    void Init(const InferenceInfo& row);
    void Init(const ResultInfo& row);
    void InitWindow(float width, float height);
    void Btn_Close();
    void Close();
    /// Hides it and forgets its rows, without a dialogue: they belong to the chapter before.
    void Reset();
    void CheckEndChat();
    void Clear();
    void RefreLanguage();
    void CheckEndEvent(Action act);

    Ref<Button> m_BackBtn;

private:
    void Show(const BoardCardInfo& row, Vec2 frame);
    void ForgetRows();
    /// False when there is no row, or no dialogue left to play for it.
    template <class Row>
    bool PlayEndChat(const Row* row);

    /// The picture's frame for clues and inferences, and for the result.
    Vec2 Window1{0}, Window2{0};
    Ref<Text> m_Title, m_MainText, m_BackText;
    Ref<Object> m_IconBg;
    Ref<Image> m_Icon;
    const ClueInfo* m_ClueInfo = nullptr;
    const InferenceInfo* m_InferenceInfo = nullptr;
    const ResultInfo* m_ResultInfo = nullptr;
    Tween m_Closing;
};

}  // namespace Quenby
