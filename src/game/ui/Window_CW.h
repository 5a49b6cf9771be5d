#pragma once

#include <string>

#include "game/ui/WindowBase.h"

namespace Quenby {

class Image;
class Text;
struct ClueInfo;

/// The game's one message box. Open it, then choose the dialog: `Window_CW::OpenWindow()->ShowBack(leave)`.
class Window_CW : public WindowBase {
public:
    static void Describe(Class<Window_CW, WindowBase>& c);

    static Ref<Window_CW> OpenWindow();
    void Open() override;
    void Close() override;

    // Layouts. With `ischangealignment`, a long text is set flush left.

    void OpenCWOk(bool ischangealignment = true);
    void OpenCWYesNo(bool ischangealignment = true);
    /// Two choices, by text id. The actions stay as they are.
    void OpenMutil(const std::string& selectstr1, const std::string& selectstr2, bool ischangealignment = true);

    void Btn_CWYes();
    void Btn_CWCancel();

    // Dialogs.

    void ShowConFall();
    void ShowDeleteData(Action act);
    void ShowReStart(Action act);
    void ShowReSelect(Action yesAct, Action noAct);
    void ShowBack(Action act);
    /// Whether to leave the game, for the back key.
    void ShowLeaveGame(Action act);
    void ShowSkipGuide(Action act);
    void ShowSkipAnim(Action yesAct, Action noAct);
    void ShowQuickMove(Action yesAction);
    void ShowDemoEnd();
    void ShowGameRule(const std::string& id);
    void ShowNoAppraise();
    /// Also gives one gold.
    void ShowThxGold(Action act = {});
    void ShowADConfirm(int num);
    void ShowAdNotReady();
    void ShowAdEnough();
    /// Also gives the gold.
    void ShowRewardGold(int num);
    /// Plays a rewarded video for `num` gold.
    void ShowAd(int num);
    /// Shows the clue for a second, then runs `act` and closes.
    void ShowCWClueTip(const ClueInfo& info, Action act);
    /// Once the message box is free, tells the next thing that the player is to know about their saves.
    static void TellWaitingSaveNotice();

    Ref<Text> m_CWTitleText, m_CWContent;
    Action m_YesCallback;
    Action m_CancelCallback;
    bool YesClose = true;

private:
    void Tell(const std::string& title, const std::string& text, bool ischangealignment = true);
    void Ask(const std::string& title, const std::string& text, Action yes, Action no = {});
    void ShowButtons(const Ref<Object>& group, bool ischangealignment);
    void ShowClueCard(bool shown);

    /// The normal background and the clue card's.
    List<Ref<Object>> Bg;
    Ref<Text> m_CWOKText, m_CWYesText, m_CWNoText;
    Ref<Text> m_CWSelect1, m_CWSelect2;
    Ref<Image> m_Icon;
    Ref<Object> m_CWOkGo, m_CWYNGo, m_Mutil;
    Action m_ClueTipCallback;
    DelayHandle m_ClueCardClosing;
};

}  // namespace Quenby
