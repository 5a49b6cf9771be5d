#pragma once

#include <string>
#include "game/ui/WindowBase.h"

namespace Quenby {

class Graphic;
class Image;
class Text;
class TransitionBase;

/// Shows a chapter's start pages, and its end pages with the ways on: next chapter, back, or the title.
class Window_Transitions : public WindowBase {
public:
    static void Describe(Class<Window_Transitions, WindowBase>& c);

    static Ref<Window_Transitions> OpenWindow();
    void Open() override;
    void Close() override;

    /// `act` runs under the black cover, once the player has read the pages.
    void ShowStartTransitions(const std::string& prefabsName, Action act);
    /// `cancleact` runs under the black cover if the player backs out.
    void ShowEndTransitions(const std::string& prefabsName, Action cancleact);

    void Btn_Click();
    void Btn_Next();
    void Btn_Cancle();
    void Btn_Close();

private:
    using Parts = List<Ref<Graphic>>;

    void InitTransitions(const std::string& prefabsName);
    void TypeNextText();
    void EndStartPages();
    void FadePageSound();

    void ShowEndButtons();
    void ShowBtnNext();
    void ShowBtnClose();
    void ShowBtnFinal();
    void RevealWithBack(Object& button, const Parts& parts);
    void HideEndBtn();
    Parts BackParts() const;
    Parts NextParts() const;
    Parts CloseParts() const;
    Parts FinalParts() const;

    void EnterNext(int next);
    void Leave(Action whenBlack);

    Ref<Object> m_Container, m_TextContainer;
    /// What each tap text is copied from.
    Ref<Object> m_Text;
    Ref<Image> m_Cursor;
    float m_PerWordTime = 0.15f;
    Ref<Object> m_BtnClick;
    Ref<Object> m_EndNextBtn, m_EndNextBtn2, m_EndBackBtn, m_EndCloseBtn, m_EndFinalBtn;
    Ref<Text> m_EndNextDesText, m_EndNextText, m_EndNextText2, m_EndBackText, m_EndCloseText, m_EndFinalText;
    Ref<Image> m_EndNextImg, m_EndNextDivImg, m_EndNextIcon, m_EndBackIcon;
    Ref<Image> m_EndCloseImg, m_EndCloseDivImg, m_EndCloseIcon, m_EndFinalImg;

    Ref<TransitionBase> m_CurrentTransitions;
    Action m_Action;
    Action m_BackSelectAction;
    List<std::string> m_StartTextIDs;
    int m_Index = 0;
    bool m_IsTypeWord = false;
    Ref<Text> m_LastText;
    int m_NextChapter = 0;
};

}  // namespace Quenby
