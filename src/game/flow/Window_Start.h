#pragma once

#include <string>
#include "game/ui/WindowBase.h"

namespace Quenby {

class Image;
class Text;

/// The title screen, whose door opens into the saved chapter.
class Window_Start : public WindowBase {
public:
    static void Describe(Class<Window_Start, WindowBase>& c);

    static Ref<Window_Start> OpenWindow();
    static void CloseWindow();
    /// Destroys the title and the review window, and starts the chapter.
    static void LeaveForChapter(int chapter, bool isReView);

    void Open() override;

    void Btn_Start();
    void Btn_ReviewWindow();
    void Btn_UnlockDeleteData();
    void Btn_UnlockGif();
    void Btn_DeleteCurrentData();
    void Btn_Gif();
    void Btn_AgeRemind();

    /// Opens the door and moves into it; then runs `act`.
    void AnimEffect(Action act);
    /// Marks every step of the tutorial done.
    void SkipGuide();
    void UnlockReview();
    void RefreshLanguage();

private:
    void ResetAnimation();
    void SetButtonsInteractable(bool interactable);
    Routine BlinkStartText();

    /// How many chapters are released.
    int ChapterNum = 0;
    Ref<Image> m_Door, m_Fog;
    Ref<Object> m_MainBg;
    /// The start button.
    Ref<Object> m_CloseObj;
    Ref<Object> m_ReviewBtn, m_DeleteDataBtn, m_GifBtn, m_AgeRemind;
    Ref<Text> m_StartText, m_ReviewText, m_DeleteText;
    List<std::string> m_GuideStr;

    int UnlockDeleteClickNum = 0, UnlockGifClickNum = 0;
    RoutineHandle m_Blinking;
};

}  // namespace Quenby
