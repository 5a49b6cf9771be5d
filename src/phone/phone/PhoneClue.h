#pragma once

#include "core/config/ConfigRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quenby {

class Button;
class PhoneClueWindow;

/// True while the row's closing dialogue is still to be watched.
bool HasUnwatchedChat(const BoardCardInfo& row);

/// A card of the clue board, for a clue or an inference.
class PhoneClue : public Component {
public:
    static void Describe(Class<PhoneClue, Component>& c);

    void Init(PhoneClueWindow& board, const ClueInfo& row);
    void Init(PhoneClueWindow& board, const InferenceInfo& row);
    const BoardCardInfo& Row() const;
    /// Shows the red light unless the archive says that it has been read; true when it shows.
    bool RefreRedLight();
    void RedLightOn();
    void RedLightOff();
    /// Shows or hides the button that selects it.
    void RefreClickBtn(bool show);
    /// Puts it into its bar, or takes it out.
    void Btn_ItemClick();
    /// Unselects it.
    void Clear() { SetSelected(false); }
    void RefreLanguage();

    Ref<Image> m_RedLight;
    Ref<Button> m_DetailTrigger, m_CompoundTrigger;
    /// One of the two is set.
    const ClueInfo* m_Info = nullptr;
    const InferenceInfo* m_IInfo = nullptr;
    bool IsSelect = false;

private:
    void Join(PhoneClueWindow& board);
    void SetSelected(bool selected);

    Ref<PhoneClueWindow> m_Board;
    Ref<Image> m_Icon, m_SelectImg, m_UnSelectImg;
    Ref<Text> m_Title, m_Main;
};

/// A slot in one of the board's two bars.
class SelectClueItem : public Component {
public:
    static void Describe(Class<SelectClueItem, Component>& c);

    void Init(PhoneClueWindow& board, PhoneClue& card);
    /// Holds the row. Its picture shows once it has flown in.
    void Refre(const BoardCardInfo& row);
    void Clear();
    void Btn_ItemClick();

    Ref<Image> m_Icon;
    /// A clue or an inference; none while the slot is empty.
    const BoardCardInfo* m_Info = nullptr;

private:
    Ref<PhoneClueWindow> m_PhoneClueWin;
    Ref<PhoneClue> m_PhoneClue;
};

}  // namespace Quenby
