#pragma once

#include "engine/anim/Curve.h"
#include "engine/assets/Resource.h"
#include "engine/tween/Tween.h"
#include "game/ui/WindowBase.h"

namespace Quenby {

class Button;
class Image;
class Material;
class Text;

/// One chapter's button in the review window.
struct ReviewBtnInfo {
    static void Describe(Class<ReviewBtnInfo>& c);

    /// The picture, which carries the button.
    Ref<Image> m_Img;
    Ref<Text> m_Text;
    Ref<Image> m_Lock, m_Fog;
};

/// Lets the player replay the chapters that they have passed.
class Window_Review : public WindowBase {
public:
    static void Describe(Class<Window_Review, WindowBase>& c);

    void Init(WindowName name) override;
    void Open() override;
    void Close() override;

    void Btn_Click(int index);
    void Btn_ReStartGame();
    void Btn_ContinueGame();

    static int CheckChapterLock(int index);

private:
    Sequence PrepareUnlock(const Ref<Image>& lock);
    int PassedCount() const;
    void SetLocked(int index, bool locked);
    void lockNow();
    void InitMat();
    void RefreList();
    void TintButtons();
    /// True when it has started an unlocking.
    bool CheckLock();
    void UnlockNow(const List<int>& chapters);
    Routine UnlockAnim(List<int> chapters, Action act);
    void ShowDes();
    Routine ShowDesAnim();
    Routine ShowBtnAnim(bool showCon);
    void EnterSelected();

    List<ReviewBtnInfo> m_Reviews;
    Ref<Text> m_Des;
    Curve m_Curve, m_BtnFogCurve;
    /// Restart and continue.
    List<Ref<Button>> m_Btns;
    Ref<Image> m_ReviewFog, m_ContinueFog;
    Ref<Text> m_ReviewBtnText, m_ContinueBtnText;

    int m_SelectIndex = 0;
    Shared<Material> m_TextMat, m_ReviewFogMat, m_ContinueFogMat;
    List<Shared<Material>> m_ChapterFogMat;
    float m_BtnAnimTime = 0;
    List<Sequence> m_Seqs;
    RoutineHandle m_DesAnim, m_BtnAnim;
};

}  // namespace Quenby
