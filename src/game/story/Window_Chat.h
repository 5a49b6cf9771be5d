#pragma once

#include <string>

#include "engine/assets/Resource.h"
#include "engine/tween/Tween.h"
#include "game/ui/WindowBase.h"

namespace Quenby {

class Image;
class Sprite;
class Text;

/// Plays a paragraph of dialogue line by line. Its first speaker stands on the left and all others on the right.
/// A paragraph that is started while another shows waits its turn.
class Window_Chat : public WindowBase {
public:
    static void Describe(Class<Window_Chat, WindowBase>& c);

    /// With `isSave` it is recorded as watched when it ends. An unknown paragraph finishes at once and gives nothing.
    static Ref<Window_Chat> StartChat(const std::string& paragraphId, Action finishedCallBack = {},
                                      bool isSave = false);
    /// Plays it only if it has not been watched; true when it will play.
    static bool ChargeStartChat(const std::string& paragraphId, bool isSave);
    /// Adds to what runs after the paragraph that was started last.
    static void SetFinishCallBack(Action finishedCallBack);
    /// True while a paragraph from StartChat shows.
    static bool isOpen();
    /// Drops the paragraph that shows and those that wait, unrecorded and without their finish actions.
    static void Abandon();
    /// For a chapter that has just opened: plays again, from the line where each stopped, the paragraphs that a quit
    /// tapped through before the player had read them.
    static void ReplayUnread();

    void Init(WindowName name) override;
    void Close() override;
    void Btn_ContentClick();
    void RefreLanguage();

protected:
    void OnDestroy() override;

private:
    struct Request;
    struct Statics;

    static Ref<Window_Chat> Submit(Request request);
    static void PlayNextWaiting();
    void Begin(const Request& request);
    /// For a settling quit: notes the rest of the paragraph as unread, and ends it as a tap on each line would.
    void Skim();
    Routine ShowFirstLine();
    void Advance();
    void ShowLine();
    int SideOf(const std::string& role) const;
    void Enter(int side, const Shared<Sprite>& portrait);
    void Exit(int side, Action then);
    void ShowName(int side, const std::string& name);
    void CollapsePlate(int side);
    void ClearStage();

    List<Ref<Image>> m_ChImages;
    List<Ref<Object>> m_ChPar;
    List<Ref<Text>> m_ChNameTexts;
    List<Ref<Object>> m_ChNameBgTrans;
    Ref<Text> m_ContentText;
    Ref<Object> m_CursorTrans;
    Ref<Text> m_BtnText;
    float m_PerWordSpeed = 0.05f;
    float m_TouchInterval = 0.25f;

    std::string m_ParagraphId;
    List<std::string> m_TextsId;
    int m_NowIndex = 0;
    /// Where it began: 0, or the line where a quit stopped it.
    int m_FirstIndex = 0;
    bool m_IsReplay = false;
    std::uint64_t m_UnderWay = 0;
    bool m_IsTypeWord = false;
    bool m_IsBegin = false;
    bool m_IsSave = false;
    bool TouchEnable = false;
    std::string m_FirstRole;
    std::string m_LastRole;
    Tween m_CursorBounce;
    DelayHandle m_TouchDelay;
};

}  // namespace Quenby
