#pragma once

#include <string>
#include "game/ui/WindowBase.h"

namespace Quenby {

class Button;
class Text;

/// The page after the last released chapter: a typed message, links, and the way back to the title.
class Window_Notice : public WindowBase {
public:
    /// The text id of the message that there is no further chapter.
    static constexpr const char* kNoMoreChapters = "130";

    static void Describe(Class<Window_Notice, WindowBase>& c);

    static Ref<Window_Notice> OpenNoticePage(const std::string& desID);
    void ShowNotice(const std::string& desID);
    void Close() override;

    void Btn_DZ();
    void Btn_weibo();
    void Btn_TapTap();
    void Btn_BackToStart();

private:
    Ref<Text> m_NoticeText;
    float m_PerWordSpeed = 0.05f;
    Ref<Button> m_WeiboBtn, m_TapTapBtn;
};

}  // namespace Quenby
