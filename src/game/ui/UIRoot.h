#pragma once

#include "engine/anim/Animation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quenby {

class GuideBase;
class LimitBase;
class SkipAnimMgr;
enum class TextID;

/// The one canvas of the game: the layers for rooms, close-ups and windows, the touch blockers, and the covers and
/// short texts that everything shares.
class UIRoot : public Component {
public:
    static void Describe(Class<UIRoot, Component>& c);

    /// Raises an Error before Init.
    static UIRoot& Instance() { return *Existing(); }
    static Ref<UIRoot>& Existing();
    void Init();

    // Short texts.
    void ShowFloatingText(const std::string& text, bool restart = true);
    void ShowFloatingText(TextID textId, bool restart = true);
    /// A tip along the top edge, for three seconds.
    void ShowTop(const std::string& id);
    /// How many lines the top band has shown in this run: what a player was told, for those who check.
    int TopsShown() const { return m_TopsShown; }
    void ShowTopID(const std::string& id, bool restart = true) { ShowTop(id); }
    void ShowMidText(const std::string& textId);
    void CloseMidText();
    void InterstitialAdCloseCall();

    // The black cover, for changes of room and chapter. UI touch is blocked until it has lifted.
    void ShowBlack(float seconds, Action finished = {});
    void HideBlack(float seconds, Action finished = {});
    void ShowBlackText(const std::string& text, Action finished = {});

    // The cover behind which close-ups come and go.
    void ShowMissionTransion(float seconds, Action finished = {});
    void HideMissionTransion(float seconds, Action finished = {});

    // The room's name, and its place on the chapter's map.
    void ShowMapName(const std::string& name);
    void StopMapName();
    float GetMapAnimTime() const;
    void InitMapImgAnimator(const std::string& name);
    /// `act` runs once the player has tapped the picture away.
    void ShowMapImg(const std::string& animName, Action act);
    void HiddenMapImg(Action act);

    void StartLimit(Vec2 target, float width, float height, const std::string& tipchat, Action act = {});
    void CloseLimit();
    void Btn_ClosePop();
    void Btn_CloseBagPop();

    /// For a moment, taps reach only dialogue and messages: a tap that closed a window lands on nothing else, and
    /// neither do the quick ones after it. A longer guard that is under way is kept.
    void GuardTaps(float seconds);

    /// Takes down whatever a chapter may have left showing or blocked when it closed in the middle of something.
    void ClearChapterOverlays();

    Ref<Canvas> m_Canvas;
    /// Its first child is the chapter's root.
    Ref<Object> m_MissionPanel;
    /// By Depth.
    List<Ref<Object>> m_WindowPanels;
    Ref<GuideBase> m_Guide;
    Ref<LimitBase> m_Limit;
    Ref<SkipAnimMgr> m_SkipAnimMgr;
    Ref<Object> Camera1, Camera2;

    Ref<Image> m_PopMask, m_BagPopMask;
    Ref<Object> m_PopParent, m_PopScaleTrans, m_Back;
    Ref<Object> m_BagPopParent, m_BagPopScaleTrans, m_BagPopClose;

    Ref<Image> m_Transition, _MissionTransion;
    Ref<Text> m_TransitionText;
    /// Active means blocking: the first covers rooms and close-ups, the second the windows too.
    Ref<Object> m_GameTouchGo, m_UITouchGo;
    /// Clear and over everything but the top windows, while GuardTaps holds.
    Ref<Object> m_TapGuard;
    Ref<Animator> m_MapImgAnimator;

    /// 1 on a screen of the reference shape, more on a narrower one.
    float m_ScreenAspect = 1;
    Vec2 m_FullScreenSize = kScreenSize;

private:
    void FitScreen();
    void SetTopVisible(bool visible);
    void SetMidTextVisible(bool visible);
    void Darken(const Ref<Image>& cover, float seconds, Action finished);

    Ref<Image> m_FloatingBg;
    Ref<Text> m_FloatingText;
    Ref<Object> m_FloatingTrans;
    Sequence m_FloatingTweener;
    Ref<Image> m_TopMaskBg;
    Ref<Text> m_TopText;
    DelayHandle m_TopTipEnd;
    int m_TopsShown = 0;
    DelayHandle m_TapGuardEnd;
    double m_TapGuardUntil = 0;
    Ref<Image> m_MidTextClose, m_MidTextBg;
    Ref<Text> m_MidText;
    Ref<Text> m_MapNameText;
    Ref<Animator> m_MapNameAnimator;
    bool m_IsMapLeaving = false;
};

}  // namespace Quenby
